// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The keys of the data file, built from plain numbers: notes, tasks, diary entries and album pictures.
#pragma once

#include <QString>

#include <array>
#include <string_view>

// "Jan." .. "Dec.", indexed 0..11; each is three letters and a full stop, and no two share their first three.
extern const std::array<std::u16string_view, 12> MonthAbbreviations;

// The abbreviation of month 1..12; empty for any other number.
QString monthAbbreviation(int month);
// Two decimal digits with a leading "0" below 10 ("05"); numbers outside 0..99 come out in plain decimal.
QString twoDigits(int number);

// "Már. 05."
QString noteKey(int month, int day);
// "Már. 05. - 14:30"
QString taskKey(int month, int day, int hour, int minute);
// "2013. Már. 05."
QString diaryKey(int year, int month, int day);
// "2013. Már. 05. (3)", frame 1..6.
QString photoKey(int year, int month, int day, int frame);
