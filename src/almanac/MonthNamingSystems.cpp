// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The month names of the eight historical and folk naming systems that the main almanac page quotes.
#include "almanac/MonthNamingSystems.h"

#include "common/TableText.h"

// Finds a month's name in two steps: the naming system selects one of eight tables, then the month
// selects the entry in it. computeDayModel runs through the systems by casting 0..7 to
// MonthNaming, so the enumerators must stay contiguous from 0 and agree with MonthNamingCount. The
// extern declarations in the header give these constexpr tables external linkage. A list one name
// short would still compile and leave December empty.
constexpr MonthNameTable SeasonalMonthNames = {
    u"Télhó",  u"Télutó",  u"Tavaszelő", u"Tavaszhó", u"Tavaszutó", u"Nyárelő",
    u"Nyárhó", u"Nyárutó", u"Őszelő",    u"Őszhó",    u"Őszutó",    u"Télelő",
};

constexpr MonthNameTable OldHungarianMonthNames = {
    u"Boldogasszony", u"Böjtelő",    u"Böjtmás",      u"Szent-György", u"Pünkösd",      u"Szent-Iván",
    u"Szent-Jakab",   u"Kisasszony", u"Szent-Mihály", u"Mindszent",    u"Szent-András", u"Karácsony",
};

constexpr MonthNameTable AncientHungarianMonthNames = {
    u"Fergeteg", u"Jégbontó", u"Kikelet",  u"Szelek",  u"Igéret",   u"Napisten",
    u"Áldás",    u"Újkenyér", u"Földanya", u"Magvető", u"Enyészet", u"Álom",
};

constexpr MonthNameTable SixteenthCenturyMonthNames = {
    u"Fű",  u"Fagy",        u"Fű hegy",    u"Kinyíló", u"Elő gyümölcsű", u"Kaszáló",
    u"Hév", u"Szőlőízlelő", u"Szőlőszedő", u"Borvető", u"Borlátogató",   u"Víganlakó",
};

constexpr MonthNameTable EighteenthCenturyMonthNames = {
    u"Zúzoros",    u"Enyheges", u"Olvanos",      u"Nyilonos", u"Zöldönös", u"Termenes",
    u"Halászonos", u"Hévenes",  u"Gyümölcsönös", u"Mustonos", u"Gémberes", u"Fagyláros",
};

constexpr MonthNameTable FolkMonthNames = {
    u"Tél",  u"Élet-föld", u"Fák",  u"Nappal", u"Barmok", u"Emberek",
    u"Nyár", u"Eső",       u"Szél", u"Éjjel",  u"Víz",    u"Halál",
};

constexpr MonthNameTable AnimalCycleMonthNames = {
    u"Ősök",   u"Nyírfajd", u"Farkas",  u"Sertés", u"Nyest", u"Tulok",
    u"Tigris", u"Nyúl",     u"Sárkány", u"Kígyó",  u"Ló",    u"Kecske",
};

// The words in brackets are part of the name and are returned with it.
constexpr MonthNameTable ArvisuraMonthNames = {
    u"Medvetor",
    u"Szarvastor",
    u"Bölénytor (fák)",
    u"Báránytor (rügyezés)",
    u"Borjútor (virágzó élet)",
    u"Gödölyetor (eper)",
    u"Tehéntor (aratás)",
    u"Aranyasszony (bőség)",
    u"Tigris (almaszüret)",
    u"Halak (begyűjtés)",
    u"Disznótor",
    u"Istenfiak (tárkányok)",
};

const MonthNameTable& monthNameTable(MonthNaming system)
{
    // Without a default label, compilers that check switches over enums can warn when a new system
    // has no case.
    switch (system) {
    case MonthNaming::Seasonal:
        return SeasonalMonthNames;
    case MonthNaming::OldHungarian:
        return OldHungarianMonthNames;
    case MonthNaming::AncientHungarian:
        return AncientHungarianMonthNames;
    case MonthNaming::SixteenthCentury:
        return SixteenthCenturyMonthNames;
    case MonthNaming::EighteenthCentury:
        return EighteenthCenturyMonthNames;
    case MonthNaming::Folk:
        return FolkMonthNames;
    case MonthNaming::AnimalCycle:
        return AnimalCycleMonthNames;
    case MonthNaming::Arvisura:
        // Leaves the switch for the return below it, which also serves a value outside the
        // enumerators, so every path returns a table.
        break;
    }
    return ArvisuraMonthNames;
}

QString monthNameIn(MonthNaming system, int month)
{
    // The array's operator[] checks nothing, so this test must come before the lookup; month 0
    // would otherwise wrap to a huge index.
    if (month < 1 || month > 12)
        return {};
    // AnimalCycle with month 5 reads index 4, "Nyest".
    return tableText(monthNameTable(system)[static_cast<std::size_t>(month - 1)]);
}
