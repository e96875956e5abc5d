// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The greeting word of the main almanac page, chosen by the hour.
#include "almanac/GreetingTable.h"

#include "common/TableText.h"

constexpr std::array<GreetingRow, 5> GreetingTable = {{
    {0, 4, u"éjszakát,"},
    {5, 9, u"reggelt,"},
    {10, 18, u"napot,"},
    {19, 21, u"estét,"},
    {22, 23, u"éjszakát,"},
}};

QString greetingFor(int hour)
{
    for (const GreetingRow& row : GreetingTable) {
        if (hour >= row.fromHour && hour <= row.toHour)
            return tableText(row.greeting);
    }
    return {};
}
