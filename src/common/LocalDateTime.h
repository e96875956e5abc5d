// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A local date and time as the clock reads it: the one input of every tick and dated action.
#pragma once

struct LocalDateTime {
    int year = 2013;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59; nothing but logging and tests look at it

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};
