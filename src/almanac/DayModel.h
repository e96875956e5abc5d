// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The values of both almanac pages for one local date and time, and the day's ordinal in a common year.
#pragma once

#include "almanac/MonthNamingSystems.h"
#include "common/LocalDateTime.h"

#include <QString>

#include <array>

struct DayModel {
    QString greeting; // "reggelt,", "napot,", "estét," or "éjszakát,"
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    QString monthName;   // plain name: "Május"
    int dayOfYear = 0;   // 1..365, dayOrdinal(month, day)
    int weekOfYear = 0;  // 1..53, dayOfYear / 7 rounded up
    int monthsLeft = 0;  // 0..11
    int daysLeft = 0;    // 0..30, counted from 31 whatever the month's length
    int minuteOfDay = 0; // 1..1440
    int hoursLeft = 0;   // 0..23
    int minutesLeft = 0; // 0..59
    QString zodiacSign;  // of the sun: "Bika"
    QString revolutionaryMonth;
    std::array<QString, MonthNamingCount> systemMonthNames; // indexed by MonthNaming
    QString namesToday;
    std::array<QString, 3> namesNext;   // the next three days of a common year, 1 January after 31 December
    std::array<QString, 4> sayingLines; // empty where the day's saying has no line, all empty without one

    friend bool operator==(const DayModel&, const DayModel&) = default;
};

// Everything both almanac pages show for a moment. Only the date and the hour and minute count;
// the year is shown but changes nothing else. Expects a real date (29 February only in a leap
// year) and a time 00:00..23:59; other input gives a model with empty texts where no table row fits.
DayModel computeDayModel(const LocalDateTime& t);

// The day's number in a common year, 1..365: 29 February and 1 March are both 60. 0 for a month
// outside 1..12; the day is not checked against the month's length.
int dayOrdinal(int month, int day);
