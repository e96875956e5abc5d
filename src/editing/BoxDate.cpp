// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Keys from the boxes: the key builders of the data file, once every box they need shows an entry.
#include "editing/BoxDate.h"

#include "store/Keys.h"

namespace {

bool hasDay(const BoxDate& date)
{
    return date.month >= 1 && date.month <= 12 && date.day > 0;
}

} // namespace

QString noteKeyOf(const BoxDate& date)
{
    return hasDay(date) ? noteKey(date.month, date.day) : QString();
}

QString taskKeyOf(const BoxDate& date)
{
    if (!hasDay(date) || date.hour < 0 || date.minute < 0)
        return {};
    return taskKey(date.month, date.day, date.hour, date.minute);
}

QString diaryKeyOf(const BoxDate& date)
{
    return hasDay(date) && date.year > 0 ? diaryKey(date.year, date.month, date.day) : QString();
}

QString photoKeyOf(const BoxDate& date, int frame)
{
    return hasDay(date) && date.year > 0 ? photoKey(date.year, date.month, date.day, frame) : QString();
}
