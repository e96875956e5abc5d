// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Helper process of the data file tests: writes numbered keys one after the other into a data file, or makes
// one write or delete (for tests that run it under another user).
// Usage: datafile_writer <file> <key prefix> <count> <value length>
//        datafile_writer <file> write <section> <key> <value>
//        datafile_writer <file> delete <section> <key>
//        datafile_writer <file> inplace <lines> <pause ms> <rounds, 0 for no end>
// The last one is another program, a text editor say, that truncates the file and writes it back slowly, in
// pieces of ten lines with a pause after each, round after round.
#include "common/AppError.h"
#include "store/DataFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <cstdio>

// The value of key number i, recognisable whole: a run of one letter closed by the number.
static QString valueOf(int i, int length)
{
    return QString(length, QChar(u'a' + i % 26)) + u'#' + QString::number(i);
}

static int writeInPlace(const QString& path, int lines, int pauseMs, int rounds)
{
    for (int round = 0; rounds == 0 || round < rounds; ++round) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        file.write("[S]\r\n");
        for (int i = 0; i < lines; ++i) {
            file.write(QStringLiteral("k%1=value %2\r\n").arg(i, 4, 10, QChar(u'0')).arg(i).toLatin1());
            if (i % 10 == 9) {
                file.flush();
                QThread::msleep(static_cast<unsigned long>(pauseMs));
            }
        }
    }
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[2] == u"inplace")
        return writeInPlace(args[1], args[3].toInt(), args[4].toInt(), args[5].toInt());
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
