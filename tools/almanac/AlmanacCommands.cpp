// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the terminal companion's commands print, and the parsing of their values.
#include "AlmanacCommands.h"

#include "almanac/AlmanacPageText.h"
#include "almanac/MovableFeasts.h"
#include "almanac/PerpetualCalendar.h"
#include "common/TableText.h"

#include <QDate>
#include <QRegularExpression>

QString oneLine(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// Takes exactly "YYYY-MM-DD hh:mm", with every leading zero; anything else gives nullopt. The
// seconds are set to 0.
std::optional<LocalDateTime> parseDateTime(const QString& text)
{
    // Anchored at the very end: "$" alone would also take a value that ends in a line break.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}))")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    LocalDateTime t;
    t.year = match.captured(1).toInt();
    t.month = match.captured(2).toInt();
    t.day = match.captured(3).toInt();
    t.hour = match.captured(4).toInt();
    t.minute = match.captured(5).toInt();
    t.second = 0;
    // The pattern checks only the digits' places, so the values are checked here: "2023-02-29
    // 10:00" and "2024-02-29 24:00" are refused, "2024-02-29 23:59" passes.
    if (!QDate::isValid(t.year, t.month, t.day) || t.year < 1 || t.hour > 23 || t.minute > 59)
        return std::nullopt;
    return t;
}

std::optional<CalendarDate> parseCalendarDate(const QString& text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(([0-9]{4})-([0-9]{2})-([0-9]{2}))")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const CalendarDate date{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    // Both end years are included. Unlike in parseDateTime, the day is held only against 31 and
    // not against the month's length, so a 31 February passes when its year is in range.
    if (date.year < PerpetualFirstYear || date.year > PerpetualLastYear || date.month < 1 || date.month > 12 ||
        date.day < 1 || date.day > 31)
        return std::nullopt;
    return date;
}

// Exactly four digits are asked for before toInt(), so a sign, a space or a shorter number is
// refused even where toInt() would read it.
std::optional<int> parseFeastYear(const QString& text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}")));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const int year = text.toInt();
    if (year < FeastFirstYear || year > FeastLastYear)
        return std::nullopt;
    return year;
}

QString weekdayText(const CalendarDate& date)
{
    return weekdayNameOf(date.year, date.month, date.day) + QLatin1Char('\n');
}

QString feastsText(int year)
{
    return feastDates(year).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Both pages are built from one day model, so they describe the same moment. They are parted by
// one blank line.
QString almanacText(const LocalDateTime& t)
{
    const DayModel model = computeDayModel(t);
    QStringList lines = readLines(mainPageLines(mainPageValues(model, tableText(AlmanacAddressee))));
    lines << QString();
    // The second page's empty lines are left out, while those of the main page are kept.
    for (const QString& line : readLines(secondPageLines(secondPageValues(model)))) {
        if (!line.isEmpty())
            lines << line;
    }
    // join() puts breaks only between lines, so the last one gets its own here.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
