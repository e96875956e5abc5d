// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The twelve periods of the sun's zodiac signs, each with the French revolutionary month shown for it.
#include "almanac/ZodiacPeriod.h"

// clang-format off
constexpr std::array<ZodiacPeriod, 12> ZodiacPeriods = {{
    {{1, 21},  {2, 19},  u"Vizöntő",  u"Pluviose (esős)"},
    {{2, 20},  {3, 20},  u"Halak",    u"Ventose (szeles)"},
    {{3, 21},  {4, 20},  u"Kos",      u"Germinal (sarjadás)"},
    {{4, 21},  {5, 20},  u"Bika",     u"Floréál (virágzás)"},
    {{5, 21},  {6, 21},  u"Ikrek",    u"Prairial (mezei munka)"},
    {{6, 22},  {7, 22},  u"Rák",      u"Messidor (aratás)"},
    {{7, 23},  {8, 23},  u"Oroszlán", u"Thermidor (hőség)"},
    {{8, 24},  {9, 23},  u"Szűz",     u"Fructidor (gyümölcs)"},
    {{9, 24},  {10, 23}, u"Mérleg",   u"Vendémiaire (szüret)"},
    {{10, 24}, {11, 22}, u"Skorpió",  u"Brumaire (ködös)"},
    {{11, 23}, {12, 21}, u"Nyilas",   u"Frimaire (fagyos)"},
    {{12, 22}, {1, 20},  u"Bak",      u"Nivose (havas)"},
}};
// clang-format on

const ZodiacPeriod& zodiacPeriodFor(int month, int day)
{
    const MonthDay date{month, day};
    // Every period but the last lies within one year, so a plain comparison of (month, day) finds it;
    // whatever none of them holds belongs to the one across the turn of the year.
    for (std::size_t i = 0; i + 1 < ZodiacPeriods.size(); ++i) {
        if (ZodiacPeriods[i].from <= date && date <= ZodiacPeriods[i].to)
            return ZodiacPeriods[i];
    }
    return ZodiacPeriods.back();
}
