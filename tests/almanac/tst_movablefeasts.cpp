// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Easter Sunday against published dates, and the feast lines against their table and the calendar.
#include "ReferenceTables.h"
#include "almanac/MonthNames.h"
#include "almanac/MovableFeasts.h"
#include "common/AppError.h"

#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <functional>
#include <vector>

using namespace std::chrono;

// Checks Easter Sunday and the feast lines derived from it, first against fixed expectations and
// then by rule for each supported year. The fixed dates anchor Easter itself; the yearly sweep
// then measures every feast from the Easter that easterSunday() returns, using the standard
// library's calendar types. Years outside the range must make both functions throw an AppError
// with the same text.
class TestMovableFeasts : public QObject {
    Q_OBJECT
private slots:
    // Published Easter dates of the Western churches (tables of Easter dates, e.g. those of the
    // Anglican prayer book and of national almanacs).
    void easterReference_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("easter");
        // clang-format off
        QTest::newRow("first full Gregorian year") << 1583 << QDate(1583, 4, 10);
        // 22 March and 25 April are the limits of the Gregorian Easter, and the sweep in
        // everyYear() holds each year to them.
        QTest::newRow("earliest possible 1818")    << 1818 << QDate(1818, 3, 22);
        QTest::newRow("latest possible 1886")      << 1886 << QDate(1886, 4, 25);
        QTest::newRow("1900")                      << 1900 << QDate(1900, 4, 15);
        QTest::newRow("latest possible 1943")      << 1943 << QDate(1943, 4, 25);
        // Gauss's formula without its special cases gives 25 April for 1954 and 26 April for 1981,
        // each a week late, so such years reveal a missing exception.
        QTest::newRow("April 18 exception 1954")   << 1954 << QDate(1954, 4, 18);
        QTest::newRow("1961")                      << 1961 << QDate(1961, 4, 2);
        QTest::newRow("April 19 exception 1981")   << 1981 << QDate(1981, 4, 19);
        QTest::newRow("2000")                      << 2000 << QDate(2000, 4, 23);
        QTest::newRow("2008")                      << 2008 << QDate(2008, 3, 23);
        QTest::newRow("2011")                      << 2011 << QDate(2011, 4, 24);
        QTest::newRow("2012")                      << 2012 << QDate(2012, 4, 8);
        QTest::newRow("2013")                      << 2013 << QDate(2013, 3, 31);
        QTest::newRow("2014")                      << 2014 << QDate(2014, 4, 20);
        QTest::newRow("2015")                      << 2015 << QDate(2015, 4, 5);
        QTest::newRow("2016")                      << 2016 << QDate(2016, 3, 27);
        QTest::newRow("2017")                      << 2017 << QDate(2017, 4, 16);
        QTest::newRow("2018")                      << 2018 << QDate(2018, 4, 1);
        QTest::newRow("2019")                      << 2019 << QDate(2019, 4, 21);
        QTest::newRow("2020")                      << 2020 << QDate(2020, 4, 12);
        QTest::newRow("2024")                      << 2024 << QDate(2024, 3, 31);
        QTest::newRow("2025")                      << 2025 << QDate(2025, 4, 20);
        QTest::newRow("latest possible 2038")      << 2038 << QDate(2038, 4, 25);
        QTest::newRow("April 18 exception 2049")   << 2049 << QDate(2049, 4, 18);
        QTest::newRow("April 19 exception 2076")   << 2076 << QDate(2076, 4, 19);
        QTest::newRow("earliest possible 2285")    << 2285 << QDate(2285, 3, 22);
        // clang-format on
    }
    void easterReference()
    {
        QFETCH(int, year);
        QFETCH(QDate, easter);
        QCOMPARE(easterSunday(year), easter);
    }

    void feastLines_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("lines");
        // clang-format off
        QTest::newRow("2013, shown first")                       << 2013 << Reference::Feasts2013;
        // Easter is on 16 April, so 47 and 46 days earlier are 28 February and 1 March: the two
        // dates of one line carry different month names.
        QTest::newRow("2017, Lent begins across February's end") << 2017 << Reference::Feasts2017;
        QTest::newRow("2016, leap year with early Easter")       << 2016 << Reference::Feasts2016;
        // clang-format on
    }
    void feastLines()
    {
        QFETCH(int, year);
        QFETCH(QStringList, lines);
        QCOMPARE(feastDates(year), lines);
    }

    void singleLine_data()
    {
        QTest::addColumn<int>("year");
        // The line is an index from 0 into the list that feastDates() returns, in the same order
        // as the table in everyYear().
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("Lent after a leap day 2020")  << 2020 << 1  << "Március 1.";
        // Easter on 24 April 2011 plus 68 days passes the ends of April, May and June and lands on
        // 1 July.
        QTest::newRow("Sacred Heart in July 2011")   << 2011 << 10 << "Július 1.";
        QTest::newRow("Palm Sunday 2015")            << 2015 << 2  << "Március 29.";
        QTest::newRow("Palm Sunday 2018")            << 2018 << 2  << "Március 25.";
        // clang-format on
    }
    void singleLine()
    {
        QFETCH(int, year);
        QFETCH(int, line);
        QFETCH(QString, text);
        QCOMPARE(feastDates(year).at(line), text);
    }

    // In every year each line holds real dates, written without leading zeros, at their fixed
    // distance from Easter Sunday and on their weekdays; the calendar arithmetic is the standard
    // library's.
    void everyYear()
    {
        struct Expected {
            int offset;
            weekday day;
        };
        // The outer index is the line number and the inner order is the order of the dates within
        // that line. The loop below indexes this table without a bounds check, so it needs a row
        // for each of the FeastLineCount lines.
        const std::vector<std::vector<Expected>> table = {
            {{-47, Tuesday}, {-46, Wednesday}},
            {{-42, Sunday}},
            {{-7, Sunday}},
            {{-3, Thursday}, {-2, Friday}},
            {{-1, Saturday}},
            {{0, Sunday}, {1, Monday}},
            {{42, Sunday}},
            {{49, Sunday}},
            {{56, Sunday}},
            {{63, Sunday}},
            {{68, Friday}},
        };
        QStringList monthNames;
        for (int m = 1; m <= 12; ++m)
            monthNames << plainMonthName(m);
        // Each date yields two captures, the month name and the day. The day pattern refuses a
        // leading zero but would accept 99, which is left to the calendar check further down.
        const QString date = QStringLiteral("(%1) ([1-9][0-9]?)\\.").arg(monthNames.join('|'));
        const QRegularExpression oneDate('^' + date + '$');
        const QRegularExpression twoDates('^' + date + ", " + date + '$');
        const QRegularExpression twoDatesGoingOn('^' + date + ", " + date + ",$");

        for (int y = FeastFirstYear; y <= FeastLastYear; ++y) {
            const QByteArray where = QByteArray::number(y);
            const QDate e = easterSunday(y);
            // The QDate is turned into a count of days so that distances and weekdays come from
            // std::chrono and not from Qt.
            const sys_days easter{year{e.year()} / e.month() / e.day()};
            QVERIFY2(year_month_day{easter} >= year{y} / March / 22, where);
            QVERIFY2(year_month_day{easter} <= year{y} / April / 25, where);
            QVERIFY2(weekday{easter} == Sunday, where);

            const QStringList lines = feastDates(y);
            // A failed QVERIFY2 returns from the slot, so the loop never indexes a list that is
            // too short.
            QVERIFY2(lines.size() == FeastLineCount, where);
            for (int i = 0; i < FeastLineCount; ++i) {
                const std::vector<Expected>& expected = table[static_cast<std::size_t>(i)];
                const QRegularExpression& pattern = expected.size() == 1 ? oneDate
                                                    : i == 3             ? twoDatesGoingOn
                                                                         : twoDates;
                const QRegularExpressionMatch match = pattern.match(lines[i]);
                QVERIFY2(match.hasMatch(), qPrintable(where + ": " + lines[i]));
                for (std::size_t k = 0; k < expected.size(); ++k) {
                    // Date k owns the groups 2k + 1 and 2k + 2: the first date uses 1 and 2, the
                    // second 3 and 4.
                    const auto group = static_cast<int>(2 * k + 1);
                    // The pattern was built from this same list, so a captured name is found in
                    // it; adding 1 turns the index into a month number.
                    const unsigned m = static_cast<unsigned>(monthNames.indexOf(match.captured(group)) + 1);
                    const unsigned d = match.captured(group + 1).toUInt();
                    const year_month_day ymd{year{y}, month{m}, day{d}};
                    // This has to precede the conversion to days, which would quietly carry 31
                    // April over to 1 May.
                    QVERIFY2(ymd.ok(), qPrintable(where + ": " + lines[i]));
                    QVERIFY2(sys_days{ymd} - easter == days{expected[k].offset}, qPrintable(where + ": " + lines[i]));
                    QVERIFY2(weekday{sys_days{ymd}} == expected[k].day, qPrintable(where + ": " + lines[i]));
                }
            }
        }
    }

    void outOfRange_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::newRow("last Julian year")  <<  1582 << "The year 1582 is outside 1583..9999";
        QTest::newRow("after 9999")        << 10000 << "The year 10000 is outside 1583..9999";
        QTest::newRow("year 0")            <<     0 << "The year 0 is outside 1583..9999";
        // clang-format on
    }
    void outOfRange()
    {
        QFETCH(int, year);
        QFETCH(QString, error);
        // Each lambda has a type of its own, so both are wrapped in std::function to fit into one
        // list.
        for (const auto& call :
             {std::function<void()>([&] { easterSunday(year); }), std::function<void()>([&] { feastDates(year); })}) {
            try {
                call();
                // Reached only when the call returned normally, and it ends the slot with a
                // failure, so a missing exception cannot pass unnoticed.
                QFAIL("no error");
            } catch (const AppError& e) {
                QCOMPARE(e.text(), error);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestMovableFeasts)
#include "tst_movablefeasts.moc"
