// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The name-day finder: the left half of the name-day and notes page.
#pragma once

#include "ui/BookPart.h"

#include <QObject>

class ErrorReporter;
class Page;
class PickList;
class TextLabel;
struct NameEntry;

class NameFinder : public QObject, public BookPart {
    Q_OBJECT
public:
    // Builds the heading, the sentence around the name box, and the three headed value lines.
    NameFinder(Page& page, ErrorReporter& errors);

    // Creation step: the box selects its first name, quietly, and the lines show that name's values.
    void create(CreationStep step, const LocalDateTime& now) override;

    PickList* NameBox;
    TextLabel* OriginLabel;
    TextLabel* MeaningLabel;
    TextLabel* NameDaysLabel;

private:
    // The reaction to the user's pick in the name box: shows the values of the picked name.
    void NameBoxChange();
    void showEntry(const NameEntry& entry);

    ErrorReporter& errors;
};
