// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Entering the data folder chosen on the command line. The folder is made and entered by the bytes of its name:
// Qt turns a name that is not in the system's encoding into another name.
#include "app/DataFolder.h"

#include "common/WorkDir.h"
#include "platform/Folders.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

EnteredDataFolder enterDataFolder(const QByteArray& nativeFolder, const QString& shownFolder)
{
    EnteredDataFolder entered;
    if (!makeFolderPath(nativeFolder)) {
        entered.failure = QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(shownFolder));
        return entered;
    }
    if (!enterFolder(nativeFolder)) {
        entered.failure = QStringLiteral("cannot enter the folder %1").arg(QDir::toNativeSeparators(shownFolder));
        return entered;
    }
    const QString iconName = QStringLiteral("Virand.ico");
    if (QFileInfo::exists(iconName))
        return entered;
    // Written by its bare name through the data file's own atomic write: QSaveFile makes the name a full one,
    // which Qt cannot hold in such a folder.
    QFile builtIn(QStringLiteral(":/Virand.ico"));
    if (!builtIn.open(QIODevice::ReadOnly)) {
        entered.iconNotWritten = QStringLiteral("the built-in icon is missing");
        return entered;
    }
    removeLeftoverSaveFiles(iconName);
    if (replaceFile(iconName, builtIn.readAll(), [] { return true; }) != Replaced::Done)
        entered.iconNotWritten = QStringLiteral("cannot write %1").arg(shownPath(iconName));
    return entered;
}
