// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The month names of the eight historical and folk naming systems that the main almanac page quotes.
#pragma once

#include <QString>

#include <array>
#include <string_view>

// The naming systems in the order of DayModel::systemMonthNames.
enum class MonthNaming {
    Seasonal,
    OldHungarian,
    AncientHungarian,
    SixteenthCentury,
    EighteenthCentury,
    Folk,
    AnimalCycle,
    Arvisura,
};
inline constexpr int MonthNamingCount = 8;

using MonthNameTable = std::array<std::u16string_view, 12>;

// Each table holds months 1..12 at indexes 0..11.
extern const MonthNameTable SeasonalMonthNames;
extern const MonthNameTable OldHungarianMonthNames;
extern const MonthNameTable AncientHungarianMonthNames;
extern const MonthNameTable SixteenthCenturyMonthNames;
extern const MonthNameTable EighteenthCenturyMonthNames;
extern const MonthNameTable FolkMonthNames;
extern const MonthNameTable AnimalCycleMonthNames;
extern const MonthNameTable ArvisuraMonthNames;

const MonthNameTable& monthNameTable(MonthNaming system);

// The name of month 1..12 in a naming system; an empty text for any other month.
QString monthNameIn(MonthNaming system, int month);
