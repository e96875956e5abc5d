// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A line picked in an editor's list, shown in the editor's boxes.
#pragma once

#include <QString>

#include <vector>

class PickList;
class QLineEdit;
struct LineLayout;

// The boxes a picked line fills: its text, its month, and one box for each number field of the layout, in
// the layout's order.
struct LineBoxes {
    QLineEdit* text;
    PickList* month;
    std::vector<PickList*> numbers;
    // Where the line's key goes, also when a field is bad; none when the editor keeps no key.
    QString* key = nullptr;
};

// The line is taken apart by position and its fields are set in the boxes quietly, in order. The whole line
// stands in the text box, which takes the focus, until every field is read; then the line's text replaces it.
// A field that is not a number stops the reading: the boxes of the fields before it keep what they chose,
// and its conversion error is thrown as AppError.
void showPickedLine(const QString& line, const LineLayout& layout, const LineBoxes& boxes);
