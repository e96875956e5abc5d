// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The perpetual calendar: the right half of the task page, naming the weekday of a picked date.
#pragma once

#include "ui/BookPart.h"

#include <QObject>

class ErrorReporter;
class Page;
class PickList;
class TextLabel;

class PerpetualCalendarHalf : public QObject, public BookPart {
    Q_OBJECT
public:
    PerpetualCalendarHalf(Page& page, ErrorReporter& errors);

    // Creation step: the years "1000" .. "9999"; then 1 January of the clock's year (kept within the
    // calendar's years) and its weekday.
    void create(CreationStep step, const LocalDateTime& now) override;

    PickList* YearBox;
    PickList* MonthBox;
    PickList* DayBox;
    TextLabel* WeekdayLabel;

private:
    // The one reaction of all three boxes: the weekday of what they show.
    void DateBoxChange();
    void showWeekday();

    ErrorReporter& errors;
};
