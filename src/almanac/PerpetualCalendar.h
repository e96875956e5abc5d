// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The perpetual calendar: the weekday of any date from the year 1000 to 9999 by the month-key rule.
#pragma once

#include <QString>

// Years the perpetual calendar answers for.
inline constexpr int PerpetualFirstYear = 1000;
inline constexpr int PerpetualLastYear = 9999;

// Weekday of year 1000..9999, month 1..12, day 1..31, as 0..6 with Monday = 0, in the Gregorian
// calendar carried back before its introduction. A day past the month's end is counted on into the
// next month (April 31 is May 1, February 30 of a common year is March 2).
// Anything outside those ranges throws AppError naming the value.
int weekdayOf(int year, int month, int day);

// The Hungarian name of weekdayOf(year, month, day) ("Hétfő" .. "Vasárnap"); same ranges, same error.
QString weekdayNameOf(int year, int month, int day);
