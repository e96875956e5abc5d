// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-almanac --ics: the events of each kind, and the calendar file made of them.
#include "IcsCommand.h"

#include "AlmanacCommands.h"
#include "ICalendarWriter.h"
#include "almanac/DayModel.h"
#include "almanac/MovableFeasts.h"
#include "common/AppError.h"
#include "common/TableText.h"
#include "common/WorkDir.h"
#include "platform/RegularFile.h"
#include "store/DataFile.h"
#include "store/Keys.h"
#include "store/ListedLine.h"
#include "store/Sections.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <set>
#include <string_view>
#include <utility>

namespace {

// The right-hand side of every UID, so that they stay apart from other programs' UIDs.
constexpr QLatin1StringView UidDomain("@virand");

// The feasts of the feasts page, one by one, each named as its heading names it. `key` is its part of the
// UID and never changes.
struct Feast {
    std::u16string_view name;
    const char* key;
    int daysFromEaster;
};
// clang-format off
constexpr std::array<Feast, 14> Feasts = {{
    {u"Húshagyókedd",             "hushagyokedd",             -47},
    {u"Hamvazószerda",            "hamvazoszerda",            -46},
    {u"Nagyböjt első vasárnapja", "nagybojt-elso-vasarnapja", -42},
    {u"Virágvasárnap",            "viragvasarnap",            -7},
    {u"Nagycsütörtök",            "nagycsutortok",            -3},
    {u"Nagypéntek",               "nagypentek",               -2},
    {u"Nagyszombat",              "nagyszombat",              -1},
    {u"Húsvétvasárnap",           "husvetvasarnap",           0},
    {u"Húsvéthétfő",              "husvethetfo",              1},
    {u"Az Úr mennybemenetele",    "az-ur-mennybemenetele",    42},
    {u"Pünkösd",                  "punkosd",                  49},
    {u"Szentháromság",            "szentharomsag",            56},
    {u"Úrnapja",                  "urnapja",                  63},
    {u"Jézús Szent Szíve",        "jezus-szent-szive",        68},
}};
// clang-format on

// The kinds of event, as bits of the set an export takes.
enum EventKind { NameDayEvents = 1, FeastEvents = 2, NoteEvents = 4, AllEvents = 7 };

// One line of err for the user, prefixed like every message of the tool.
QString messageLine(const QString& text)
{
    return QStringLiteral("virand-almanac: --ics: ") + oneLine(text) + u'\n';
}

void addNameDays(ICalendarWriter& writer, int year)
{
    for (QDate date(year, 1, 1); date.isValid() && date.year() == year; date = date.addDays(1)) {
        // The names exactly as the second almanac page shows them on that day (29 February has 1 March's).
        const DayModel model = computeDayModel({year, date.month(), date.day(), 12, 0, 0});
        writer.addEvent({QStringLiteral("nevnap-") + date.toString(QStringLiteral("yyyyMMdd")) + UidDomain, date,
                         QStringLiteral("Névnap: ") + model.namesToday, QStringLiteral("Névnap"), false});
    }
}

void addFeasts(ICalendarWriter& writer, int year)
{
    const QDate easter = easterSunday(year);
    for (const Feast& feast : Feasts) {
        writer.addEvent({QStringLiteral("unnep-%1-%2").arg(year).arg(QLatin1StringView(feast.key)) + UidDomain,
                         easter.addDays(feast.daysFromEaster), tableText(feast.name), QStringLiteral("Mozgó ünnep"),
                         false});
    }
}

// The first year from `year` on (up to the last year the format can write) that has the day; 0 if none.
int firstYearWith(int year, int month, int day)
{
    for (; year <= 9999; ++year) {
        if (QDate::isValid(year, month, day))
            return year;
    }
    return 0;
}

// Why the data file cannot be read, or nothing when it can (or is not there: then there are no notes). It is
// looked at as the book looks at it: a pipe or a device in its place is never opened in a way that could wait
// or read without end.
std::optional<QString> unreadable(const QString& path)
{
    QByteArray bytes;
    switch (readRegularFile(path, bytes)) {
    case FileRead::Missing:
    case FileRead::Read:
        return std::nullopt;
    case FileRead::NotRegular:
        return QFileInfo(path).isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
    case FileRead::Unreadable:
        break;
    }
    return QStringLiteral("the system does not let it be read");
}

// The yearly notes of the data file, each recurring from its first date from `firstYear` on. Keys that name
// no day, or a day no year has, are left out with a line on `err`.
void addNotes(ICalendarWriter& writer, const DataFile& data, int firstYear, QString& err)
{
    std::set<std::pair<int, int>> done;
    for (const QString& listedKey : data.ReadSection(NoteSection)) {
        const QString key = listedKey.trimmed();
        int month = 0;
        int day = 0;
        try {
            month = listedMonth(key);
            day = listedNumber(key, 6);
        } catch (const AppError&) {
            month = 0;
        }
        // The book looks a note up by the key it builds for a date; a key it never builds is never shown.
        if (month == 0 || key.compare(noteKey(month, day), Qt::CaseInsensitive) != 0) {
            err += messageLine(
                QStringLiteral("the note under \"%1\" is left out: its key is not a month and day like \"%2\"")
                    .arg(listedKey, noteKey(3, 5)));
            continue;
        }
        if (!QDate::isValid(2000, month, day)) {
            err += messageLine(QStringLiteral("the note of \"%1\" is left out: no year has that day").arg(listedKey));
            continue;
        }
        if (!done.insert({month, day}).second)
            continue;
        const QString text = data.ReadString(NoteSection, noteKey(month, day));
        // An empty note is never shown in the book either.
        if (text.isEmpty())
            continue;
        const int year = firstYearWith(firstYear, month, day);
        if (year == 0) {
            err += messageLine(QStringLiteral("the note of \"%1\" is left out: no year from %2 to 9999 has that day")
                                   .arg(listedKey, QString::number(firstYear)));
            continue;
        }
        writer.addEvent({QStringLiteral("feljegyzes-%1%2").arg(twoDigits(month), twoDigits(day)) + UidDomain,
                         QDate(year, month, day), text, QStringLiteral("Feljegyzés"), true});
    }
}

std::optional<int> kindsNamed(const QString& text)
{
    if (text == QLatin1String("names"))
        return NameDayEvents;
    if (text == QLatin1String("feasts"))
        return FeastEvents;
    if (text == QLatin1String("notes"))
        return NoteEvents;
    return std::nullopt;
}

} // namespace

