// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A day of the calendar without its year, as the almanac's date tables name it.
#pragma once

struct MonthDay {
    int month = 0; // 1..12; 0 marks an unused slot of a table row
    int day = 0;   // 1..31

    friend constexpr bool operator==(MonthDay, MonthDay) = default;
    friend constexpr auto operator<=>(MonthDay, MonthDay) = default;
};
