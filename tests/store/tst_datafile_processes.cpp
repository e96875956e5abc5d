// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The data file shared by processes: a writer killed at any moment leaves a whole file and no copy after the
// next write, two writers at once lose none of each other's keys, and a save never starts from a file that
// another program is writing in place.
#include "TestSupport.h"

#include "common/AppError.h"
#include "store/DataFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString valueOf(int i, int length)
{
    return QString(length, QChar(u'a' + i % 26)) + u'#' + QString::number(i);
}

QString keyOf(const QString& prefix, int i)
{
    return prefix + QString::number(i).rightJustified(4, u'0');
}

void startWriter(QProcess& process, const QString& path, const QString& prefix, int count, int length)
{
    process.start(QStringLiteral(DATAFILE_WRITER), {path, prefix, QString::number(count), QString::number(length)});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

} // namespace

class TestDataFileProcesses : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLeavesAWholeFile()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        constexpr int length = 20'000;
        for (int round = 0; round < 12; ++round) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("Virand.dat"));
            QProcess writer;
            startWriter(writer, path, QStringLiteral("k"), 1000, length);
            QTest::qWait(static_cast<int>(random.bounded(20, 400)));
            writer.kill();
            QVERIFY(writer.waitForFinished());

            // A minute later the next write removes any save file the writer left on its way to replacing the
            // file; a read leaves it.
            const QDateTime minuteAgo = QDateTime::currentDateTimeUtc().addSecs(-61);
            for (const QFileInfo& left : QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
                QFile copy(left.filePath());
                QVERIFY(copy.open(QIODevice::ReadWrite));
                QVERIFY(copy.setFileTime(minuteAgo, QFileDevice::FileModificationTime));
            }

            // The file holds the first n writes, each value whole, for some n.
            DataFile file(path);
            const QStringList keys = file.ReadSection(u"S");
            for (int i = 0; i < keys.size(); ++i) {
                QCOMPARE(keys[i], keyOf(QStringLiteral("k"), i));
                QCOMPARE(file.ReadString(u"S", keys[i]), valueOf(i, length));
            }
            // A lock left by the killed writer does not stop the next one.
            file.WriteString(u"S", u"after", u"kill");
            QCOMPARE(file.ReadString(u"S", u"after"), QStringLiteral("kill"));
            QCOMPARE(file.ReadSection(u"S").size(), keys.size() + 1);
            QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                     QStringList{"Virand.dat"});
        }
    }

    void twoWritersLoseNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Virand.dat"));
        constexpr int count = 80;
        QProcess first;
        QProcess second;
        startWriter(first, path, QStringLiteral("a"), count, 50);
        startWriter(second, path, QStringLiteral("b"), count, 50);
        QVERIFY(first.waitForFinished(60'000));
        QVERIFY(second.waitForFinished(60'000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        DataFile file(path);
        QCOMPARE(file.ReadSection(u"S").size(), 2 * count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(file.ReadString(u"S", keyOf(QStringLiteral("a"), i)), valueOf(i, 50));
            QCOMPARE(file.ReadString(u"S", keyOf(QStringLiteral("b"), i)), valueOf(i, 50));
        }
    }

    void anotherProgramWritingInPlace_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::newRow("an editor saving slowly") << 1;
        QTest::newRow("a program that never stops") << 0;
    }
    void anotherProgramWritingInPlace()
    {
        // A save made from the half the editor has written so far would lose the rest, and the editor's later
        // pieces would go to the file the save replaced.
        QFETCH(int, rounds);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Virand.dat"));
        constexpr int lines = 1000;
        QProcess editor;
        editor.start(QStringLiteral(DATAFILE_WRITER), {path, QStringLiteral("inplace"), QString::number(lines),
                                                       QStringLiteral("10"), QString::number(rounds)});
        QVERIFY2(editor.waitForStarted(), qPrintable(editor.errorString()));
        const auto stop = qScopeGuard([&] {
            editor.kill();
            editor.waitForFinished();
        });
        DataFile file(path);
        QTRY_VERIFY_WITH_TIMEOUT(file.ValueExists(u"S", u"k0100"), 30'000);
        QString refusal;
        try {
            file.WriteString(u"S", u"mine", u"kept");
        } catch (const AppError& e) {
            refusal = e.text();
        }
        if (rounds == 0) {
            QCOMPARE(refusal, "Unable to write to " + path + QStringLiteral(": egy másik program folyton változtatja"));
            return;
        }
        QCOMPARE(refusal, QString());
        QVERIFY(editor.waitForFinished(60'000));
        const QStringList keys = file.ReadSection(u"S");
        QCOMPARE(keys.size(), lines + 1);
        QCOMPARE(keys.first(), QStringLiteral("k0000"));
        QCOMPARE(file.ReadString(u"S", u"k0999"), QStringLiteral("value 999"));
        QCOMPARE(file.ReadString(u"S", u"mine"), QStringLiteral("kept"));
    }
};

QTEST_GUILESS_MAIN(TestDataFileProcesses)
#include "tst_datafile_processes.moc"
