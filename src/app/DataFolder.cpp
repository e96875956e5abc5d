// Entering the data folder chosen on the command line.
#include "app/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

EnteredDataFolder enterDataFolder(const QString& folder)
{
    EnteredDataFolder entered;
    if (!QDir().mkpath(folder)) {
        entered.failure = QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
        return entered;
    }
    if (!QDir::setCurrent(folder)) {
        entered.failure = QStringLiteral("cannot enter the folder %1").arg(QDir::toNativeSeparators(folder));
        return entered;
    }
    const QString iconName = QStringLiteral("Virand.ico");
    if (QFileInfo::exists(iconName))
        return entered;
    QFile builtIn(QStringLiteral(":/Virand.ico"));
    QSaveFile icon(iconName);
    if (!builtIn.open(QIODevice::ReadOnly) || !icon.open(QIODevice::WriteOnly) || icon.write(builtIn.readAll()) < 0 ||
        !icon.commit())
        entered.iconNotWritten =
            QStringLiteral("cannot write %1: %2")
                .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(iconName)), icon.errorString());
    return entered;
}
