// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Key builders, the sections of the task kinds, and the month of a listed line.
#include "TestSupport.h"

#include "editing/LineLayout.h"
#include "store/Keys.h"
#include "store/ListedLine.h"
#include "store/Sections.h"

#include <QSet>
#include <QTest>

// Compares built keys, month abbreviations and section names with literals written out here, so a
// change to their spelling, padding or punctuation shows up as a failure. The builders are checked
// first by sample rows, where keys_data() fills the table that keys() goes through row by row,
// then by length over the whole range of months and days. The last slot closes the circle: built
// keys go to the readers, which must give the same month back. The slots share no state, so they
// can run in any order.
class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void monthAbbreviations()
    {
        const QStringList expected{"Jan.", "Feb.", "Már.", "Ápr.", "Máj.", "Jún.",
                                   "Júl.", "Aug.", "Sze.", "Okt.", "Nov.", "Dec."};
        // A set drops duplicates, so two months with the same three letters would leave fewer than
        // 12 entries. "Már." and "Máj." differ only in the third letter, as do "Jún." and "Júl.".
        QSet<QString> prefixes;
        for (int month = 1; month <= 12; ++month) {
            QCOMPARE(monthAbbreviation(month), expected[month - 1]);
            prefixes << monthAbbreviation(month).left(3).toLower();
        }
        QCOMPARE(prefixes.size(), 12); // a reader tells the month by three letters, in any letter case
        // The months just outside 1 to 12 must give an empty text rather than a neighbouring
        // month.
        QCOMPARE(monthAbbreviation(0), QString());
        QCOMPARE(monthAbbreviation(13), QString());
    }

    void keys_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("note")              << noteKey(3, 5)              << "Már. 05.";
        QTest::newRow("note, last day")    << noteKey(12, 31)            << "Dec. 31.";
        // The builder only formats its numbers and does not consult the calendar, so a day that
        // February never has still gives a key.
        QTest::newRow("note, 30 February") << noteKey(2, 30)             << "Feb. 30.";
        QTest::newRow("task")              << taskKey(3, 5, 14, 30)      << "Már. 05. - 14:30";
        QTest::newRow("task, midnight")    << taskKey(1, 1, 0, 0)        << "Jan. 01. - 00:00";
        QTest::newRow("task, last minute") << taskKey(12, 31, 23, 59)    << "Dec. 31. - 23:59";
        QTest::newRow("diary")             << diaryKey(2013, 3, 5)       << "2013. Már. 05.";
        QTest::newRow("diary, 1900")       << diaryKey(1900, 4, 1)       << "1900. Ápr. 01.";
        QTest::newRow("photo")             << photoKey(2013, 3, 5, 3)    << "2013. Már. 05. (3)";
        QTest::newRow("photo, sixth")      << photoKey(2000, 6, 10, 6)   << "2000. Jún. 10. (6)";
        QTest::newRow("two digits 0")      << twoDigits(0)               << "00";
        QTest::newRow("two digits 9")      << twoDigits(9)               << "09";
        QTest::newRow("two digits 10")     << twoDigits(10)              << "10";
        QTest::newRow("two digits 59")     << twoDigits(59)              << "59";
        // clang-format on
    }
    void keys()
    {
        // QFETCH finds a column by the variable's name, so both names must match those given to
        // addColumn().
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    void keyLengthsAreFixed()
    {
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                // The day is padded to two digits, so "Jan. 01." and "Dec. 31." both have 8
                // characters; a task adds " - 23:59" for 16, a diary key "2013. " for 14, and a
                // photo key also " (6)" for 18.
                QCOMPARE(noteKey(month, day).size(), 8);
                QCOMPARE(taskKey(month, day, 23, 59).size(), 16);
                QCOMPARE(diaryKey(2013, month, day).size(), 14);
                QCOMPARE(photoKey(1900, month, day, 6).size(), 18);
            }
    }

    void taskSections()
    {
        QCOMPARE(taskSectionName(TaskKind::Shutdown), QStringLiteral("Kikapcsolás"));
        QCOMPARE(taskSectionName(TaskKind::Restart), QStringLiteral("Újraindítás"));
        QCOMPARE(taskSectionName(TaskKind::Message), QStringLiteral("Üzenet"));
        QCOMPARE(taskSectionName(TaskKind::Run), QStringLiteral("Futtatás"));
        // Ties the count to the last kind: a kind added after Run with the count raised fails
        // here, a reminder to give it a section name above.
        QCOMPARE(static_cast<int>(TaskKind::Run), TaskKindCount - 1);
        QCOMPARE(NoteSection.toString(), QStringLiteral("Feljegyzés"));
        QCOMPARE(DiarySection.toString(), QStringLiteral("Emlékirat"));
        QCOMPARE(PhotoSection.toString(), QStringLiteral("Fotóalbum"));
    }

    void everyMonthIsRecognised()
    {
        for (int month = 1; month <= 12; ++month) {
            // The "=x" makes the key look like a whole line with a value, such as "Már. 01.=x",
            // from which month 3 must be read.
            QCOMPARE(listedMonth(noteKey(month, 1) + QStringLiteral("=x")), month);
            QCOMPARE(takeApart(taskKey(month, 28, 7, 45) + QStringLiteral("=x"), TaskLineLayout).month, month);
        }
    }
};

QTEST_GUILESS_MAIN(TestKeys)
#include "tst_keys.moc"
