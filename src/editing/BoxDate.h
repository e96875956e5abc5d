// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Keys of the data file built from what an editor's date boxes show.
#pragma once

#include <QString>

// The month box is read by position (entry 0 is January); the year, day, hour and minute boxes by their
// texts, which stand in the keys as they are ("2013", "05", "14", "30"). A box with no entry selected gives
// month 0 or an empty text.
struct BoxDate {
    int month = 0; // 1..12; 0 when no month is selected
    QString year;
    QString day;
    QString hour;
    QString minute;
};

// Each key is empty when a box it needs shows nothing, so that no key is made of a part of a date.
// "Már. 05."
QString noteKeyOf(const BoxDate& date);
// "Már. 05. - 14:30"
QString taskKeyOf(const BoxDate& date);
// "2013. Már. 05."
QString diaryKeyOf(const BoxDate& date);
// "2013. Már. 05. (3)", frame 1..6.
QString photoKeyOf(const BoxDate& date, int frame);
