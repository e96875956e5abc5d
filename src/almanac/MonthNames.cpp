// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Plain Hungarian month and weekday names.
#include "almanac/MonthNames.h"
#include "common/TableText.h"

// Turns month and weekday numbers into texts by their place in two fixed tables, months counted
// from 1 and weekdays from 0.
const std::array<std::u16string_view, 12> PlainMonthNames = {
    u"Január", u"Február",   u"Március",    u"Április", u"Május",    u"Június",
    u"Július", u"Augusztus", u"Szeptember", u"Október", u"November", u"December",
};

const std::array<std::u16string_view, 7> WeekdayNames = {
    u"Hétfő", u"Kedd", u"Szerda", u"Csütörtök", u"Péntek", u"Szombat", u"Vasárnap",
};

QString plainMonthName(int month)
{
    // Month 5 reads index 4, "Május". Month 0 wraps to a huge index, which at() answers with
    // std::out_of_range, so computeDayModel checks the range before it calls.
    return tableText(PlainMonthNames.at(static_cast<std::size_t>(month - 1)));
}

QStringList monthItems()
{
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << plainMonthName(month);
    return months;
}

QString weekdayName(int mondayBasedIndex)
{
    return tableText(WeekdayNames.at(static_cast<std::size_t>(mondayBasedIndex)));
}
