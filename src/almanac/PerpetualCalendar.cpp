// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The perpetual calendar's weekday rule: month keys, a century term and a leap-year correction.
#include "almanac/PerpetualCalendar.h"

#include "almanac/MonthNames.h"
#include "common/AppError.h"

#include <array>

// Added to the day for each month, January first, so that the sum's remainder by 7 is the weekday
// with Monday = 0.
static constexpr std::array<int, 12> MonthKeys = {5, 1, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3};

static bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

static void checkRange(const char* what, int value, int first, int last)
{
    if (value < first || value > last)
        throw AppError(
            QStringLiteral("The %1 %2 is outside %3..%4").arg(QLatin1String(what)).arg(value).arg(first).arg(last));
}

int weekdayOf(int year, int month, int day)
{
    checkRange("year", year, PerpetualFirstYear, PerpetualLastYear);
    checkRange("month", month, 1, 12);
    checkRange("day", day, 1, 31);

    const int cc = year / 100;
    const int yy = year % 100;
    // The leap-day terms count this year's 29 February, which January and February come before.
    const int correction = isLeapYear(year) && month <= 2 ? 1 : 0;
    const int s = day + MonthKeys[static_cast<std::size_t>(month - 1)] + yy + yy / 4 - 2 * (cc % 4) - correction;
    // s runs from -5 to 160, and C++ gives a negative s a negative remainder.
    int r = s % 7;
    if (r < 0)
        r += 7;
    return r;
}

QString weekdayNameOf(int year, int month, int day)
{
    return weekdayName(weekdayOf(year, month, day));
}
