// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The greeting word of the main almanac page, chosen by the hour.
#pragma once

#include <QString>

#include <array>
#include <string_view>

struct GreetingRow {
    int fromHour; // both ends included
    int toHour;
    std::u16string_view greeting;
};

// Covers every hour 0..23 exactly once, in order.
extern const std::array<GreetingRow, 5> GreetingTable;

// The greeting word of an hour 0..23 ("reggelt,"); an empty text for any other number.
QString greetingFor(int hour);
