// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The movable feasts page: a year box and the dates of that year's feasts counted from Easter.
#pragma once

#include "almanac/MovableFeasts.h"
#include "ui/BookPart.h"

#include <QObject>

#include <array>

class ErrorReporter;
class Page;
class PickList;
class TextLabel;

class MovableFeastsPage : public QObject, public BookPart {
    Q_OBJECT
public:
    MovableFeastsPage(Page& page, ErrorReporter& errors);

    // Creation step: every year from "1583" to "9999"; then the clock's year (kept within the feasts' years)
    // and its dates.
    void create(CreationStep step, const LocalDateTime& now) override;

    PickList* FeastYearBox;
    // The value lines in page order, as feastDates() gives them; named "FeastLine1" .. "FeastLine11".
    std::array<TextLabel*, FeastLineCount> feastLines{};

private:
    void FeastYearBoxChange();
    void showFeasts();

    ErrorReporter& errors;
};
