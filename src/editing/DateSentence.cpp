// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The date boxes at the head of an editor.
#include "editing/DateSentence.h"

#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/TextRow.h"

// Builds the two opening text lines of an editor, the month row completely before the day row, and
// hands back the two list boxes for the editor to fill. Each horizontal position is an offset from
// `left`, so the sentence shifts as one piece: with `left` at 20 the month box starts at 123 and
// the day box at 54.
DateBoxes placeDateSentence(Page& page, int left, const QString& monthName, const QString& dayName,
                            const QString& afterDay)
{
    DateBoxes boxes{};
    TextRow monthRow(page, 80);
    monthRow.text(left, QStringLiteral("A"), TextStyle::DropCap);
    monthRow.text(left + 15, QStringLiteral("z esztendő '"));
    boxes.month = monthRow.pickList(left + 103, 127, 15, monthName);
    boxes.month->setAccessibleName(QStringLiteral("hónap"));
    monthRow.next(QStringLiteral("' havá-"));

    // A row of its own, as this text stands 29 lower than the month row.
    TextRow dayRow(page, 109);
    dayRow.text(left, QStringLiteral("nak '"));
    boxes.day = dayRow.pickList(left + 34, 54, 14, dayName);
    boxes.day->setAccessibleName(QStringLiteral("nap"));
    dayRow.next(afterDay);
    return boxes;
}
