// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The sayings of notable days: which days have one, how many lines, and the texts.
#include "FixtureFiles.h"
#include "almanac/DayModel.h"
#include "almanac/SayingTable.h"

#include <QDate>
#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks sayingFor, which answers a month and day with four lines, the unused ones empty and last.
// One pass over a leap year settles which days have a saying and how long it is, and a pass over a
// common year compares the texts with a fixture. Chosen days are then written out in full and also
// looked up through computeDayModel. linesOf copies the lines into a string list, the form in
// which they are compared.
static QStringList linesOf(const SayingLines& lines)
{
    return QStringList(lines.begin(), lines.end());
}

class TestSayingTable : public QObject {
    Q_OBJECT
private slots:
    // Every day of a leap year: exactly these days have a saying, with this many lines, the used
    // lines first.
    void daysWithASaying()
    {
        // One index walks this list alongside the year, so the rows must stay in calendar order.
        struct Expected {
            int month, day, lines;
        };
        // clang-format off
        const std::vector<Expected> expected = {
            {1, 1, 2},   {1, 6, 3},   {1, 18, 2},  {1, 22, 2},  {1, 25, 1},  {2, 2, 3},   {2, 5, 2},
            {2, 6, 2},   {2, 9, 1},   {2, 14, 3},  {2, 22, 3},  {2, 24, 2},  {3, 8, 3},   {3, 12, 2},
            {3, 15, 2},  {3, 18, 2},  {3, 31, 2},  {4, 1, 2},   {4, 14, 3},  {4, 24, 2},  {5, 1, 4},
            {5, 5, 4},   {5, 12, 3},  {5, 13, 3},  {5, 14, 3},  {5, 19, 4},  {5, 20, 4},  {5, 25, 2},
            {6, 8, 2},   {8, 20, 1},  {10, 23, 1}, {11, 1, 1},  {12, 5, 1},  {12, 6, 1},  {12, 24, 1},
            {12, 25, 1}, {12, 26, 1}, {12, 31, 1},
        };
        // clang-format on
        std::size_t next = 0;
        // 2012 is a leap year, so 29 February is asked for as well and must come back empty.
        for (QDate d(2012, 1, 1); d.year() == 2012; d = d.addDays(1)) {
            const SayingLines lines = sayingFor(d.month(), d.day());
            int used = 0;
            while (used < 4 && !lines[static_cast<std::size_t>(used)].isEmpty())
                ++used;
            for (int i = used; i < 4; ++i)
                QVERIFY2(lines[static_cast<std::size_t>(i)].isEmpty(), qPrintable(d.toString(Qt::ISODate)));
            const bool listed =
                next < expected.size() && expected[next].month == d.month() && expected[next].day == d.day();
            // A day that is not the next one in the list must have no line at all, so an extra
            // saying fails just as a missing one does.
            QCOMPARE(used, listed ? expected[next].lines : 0);
            if (listed)
                ++next;
        }
        // A row that matched no day, such as an impossible date at the end of the list, leaves the
        // index short of the size.
        QCOMPARE(next, expected.size());
    }

