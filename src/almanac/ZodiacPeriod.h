// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The twelve periods of the sun's zodiac signs, each with the French revolutionary month shown for it.
#pragma once

#include "almanac/MonthDay.h"

#include <QString>

#include <array>
#include <string_view>

struct ZodiacPeriod {
    MonthDay from; // first day, included
    MonthDay to;   // last day, included; before `from` for the period that runs across the turn of the year
    std::u16string_view zodiacSign;
    std::u16string_view revolutionaryMonth;
};

// In calendar order from 21 January; the last row (Capricorn) runs across the turn of the year.
extern const std::array<ZodiacPeriod, 12> ZodiacPeriods;

// The period that holds a day, found by the order of (month, day): 29 February falls in its
// neighbours' period, and a month outside 1..12 gets the period across the turn of the year.
const ZodiacPeriod& zodiacPeriodFor(int month, int day);
