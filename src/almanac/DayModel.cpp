// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The values of both almanac pages for one local date and time, and the day's ordinal in a common year.
#include "almanac/DayModel.h"

#include "almanac/GreetingTable.h"
#include "almanac/MonthNames.h"
#include "almanac/NameDayCalendar.h"
#include "almanac/SayingTable.h"
#include "almanac/ZodiacPeriod.h"
#include "common/TableText.h"

// Days before the first of each month in a common year.
constexpr std::array<int, 12> MonthOffsets = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

int dayOrdinal(int month, int day)
{
    if (month < 1 || month > 12)
        return 0;
    return MonthOffsets[static_cast<std::size_t>(month - 1)] + day;
}

DayModel computeDayModel(const LocalDateTime& t)
{
    DayModel m;
    m.greeting = greetingFor(t.hour);
    m.year = t.year;
    m.month = t.month;
    m.day = t.day;
    m.hour = t.hour;
    m.minute = t.minute;
    m.monthName = t.month >= 1 && t.month <= 12 ? plainMonthName(t.month) : QString();
    m.dayOfYear = dayOrdinal(t.month, t.day);
    m.weekOfYear = (m.dayOfYear + 6) / 7;
    m.monthsLeft = 12 - t.month;
    m.daysLeft = 31 - t.day;
    m.minuteOfDay = t.hour * 60 + t.minute + 1;
    m.hoursLeft = 23 - t.hour;
    m.minutesLeft = 59 - t.minute;

    const ZodiacPeriod& period = zodiacPeriodFor(t.month, t.day);
    m.zodiacSign = tableText(period.zodiacSign);
    m.revolutionaryMonth = tableText(period.revolutionaryMonth);
    for (int i = 0; i < MonthNamingCount; ++i)
        m.systemMonthNames[static_cast<std::size_t>(i)] = monthNameIn(static_cast<MonthNaming>(i), t.month);

    m.namesToday = nameDaysFor(m.dayOfYear);
    for (int i = 0; i < 3; ++i)
        m.namesNext[static_cast<std::size_t>(i)] = nameDaysFor(m.dayOfYear + 1 + i);
    m.sayingLines = sayingFor(t.month, t.day);
    return m;
}
