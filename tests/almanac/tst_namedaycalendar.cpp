// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The name-day calendar and the names a day shows for itself and the next three days.
#include "FixtureFiles.h"
#include "almanac/DayModel.h"
#include "almanac/NameDayCalendar.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

// Asks nameDayEntry and nameDaysFor for days by their number in a common year, and computeDayModel
// for the same names by date. The table is held first to its overall figures, then line by line to
// a fixture, then to month ends written out here. Dates turn into numbers through QDate in 2013, a
// common year, so 1 March is day 60. The last slots go through the whole day model, where the turn
// of the year and the leap day come in.
class TestNameDayCalendar : public QObject {
    Q_OBJECT
private slots:
    // The calendar's own figures: 96 days with one name, 230 with two, 39 with three, none longer
    // than 30 characters, and only 20 January that long. A lost, doubled or split entry moves them.
    void shape()
    {
        // An entry with no name or with four would add a key of its own, so the comparison of the
        // whole map below catches it too.
        std::map<qsizetype, int> daysByNameCount;
        int longest = 0;
        QList<int> longestDays;
        for (int ordinal = 1; ordinal <= 365; ++ordinal) {
            const QString entry = nameDayEntry(ordinal);
            // An empty entry splits into one empty name, a comma without its blank stays inside a
            // name, and a second blank is left at the front of one; the check in the loop fails
            // all three.
            const QStringList names = entry.split(u", "_s);
            for (const QString& name : names)
                QVERIFY2(!name.isEmpty() && name.trimmed() == name && !name.contains(u','), qPrintable(entry));
            ++daysByNameCount[names.size()];
            // A new record throws away the days of the old one. The equality test that follows
            // then holds for this same day, so the day that set the record is listed as well.
            if (entry.size() > longest) {
                longest = static_cast<int>(entry.size());
                longestDays.clear();
            }
            if (entry.size() == longest)
                longestDays << ordinal;
        }
        // The three counts add up to 365. The parentheses are needed because the commas inside the
        // braces would otherwise split the macro's arguments.
        QCOMPARE(daysByNameCount, (std::map<qsizetype, int>{{1, 96}, {2, 230}, {3, 39}}));
        QCOMPARE(longest, 30);
        // Day 20 is "Fábián, Sebestyén, Szebasztián": 6 + 9 + 11 letters and two separators of 2
        // make 30.
        QCOMPARE(longestDays, QList<int>{20});
    }

