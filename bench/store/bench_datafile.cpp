// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Costs of the data file for files of about 10 KB, 1 MB and 10 MB: the scheduler's tick of five reads, one
// read of an unchanged and of a just-changed file, one write, beside a plain read of the file's bytes,
// QSettings reading the same file, and the floor of any safe write: reading the file and replacing a copy
// of it atomically (write, flush to disk, rename), measured in the same run. Prints microseconds per
// operation (medians).
#include "store/DataFile.h"
#include "store/Keys.h"
#include "store/Sections.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A diary kept for years: notes, a few tasks of each kind, diary texts and album paths.
QByteArray makeFile(int entries)
{
    QString text;
    const int notes = std::min(366, entries / 4);
    text += u'[' + NoteSection.toString() + QStringLiteral("]\r\n");
    for (int i = 0; i < notes; ++i)
        text += noteKey(1 + i % 12, 1 + i / 12) + QStringLiteral("=Születésnap, évforduló\r\n");
    for (int kind = 0; kind < TaskKindCount; ++kind) {
        text += u'[' + taskSectionName(TaskKind(kind)) + QStringLiteral("]\r\n");
        for (int i = 0; i < 5; ++i)
            text += taskKey(1 + i, 10, 8 + i, 30) + QStringLiteral("=A számítógép 30 másodperc múlva kikapcsol.\r\n");
    }
    const int rest = std::max(0, entries - notes - 4 * 5);
    text += u'[' + DiarySection.toString() + QStringLiteral("]\r\n");
    for (int i = 0; i < rest / 3; ++i)
        text += diaryKey(1990 + i / 366, 1 + (i / 31) % 12, 1 + i % 31) +
                QStringLiteral("=Ma reggel esett az eső, délután kisütött a nap; a kertben dolgoztunk, este "
                               "levelet írtam a nagynéninek Debrecenbe, és olvastam egy keveset.\r\n");
    text += u'[' + PhotoSection.toString() + QStringLiteral("]\r\n");
    for (int i = 0; i < rest - rest / 3; ++i)
        text += photoKey(1990 + i / 2196, 1 + (i / 186) % 12, 1 + (i / 6) % 31, 1 + i % 6) +
                QStringLiteral("=/home/felhasznalo/Képek/Család/kép_%1.jpg\r\n").arg(i);
    QStringEncoder encoder("windows-1250");
    return encoder(text);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Median of `runs` timings of `op`, in microseconds; `prepare` runs untimed before each.
double medianUs(int runs, const std::function<void()>& op, const std::function<void()>& prepare = {})
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        op();
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[std::size_t(runs / 2)];
}

struct Row {
    int entries;
    qsizetype bytes;
    double read, tick, unchanged, changed, write, settings, replace;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bench-XXXXXX") : QString());
    const std::vector<int> sizes{100, 10'000, 100'000};
    std::vector<QByteArray> contents;
    for (const int entries : sizes) {
        contents.push_back(makeFile(entries));
        writeBytes(dir.filePath(QString::number(entries) + QStringLiteral(".dat")), contents.back());
    }
    // A file changed in the last three seconds is read again on every read; let them settle.
    QThread::msleep(3200);

    std::vector<Row> rows;
    for (std::size_t n = 0; n < sizes.size(); ++n) {
        const QString path = dir.filePath(QString::number(sizes[n]) + QStringLiteral(".dat"));
        DataFile file(path);
        Row row{sizes[n], contents[n].size(), 0, 0, 0, 0, 0, 0, 0};
        const int runs = sizes[n] >= 100'000 ? 30 : 200;
        const QString diary = diaryKey(1990, 5, 17);
        const QString dueNow = taskKey(3, 10, 10, 30);
        const QString today = noteKey(7, 4);
        volatile qsizetype sink = 0;

        row.read = medianUs(runs, [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            sink = sink + f.readAll().size();
        });
        // QSaveFile writes beside the copy, flushes it to the disk and renames it over the copy.
        const QString copy = path + QStringLiteral(".copy");
        row.replace = medianUs(runs, [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            const QByteArray bytes = f.readAll();
            QSaveFile out(copy);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
                qFatal("cannot replace %s", qPrintable(copy));
        });
        file.ReadString(DiarySection, diary); // the first read parses
        row.tick = medianUs(2000, [&] {
            for (int kind = 0; kind < TaskKindCount; ++kind)
                sink = sink + file.ReadString(taskSectionName(TaskKind(kind)), dueNow).size();
            sink = sink + file.ReadString(NoteSection, today).size();
        });
        row.unchanged = medianUs(2000, [&] { sink = sink + file.ReadString(DiarySection, diary).size(); });
        row.changed = medianUs(
            runs, [&] { sink = sink + file.ReadString(DiarySection, diary).size(); },
            [&] { writeBytes(path, contents[n]); });
        row.settings = medianUs(
            runs,
            [&] {
                QSettings settings(path, QSettings::IniFormat);
                sink = sink + settings.value(DiarySection.toString() + u'/' + diary).toString().size();
            },
            [&] { writeBytes(path, contents[n]); });
        int flip = 0;
        row.write = medianUs(runs, [&] {
            file.WriteString(DiarySection, diary, (++flip % 2) ? QStringLiteral("egyik") : QStringLiteral("másik"));
        });
        rows.push_back(row);
    }

    std::printf("data file costs, microseconds per operation (median); tick = 4 task reads + today's note\n");
    std::printf("%8s %10s %10s %10s %12s %12s %10s %10s %10s\n", "entries", "bytes", "plain read", "tick", "read same",
                "read changed", "write", "QSettings", "floor");
    for (const Row& r : rows)
        std::printf("%8d %10lld %10.1f %10.1f %12.2f %12.1f %10.1f %10.1f %10.1f\n", r.entries,
                    static_cast<long long>(r.bytes), r.read, r.tick, r.unchanged, r.changed, r.write, r.settings,
                    r.replace);
    std::printf("read of an unchanged file, largest / smallest: %.2f (goal: at most 2)\n",
                rows.back().unchanged / rows.front().unchanged);
    for (const Row& r : rows)
        std::printf("write / floor (read + atomic replace of a copy) at %lld bytes: %.2f\n",
                    static_cast<long long>(r.bytes), r.write / r.replace);
    return 0;
}
