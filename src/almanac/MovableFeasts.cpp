// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Easter Sunday by the anonymous Gregorian computus, and the feast lines counted from it.
#include "almanac/MovableFeasts.h"

#include "almanac/MonthNames.h"
#include "common/AppError.h"

#include <array>
#include <optional>

// One value line of the page: days from Easter Sunday of its one or two dates. The Holy Week group
// goes on in the next line, so its first line ends with a comma.
namespace {
struct FeastLine {
    int firstDate;
    std::optional<int> secondDate;
    bool groupGoesOn;
};
} // namespace

static constexpr std::array<FeastLine, FeastLineCount> FeastLines = {{
    {-47, -46, false},
    {-42, {}, false},
    {-7, {}, false},
    {-3, -2, true},
    {-1, {}, false},
    {0, 1, false},
    {42, {}, false},
    {49, {}, false},
    {56, {}, false},
    {63, {}, false},
    {68, {}, false},
}};

static void checkFeastYear(int year)
{
    if (year < FeastFirstYear || year > FeastLastYear)
        throw AppError(
            QStringLiteral("The year %1 is outside %2..%3").arg(year).arg(FeastFirstYear).arg(FeastLastYear));
}

// "Március 1.": month name, a blank, the day without a leading zero and the ordinal full stop.
static QString displayDate(QDate date)
{
    return plainMonthName(date.month()) + QLatin1Char(' ') + QString::number(date.day()) + QLatin1Char('.');
}

QDate easterSunday(int year)
{
    checkFeastYear(year);
    // The letters are those the algorithm is published with. Every intermediate is non-negative for
    // years from 1583 on, so C++'s truncating division and remainder give the published values.
    const int a = year % 19; // golden number - 1
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30; // epact term: the Paschal full moon is h days after March 21
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7; // days from the full moon to the Sunday after it
    // 1 in the two exceptions of the Gregorian tables, which bring Easter a week earlier.
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monthAndDay = h + l - 7 * m + 114;
    return QDate(year, monthAndDay / 31, monthAndDay % 31 + 1);
}

QStringList feastDates(int year)
{
    const QDate easter = easterSunday(year);
    QStringList lines;
    lines.reserve(FeastLineCount);
    for (const FeastLine& line : FeastLines) {
        QString text = displayDate(easter.addDays(line.firstDate));
        if (line.secondDate)
            text += QStringLiteral(", ") + displayDate(easter.addDays(*line.secondDate));
        if (line.groupGoesOn)
            text += QLatin1Char(',');
        lines << text;
    }
    return lines;
}
