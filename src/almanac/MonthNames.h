// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Plain Hungarian month and weekday names, shared by the almanac, the calendars and the editors.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

// "Január" .. "December", indexed 0..11.
extern const std::array<std::u16string_view, 12> PlainMonthNames;
// "Hétfő" .. "Vasárnap", Monday first, indexed 0..6.
extern const std::array<std::u16string_view, 7> WeekdayNames;

// Name of month 1..12.
QString plainMonthName(int month);
// The items of the month boxes, "Január" .. "December": entry 0 is January.
QStringList monthItems();
// Name of weekday 0..6, 0 being Monday.
QString weekdayName(int mondayBasedIndex);
