// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Keys of the data file for the date an editor's boxes show.
#pragma once

#include <QString>

// The numbers the date boxes select. A box with no entry selected gives 0 (year, month, day) or -1 (hour,
// minute), as 0 is an hour and a minute of its own.
struct BoxDate {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    int hour = -1;
    int minute = -1;
};

// The data file's keys (store/Keys.h) for what the boxes show. Each key is empty when a box it needs shows
// nothing, so that no key is made of a part of a date.
// "Már. 05."
QString noteKeyOf(const BoxDate& date);
// "Már. 05. - 14:30"
QString taskKeyOf(const BoxDate& date);
// "2013. Már. 05."
QString diaryKeyOf(const BoxDate& date);
// "2013. Már. 05. (3)", frame 1..6.
QString photoKeyOf(const BoxDate& date, int frame);
