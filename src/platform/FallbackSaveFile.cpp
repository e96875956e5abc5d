// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Replacing a file with QSaveFile where the system offers no way to name and flush a save file of our own;
// QSaveFile names its save files itself, so a killed writer's copy cannot be told from a user's file and stays.
#include "platform/SaveFile.h"

#include <QFileInfo>
#include <QSaveFile>

Replaced replaceFile(const QString& path, const QByteArray& bytes, const std::function<bool()>& stillCurrent)
{
    QSaveFile out(path);
    out.setDirectWriteFallback(QFileInfo::exists(path));
    if (!out.open(QIODevice::WriteOnly))
        return Replaced::Refused;
    out.write(bytes); // a failed write makes commit() refuse
    if (!stillCurrent()) {
        out.cancelWriting();
        return Replaced::Changed;
    }
    return out.commit() ? Replaced::Done : Replaced::Refused;
}

void removeLeftoverSaveFiles(const QString&) {}
