// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Reading the tests' written-out reference files.
#include "FixtureFiles.h"

#include <QFile>
#include <QTest>

// Reads the file line by line, drops comments and blanks, and splits the rest into fields.
QList<QStringList> tabSeparatedRows(const QString& path)
{
    QList<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // qFail() records the failure but does not leave this function, so the return below is
        // needed.
        QTest::qFail(qPrintable(QStringLiteral("cannot read %1: %2").arg(path, file.errorString())), __FILE__,
                     __LINE__);
        return rows;
    }
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        // The last line may have no line break to remove.
        if (line.endsWith(u'\n'))
            line.chop(1);
        // Empty fields are kept, so later columns hold their place.
        if (!line.isEmpty() && !line.startsWith(u'#'))
            rows << line.split(u'\t');
    }
    return rows;
}
