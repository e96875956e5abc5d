// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Entering the data folder chosen on the command line.
#include "app/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString enterDataFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    if (!QDir::setCurrent(folder))
        return QStringLiteral("cannot enter the folder %1").arg(QDir::toNativeSeparators(folder));
    const QString iconName = QStringLiteral("Virand.ico");
    if (QFileInfo::exists(iconName))
        return {};
    QFile builtIn(QStringLiteral(":/Virand.ico"));
    QSaveFile icon(iconName);
    if (!builtIn.open(QIODevice::ReadOnly) || !icon.open(QIODevice::WriteOnly) || icon.write(builtIn.readAll()) < 0 ||
        !icon.commit())
        return QStringLiteral("cannot write %1: %2")
            .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(iconName)), icon.errorString());
    return {};
}
