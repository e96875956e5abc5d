// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Regular-file reads with stat(2) and a non-blocking open(2), checked again with fstat(2) on what was opened.
#include "platform/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileRead readRegularFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Unreadable;
    if (!S_ISREG(st.st_mode))
        return FileRead::NotRegular;
    // O_NONBLOCK: opening a pipe for reading otherwise waits until a writer comes.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return FileRead::Missing;
        return errno == ENXIO ? FileRead::NotRegular : FileRead::Unreadable; // ENXIO: a socket
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileRead::NotRegular;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileRead::Unreadable;
    }
    QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileRead::Unreadable;
    bytes = std::move(read);
    return FileRead::Read;
}
