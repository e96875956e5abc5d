// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Picture files where the system offers no non-blocking open: the name is looked at, then opened.
#include "platform/PictureFile.h"

#include "common/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void openPictureFile(QFile& file)
{
    const QFileInfo info(file.fileName());
    QString reason;
    if (info.exists() && !info.isFile())
        reason = info.isDir() ? QStringLiteral("Is a directory") : QStringLiteral("Not a regular file");
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    if (!reason.isEmpty())
        throw AppError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(file.fileName()), reason));
}
