// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Picture files opened with stat(2) and a non-blocking open(2), checked again with fstat(2) on what was opened.
#include "platform/PictureFile.h"

#include "common/AppError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void cannotOpen(const QFile& file, const QString& reason)
{
    throw AppError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(file.fileName()), reason));
}

[[noreturn]] void notRegular(const QFile& file, mode_t mode)
{
    cannotOpen(file, S_ISDIR(mode) ? qt_error_string(EISDIR) : QStringLiteral("Not a regular file"));
}

} // namespace

void openPictureFile(QFile& file)
{
    const QByteArray native = QFile::encodeName(file.fileName());
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        cannotOpen(file, qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        notRegular(file, st.st_mode);
    // O_NONBLOCK: opening a pipe for reading otherwise waits until a writer comes.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        cannotOpen(file,
                   errno == ENXIO ? QStringLiteral("Not a regular file") : qt_error_string(errno)); // ENXIO: a socket
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        notRegular(file, st.st_mode);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        cannotOpen(file, reason);
    }
}
