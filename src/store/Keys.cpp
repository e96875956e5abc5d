// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Key builders: every reader, writer and deleter of a section builds its keys here.
#include "store/Keys.h"

// Builds keys by nesting: the month and day form the note key, which the task key extends with a
// time and the diary key precedes with a year; the photo key adds a frame to the diary key. No
// builder rejects a number, so month 0 just leaves the month part empty.
QString monthAbbreviation(int month)
{
    if (month < 1 || month > 12)
        return {};
    const std::u16string_view text = MonthAbbreviations[static_cast<std::size_t>(month - 1)];
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString noteKey(int month, int day)
{
    return monthAbbreviation(month) + u' ' + twoDigits(day) + u'.';
}

QString taskKey(int month, int day, int hour, int minute)
{
    return noteKey(month, day) + QStringLiteral(" - ") + twoDigits(hour) + u':' + twoDigits(minute);
}

// The year is not padded, so 987 gives a key one character shorter.
QString diaryKey(int year, int month, int day)
{
    return QString::number(year) + QStringLiteral(". ") + noteKey(month, day);
}

QString photoKey(int year, int month, int day, int frame)
{
    return diaryKey(year, month, day) + QStringLiteral(" (") + QString::number(frame) + u')';
}
