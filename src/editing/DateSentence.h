// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The opening of an editor's sentence: the month and day boxes of "Az esztendő '…' havá-nak '…'".
#pragma once

#include <QString>

class Page;
class PickList;

struct DateBoxes {
    PickList* month;
    PickList* day;
};

// "Az esztendő '<month box>' havá-" on the line at 80 and "nak '<day box>" with `afterDay` on the line at 109,
// from `left`; the boxes are named `monthName` and `dayName`, and their items are left to the editor.
DateBoxes placeDateSentence(Page& page, int left, const QString& monthName, const QString& dayName,
                            const QString& afterDay);
