// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's files are looked up in the current working directory, not beside the executable.
#include "common/WorkDir.h"

#include <QDir>

QString workingDirectoryFile(const QString& fileName)
{
    // Qt decodes the folder's name as UTF-8, a byte that is not UTF-8 becoming U+FFFD, and such a name leads
    // to another folder or none.
    const QString folder = QDir::currentPath();
    if (folder.contains(QChar::ReplacementCharacter))
        return fileName;
    return QDir::toNativeSeparators(QDir(folder).absoluteFilePath(fileName));
}

QString shownPath(const QString& path)
{
    if (QDir::isAbsolutePath(path))
        return path;
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(path));
}
