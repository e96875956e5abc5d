// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Folders with mkdir(2), chdir(2), realpath(3); the working directory held as an open folder (fchdir(2)).
#include "platform/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool makeFolderPath(const QByteArray& folder)
{
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? folder : folder.left(slash);
        if (!part.isEmpty() && ::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            break;
    }
    struct stat st {};
    return ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool enterFolder(const QByteArray& folder)
{
    return ::chdir(folder.constData()) == 0;
}

QByteArray resolvedFolderName(const QByteArray& folder)
{
    QByteArray resolved;
    if (char* name = ::realpath(folder.constData(), nullptr)) {
        resolved = name;
        std::free(name);
    }
    return resolved;
}

KeptWorkingDirectory::KeptWorkingDirectory()
    : handle(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

KeptWorkingDirectory::~KeptWorkingDirectory()
{
    if (handle < 0)
        return;
    if (::fchdir(handle) != 0) {
        // The folder went away meanwhile; the next use of the data file says what is missing.
    }
    ::close(handle);
}
