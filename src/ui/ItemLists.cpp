// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Item lists of the date and time boxes.
#include "ui/ItemLists.h"

QStringList numberItems(int first, int last, int digits)
{
    QStringList items;
    items.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        items << QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
    return items;
}