    // Every day of a common year against the written-out sayings in fixtures/sayings.txt; a fault names
    // the day, the line and both texts. Lines 2 to 4 of 1 May are our own and checked by mayDay().
    void everyDay()
    {
        const QList<QStringList> rows = tabSeparatedRows(QStringLiteral(ALMANAC_FIXTURES "/sayings.txt"));
        QVERIFY(!rows.isEmpty());
        QMap<QString, QStringList> expected;
        for (const QStringList& fields : rows) {
            bool isNumber = false;
            // The second field is read only when there are three. Otherwise isNumber stays false
            // and the check below refuses the row.
            const int number = fields.size() == 3 ? fields[1].toInt(&isNumber) : 0;
            // The day must exist in 2013, the year walked below, so a row for 29 February is
            // refused instead of never being compared.
            QVERIFY2(isNumber && number >= 1 && number <= 4 &&
                         QDate::fromString(u"2013-"_s + fields[0], Qt::ISODate).isValid(),
                     qPrintable(fields.join(u'\t')));
            // The first row of a day creates an empty list, which is filled up to four lines. Rows
            // of one day may come in any order, and lines without a row stay empty.
            QStringList& lines = expected[fields[0]];
            if (lines.isEmpty())
                lines = QStringList(4, QString());
            lines[number - 1] = fields[2];
        }
        QStringList faults;
        int days = 0;
        for (QDate d(2013, 1, 1); d.year() == 2013; d = d.addDays(1)) {
            const QString key = d.toString(u"MM-dd"_s);
            const QStringList shown = linesOf(sayingFor(d.month(), d.day()));
            // A day the fixture does not name is expected to be empty, so a saying on the wrong
            // day shows up as a fault.
            QStringList wanted = expected.value(key, QStringList(4, QString()));
            if (expected.contains(key))
                ++days;
            // Only the first line is taken from the fixture; the other three are copied from what
            // is shown and therefore match.
            if (key == u"05-01"_s)
                wanted = wanted.mid(0, 1) + shown.mid(1);
            for (qsizetype i = 0; i < 4; ++i) {
                // The two texts go in last and together, so a percent sign in a saying is not
                // taken for a placeholder.
                if (shown[i] != wanted[i])
                    faults << u"%1 line %2: \"%3\", expected \"%4\""_s.arg(key).arg(i + 1).arg(shown[i], wanted[i]);
            }
        }
        // Every day named in the fixture was met in the walk through the year, so none of its rows
        // went uncompared.
        QCOMPARE(days, expected.size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Sayings that stand for several days, and the days' neighbours that have none.
    void sayings_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QStringList>("lines");
        // Four empty strings and not an empty list, because linesOf returns the unused lines too.
        const QStringList none{QString(), QString(), QString(), QString()};
        const QStringList easter{u"Vajon mi volt elöbb a nyúl vagy a"_s, u"tojás? Lányok sorakozó, fiúk nyomás..."_s,
                                 QString(), QString()};
        // The comparison is exact, so spelling and line breaks count, including the word divided
        // as "zablá-" and "ját".
        const QStringList pentecost{u"Máma van piros pünkösd napja."_s, u"Holnap lesz a második napja. András,"_s,
                                    u"bokrétás jól megfogd lovadnak zablá-"_s,
                                    u"ját, hogy ne tapossa a pünkösdi rózsát"_s};
        const QStringList iceSaints{u"Sok bort hoz a három ác,"_s, u"Szervác, Pongrác, Bonifác,"_s,
                                    u"Ha felhőt egyiken se látsz!"_s, QString()};
        const QStringList christmas{u"Kis Karácsony, nagy Karácsony..."_s, QString(), QString(), QString()};
        // clang-format off
        QTest::newRow("1 January")   << 1  << 1  << QStringList{u"Ami máma megtörténik, egész"_s,
                                                                 u"évben ismétlődik..."_s, QString(), QString()};
        QTest::newRow("2 January")   << 1  << 2  << none;
        QTest::newRow("30 March")    << 3  << 30 << none;
        // The day is fixed: sayingFor is given no year. Easter fell on 31 March in 2013 but not in
        // 2012, and the model is expected to show this saying for 2012 too.
        QTest::newRow("31 March")    << 3  << 31 << easter;
        QTest::newRow("1 April")     << 4  << 1  << easter;
        QTest::newRow("2 April")     << 4  << 2  << none;
        QTest::newRow("5 May")       << 5  << 5  << QStringList{u"Kis madárka csicsereg az ágon,"_s,
                                                                 u"Tarka szegfű mosolyog a napsugáron."_s,
                                                                 u"Virág, madár, s én szívem kívánja:"_s,
                                                                 u"Édes anyát a jó Isten megáldja."_s};
        QTest::newRow("11 May")      << 5  << 11 << none;
        QTest::newRow("12 May")      << 5  << 12 << iceSaints;
        QTest::newRow("13 May")      << 5  << 13 << iceSaints;
        QTest::newRow("14 May")      << 5  << 14 << iceSaints;
        QTest::newRow("15 May")      << 5  << 15 << none;
        QTest::newRow("19 May")      << 5  << 19 << pentecost;
        QTest::newRow("20 May")      << 5  << 20 << pentecost;
        QTest::newRow("20 August")   << 8  << 20 << QStringList{u"Szent István ünnepe vagyon!"_s,
                                                                 QString(), QString(), QString()};
        QTest::newRow("25 December") << 12 << 25 << christmas;
        QTest::newRow("26 December") << 12 << 26 << christmas;
        QTest::newRow("31 December") << 12 << 31 << QStringList{u"Megvetted a pezsgőket...?"_s,
                                                                 QString(), QString(), QString()};
        QTest::newRow("leap day")    << 2  << 29 << none;
        // Not a date at all: sayingFor must still answer with empty lines.
        QTest::newRow("no month")    << 0  << 0  << none;
        // clang-format on
    }
    void sayings()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QStringList, lines);
        QCOMPARE(linesOf(sayingFor(month, day)), lines);
        // The row with month 0 is no date to build a model from. The year is 2012 so that the row
        // for 29 February is a real one.
        if (month >= 1) {
            const DayModel m = computeDayModel({2012, month, day, 12, 0, 0});
            QCOMPARE(QStringList(m.sayingLines.begin(), m.sayingLines.end()), lines);
        }
    }

    // The May Day song goes on for three lines of our own after its first, none wider than the
    // widest line of the other sayings (39 characters, 6 January's second).
    void mayDay()
    {
        const SayingLines lines = sayingFor(5, 1);
        // This line has 37 characters, so it keeps within the limit below as well.
        QCOMPARE(lines[0], u"Itt van május elseje, énekszó és tánc"_s);
        for (const QString& line : lines)
            QVERIFY2(!line.isEmpty() && line.size() <= 39, qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestSayingTable)
#include "tst_sayingtable.moc"
