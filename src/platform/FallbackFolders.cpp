// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Folders through Qt where the system offers no calls on names' bytes: names are in the system's encoding
// there, and the working directory is kept by its name.
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool makeFolderPath(const QByteArray& folder)
{
    const QString name = QFile::decodeName(folder);
    return QDir().mkpath(name) && QFileInfo(name).isDir();
}

bool enterFolder(const QByteArray& folder)
{
    return QDir::setCurrent(QFile::decodeName(folder));
}

QByteArray resolvedFolderName(const QByteArray& folder)
{
    return QFile::encodeName(QFileInfo(QFile::decodeName(folder)).canonicalFilePath());
}

KeptWorkingDirectory::KeptWorkingDirectory()
    : handle(-1)
    , folder(QDir::currentPath())
{
}

KeptWorkingDirectory::~KeptWorkingDirectory()
{
    QDir::setCurrent(folder);
}
