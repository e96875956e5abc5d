// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-almanac: what it prints for a moment, and how it refuses bad arguments.
#include "AlmanacTool.h"
#include "ReferenceTables.h"

#include <QTest>

using namespace Qt::StringLiterals;

// 5 May 2013, 14:05, line by line as the pages read.
static const QString May5At1405 = uR"(Jó napot, Gazdám!
Ma vagyon az Úr 2013. esztendejé-
nek, Május havának 5. napja.
Az esztendő 18. hete, valamint
125. napja vagyon.
Az esztendőből még hátra vagyon
7 hónap és 26 nap.
Az idő 14 óra 5 perc.
A nap 846. perce vagyon.
A napból még hátra vagyon
9 óra és 54 perc.
Az ómagyar elnevezés szerint
Igéret hava vagyon.
A XVI. századi elnevezés szerint
Elő gyümölcsű hó vagyon.
A XVIII. századi elnevezés szerint
Zöldönös hó vagyon.
A régi Magyar elnevezés szerint
Pünkösd hava vagyon.
A népies elnevezés szerint
Barmok hava vagyon.
Az évszaki elnevezés szerint
Tavaszutó hava vagyon.
Az állatciklusi elnevezés szerint
Nyest hava vagyon.
Az Arvisura elnevezés szerint
Borjútor (virágzó élet) hava vagyon.
A forradalmi évszámítás szerint
Floréál (virágzás) hava vagyon.

A Nap a(z) Bika csillagképében
mozog.
Boldog névnapot:
Györgyi
Elkövetkezendő névnapok:
Ivett, Frida,
Gizella, Bendegúz,
Mihály
Üzenet:
Kis madárka csicsereg az ágon,
Tarka szegfű mosolyog a napsugáron.
Virág, madár, s én szívem kívánja:
Édes anyát a jó Isten megáldja.
)"_s;

// The last minute of the year: the counts run out, the names wrap to January, a one-line saying.
static const QString December31At2359 = uR"(Jó éjszakát, Gazdám!
Ma vagyon az Úr 2013. esztendejé-
nek, December havának 31. napja.
Az esztendő 53. hete, valamint
365. napja vagyon.
Az esztendőből még hátra vagyon
0 hónap és 0 nap.
Az idő 23 óra 59 perc.
A nap 1440. perce vagyon.
A napból még hátra vagyon
0 óra és 0 perc.
Az ómagyar elnevezés szerint
Álom hava vagyon.
A XVI. századi elnevezés szerint
Víganlakó hó vagyon.
A XVIII. századi elnevezés szerint
Fagyláros hó vagyon.
A régi Magyar elnevezés szerint
Karácsony hava vagyon.
A népies elnevezés szerint
Halál hava vagyon.
Az évszaki elnevezés szerint
Télelő hava vagyon.
Az állatciklusi elnevezés szerint
Kecske hava vagyon.
Az Arvisura elnevezés szerint
Istenfiak (tárkányok) hava vagyon.
A forradalmi évszámítás szerint
Nivose (havas) hava vagyon.

A Nap a(z) Bak csillagképében
mozog.
Boldog névnapot:
Szilveszter, Darinka
Elkövetkezendő névnapok:
Fruzsina,
Ábel,
Genovéva, Benjámin
Üzenet:
Megvetted a pezsgőket...?
)"_s;

