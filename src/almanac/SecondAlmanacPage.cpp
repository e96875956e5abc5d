// The second almanac page.
#include "almanac/SecondAlmanacPage.h"

#include "almanac/AlmanacPageText.h"
#include "almanac/PageLineLabels.h"
#include "ui/Page.h"
#include "ui/TransparentTextBox.h"

namespace {
const QRect TodayNotesPlace(363, 56, 294, 385);
}

SecondAlmanacPage::SecondAlmanacPage(Page& page)
    : QObject(&page)
    , lines(new PageLineLabels(page, secondPageLines(secondPagePlaceholders()), this))
{
    new PageLineLabels(page, {notesHeadingLine()}, this);
    page.picture(Picture::NotesSheet, TodayNotesPlace.topLeft());
    TodayNotesBox = new TransparentTextBox(&page, TodayNotesPlace, true, TransparentTextBox::Shows::WhatFits);
    TodayNotesBox->setObjectName(QStringLiteral("TodayNotesBox"));
}

void SecondAlmanacPage::render(const DayModel& model)
{
    lines->show(secondPageLines(secondPageValues(model)));
}
