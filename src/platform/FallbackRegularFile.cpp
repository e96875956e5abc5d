// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Regular-file reads where the system offers no non-blocking open: the name is looked at, then opened.
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

FileRead readRegularFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return FileRead::Missing;
    if (!info.isFile())
        return FileRead::NotRegular;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? FileRead::Unreadable : FileRead::Missing;
    QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileRead::Unreadable;
    bytes = std::move(read);
    return FileRead::Read;
}
