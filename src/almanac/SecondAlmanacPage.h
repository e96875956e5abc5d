// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The second almanac page: the sun's sign, the name days, the day's saying, and the box of today's note.
#pragma once

#include "almanac/DayModel.h"
#include "ui/BookPart.h"

#include <QObject>

class Page;
class PageLineLabels;
class TransparentTextBox;

class SecondAlmanacPage : public QObject, public BookPart {
    Q_OBJECT
public:
    // Lays the left half's lines on the page with their placeholder words and empty saying lines,
    // and the heading and box of today's note on the right half.
    explicit SecondAlmanacPage(Page& page);

    // Shows the sign, the names and the saying of the moment; today's note is not the tick's business.
    void almanacTick(const DayModel& model) override;

    // Today's note, read-only; whoever looks up the note sets its text.
    TransparentTextBox* TodayNotesBox;

private:
    PageLineLabels* lines;
};
