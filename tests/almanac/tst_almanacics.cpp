// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-almanac --ics: which events a calendar holds, how notes are taken or left out, and bad arguments.
#include "AlmanacTool.h"
#include "ScopedSettings.h"
#include "TestSupport.h"
#include "store/DataFile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include <ctime>
#include <optional>
#include <set>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// One VEVENT as read back from the text: its properties by name (parameters dropped), TEXT unescaped.
using Event = QMap<QString, QString>;
using NoteEvents = QMap<QString, QString>; // first date (yyyyMMdd) -> text

QString unescaped(QStringView value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            ++i;
            text += (value[i] == u'n' || value[i] == u'N') ? QChar(u'\n') : value[i];
        } else {
            text += value[i];
        }
    }
    return text;
}

QList<Event> eventsOf(const QString& calendar)
{
    QList<Event> events;
    bool inEvent = false;
    for (const QString& line : QString(calendar).replace(u"\r\n "_s, QString()).split(u"\r\n"_s)) {
        if (line == u"BEGIN:VEVENT"_s) {
            events.append(Event());
            inEvent = true;
        } else if (line == u"END:VEVENT"_s) {
            inEvent = false;
        } else if (inEvent) {
            const qsizetype colon = line.indexOf(u':');
            events.last().insert(line.left(colon).section(u';', 0, 0), unescaped(QStringView(line).sliced(colon + 1)));
        }
    }
    return events;
}

QDate dateOf(const Event& event)
{
    return QDate::fromString(event.value(u"DTSTART"_s), u"yyyyMMdd"_s);
}

// "Március 28." as the feasts page writes a date.
const QStringList HungarianMonths = {u"Január"_s,     u"Február"_s, u"Március"_s,  u"Április"_s,
                                     u"Május"_s,      u"Június"_s,  u"Július"_s,   u"Augusztus"_s,
                                     u"Szeptember"_s, u"Október"_s, u"November"_s, u"December"_s};
QString pageDate(QDate date)
{
    return HungarianMonths[date.month() - 1] + u' ' + QString::number(date.day()) + u'.';
}

// The feasts in the order of the page's value lines; a line of the page holds the dates of one group.
const QList<QStringList> FeastGroups = {
    {u"Húshagyókedd"_s, u"Hamvazószerda"_s},
    {u"Nagyböjt első vasárnapja"_s},
    {u"Virágvasárnap"_s},
    {u"Nagycsütörtök"_s, u"Nagypéntek"_s},
    {u"Nagyszombat"_s},
    {u"Húsvétvasárnap"_s, u"Húsvéthétfő"_s},
    {u"Az Úr mennybemenetele"_s},
    {u"Pünkösd"_s},
    {u"Szentháromság"_s},
    {u"Úrnapja"_s},
    {u"Jézús Szent Szíve"_s},
};

ToolRun run(const QStringList& args, LocalDateTime now = {2024, 6, 1, 10, 30, 0})
{
    return runAlmanacTool(args, FixedClock(now));
}

} // namespace

