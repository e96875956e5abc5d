// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The movable feasts of a year, all counted from its Easter Sunday.
#pragma once

#include <QDate>
#include <QStringList>

// Years the feasts are given for: from the first full year of the Gregorian calendar on.
inline constexpr int FeastFirstYear = 1583;
inline constexpr int FeastLastYear = 9999;
// Ten groups of feasts; the Holy Week group takes two lines.
inline constexpr int FeastLineCount = 11;

// Easter Sunday of a Gregorian year 1583..9999, by the anonymous Gregorian computus
// (Meeus/Jones/Butcher). Always between March 22 and April 25. A year outside the range throws AppError.
QDate easterSunday(int year);

// The eleven value lines of the feast groups of a year 1583..9999, in page order, each date written
// as "Március 28.":
//  0 Shrove Tuesday, Ash Wednesday   "d, d"     -47, -46
//  1 first Sunday of Lent            "d"        -42
//  2 Palm Sunday                     "d"        -7
//  3 Maundy Thursday, Good Friday    "d, d,"    -3, -2
//  4 Holy Saturday                   "d"        -1
//  5 Easter Sunday, Easter Monday    "d, d"     0, +1
//  6 Ascension, kept on Sunday       "d"        +42
//  7 Pentecost                       "d"        +49
//  8 Trinity Sunday                  "d"        +56
//  9 Corpus Christi, kept on Sunday  "d"        +63
// 10 Sacred Heart                    "d"        +68
// The numbers are days from Easter Sunday. A year outside the range throws AppError.
QStringList feastDates(int year);
