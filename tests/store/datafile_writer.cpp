// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Helper process of the data file tests: writes numbered keys one after the other into a data file, or makes
// one write or delete (for tests that run it under another user).
// Usage: datafile_writer <file> <key prefix> <count> <value length>
//        datafile_writer <file> write <section> <key> <value>
//        datafile_writer <file> delete <section> <key>
#include "common/AppError.h"
#include "store/DataFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// The value of key number i, recognisable whole: a run of one letter closed by the number.
static QString valueOf(int i, int length)
{
    return QString(length, QChar(u'a' + i % 26)) + u'#' + QString::number(i);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool one = args.size() == 6 && args[2] == u"write";
    const bool remove = args.size() == 5 && args[2] == u"delete";
    if (args.size() != 5 && !one) {
        std::fputs("usage: datafile_writer <file> <key prefix> <count> <value length>\n"
                   "       datafile_writer <file> write <section> <key> <value>\n"
                   "       datafile_writer <file> delete <section> <key>\n",
                   stderr);
        return 2;
    }
    DataFile file(args[1]);
    try {
        if (one) {
            file.WriteString(args[3], args[4], args[5]);
        } else if (remove) {
            file.DeleteKey(args[3], args[4]);
        } else {
            const int count = args[3].toInt();
            const int length = args[4].toInt();
            for (int i = 0; i < count; ++i)
                file.WriteString(u"S", args[2] + QString::number(i).rightJustified(4, u'0'), valueOf(i, length));
        }
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
