// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The lock and socket that keep to one running copy per data folder.
#include "app/SingleInstance.h"

#include "common/Logging.h"
#include "platform/Folders.h"
#include "platform/InstanceLock.h"
#include "platform/LocalChannel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace {

const QByteArray OpenRequest = "open\n";
const QByteArray OpenAnswer = "ok\n";

// A later start waits this long for the running copy, which may still be starting.
constexpr int HandOverMs = 10000;

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, const QString& runtimeFolder)
{
    if (runtimeFolder.isEmpty())
        return;
    // The bytes of the folder's name as the system has them: two folders whose names differ only in bytes that
    // are not in the system's encoding are two folders, though Qt's names of them are one.
    QByteArray canonical = resolvedFolderName(QFile::encodeName(dataFolder));
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex().left(32);
    folder = runtimeFolder + QStringLiteral("/virand-") + QString::fromLatin1(hash);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim()
{
    if (folder.isEmpty() || !QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        qCInfo(lcApp) << "no private runtime folder: other copies may run on the same data folder";
        return Claim::Unguarded;
    }
    const QString socketPath = folder + QStringLiteral("/socket");
    const QDeadlineTimer deadline(HandOverMs);
    while (true) {
        // The lock is on this copy's own folder in the runtime folder.
        lock = InstanceLock::acquire(folder);
        if (lock) {
            // Holding the lock, this copy may replace a socket left behind by one that crashed.
            QString error;
            listener = LocalListener::listen(
                socketPath, [this](const QByteArray& request) { return answer(request); }, error);
            if (!listener)
                std::fprintf(stderr, "virand: later starts cannot reach this copy: %s\n", qPrintable(error));
            return Claim::Running;
        }
        if (askLocal(socketPath, OpenRequest, deadline) == OpenAnswer)
            return Claim::HandedOver;
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        // The running copy holds the lock but is not listening yet.
        QThread::msleep(100);
    }
}

void SingleInstance::onOpenRequest(std::function<void()> open)
{
    openRequest = std::move(open);
}

QByteArray SingleInstance::answer(const QByteArray& request)
{
    if (request != OpenRequest)
        return {};
    if (openRequest)
        openRequest();
    return OpenAnswer;
}
