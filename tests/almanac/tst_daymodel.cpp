// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The day model: greeting, day and week of the year, what is left of the year and the day, the sun's
// period and the month's names, at the edges where they change.
#include "almanac/DayModel.h"
#include "almanac/GreetingTable.h"
#include "almanac/MonthNames.h"
#include "almanac/ZodiacPeriod.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the computed day model against hand-written rows and against QDate, one test slot for
// each group of fields. A data slot fills a table, Qt Test runs the slot of the same name without
// the suffix once per row, and that slot builds a model through modelAt() and compares its fields.
// modelAt() defaults to noon, so a date test need not name a time. A few slots call the greeting,
// ordinal, zodiac and month name functions directly, mostly to reach inputs just outside the day
// or the year. The slots share no state and can run alone or in any order.
static DayModel modelAt(int year, int month, int day, int hour = 12, int minute = 0)
{
    return computeDayModel(LocalDateTime{year, month, day, hour, minute, 0});
}

// Qt Test finds its test functions through the meta-object, so a test has to stay a private slot
// to run. A data slot is matched by name alone: renaming one half of a pair leaves the other
// without its rows.
class TestDayModel : public QObject {
    Q_OBJECT
private slots:
    // The rows stand in pairs on both sides of each change: 4:59 and 5:00, 9:59 and 10:00, 18:59
    // and 19:00, 21:59 and 22:00. The night greeting covers two stretches of the clock, 22:00 to
    // 23:59 and 0:00 to 4:59, so it is tested at both ends of the table.
    void greeting_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("greeting");
        // clang-format off
        QTest::newRow("midnight")      << 0  << 0  << u"éjszakát,"_s;
        QTest::newRow("last of night") << 4  << 59 << u"éjszakát,"_s;
        QTest::newRow("morning from")  << 5  << 0  << u"reggelt,"_s;
        QTest::newRow("morning to")    << 9  << 59 << u"reggelt,"_s;
        QTest::newRow("day from")      << 10 << 0  << u"napot,"_s;
        QTest::newRow("day to")        << 18 << 59 << u"napot,"_s;
        QTest::newRow("evening from")  << 19 << 0  << u"estét,"_s;
        QTest::newRow("evening to")    << 21 << 59 << u"estét,"_s;
        QTest::newRow("night from")    << 22 << 0  << u"éjszakát,"_s;
        QTest::newRow("night to")      << 23 << 59 << u"éjszakát,"_s;
        // clang-format on
    }
    void greeting()
    {
        // The names and types fetched here must match the columns added in the data slot; Qt Test
        // aborts the test on a mismatch.
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, greeting);
        // The date is held fixed, so only the hour and the minute can account for a different
        // greeting.
        QCOMPARE(modelAt(2013, 5, 5, hour, minute).greeting, greeting);
    }

    void greetingOutsideTheDay()
    {
        // The hours next to 0..23 on either side yield an empty string. QString() compares equal
        // to any empty string, so this does not tell a null one from an empty one.
        QCOMPARE(greetingFor(-1), QString());
        QCOMPARE(greetingFor(24), QString());
    }

    // Months left is 12 minus the month, and days left is 31 minus the day whatever the month's
    // length. 5 May gives 12 - 5 = 7 and 31 - 5 = 26, 28 February gives 3 and 30 April gives 1.
    void dayAndYear_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("dayOfYear");
        QTest::addColumn<int>("weekOfYear");
        QTest::addColumn<int>("monthsLeft");
        QTest::addColumn<int>("daysLeft");
        // clang-format off
        QTest::newRow("1 January")          << QDate(2013, 1, 1)   << 1   << 1  << 11 << 30;
        QTest::newRow("7 January")          << QDate(2013, 1, 7)   << 7   << 1  << 11 << 24;
        // Weeks are counted in sevens from 1 January, whatever weekday that is: day 7 closes week
        // 1 and day 8 opens week 2.
        QTest::newRow("8 January")          << QDate(2013, 1, 8)   << 8   << 2  << 11 << 23;
        QTest::newRow("28 February")        << QDate(2013, 2, 28)  << 59  << 9  << 10 << 3;
        QTest::newRow("leap 28 February")   << QDate(2012, 2, 28)  << 59  << 9  << 10 << 3;
        QTest::newRow("leap 29 February")   << QDate(2012, 2, 29)  << 60  << 9  << 10 << 2;
        // In a leap year 29 February and 1 March share the ordinal 60, so from March on each date
        // has the same number in every year.
        QTest::newRow("leap 1 March")       << QDate(2012, 3, 1)   << 60  << 9  << 9  << 30;
        QTest::newRow("1 March")            << QDate(2013, 3, 1)   << 60  << 9  << 9  << 30;
        QTest::newRow("30 April")           << QDate(2013, 4, 30)  << 120 << 18 << 8  << 1;
        QTest::newRow("5 May")              << QDate(2013, 5, 5)   << 125 << 18 << 7  << 26;
        QTest::newRow("24 December")        << QDate(2013, 12, 24) << 358 << 52 << 0  << 7;
        QTest::newRow("30 December")        << QDate(2013, 12, 30) << 364 << 52 << 0  << 1;
        // Day 364 is 52 * 7 and ends week 52, which leaves day 365 alone in week 53.
        QTest::newRow("31 December")        << QDate(2013, 12, 31) << 365 << 53 << 0  << 0;
        // The shared ordinal at the leap day makes a leap year end at 365 too, not at 366.
        QTest::newRow("leap 31 December")   << QDate(2012, 12, 31) << 365 << 53 << 0  << 0;
        // clang-format on
    }
    void dayAndYear()
    {
        QFETCH(QDate, date);
        QFETCH(int, dayOfYear);
        QFETCH(int, weekOfYear);
        QFETCH(int, monthsLeft);
        QFETCH(int, daysLeft);
        const DayModel m = modelAt(date.year(), date.month(), date.day());
        QCOMPARE(m.dayOfYear, dayOfYear);
        QCOMPARE(m.weekOfYear, weekOfYear);
        QCOMPARE(m.monthsLeft, monthsLeft);
        QCOMPARE(m.daysLeft, daysLeft);
    }

    // Every day of a common year against the standard calendar, and every day of a leap year from
    // 1 March on one behind it; the week is the day's seventh, rounded up.
    void ordinalFollowsTheCommonYear_data()
    {
        // The years cover both outcomes of the century rule: 2000 is divisible by 400 and has a
        // leap day, 1900 is not and has none.
        QTest::addColumn<int>("year");
        QTest::newRow("common 2013") << 2013;
        QTest::newRow("leap 2012") << 2012;
        QTest::newRow("century leap 2000") << 2000;
        QTest::newRow("century common 1900") << 1900;
    }
    void ordinalFollowsTheCommonYear()
    {
        QFETCH(int, year);
        const QDate firstOfMarch(year, 3, 1);
        // The loop stops when adding a day moves the date into the next year, so it makes 365 or
        // 366 passes without having to know the year's length.
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
            const bool leapShift = QDate::isLeapYear(year) && d >= firstOfMarch;
            // QDate counts the leap day as a day of its own, so 1 March 2012 is day 61 there and
            // 60 here. Dates before March need no correction, and neither does 29 February itself,
            // which is day 60 in both.
            const int expected = d.dayOfYear() - (leapShift ? 1 : 0);
            const DayModel m = modelAt(year, d.month(), d.day());
            // The ordinal is compared twice, straight from the function and as the model carries
            // it, so a failure shows which of the two went astray.
            QCOMPARE(dayOrdinal(d.month(), d.day()), expected);
            QCOMPARE(m.dayOfYear, expected);
            // The two bounds together allow a single week. For day 8, week 2 passes because 14 >=
            // 8 and 7 < 8; week 1 fails the first bound and week 3 the second. The date is printed
            // on failure, as the row names only the year.
            QVERIFY2(m.weekOfYear * 7 >= expected && (m.weekOfYear - 1) * 7 < expected,
                     qPrintable(d.toString(Qt::ISODate)));
        }
        // dayOrdinal() takes no year, so it numbers 29 February even when the row's year is a
        // common one and the loop never met that date.
        QCOMPARE(dayOrdinal(2, 29), 60);
    }

    void ordinalOfAMonthOutsideTheYear()
    {
        // Ordinals of real dates begin at 1, which leaves 0 free to mark a month outside 1..12.
        QCOMPARE(dayOrdinal(0, 1), 0);
        QCOMPARE(dayOrdinal(13, 1), 0);
    }

    // The minute of the day counts from 1 and includes the running minute, while the time left
    // excludes it. At 14:05 that is 14 * 60 + 5 + 1 = 846, with 23 - 14 = 9 hours and 59 - 5 = 54
    // minutes left. The two always add up to the whole day: 846 + 9 * 60 + 54 = 1440.
    void timeOfDay_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("minuteOfDay");
        QTest::addColumn<int>("hoursLeft");
        QTest::addColumn<int>("minutesLeft");
        // clang-format off
        QTest::newRow("00:00") << 0  << 0  << 1    << 23 << 59;
        QTest::newRow("00:59") << 0  << 59 << 60   << 23 << 0;
        QTest::newRow("01:00") << 1  << 0  << 61   << 22 << 59;
        QTest::newRow("14:05") << 14 << 5  << 846  << 9  << 54;
        QTest::newRow("23:59") << 23 << 59 << 1440 << 0  << 0;
        // clang-format on
    }
    void timeOfDay()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, minuteOfDay);
        QFETCH(int, hoursLeft);
        QFETCH(int, minutesLeft);
        // The hour and the minute must also come back unchanged, next to the values derived from
        // them.
        const DayModel m = modelAt(2013, 5, 5, hour, minute);
        QCOMPARE(m.hour, hour);
        QCOMPARE(m.minute, minute);
        QCOMPARE(m.minuteOfDay, minuteOfDay);
        QCOMPARE(m.hoursLeft, hoursLeft);
        QCOMPARE(m.minutesLeft, minutesLeft);
    }

    // The first and the last day of every period, and the leap day.
    void zodiac_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("revolutionaryMonth");
        // The names are held in constants because each is expected in at least two rows. Every
        // sign is paired with one revolutionary month, and both change on the same day.
        const QString vizonto = u"Vizöntő"_s, halak = u"Halak"_s, kos = u"Kos"_s, bika = u"Bika"_s, ikrek = u"Ikrek"_s,
                      rak = u"Rák"_s, oroszlan = u"Oroszlán"_s, szuz = u"Szűz"_s, merleg = u"Mérleg"_s,
                      skorpio = u"Skorpió"_s, nyilas = u"Nyilas"_s, bak = u"Bak"_s;
        const QString pluviose = u"Pluviose (esős)"_s, ventose = u"Ventose (szeles)"_s,
                      germinal = u"Germinal (sarjadás)"_s, floreal = u"Floréál (virágzás)"_s,
                      prairial = u"Prairial (mezei munka)"_s, messidor = u"Messidor (aratás)"_s,
                      thermidor = u"Thermidor (hőség)"_s, fructidor = u"Fructidor (gyümölcs)"_s,
                      vendemiaire = u"Vendémiaire (szüret)"_s, brumaire = u"Brumaire (ködös)"_s,
                      frimaire = u"Frimaire (fagyos)"_s, nivose = u"Nivose (havas)"_s;
        // clang-format off
        QTest::newRow("1 January")        << QDate(2013, 1, 1)   << bak      << nivose;
        QTest::newRow("20 January")       << QDate(2013, 1, 20)  << bak      << nivose;
        QTest::newRow("21 January")       << QDate(2013, 1, 21)  << vizonto  << pluviose;
        QTest::newRow("19 February")      << QDate(2013, 2, 19)  << vizonto  << pluviose;
        QTest::newRow("20 February")      << QDate(2013, 2, 20)  << halak    << ventose;
        // The leap day lies inside a period that runs from 20 February to 20 March, so it needs no
        // boundary of its own.
        QTest::newRow("leap 29 February") << QDate(2012, 2, 29)  << halak    << ventose;
        QTest::newRow("20 March")         << QDate(2013, 3, 20)  << halak    << ventose;
        QTest::newRow("21 March")         << QDate(2013, 3, 21)  << kos      << germinal;
        QTest::newRow("20 April")         << QDate(2013, 4, 20)  << kos      << germinal;
        QTest::newRow("21 April")         << QDate(2013, 4, 21)  << bika     << floreal;
        QTest::newRow("20 May")           << QDate(2013, 5, 20)  << bika     << floreal;
        QTest::newRow("21 May")           << QDate(2013, 5, 21)  << ikrek    << prairial;
        QTest::newRow("21 June")          << QDate(2013, 6, 21)  << ikrek    << prairial;
        QTest::newRow("22 June")          << QDate(2013, 6, 22)  << rak      << messidor;
        QTest::newRow("22 July")          << QDate(2013, 7, 22)  << rak      << messidor;
        QTest::newRow("23 July")          << QDate(2013, 7, 23)  << oroszlan << thermidor;
        QTest::newRow("23 August")        << QDate(2013, 8, 23)  << oroszlan << thermidor;
        QTest::newRow("24 August")        << QDate(2013, 8, 24)  << szuz     << fructidor;
        QTest::newRow("23 September")     << QDate(2013, 9, 23)  << szuz     << fructidor;
        QTest::newRow("24 September")     << QDate(2013, 9, 24)  << merleg   << vendemiaire;
        QTest::newRow("23 October")       << QDate(2013, 10, 23) << merleg   << vendemiaire;
        QTest::newRow("24 October")       << QDate(2013, 10, 24) << skorpio  << brumaire;
        QTest::newRow("22 November")      << QDate(2013, 11, 22) << skorpio  << brumaire;
        QTest::newRow("23 November")      << QDate(2013, 11, 23) << nyilas   << frimaire;
        QTest::newRow("21 December")      << QDate(2013, 12, 21) << nyilas   << frimaire;
        QTest::newRow("22 December")      << QDate(2013, 12, 22) << bak      << nivose;
        QTest::newRow("31 December")      << QDate(2013, 12, 31) << bak      << nivose;
        // clang-format on
    }
    void zodiac()
    {
        QFETCH(QDate, date);
        QFETCH(QString, sign);
        QFETCH(QString, revolutionaryMonth);
        const DayModel m = modelAt(date.year(), date.month(), date.day());
        QCOMPARE(m.zodiacSign, sign);
        QCOMPARE(m.revolutionaryMonth, revolutionaryMonth);
    }

    // Walking through a leap year, the sign changes exactly on the first day of each period, so the
    // periods leave no day out and hold none twice.
    void zodiacPeriodsTileTheYear()
    {
        int changes = 0;
        // Starting from the period of 31 December keeps 1 January from counting as a change, since
        // both days belong to the period that spans the new year.
        const ZodiacPeriod* previous = &zodiacPeriodFor(12, 31);
        for (QDate d(2012, 1, 1); d.year() == 2012; d = d.addDays(1)) {
            // Periods are told apart by address. This works because zodiacPeriodFor() returns a
            // reference, and it must refer to the same object for every day of one period.
            const ZodiacPeriod* period = &zodiacPeriodFor(d.month(), d.day());
            if (period != previous) {
                ++changes;
                // The extra parentheses are needed: the preprocessor would otherwise take the
                // comma inside the braces for the end of a macro argument.
                QCOMPARE(period->from, (MonthDay{d.month(), d.day()}));
                // The day before a change has to be the old period's last. With the check on the
                // new period's first day, this leaves neither a gap nor an overlap between
                // neighbours.
                const QDate last = d.addDays(-1);
                QCOMPARE(previous->to, (MonthDay{last.month(), last.day()}));
            }
            previous = period;
        }
        // The changes run from 21 January to 22 December, and the last one returns to the period
        // the walk started in.
        QCOMPARE(changes, 12);
    }

    // The nine month names of the first, the example's and the last month, each naming system in
    // its place.
    void monthNames_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QStringList>("systems"); // in MonthNaming order
        // The position in the list is what ties a name to its naming system, so a new system or a
        // changed order in MonthNaming means reordering every row here.
        QTest::newRow("January") << 1 << u"Január"_s
                                 << QStringList{u"Télhó"_s,   u"Boldogasszony"_s, u"Fergeteg"_s, u"Fű"_s,
                                                u"Zúzoros"_s, u"Tél"_s,           u"Ősök"_s,     u"Medvetor"_s};
        QTest::newRow("May") << 5 << u"Május"_s
                             << QStringList{u"Tavaszutó"_s, u"Pünkösd"_s, u"Igéret"_s, u"Elő gyümölcsű"_s,
                                            u"Zöldönös"_s,  u"Barmok"_s,  u"Nyest"_s,  u"Borjútor (virágzó élet)"_s};
        QTest::newRow("December") << 12 << u"December"_s << QStringList{u"Télelő"_s,    u"Karácsony"_s,
                                                                        u"Álom"_s,      u"Víganlakó"_s,
                                                                        u"Fagyláros"_s, u"Halál"_s,
                                                                        u"Kecske"_s,    u"Istenfiak (tárkányok)"_s};
    }
    void monthNames()
    {
        QFETCH(int, month);
        QFETCH(QString, plain);
        QFETCH(QStringList, systems);
        const DayModel m = modelAt(2013, month, 1);
        QCOMPARE(m.monthName, plain);
        // Copying the range into one list lets a single comparison check the number of names,
        // their order and their text.
        QCOMPARE(QStringList(m.systemMonthNames.begin(), m.systemMonthNames.end()), systems);
    }

    // Each table is as wide as its longest entry, and holds twelve different names.
    void monthNameTableWidths_data()
    {
        // The naming system travels through the table as an int and is cast back before each
        // lookup.
        QTest::addColumn<int>("system");
        // Widths are counted in QString units, with spaces and brackets included: the last row's
        // 23 is 8 + 1 + 8 + 1 + 5.
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("longest");
        // clang-format off
        QTest::newRow("seasonal")          << int(MonthNaming::Seasonal)          << 9  << u"Tavaszelő"_s;
        QTest::newRow("old Hungarian")     << int(MonthNaming::OldHungarian)      << 13 << u"Boldogasszony"_s;
        QTest::newRow("ancient Hungarian") << int(MonthNaming::AncientHungarian)  << 8  << u"Fergeteg"_s;
        QTest::newRow("16th century")      << int(MonthNaming::SixteenthCentury)  << 13 << u"Elő gyümölcsű"_s;
        QTest::newRow("18th century")      << int(MonthNaming::EighteenthCentury) << 12 << u"Gyümölcsönös"_s;
        QTest::newRow("folk")              << int(MonthNaming::Folk)              << 9  << u"Élet-föld"_s;
        QTest::newRow("animal cycle")      << int(MonthNaming::AnimalCycle)       << 8  << u"Nyírfajd"_s;
        QTest::newRow("Arvisura")          << int(MonthNaming::Arvisura)          << 23 << u"Borjútor (virágzó élet)"_s;
        // clang-format on
    }
    void monthNameTableWidths()
    {
        QFETCH(int, system);
        QFETCH(int, capacity);
        QFETCH(QString, longest);
        QStringList names;
        for (int month = 1; month <= 12; ++month)
            names << monthNameIn(static_cast<MonthNaming>(system), month);
        // Three checks together fix the width exactly: the longest name is in the table, no name
        // is empty or exceeds the capacity, and the longest fills it completely. A capacity one
        // too large would fail the last of them.
        QVERIFY(names.contains(longest));
        for (const QString& name : names)
            QVERIFY2(!name.isEmpty() && name.size() <= capacity, qPrintable(name));
        QCOMPARE(longest.size(), capacity);
        // This changes the list, so it comes after the checks on the names. Twelve entries remain
        // only if no name occurred twice.
        names.removeDuplicates();
        QCOMPARE(names.size(), 12);
        // Months 0 and 13, the neighbours of the valid range, yield an empty string in every
        // system.
        QCOMPARE(monthNameIn(static_cast<MonthNaming>(system), 0), QString());
        QCOMPARE(monthNameIn(static_cast<MonthNaming>(system), 13), QString());
    }

    // The year is shown but changes nothing else.
    void yearChangesNothingElse()
    {
        DayModel a = modelAt(2013, 8, 20, 7, 30);
        DayModel b = modelAt(1999, 8, 20, 7, 30);
        // The year has to be compared before the next line overwrites it. After that the two
        // models must be equal as a whole, so a field that depended on the year would show up
        // here.
        QCOMPARE(b.year, 1999);
        b.year = a.year;
        QVERIFY(a == b);
    }
};

// Supplies a main() with a QCoreApplication, so the test runs without a display. The include below
// it is needed because a class with Q_OBJECT is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestDayModel)
#include "tst_daymodel.moc"
