// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Loading Qt's Hungarian catalogue.
#include "ui/QtCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtCatalogue {

QString path()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_hu.qm"));
}

bool install()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path())) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace QtCatalogue