// Each test calls runAlmanacTool directly with an argument list, without a program name, and a
// FixedClock, then checks the exit code, standard output and standard error in the returned
// ToolRun. Qt Test runs a slot once for each row of the slot of the same name ending in _data, so
// the tables hold the cases and the slots hold the rules. Options that take a value are tried both
// as two arguments and joined by an equals sign, since users may write either.
class TestAlmanacTool : public QObject {
    Q_OBJECT
private slots:
    // The expected pages pin the counting rules. 5 May is day 31+28+31+30+5 = 125, and 14:05 is
    // minute 14*60+5+1 = 846, counted from 1, which leaves 1440-846 = 594 minutes, or 9 hours 54.
    // Weeks are counted in sevens from 1 January: day 125 falls in week 18 and day 365 in week 53,
    // where ISO numbering would call 31 December 2013 week 1.
    void almanac_data()
    {
        // Names and types here must match the QFETCH lines in almanac(), because Qt Test looks
        // columns up by name at run time.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        // The clock reads 5 May 2013, 14:05 throughout.
        // clang-format off
        QTest::newRow("now")              << QStringList{}                                  << May5At1405;
        QTest::newRow("at")               << QStringList{u"--at"_s, u"2013-05-05 14:05"_s}  << May5At1405;
        QTest::newRow("at=")              << QStringList{u"--at=2013-05-05 14:05"_s}        << May5At1405;
        // The clock still stands in May for this row, so the December page can come only from
        // --at. Minute 23*60+59+1 = 1440 is the last of the day, so both remainders reach 0
        // without going negative.
        QTest::newRow("end of the year")  << QStringList{u"--at"_s, u"2013-12-31 23:59"_s}  << December31At2359;
        // clang-format on
    }
    void almanac()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        // The 31 seconds must leave no trace: the "now" row expects the same page as --at 14:05,
        // which gives no seconds.
        const FixedClock clock({2013, 5, 5, 14, 5, 31});
        const ToolRun run = runAlmanacTool(args, clock);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        // Comparing lists of lines makes a failure report the index of the first differing line
        // instead of two whole pages. The final newline still counts, as it leaves an empty last
        // element in the list.
        QCOMPARE(run.out.split(u'\n'), out.split(u'\n'));
    }

    // A leap day exists in a leap year only; it reads like 1 March but for its own date.
    void leapDay()
    {
        const FixedClock clock;
        const ToolRun run = runAlmanacTool({u"--at"_s, u"2012-02-29 08:00"_s}, clock);
        // QCOMPARE leaves the slot on failure, so this check also guards the indexing below: empty
        // output would split into a single element and lines[2] would be out of range.
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines[2], u"nek, Február havának 29. napja."_s);
        // 31 days of January plus 29 is 60, the same day number that 1 March has in a common year.
        QCOMPARE(lines[4], u"60. napja vagyon."_s);
        // The sign and the names are searched for anywhere on the page, so these two checks don't
        // depend on how many lines stand above them.
        QVERIFY(lines.contains(u"A Nap a(z) Halak csillagképében"_s));
        QVERIFY(lines.contains(u"Albin, Albina"_s));
    }

    // Bad values of --at: one line on stderr that names the value, nothing on stdout, status 2.
    void badMoment_data()
    {
        QTest::addColumn<QString>("value");
        // clang-format off
        QTest::newRow("30 February")       << u"2013-02-30 10:00"_s;
        QTest::newRow("29 Feb, no leap")   << u"2013-02-29 10:00"_s;
        // 1900 divides by 4 and by 100 but not by 400, so it has no 29 February in the Gregorian
        // calendar.
        QTest::newRow("century no leap")   << u"1900-02-29 10:00"_s;
        // --at wants a day that exists, whereas --weekday accepts this same date and reads it as 1
        // May.
        QTest::newRow("31 April")          << u"2013-04-31 10:00"_s;
        QTest::newRow("month 13")          << u"2013-13-01 10:00"_s;
        QTest::newRow("day 0")             << u"2013-05-00 10:00"_s;
        QTest::newRow("year 0")            << u"0000-05-05 10:00"_s;
        QTest::newRow("24:00")             << u"2013-05-05 24:00"_s;
        QTest::newRow("minute 60")         << u"2013-05-05 14:60"_s;
        // Length and separators fit the pattern exactly, so only a check of the digits themselves
        // can refuse this value.
        QTest::newRow("letters")           << u"abcd-ef-gh ij:kl"_s;
        QTest::newRow("one-digit fields")  << u"2013-5-5 14:05"_s;
        QTest::newRow("no time")           << u"2013-05-05"_s;
        QTest::newRow("seconds")           << u"2013-05-05 14:05:00"_s;
        QTest::newRow("T between")         << u"2013-05-05T14:05"_s;
        // The value is not trimmed: one blank too many is an error.
        QTest::newRow("trailing blank")    << u"2013-05-05 14:05 "_s;
        // Arabic-Indic digits count as digits in Unicode, so a test by character class would let
        // them through; only 0 to 9 are accepted.
        QTest::newRow("other digits")      << u"٢٠١٣-05-05 14:05"_s;
        // An empty value differs from a missing one: here the error shows a pair of quotes with
        // nothing between, while a lone --at is covered in badArguments_data().
        QTest::newRow("empty")             << QString();
        // clang-format on
    }
    void badMoment()
    {
        QFETCH(QString, value);
        const FixedClock clock;
        for (const QStringList& args : {QStringList{u"--at"_s, value}, QStringList{u"--at="_s + value}}) {
            const ToolRun run = runAlmanacTool(args, clock);
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.out, QString());
            QCOMPARE(run.err.count(u'\n'), 1);
            // With the count of one above, this proves that the message is a single complete line.
            QVERIFY(run.err.endsWith(u'\n'));
            // The quotes are part of the expectation, so that blanks at the ends and an empty
            // value stay visible to the user.
            QVERIFY2(run.err.contains(u'"' + value + u'"'), qPrintable(run.err));
        }
    }

    // Weekdays by the perpetual calendar; a day past the month's end is counted on into the next month.
    void weekday_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("weekday");
        // clang-format off
        QTest::newRow("1 January 2013")       << u"2013-01-01"_s << u"Kedd"_s;
        // Gregorian rules are carried back before the 1582 reform; the Julian calendar would give
        // another weekday.
        QTest::newRow("first day")            << u"1000-01-01"_s << u"Szerda"_s;
        QTest::newRow("last day")             << u"9999-12-31"_s << u"Péntek"_s;
        QTest::newRow("leap day 2000")        << u"2000-02-29"_s << u"Kedd"_s;
        QTest::newRow("28 February 1900")     << u"1900-02-28"_s << u"Szerda"_s;
        // Wednesday on 28 February and Thursday here prove that no leap day is counted in between.
        QTest::newRow("1 March 1900")         << u"1900-03-01"_s << u"Csütörtök"_s;
        QTest::newRow("negative sum")         << u"1900-08-01"_s << u"Szerda"_s;
        QTest::newRow("Gregorian reform")     << u"1582-10-15"_s << u"Péntek"_s;
        QTest::newRow("31 April = 1 May")     << u"2013-04-31"_s << u"Szerda"_s;
        QTest::newRow("29 Feb 1900 = 1 Mar")  << u"1900-02-29"_s << u"Csütörtök"_s;
        // February 2013 has 28 days, so day 31 is 31-28 = 3 March.
        QTest::newRow("31 Feb 2013 = 3 Mar")  << u"2013-02-31"_s << u"Vasárnap"_s;
        // clang-format on
    }
    void weekday()
    {
        QFETCH(QString, date);
        QFETCH(QString, weekday);
        for (const QStringList& args : {QStringList{u"--weekday"_s, date}, QStringList{u"--weekday="_s + date}}) {
            const ToolRun run = runAlmanacTool(args, FixedClock());
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QString());
            QCOMPARE(run.out, weekday + u'\n');
        }
    }

    // The eleven value lines of the feasts page. 2013, 2016 and 2017 as the page is known to show them;
    // 1583 and 9999, the ends of the range, from an independent Easter computation (Gauss's rule).
    void feasts_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("lines");
        QTest::newRow("2013") << u"2013"_s << Reference::Feasts2013.join(u'\n') + u'\n';
        // Easter 2016 fell on 27 March, and 46 days back is Ash Wednesday, 10 February, only when
        // 29 February is counted.
        QTest::newRow("2016, leap year") << u"2016"_s << Reference::Feasts2016.join(u'\n') + u'\n';
        // Easter on 16 April puts Ash Wednesday on 1 March and the day before it on 28 February,
        // so the first pair of dates spans two months.
        QTest::newRow("2017, over February's end") << u"2017"_s << Reference::Feasts2017.join(u'\n') + u'\n';
        // All lines hang on Easter, here 10 April: the first pair lies 47 and 46 days before it,
        // and the last line, 17 June, 68 days after it.
        QTest::newRow("1583, first year") << u"1583"_s << uR"(Február 22., Február 23.