ToolRun printCalendar(const QString& firstYearText, const std::optional<QString>& lastYearText,
                      const std::optional<QString>& only, const Clock& clock)
{
    const auto yearError = [](const char* option, const QString& value) {
        return usageError(
            QStringLiteral("%1: \"%2\" is not a year YYYY from %3 to %4")
                .arg(QLatin1String(option), value, QString::number(FeastFirstYear), QString::number(FeastLastYear)));
    };
    const std::optional<int> firstYear = parseFeastYear(firstYearText);
    if (!firstYear)
        return yearError("--ics", firstYearText);
    int lastYear = *firstYear;
    if (lastYearText) {
        const std::optional<int> year = parseFeastYear(*lastYearText);
        if (!year)
            return yearError("--to", *lastYearText);
        lastYear = *year;
    }
    if (lastYear < *firstYear)
        return usageError(QStringLiteral("--to: %1 is before the first year %2").arg(lastYear).arg(*firstYear));
    if (lastYear - *firstYear + 1 > IcsMaxYears)
        return usageError(QStringLiteral("--ics: %1 to %2 is %3 years; at most %4 go in one export")
                              .arg(*firstYear)
                              .arg(lastYear)
                              .arg(lastYear - *firstYear + 1)
                              .arg(IcsMaxYears));
    int kinds = AllEvents;
    if (only) {
        const std::optional<int> named = kindsNamed(*only);
        if (!named)
            return usageError(QStringLiteral("--only: \"%1\" is not one of names, feasts, notes").arg(*only));
        kinds = *named;
    }

    const LocalDateTime now = clock.now();
    ICalendarWriter writer(QDateTime(QDate(now.year, now.month, now.day), QTime(now.hour, now.minute, now.second)));
    for (int year = *firstYear; year <= lastYear; ++year) {
        if (kinds & NameDayEvents)
            addNameDays(writer, year);
        if (kinds & FeastEvents)
            addFeasts(writer, year);
    }
    QString err;
    int exitCode = ExitOk;
    if (kinds & NoteEvents) {
        const DataFile data = DataFile::inWorkingDirectory();
        if (const std::optional<QString> why = unreadable(data.path())) {
            err += messageLine(
                QStringLiteral("no notes exported: %1 cannot be read (%2)").arg(shownPath(data.path()), *why));
            exitCode = ExitNotesUnread;
        } else if (!QFileInfo::exists(data.path()) && kinds == NoteEvents) {
            err += messageLine(QStringLiteral("no notes exported: there is no %1").arg(shownPath(data.path())));
        } else {
            addNotes(writer, data, *firstYear, err);
        }
    }
    return {exitCode, QString::fromUtf8(writer.finish()), err};
}
