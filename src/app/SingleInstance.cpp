// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The lock and socket that keep to one running copy per data folder.
#include "app/SingleInstance.h"

#include "common/Logging.h"
#include "platform/Folders.h"
#include "platform/InstanceLock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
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

SingleInstance::~SingleInstance()
{
    if (server)
        server->close();
}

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
            server = new QLocalServer(this);
            server->setSocketOptions(QLocalServer::UserAccessOption);
            QLocalServer::removeServer(socketPath); // left behind by a copy that crashed
            if (!server->listen(socketPath))
                std::fprintf(stderr, "virand: later starts cannot reach this copy: %s\n",
                             qPrintable(server->errorString()));
            connect(server, &QLocalServer::newConnection, this, &SingleInstance::answer);
            return Claim::Running;
        }
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(1000)) {
            socket.write(OpenRequest);
            socket.waitForBytesWritten(1000);
            while (!socket.canReadLine() && socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
                ;
            if (socket.readLine() == OpenAnswer)
                return Claim::HandedOver;
        }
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

void SingleInstance::answer()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == OpenRequest) {
                if (openRequest)
                    openRequest();
                socket->write(OpenAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}
