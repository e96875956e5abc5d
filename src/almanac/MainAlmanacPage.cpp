// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The main almanac page.
#include "almanac/MainAlmanacPage.h"

#include "almanac/PageLineLabels.h"
#include "common/TableText.h"

#include <QWidget>

// Keeps the texts on display in shown and hands the page lines built from it to the labels at each
// change. The member shown is declared before lines, so it is already filled when the labels are
// made from it.
MainAlmanacPage::MainAlmanacPage(QWidget& bookSurface)
    : QObject(&bookSurface)
    , shown(mainPagePlaceholders(QString()))
    , lines(new PageLineLabels(bookSurface, mainPageLines(shown), this))
{
}

void MainAlmanacPage::create(CreationStep step, const LocalDateTime&)
{
    if (step != CreationStep::Greeting)
        return;
    shown.addressee = tableText(AlmanacAddressee);
    lines->show(mainPageLines(shown));
}

void MainAlmanacPage::almanacTick(const DayModel& model)
{
    // The old addressee goes back in, because the model carries none.
    shown = mainPageValues(model, shown.addressee);
    lines->show(mainPageLines(shown));
}
