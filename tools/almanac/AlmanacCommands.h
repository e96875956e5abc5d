// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the terminal companion's commands print, and the parsing of their values.
#pragma once

#include "common/LocalDateTime.h"

#include <QString>

#include <optional>

// The text as typed, but on one line: control characters are shown as escapes ("\u000a").
QString oneLine(const QString& text);

// "YYYY-MM-DD HH:MM" naming a real local date (years 1..9999) and a time 00:00..23:59; nothing otherwise.
std::optional<LocalDateTime> parseDateTime(const QString& text);

// A date as the perpetual calendar takes it: the day is not checked against the month's length.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// "YYYY-MM-DD" with a year 1000..9999, a month 01..12 and a day 01..31; nothing otherwise. "2013-04-31"
// is taken: the perpetual calendar counts a day past the month's end on into the next month.
std::optional<CalendarDate> parseCalendarDate(const QString& text);
// "YYYY" with a year 1583..9999, the years of the movable feasts; nothing otherwise.
std::optional<int> parseFeastYear(const QString& text);

// The weekday's name by the perpetual calendar, as one line.
QString weekdayText(const CalendarDate& date);
// The eleven value lines of the movable feasts page for a year, one per line.
QString feastsText(int year);

// The almanac of a moment as a reader reads its pages: the main page's lines, an empty line, then the
// second page's sign, names, "Üzenet:" and the saying lines that are not empty; each line ends in "\n".
QString almanacText(const LocalDateTime& t);
