// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The perpetual calendar's weekday rule against the standard library's proleptic Gregorian calendar.
#include "almanac/PerpetualCalendar.h"
#include "common/AppError.h"

#include <QTest>

#include <chrono>

using namespace std::chrono;

// Compares weekdayOf and weekdayNameOf with std::chrono's own day count. Chosen dates are checked
// by their Hungarian name, then every date of the years 1000 to 9999 by number, then the day
// numbers up to 31 that a month does not have, and last the errors for values out of range.
// mondayBased brings the ISO numbers 1 to 7 down to 0 for Monday up to 6 for Sunday, the scale
// weekdayOf answers in.
static int mondayBased(weekday wd)
{
    return static_cast<int>(wd.iso_encoding()) - 1;
}

// Takes plain numbers and checks nothing, because the dates it names need not exist: 1900-2-29 is
// one of them.
static QByteArray dateText(int y, int m, int d)
{
    return QByteArray::number(y) + '-' + QByteArray::number(m) + '-' + QByteArray::number(d);
}

class TestPerpetualCalendar : public QObject {
    Q_OBJECT
private slots:
    void namedDates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("first date shown")          << 2013 <<  1 <<  1 << "Kedd";
        QTest::newRow("first year")                << 1000 <<  1 <<  1 << "Szerda";
        QTest::newRow("last day")                  << 9999 << 12 << 31 << "Péntek";
        QTest::newRow("century leap day 2000")     << 2000 <<  2 << 29 << "Kedd";
        // 1900 divides by 100 but not by 400, so 28 February, a Wednesday, is followed directly by
        // 1 March, a Thursday. With a leap day between them 1 March would be a Friday.
        QTest::newRow("common century 1900 Feb")   << 1900 <<  2 << 28 << "Szerda";
        QTest::newRow("common century 1900 Mar")   << 1900 <<  3 <<  1 << "Csütörtök";
        QTest::newRow("leap year 2012 Jan")        << 2012 <<  1 <<  1 << "Vasárnap";
        QTest::newRow("leap day 2012")             << 2012 <<  2 << 29 << "Szerda";
        QTest::newRow("after leap day 2012")       << 2012 <<  3 <<  1 << "Csütörtök";
        // In C++ a remainder takes the sign of the dividend, so a weekday sum below zero has to be
        // brought back into 0..6 before it can pick a name.
        QTest::newRow("negative sum 1900-08-01")   << 1900 <<  8 <<  1 << "Szerda";
        QTest::newRow("Gregorian reform")          << 1582 << 10 << 15 << "Péntek";
        // A day the month does not have is counted on into the next month.
        QTest::newRow("April 31 is May 1")         << 2013 <<  4 << 31 << "Szerda";
        QTest::newRow("Feb 29 of 1900 is Mar 1")   << 1900 <<  2 << 29 << "Csütörtök";
        QTest::newRow("Feb 29 of 2013 is Mar 1")   << 2013 <<  2 << 29 << "Péntek";
        QTest::newRow("Feb 30 of 2013 is Mar 2")   << 2013 <<  2 << 30 << "Szombat";
        // 2013 has 28 days in February, so day 31 lies 31 - 28 = 3 days on, at 3 March.
        QTest::newRow("Feb 31 of 2013 is Mar 3")   << 2013 <<  2 << 31 << "Vasárnap";
        // In a leap year the same count starts from 29, so day 30 is already 1 March, with the
        // weekday of the 2012 row above.
        QTest::newRow("Feb 30 of 2012 is Mar 1")   << 2012 <<  2 << 30 << "Csütörtök";
        QTest::newRow("June 31 is July 1")         << 2013 <<  6 << 31 << "Hétfő";
        // clang-format on
    }
    void namedDates()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, name);
        QCOMPARE(weekdayNameOf(year, month, day), name);
    }

    void everyRealDate()
    {
        // As day counts the two ends can be stepped through one day at a time; each count is
        // turned back into year, month and day inside the loop.
        const sys_days first = 1000y / January / 1;
        const sys_days last = 9999y / December / 31;
        for (sys_days t = first; t <= last; t += days{1}) {
            const year_month_day ymd{t};
            const int y = static_cast<int>(ymd.year());
            // chrono's month and day convert to unsigned only, hence the two casts.
            const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
            const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
            if (weekdayOf(y, m, d) != mondayBased(weekday{t}))
                QFAIL(dateText(y, m, d).constData());
        }
    }

    // Days 29..31 past a month's last day fall that many days into the next month.
    void everyDayPastMonthEnd()
    {
        for (int y = 1000; y <= 9999; ++y) {
            for (unsigned m = 1; m <= 12; ++m) {
                const year_month_day_last end{year{y}, month_day_last{month{m}}};
                const int length = static_cast<int>(static_cast<unsigned>(end.day()));
                // For February 2013 this runs through 29, 30 and 31; for a month of 31 days it
                // does not run at all, so December never leads into another year.
                for (int d = length + 1; d <= 31; ++d) {
                    // Counting on from the real last day gives the expected weekday: day 30 of a
                    // month with 28 days is its end plus 2.
                    const weekday expected{sys_days{end} + days{d - length}};
                    if (weekdayOf(y, static_cast<int>(m), d) != mondayBased(expected))
                        QFAIL(dateText(y, static_cast<int>(m), d).constData());
                }
            }
        }
    }

    void outOfRange_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::newRow("year before 1000") <<   999 <<  1 <<  1 << "The year 999 is outside 1000..9999";
        QTest::newRow("year after 9999")  << 10000 <<  1 <<  1 << "The year 10000 is outside 1000..9999";
        QTest::newRow("negative year")    <<    -1 <<  1 <<  1 << "The year -1 is outside 1000..9999";
        QTest::newRow("month 0")          <<  2013 <<  0 <<  1 << "The month 0 is outside 1..12";
        QTest::newRow("month 13")         <<  2013 << 13 <<  1 << "The month 13 is outside 1..12";
        QTest::newRow("day 0")            <<  2013 <<  1 <<  0 << "The day 0 is outside 1..31";
        // The limit is 31 for every month, February too: days 29 to 31 are counted on, and 32 is
        // the first one refused.
        QTest::newRow("day 32")           <<  2013 <<  2 << 32 << "The day 32 is outside 1..31";
        // clang-format on
    }
    void outOfRange()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, error);
        try {
            weekdayNameOf(year, month, day);
            // Reached only when the call did not throw.
            QFAIL("no error");
        } catch (const AppError& e) {
            QCOMPARE(e.text(), error);
        }
    }
};

QTEST_GUILESS_MAIN(TestPerpetualCalendar)
#include "tst_perpetualcalendar.moc"
