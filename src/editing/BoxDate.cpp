// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Keys from the boxes: the same grammar as the key builders of the data file, over the boxes' texts.
#include "editing/BoxDate.h"

#include "store/Keys.h"

QString noteKeyOf(const BoxDate& date)
{
    const QString month = monthAbbreviation(date.month);
    if (month.isEmpty() || date.day.isEmpty())
        return {};
    return month + u' ' + date.day + u'.';
}

QString taskKeyOf(const BoxDate& date)
{
    const QString day = noteKeyOf(date);
    if (day.isEmpty() || date.hour.isEmpty() || date.minute.isEmpty())
        return {};
    return day + QStringLiteral(" - ") + date.hour + u':' + date.minute;
}

QString diaryKeyOf(const BoxDate& date)
{
    const QString day = noteKeyOf(date);
    if (day.isEmpty() || date.year.isEmpty())
        return {};
    return date.year + QStringLiteral(". ") + day;
}

QString photoKeyOf(const BoxDate& date, int frame)
{
    const QString day = diaryKeyOf(date);
    if (day.isEmpty())
        return {};
    return day + QStringLiteral(" (") + QString::number(frame) + u')';
}
