// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Runs the metafile helper in a child process with resource limits and reads its pixels back.
#include "memoir/MetafileConverter.h"

#include "common/AppError.h"
#include "memoir/MetafileProtocol.h"
#include "platform/ChildLimits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

#include <cerrno>
#include <cstring>

namespace {

QMutex settingsMutex;
QString helperOverride;
MetafileLimits currentLimits;

AppError notValid()
{
    return AppError(QStringLiteral("Metafile is not valid"));
}

} // namespace

QString MetafileConverter::helperPath()
{
    QMutexLocker lock(&settingsMutex);
    if (!helperOverride.isEmpty())
        return helperOverride;
    // Beside the program in the build tree; in an installation, in the program's own libexec folder.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("virand-metafile"));
    const QString installed = programDir.filePath(QStringLiteral("../libexec/virand/virand-metafile"));
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : QDir::cleanPath(installed);
}

void MetafileConverter::setHelperPath(const QString& path)
{
    QMutexLocker lock(&settingsMutex);
    helperOverride = path;
}

MetafileLimits MetafileConverter::limits()
{
    QMutexLocker lock(&settingsMutex);
    return currentLimits;
}

void MetafileConverter::setLimits(const MetafileLimits& limits)
{
    QMutexLocker lock(&settingsMutex);
    currentLimits = limits;
}

QImage MetafileConverter::convert(const QString& path, MetafileKind kind, QSize fillSize, QSize* ownSize)
{
    const QString program = helperPath();
    const MetafileLimits limits = MetafileConverter::limits();
    const QFileInfo helper(program);
    if (!helper.isFile() || !helper.isExecutable())
        // The system's own reason, in the words it gives for any file.
        throw AppError(QStringLiteral("Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(program), qt_error_string(helper.exists() ? EACCES : ENOENT)));

    QProcess process;
    process.setProgram(program);
    process.setArguments({kind == MetafileKind::Enhanced ? QStringLiteral("emf") : QStringLiteral("wmf"), path,
                          QString::number(fillSize.width()), QString::number(fillSize.height())});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The alarm ends a helper left waiting should this program die before its clock below runs out.
    limitChildProcess(
        process, {qint64(limits.memoryBytes), qint64(limits.cpuSeconds), unsigned(limits.wallMilliseconds / 1000 + 2)});

    QDeadlineTimer deadline(limits.wallMilliseconds);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(int(qMax<qint64>(1, deadline.remainingTime()))))
        throw AppError(QStringLiteral("Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(program), process.errorString()));

    // The answer is bounded by the size asked for: more than that means the helper went astray.
    const qint64 maxBytes = MetafileHeaderBytes + qint64(fillSize.width()) * fillSize.height() * 4;
    QByteArray answer;
    bool failed = false;
    while (!failed) {
        answer += process.readAllStandardOutput();
        if (answer.size() > maxBytes || deadline.hasExpired()) {
            failed = true;
            break;
        }
        if (process.state() == QProcess::NotRunning)
            break;
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        if (process.state() == QProcess::NotRunning)
            answer += process.readAllStandardOutput();
    }
    if (failed) {
        process.kill();
        process.waitForFinished(-1);
        throw notValid();
    }
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw notValid();

    QSize own;
    QImage image = parseMetafileAnswer(answer, fillSize, &own);
    if (image.isNull())
        throw notValid();
    if (ownSize)
        *ownSize = own;
    return image;
}
