// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The second almanac page.
#include "almanac/SecondAlmanacPage.h"

#include "almanac/AlmanacPageText.h"
#include "almanac/PageLineLabels.h"
#include "ui/Page.h"
#include "ui/TransparentTextBox.h"

namespace {
const QRect NotesSheetPlace(363, 56, 294, 385);
// The note is written inside the sheet's ruled frame, with a margin, never across its rules.
const QRect TodayNotesPlace = NotesSheetPlace.adjusted(12, 11, -12, -11);
} // namespace

SecondAlmanacPage::SecondAlmanacPage(Page& page)
    : QObject(&page)
    , lines(new PageLineLabels(page, secondPageLines(secondPagePlaceholders()), this))
{
    new PageLineLabels(page, {notesHeadingLine()}, this);
    page.picture(Picture::NotesSheet, NotesSheetPlace.topLeft());
    TodayNotesBox = new TransparentTextBox(&page, TodayNotesPlace, true, TransparentTextBox::Shows::WhatFits);
    TodayNotesBox->setAccessibleName(QStringLiteral("Feljegyzéseim"));
    TodayNotesBox->setObjectName(QStringLiteral("TodayNotesBox"));
}

void SecondAlmanacPage::almanacTick(const DayModel& model)
{
    lines->show(secondPageLines(secondPageValues(model)));
}
