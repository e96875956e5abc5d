// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The main almanac page on the book window's own surface: the sixteen sentences of the present moment.
#pragma once

#include "almanac/AlmanacPageText.h"
#include "ui/BookPart.h"

#include <QObject>

class PageLineLabels;
class QWidget;

class MainAlmanacPage : public QObject, public BookPart {
    Q_OBJECT
public:
    // Lays the sentences on the book window's surface, their values showing the placeholder words
    // and no addressee yet.
    explicit MainAlmanacPage(QWidget& bookSurface);

    // Creation step: the greeting's addressee, put in once; the ticks keep it.
    void create(CreationStep step, const LocalDateTime& now) override;
    // Shows the values of the moment.
    void almanacTick(const DayModel& model) override;

private:
    MainPageValues shown;
    PageLineLabels* lines;
};