    // Every day of a common year against the written-out calendar in fixtures/namedays.txt; a fault
    // names the day and both texts.
    void everyDay()
    {
        const QList<QStringList> rows = tabSeparatedRows(QStringLiteral(ALMANAC_FIXTURES "/namedays.txt"));
        QStringList faults;
        // The year has to be a common one: the rows are matched by position, and 29 February would
        // push every row after it one day off.
        QDate day(2013, 1, 1);
        int lines = 0;
        for (const QStringList& fields : rows) {
            ++lines;
            // A missing, doubled or misplaced row ends the test here, since every later comparison
            // would be shifted. Wrong names are only collected, so one run shows them all.
            QVERIFY2(fields.size() == 2 && fields[0] == day.toString(u"MM-dd"_s), qPrintable(fields.join(u'\t')));
            const QString shown = nameDayEntry(day.dayOfYear());
            if (shown != fields[1])
                faults << u"%1: \"%2\", expected \"%3\""_s.arg(fields[0], shown, fields[1]);
            day = day.addDays(1);
        }
        // The loop follows the rows, not the year, so a file that breaks off early passes every
        // check above. This one notices.
        QCOMPARE(lines, 365);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The first and last day of every month, found through the standard calendar's day of a common year.
    void monthEnds_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("names");
        // clang-format off
        QTest::newRow("1 January")    << 1  << 1  << u"Fruzsina"_s;
        QTest::newRow("31 January")   << 1  << 31 << u"Marcella"_s;
        QTest::newRow("1 February")   << 2  << 1  << u"Ignác, Virgínia"_s;
        QTest::newRow("28 February")  << 2  << 28 << u"Elemér"_s;
        QTest::newRow("1 March")      << 3  << 1  << u"Albin, Albina"_s;
        QTest::newRow("31 March")     << 3  << 31 << u"Árpád, Benő"_s;
        QTest::newRow("1 April")      << 4  << 1  << u"Hugó, Agapion"_s;
        QTest::newRow("30 April")     << 4  << 30 << u"Kitti, Katalin, Kata"_s;
        QTest::newRow("1 May")        << 5  << 1  << u"Fülöp, Jakab"_s;
        QTest::newRow("31 May")       << 5  << 31 << u"Petronella, Angéla"_s;
        QTest::newRow("1 June")       << 6  << 1  << u"Tünde, Torda, Kund"_s;
        QTest::newRow("30 June")      << 6  << 30 << u"Pál, Apostol"_s;
        QTest::newRow("1 July")       << 7  << 1  << u"Tihamér, Annamária"_s;
        QTest::newRow("31 July")      << 7  << 31 << u"Oszkár"_s;
        QTest::newRow("1 August")     << 8  << 1  << u"Boglárka, Boglár"_s;
        QTest::newRow("31 August")    << 8  << 31 << u"Bella, Erika, Hanga"_s;
        QTest::newRow("1 September")  << 9  << 1  << u"Egyed, Egon"_s;
        QTest::newRow("30 September") << 9  << 30 << u"Jeromos, Médea"_s;
        QTest::newRow("1 October")    << 10 << 1  << u"Malvin, Rémusz"_s;
        QTest::newRow("31 October")   << 10 << 31 << u"Farkas"_s;
        QTest::newRow("1 November")   << 11 << 1  << u"Marianna"_s;
        QTest::newRow("30 November")  << 11 << 30 << u"András, Andor"_s;
        QTest::newRow("1 December")   << 12 << 1  << u"Elza"_s;
        QTest::newRow("31 December")  << 12 << 31 << u"Szilveszter, Darinka"_s;
        // clang-format on
    }
    void monthEnds()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, names);
        // The number comes from the date: 1 March is 31 + 28 + 1 = 60 and 31 December is 365.
        QCOMPARE(nameDayEntry(QDate(2013, month, day).dayOfYear()), names);
    }

    // nameDaysFor runs three days past the year, to 366, 367 and 368, which give the names of 1, 2
    // and 3 January. That is as far as the three days after 31 December reach.
    void ordinalsOutsideTheYear()
    {
        QCOMPARE(nameDaysFor(366), u"Fruzsina"_s);
        QCOMPARE(nameDaysFor(367), u"Ábel"_s);
        QCOMPARE(nameDaysFor(368), u"Genovéva, Benjámin"_s);
        for (int ordinal : {-1, 0, 369})
            QCOMPARE(nameDaysFor(ordinal), QString());
        // nameDayEntry has no such run-on: 366 is already empty there.
        for (int ordinal : {0, 366})
            QCOMPARE(nameDayEntry(ordinal), QString());
    }

    // Today's names and the next three days' in the day model.
    void todayAndNext_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QStringList>("next");
        // clang-format off
        QTest::newRow("31 December") << QDate(2013, 12, 31) << u"Szilveszter, Darinka"_s
            << QStringList{u"Fruzsina"_s, u"Ábel"_s, u"Genovéva, Benjámin"_s};
        QTest::newRow("30 December") << QDate(2013, 12, 30) << u"Dávid, Zoárd"_s
            << QStringList{u"Szilveszter, Darinka"_s, u"Fruzsina"_s, u"Ábel"_s};
        // 28 February is day 59, so the next three are entries 60 to 62.
        QTest::newRow("28 February") << QDate(2013, 2, 28) << u"Elemér"_s
            << QStringList{u"Albin, Albina"_s, u"Lujza"_s, u"Kornélia, Nelli"_s};
        QTest::newRow("leap 28 February") << QDate(2012, 2, 28) << u"Elemér"_s
            << QStringList{u"Albin, Albina"_s, u"Lujza"_s, u"Kornélia, Nelli"_s};
        // 29 February 2012 is day 60 and shows entry 60, the names 1 March has in a common year.
        // The next three are entries 61 to 63.
        QTest::newRow("leap 29 February") << QDate(2012, 2, 29) << u"Albin, Albina"_s
            << QStringList{u"Lujza"_s, u"Kornélia, Nelli"_s, u"Kázmér, Zorán"_s};
        QTest::newRow("30 April") << QDate(2013, 4, 30) << u"Kitti, Katalin, Kata"_s
            << QStringList{u"Fülöp, Jakab"_s, u"Zsigmond, Zoé"_s, u"Tímea, Irma"_s};
        QTest::newRow("5 May") << QDate(2013, 5, 5) << u"Györgyi"_s
            << QStringList{u"Ivett, Frida"_s, u"Gizella, Bendegúz"_s, u"Mihály"_s};
        QTest::newRow("20 January") << QDate(2013, 1, 20) << u"Fábián, Sebestyén, Szebasztián"_s
            << QStringList{u"Ágnes"_s, u"Vince, Artúr"_s, u"Zelma, Rajmund, Emerencia"_s};
        // clang-format on
    }
    void todayAndNext()
    {
        QFETCH(QDate, date);
        QFETCH(QString, today);
        QFETCH(QStringList, next);
        const DayModel m = computeDayModel({date.year(), date.month(), date.day(), 9, 0, 0});
        QCOMPARE(m.namesToday, today);
        // Both sides become string lists, so a wrong number of following days fails as well as a
        // wrong name.
        QCOMPARE(QStringList(m.namesNext.begin(), m.namesNext.end()), next);
    }
};

// Only a core application is started, so the test runs without a display.
QTEST_GUILESS_MAIN(TestNameDayCalendar)
#include "tst_namedaycalendar.moc"
