// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Listed lines are read by position, as the key grammar fixes every character of a key.
#include "store/ListedLine.h"

#include "common/AppError.h"
#include "store/Keys.h"

// Takes listed lines apart by fixed positions, giving a month from the first three letters and
// numbers from two-character fields. An unknown month is reported as 0, but a malformed number
// throws.
int listedMonth(QStringView line)
{
    const QStringView letters = line.left(3);
    for (int month = 1; month <= 12; ++month)
        if (letters.compare(monthAbbreviation(month).left(3), Qt::CaseInsensitive) == 0)
            return month;
    return 0;
}

// In "Már. 05. - 14:30" position 6 gives 5 and position 12 gives 14. Blanks are skipped only in
// front, so "5 " throws, as do an empty field and a sign alone. Two characters cannot overflow the
// int.
int listedNumber(QStringView line, int position)
{
    const QStringView field = position - 1 < line.size() ? line.mid(position - 1, 2) : QStringView();
    qsizetype i = 0;
    while (i < field.size() && field[i] == u' ')
        ++i;
    const bool negative = i < field.size() && field[i] == u'-';
    if (i < field.size() && (field[i] == u'-' || field[i] == u'+'))
        ++i;
    if (i == field.size())
        throw AppError(u'\'' + field.toString() + QStringLiteral("' is not a valid integer value"));
    int number = 0;
    for (; i < field.size(); ++i) {
        const char16_t c = field[i].unicode();
        if (c < u'0' || c > u'9')
            throw AppError(u'\'' + field.toString() + QStringLiteral("' is not a valid integer value"));
        number = number * 10 + (c - u'0');
    }
    return negative ? -number : number;
}
