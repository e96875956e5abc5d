// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The name-day calendar: the given names whose name day falls on each day of a common year.
#pragma once

#include <QString>

#include <array>
#include <string_view>

// 365 days of a common year in calendar order (no 29 February), then 1, 2 and 3 January once more.
inline constexpr int NameDayCalendarSize = 368;

// Entry i holds ordinal i + 1: one to three names joined by ", ", at most 30 characters.
extern const std::array<std::u16string_view, NameDayCalendarSize> NameDayCalendar;

// The names of a day of the common year, ordinal 1..365 (see dayOrdinal); an empty text otherwise.
QString nameDayEntry(int ordinal);

// Like nameDayEntry, but ordinals 366..368 read on into January (366 is 1 January), as the days after
// 31 December do; an empty text outside 1..368.
QString nameDaysFor(int ordinal);
