// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The sayings and greetings of notable days, shown under "Üzenet:" on the second almanac page.
#pragma once

#include "almanac/MonthDay.h"

#include <QString>

#include <array>
#include <string_view>

struct Saying {
    std::array<MonthDay, 3> dates;            // the days it stands for; unused slots are {0, 0}
    std::array<std::u16string_view, 4> lines; // used lines first, the rest empty
};

// One row per saying, in calendar order of its first day; no day belongs to two rows.
extern const std::array<Saying, 33> SayingTable;

using SayingLines = std::array<QString, 4>;

// The four lines of the saying of a day (month 1..12, day 1..31); four empty lines on a day without one.
SayingLines sayingFor(int month, int day);