class TestAlmanacIcs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // DTSTAMP is the clock's reading in UTC; the machine's zone must not move it.
        utc.emplace("TZ", "UTC");
        tzset();
    }
    void cleanupTestCase()
    {
        utc.reset();
        tzset();
    }

    // One event per day, named as the second almanac page names that day's names ("Boldog névnapot:").
    void nameDaysAsTheBookShowsThem_data()
    {
        QTest::addColumn<int>("year");
        QTest::newRow("leap year") << 2024;
        QTest::newRow("common year") << 2023;
        QTest::newRow("century, not leap") << 1900;
        QTest::newRow("century, leap") << 2000;
    }
    void nameDaysAsTheBookShowsThem()
    {
        QFETCH(int, year);
        const ToolRun ics = run({u"--ics"_s, QString::number(year), u"--only"_s, u"names"_s});
        QCOMPARE(ics.exitCode, ExitOk);
        QCOMPARE(ics.err, QString());
        const QList<Event> events = eventsOf(ics.out);
        QCOMPARE(events.size(), QDate(year, 1, 1).daysInYear());
        QDate expected(year, 1, 1);
        for (const Event& event : events) {
            QCOMPARE(dateOf(event), expected);
            const QString at = QStringLiteral("%1 12:00").arg(expected.toString(u"yyyy-MM-dd"_s));
            const QStringList page = run({u"--at"_s, at}).out.split(u'\n');
            const qsizetype heading = page.indexOf(u"Boldog névnapot:"_s);
            QVERIFY(heading > 0);
            QCOMPARE(event.value(u"SUMMARY"_s), u"Névnap: "_s + page[heading + 1]);
            expected = expected.addDays(1);
        }
    }

    // Every year the feasts can be given for: the events' dates, written as the page writes them and
    // grouped as its lines, are the lines --feasts prints.
    void feastsAsThePageShowsThem()
    {
        for (int first = 1583; first <= 9999; first += 100) {
            const int last = std::min(first + 99, 9999);
            const ToolRun ics =
                run({u"--ics"_s, QString::number(first), u"--to"_s, QString::number(last), u"--only"_s, u"feasts"_s});
            QCOMPARE(ics.exitCode, ExitOk);
            QMap<int, QMap<QString, QDate>> byYear;
            for (const Event& event : eventsOf(ics.out)) {
                QMap<QString, QDate>& feasts = byYear[dateOf(event).year()];
                QVERIFY(!feasts.contains(event.value(u"SUMMARY"_s)));
                feasts.insert(event.value(u"SUMMARY"_s), dateOf(event));
            }
            QCOMPARE(byYear.size(), last - first + 1);
            for (auto it = byYear.cbegin(); it != byYear.cend(); ++it) {
                QCOMPARE(it->size(), 14);
                QStringList lines;
                for (const QStringList& group : FeastGroups) {
                    QStringList dates;
                    for (const QString& feast : group) {
                        QVERIFY2(it->contains(feast), qPrintable(feast));
                        dates << pageDate(it->value(feast));
                    }
                    lines << dates.join(u", "_s) + (group.first() == u"Nagycsütörtök"_s ? u","_s : QString());
                }
                QCOMPARE(lines.join(u'\n') + u'\n', run({u"--feasts"_s, QString::number(it.key())}).out);
            }
        }
    }

    // Notes of a data file with keys a hand could have written: each note a yearly event from its first
    // date on, each key that names no day of any year left out with one line.
    void notes_data()
    {
        QTest::addColumn<QString>("firstYear");
        QTest::addColumn<NoteEvents>("events");
        QTest::addColumn<QStringList>("leftOut"); // keys named on err, one line each
        const QStringList neverADay = {u"Ápr. 31."_s, u"Feb. 30."_s, u"Máj. 00."_s, u"Már. 5."_s, u"Születésnap"_s};
        QTest::newRow("from a common year") << u"2023"_s
                                            << NoteEvents{{u"20230101"_s, u"Újév"_s},
                                                          {u"20240229"_s, u"Szökőnap"_s},
                                                          {u"20230315"_s, u"Koszorú, zászló; C:\\Képek\\zászló.jpg"_s},
                                                          {u"20230704"_s, u"Idézet"_s},
                                                          {u"20231224"_s, u"Szenteste"_s}}
                                            << neverADay;
        QTest::newRow("from a leap year") << u"2024"_s
                                          << NoteEvents{{u"20240101"_s, u"Újév"_s},
                                                        {u"20240229"_s, u"Szökőnap"_s},
                                                        {u"20240315"_s, u"Koszorú, zászló; C:\\Képek\\zászló.jpg"_s},
                                                        {u"20240704"_s, u"Idézet"_s},
                                                        {u"20241224"_s, u"Szenteste"_s}}
                                          << neverADay;
        QTest::newRow("no leap year left") << u"9997"_s
                                           << NoteEvents{{u"99970101"_s, u"Újév"_s},
                                                         {u"99970315"_s, u"Koszorú, zászló; C:\\Képek\\zászló.jpg"_s},
                                                         {u"99970704"_s, u"Idézet"_s},
                                                         {u"99971224"_s, u"Szenteste"_s}}
                                           << neverADay + QStringList{u"Feb. 29."_s};
    }
    void notes()
    {
        QFETCH(QString, firstYear);
        QFETCH(NoteEvents, events);
        QFETCH(QStringList, leftOut);
        const ScopedWorkDir dir;
        DataFile data = DataFile::inWorkingDirectory();
        // clang-format off
        const QList<std::pair<QString, QString>> notes = {
            {u"Jan. 01."_s,    u"Újév"_s},
            {u"Feb. 29."_s,    u"Szökőnap"_s},
            {u"Már. 15."_s,    u"Koszorú, zászló; C:\\Képek\\zászló.jpg"_s},
            {u"Júl. 04."_s,    u"\"Idézet\""_s},    // shown without its quotation marks
            {u"dec. 24."_s,    u"Szenteste"_s},     // found by the book's "Dec. 24."
            {u"Jún. 01."_s,    QString()},          // an empty note is never shown
            {u"Ápr. 31."_s,    u"Harmincegyedike"_s},
            {u"Feb. 30."_s,    u"Harmincadika"_s},
            {u"Máj. 00."_s,    u"Nulladika"_s},
            {u"Már. 5."_s,     u"Egy számjegy"_s},
            {u"Születésnap"_s, u"Nincs napja"_s},
        };
        // clang-format on
        for (const auto& [key, text] : notes)
            data.WriteString(u"Feljegyzés", key, text);
        data.WriteString(u"Üzenet", u"Már. 15. - 10:00", u"Nem feljegyzés");

        const ToolRun ics = run({u"--ics"_s, firstYear, u"--only"_s, u"notes"_s});
        QCOMPARE(ics.exitCode, ExitOk);
        QMap<QString, QString> found;
        std::set<QString> uids;
        for (const Event& event : eventsOf(ics.out)) {
            QCOMPARE(event.value(u"RRULE"_s), u"FREQ=YEARLY"_s);
            QVERIFY(uids.insert(event.value(u"UID"_s)).second);
            found.insert(event.value(u"DTSTART"_s), event.value(u"SUMMARY"_s));
        }
        QCOMPARE(found, events);
        const QStringList errLines = ics.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(errLines.size(), leftOut.size());
        for (const QString& key : leftOut) {
            QVERIFY2(std::count_if(errLines.cbegin(), errLines.cend(),
                                   [&](const QString& line) { return line.contains(u'"' + key + u'"'); }) == 1,
                     qPrintable(key + u": "_s + ics.err));
        }
    }

    // A note's UID is its month and day in two digits each: unpadded, 11 January and 1 November would share
    // one, and a calendar program would keep only one of the two notes.
    void noteUids()
    {
        const ScopedWorkDir dir;
        DataFile data = DataFile::inWorkingDirectory();
        data.WriteString(u"Feljegyzés", u"Jan. 11.", u"Tizenegyedike");
        data.WriteString(u"Feljegyzés", u"Nov. 01.", u"Elseje");
        const ToolRun ics = run({u"--ics"_s, u"2024"_s, u"--only"_s, u"notes"_s});
        QCOMPARE(ics.exitCode, ExitOk);
        QMap<QString, QString> uids;
        for (const Event& event : eventsOf(ics.out))
            uids.insert(event.value(u"UID"_s), event.value(u"SUMMARY"_s));
        QCOMPARE(uids, (QMap<QString, QString>{{u"feljegyzes-0111@virand"_s, u"Tizenegyedike"_s},
                                               {u"feljegyzes-1101@virand"_s, u"Elseje"_s}}));
    }

    // A data file that is there but cannot be read: the rest of the calendar, a line saying why, status 3. A
    // plain open of a pipe waits for a writer for ever and the zero device reads without end: a fault here
    // hangs the test or fills the memory.
    void unreadableDataFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << u"folder"_s << u"it is a folder"_s;
        QTest::newRow("named pipe") << u"pipe"_s << u"it is not a regular file"_s;
        QTest::newRow("link to the zero device") << u"zero"_s << u"it is not a regular file"_s;
    }
    void unreadableDataFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const ScopedWorkDir dir;
        const QString path = dir.filePath(u"Virand.dat"_s);
        if (kind == u"folder"_s)
            QVERIFY(QDir(dir.path()).mkdir(u"Virand.dat"_s));
        else if (kind == u"pipe"_s)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(u"/dev/zero"_s, path));
        const ToolRun ics = run({u"--ics"_s, u"2024"_s});
        QCOMPARE(ics.exitCode, ExitNotesUnread);
        QCOMPARE(eventsOf(ics.out).size(), 366 + 14);
        QCOMPARE(ics.err.count(u'\n'), 1);
        QVERIFY2(ics.err.contains(path + u" cannot be read ("_s + reason + u')'), qPrintable(ics.err));

        // Without notes asked for, the file is not read.
        const ToolRun names = run({u"--ics"_s, u"2024"_s, u"--only"_s, u"names"_s});
        QCOMPARE(names.exitCode, ExitOk);
        QCOMPARE(names.err, QString());
    }

    // Without a data file the calendar has no notes; asked for notes alone, it says so.
    void noDataFile()
    {
        const ScopedWorkDir dir;
        const ToolRun all = run({u"--ics"_s, u"2024"_s});
        QCOMPARE(all.exitCode, ExitOk);
        QCOMPARE(all.err, QString());
        QCOMPARE(eventsOf(all.out).size(), 366 + 14);
        const ToolRun notes = run({u"--ics"_s, u"2024"_s, u"--only"_s, u"notes"_s});
        QCOMPARE(notes.exitCode, ExitOk);
        QCOMPARE(eventsOf(notes.out).size(), 0);
        QCOMPARE(notes.err.count(u'\n'), 1);
    }

    // A hundred years at once, the most: the days of a century with 24 leap years, 14 feasts a year.
    void hundredYears()
    {
        const ScopedWorkDir dir;
        const ToolRun ics = run({u"--ics=1900"_s, u"--to=1999"_s});
        QCOMPARE(ics.exitCode, ExitOk);
        QCOMPARE(eventsOf(ics.out).size(), 36524 + 1400);
    }

    // DTSTAMP is the clock's reading in UTC; two exports differ in nothing else.
    void stamp()
    {
        const ScopedWorkDir dir;
        const ToolRun first = run({u"--ics"_s, u"2024"_s}, {2013, 5, 5, 14, 5, 31});
        const ToolRun second = run({u"--ics"_s, u"2024"_s}, {2026, 12, 31, 23, 59, 0});
        const QStringList firstLines = first.out.split(u"\r\n"_s);
        const QStringList secondLines = second.out.split(u"\r\n"_s);
        QCOMPARE(firstLines.size(), secondLines.size());
        for (qsizetype i = 0; i < firstLines.size(); ++i) {
            if (firstLines[i].startsWith(u"DTSTAMP:"_s)) {
                QCOMPARE(firstLines[i], u"DTSTAMP:20130505T140531Z"_s);
                QCOMPARE(secondLines[i], u"DTSTAMP:20261231T235900Z"_s);
            } else {
                QCOMPARE(firstLines[i], secondLines[i]);
            }
        }
    }

    // One line on stderr naming what is wrong, nothing on stdout, status 2.
    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        // clang-format off
        QTest::newRow("no year")            << QStringList{u"--ics"_s}                                          << u"--ics"_s;
        QTest::newRow("1582")               << QStringList{u"--ics"_s, u"1582"_s}                               << u"\"1582\""_s;
        QTest::newRow("10000")              << QStringList{u"--ics"_s, u"10000"_s}                              << u"\"10000\""_s;
        QTest::newRow("letters")            << QStringList{u"--ics=20a4"_s}                                     << u"\"20a4\""_s;
        QTest::newRow("last year 1582")     << QStringList{u"--ics"_s, u"1583"_s, u"--to"_s, u"1582"_s}        << u"\"1582\""_s;
        QTest::newRow("last year 10000")    << QStringList{u"--ics"_s, u"9999"_s, u"--to=10000"_s}              << u"\"10000\""_s;
        QTest::newRow("last before first")  << QStringList{u"--ics"_s, u"2024"_s, u"--to"_s, u"2023"_s}        << u"2023"_s;
        QTest::newRow("101 years")          << QStringList{u"--ics"_s, u"1900"_s, u"--to"_s, u"2000"_s}        << u"101"_s;
        QTest::newRow("--to without year")  << QStringList{u"--ics"_s, u"2024"_s, u"--to"_s}                   << u"--to"_s;
        QTest::newRow("--to twice")         << QStringList{u"--ics=2024"_s, u"--to=2025"_s, u"--to=2026"_s}    << u"--to"_s;
        QTest::newRow("unknown kind")       << QStringList{u"--ics"_s, u"2024"_s, u"--only"_s, u"tasks"_s}     << u"\"tasks\""_s;
        QTest::newRow("kind in capitals")   << QStringList{u"--ics"_s, u"2024"_s, u"--only"_s, u"Names"_s}     << u"\"Names\""_s;
        QTest::newRow("two kinds")          << QStringList{u"--ics"_s, u"2024"_s, u"--only=names,feasts"_s}    << u"\"names,feasts\""_s;
        QTest::newRow("--only twice")       << QStringList{u"--ics"_s, u"2024"_s, u"--only"_s, u"names"_s, u"--only"_s, u"notes"_s} << u"--only"_s;
        QTest::newRow("--to first")         << QStringList{u"--to"_s, u"2025"_s, u"--ics"_s, u"2024"_s}        << u"--ics"_s;
        QTest::newRow("--to for --feasts")  << QStringList{u"--feasts"_s, u"2024"_s, u"--to"_s, u"2025"_s}     << u"--to"_s;
        QTest::newRow("second year")        << QStringList{u"--ics"_s, u"2024"_s, u"2025"_s}                   << u"2025"_s;
        // clang-format on
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const ToolRun ics = run(args);
        QCOMPARE(ics.exitCode, ExitUsage);
        QCOMPARE(ics.out, QString());
        QCOMPARE(ics.err.count(u'\n'), 1);
        QVERIFY2(ics.err.contains(named), qPrintable(ics.err));
    }

private:
    std::optional<ScopedEnvironment> utc;
};

QTEST_GUILESS_MAIN(TestAlmanacIcs)
#include "tst_almanacics.moc"