Február 27.
Április 3.
Április 7., Április 8.,
Április 9.
Április 10., Április 11.
Május 22.
Május 29.
Június 5.
Június 12.
Június 17.
)"_s;
        QTest::newRow("9999, last year") << u"9999"_s << uR"(Február 9., Február 10.
Február 14.
Március 21.
Március 25., Március 26.,
Március 27.
Március 28., Március 29.
Május 9.
Május 16.
Május 23.
Május 30.
Június 4.
)"_s;
    }
    void feasts()
    {
        QFETCH(QString, year);
        QFETCH(QString, lines);
        for (const QStringList& args : {QStringList{u"--feasts"_s, year}, QStringList{u"--feasts="_s + year}}) {
            const ToolRun run = runAlmanacTool(args, FixedClock());
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QString());
            QCOMPARE(run.out.split(u'\n'), lines.split(u'\n'));
        }
    }

    // Bad values of --weekday and --feasts: one line on stderr that names the value, nothing on stdout, status 2.
    void badCalendarValue_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named"); // the value as the error line shows it
        // clang-format off
        QTest::newRow("weekday: letters")         << u"--weekday"_s << u"abcd-ef-gh"_s        << u"\"abcd-ef-gh\""_s;
        QTest::newRow("weekday: month 13")        << u"--weekday"_s << u"2013-13-01"_s        << u"\"2013-13-01\""_s;
        QTest::newRow("weekday: month 00")        << u"--weekday"_s << u"2013-00-10"_s        << u"\"2013-00-10\""_s;
        // The day must lie between 1 and 31 whatever the month; only within that range does an
        // excess day run on into the next month.
        QTest::newRow("weekday: day 32")          << u"--weekday"_s << u"2013-01-32"_s        << u"\"2013-01-32\""_s;
        QTest::newRow("weekday: day 00")          << u"--weekday"_s << u"2013-01-00"_s        << u"\"2013-01-00\""_s;
        // Four digits are not enough: the year must also be at least 1000.
        QTest::newRow("weekday: year 0999")       << u"--weekday"_s << u"0999-12-31"_s        << u"\"0999-12-31\""_s;
        QTest::newRow("weekday: three digits")    << u"--weekday"_s << u"999-12-31"_s         << u"\"999-12-31\""_s;
        QTest::newRow("weekday: year 10000")      << u"--weekday"_s << u"10000-01-01"_s       << u"\"10000-01-01\""_s;
        QTest::newRow("weekday: one-digit month") << u"--weekday"_s << u"2013-1-01"_s         << u"\"2013-1-01\""_s;
        QTest::newRow("weekday: slashes")         << u"--weekday"_s << u"2013/01/01"_s        << u"\"2013/01/01\""_s;
        QTest::newRow("weekday: with a time")     << u"--weekday"_s << u"2013-01-01 10:00"_s  << u"\"2013-01-01 10:00\""_s;
        QTest::newRow("weekday: other digits")    << u"--weekday"_s << u"٢٠١٣-01-01"_s        << u"\"٢٠١٣-01-01\""_s;
        // The break must come out escaped as a backslash and an n; printed raw, it would split the
        // message and fail the count of one newline in badCalendarValue().
        QTest::newRow("weekday: line break")      << u"--weekday"_s << u"2013-01-01\n"_s      << u"\"2013-01-01\\n\""_s;
        QTest::newRow("weekday: empty")           << u"--weekday"_s << QString()              << u"\"\""_s;
        // Feasts start at 1583, later than the weekdays, which start at 1000: the Gregorian
        // calendar began in October 1582, after that year's Easter.
        QTest::newRow("feasts: 1582")             << u"--feasts"_s  << u"1582"_s              << u"\"1582\""_s;
        QTest::newRow("feasts: 10000")            << u"--feasts"_s  << u"10000"_s             << u"\"10000\""_s;
        QTest::newRow("feasts: 0999")             << u"--feasts"_s  << u"0999"_s              << u"\"0999\""_s;
        QTest::newRow("feasts: letters")          << u"--feasts"_s  << u"20a3"_s              << u"\"20a3\""_s;
        // A leading minus does not turn the argument after --feasts into an option; it is read as
        // the value and refused as such.
        QTest::newRow("feasts: negative")         << u"--feasts"_s  << u"-2013"_s             << u"\"-2013\""_s;
        QTest::newRow("feasts: leading blank")    << u"--feasts"_s  << u" 2013"_s             << u"\" 2013\""_s;
        QTest::newRow("feasts: line break")       << u"--feasts"_s  << u"2013\n"_s            << u"\"2013\\n\""_s;
        QTest::newRow("feasts: a date")           << u"--feasts"_s  << u"2013-01-01"_s        << u"\"2013-01-01\""_s;
        QTest::newRow("feasts: empty")            << u"--feasts"_s  << QString()              << u"\"\""_s;
        // clang-format on
    }
    void badCalendarValue()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(QString, named);
        for (const QStringList& args : {QStringList{option, value}, QStringList{option + u'=' + value}}) {
            const ToolRun run = runAlmanacTool(args, FixedClock());
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.out, QString());
            QCOMPARE(run.err.count(u'\n'), 1);
            QVERIFY(run.err.endsWith(u'\n'));
            QVERIFY2(run.err.contains(option) && run.err.contains(named), qPrintable(run.err));
        }
    }

    // Errors in the shape of the argument list, as opposed to bad values. The line must name the
    // argument at fault, so that with several given the user sees which one to drop.
    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named"); // what the error line must name
        // clang-format off
        QTest::newRow("--at without value") << QStringList{u"--at"_s}                                << u"--at"_s;
        QTest::newRow("unknown option")     << QStringList{u"--when"_s}                              << u"--when"_s;
        QTest::newRow("plain word")         << QStringList{u"today"_s}                               << u"today"_s;
        QTest::newRow("extra argument")     << QStringList{u"--at"_s, u"2013-05-05 14:05"_s, u"x"_s} << u"x"_s;
        // The first option is complete and valid, so the error names the second one.
        QTest::newRow("two options")        << QStringList{u"--at=2013-05-05 14:05"_s, u"--help"_s}  << u"--help"_s;
        QTest::newRow("value for --help")   << QStringList{u"--help=x"_s}                            << u"--help"_s;
        QTest::newRow("--weekday alone")    << QStringList{u"--weekday"_s}                           << u"--weekday"_s;
        QTest::newRow("--feasts alone")     << QStringList{u"--feasts"_s}                            << u"--feasts"_s;
        QTest::newRow("two years")          << QStringList{u"--feasts"_s, u"2013"_s, u"2014"_s}      << u"2014"_s;
        // clang-format on
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const ToolRun run = runAlmanacTool(args, FixedClock());
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
    }

    // Help that was asked for is a success: it goes to standard output with status 0. Each exit
    // status must begin a line of its own, with two blanks on either side of the number.
    void help()
    {
        const ToolRun run = runAlmanacTool({u"--help"_s}, FixedClock());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QVERIFY(run.out.contains(u"--at \"YYYY-MM-DD HH:MM\""_s));
        QVERIFY(run.out.contains(u"--weekday YYYY-MM-DD"_s));
        QVERIFY(run.out.contains(u"--feasts YYYY"_s));
        QVERIFY(run.out.contains(u"--ics YYYY [--to YYYY] [--only names|feasts|notes]"_s));
        // The manual page takes its exit statuses from here.
        for (const int code : {ExitOk, ExitNotAName, ExitUsage, ExitNotesUnread})
            QVERIFY2(run.out.contains(u"\n  %1  "_s.arg(code)), qPrintable(run.out));
    }
};

// The guiless main creates a QCoreApplication, so these tests run without a display. The moc
// include after it is needed because a class with Q_OBJECT is defined in this source file rather
// than in a header.
QTEST_GUILESS_MAIN(TestAlmanacTool)
#include "tst_almanactool.moc"
