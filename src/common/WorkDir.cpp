// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's files are looked up in the current working directory, not beside the executable.
#include "common/WorkDir.h"

#include <QDir>

QString workingDirectoryFile(const QString& fileName)
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(fileName));
}
