// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One row of a sentence with boxes in it: texts, pick-lists, one-line text boxes and picture buttons, laid
// left to right at their places.
#pragma once

#include "ui/Style.h"
#include "ui/TextLabel.h"
#include "ui/art/Artwork.h"

#include <QString>

class BoxSentence;
class PickList;
class PictureButton;
class QLineEdit;
class QWidget;

// Puts a text the program chose into a one-line box, showing its beginning (a plain setText shows its end
// when it is longer than the box).
void showFromStart(QLineEdit* box, const QString& text);

// Each part stands at its place, or further right when the part before it reaches further in our font than
// the place allows: a box keeps Style::BoxGap pixels from the text or box before it, a text keeps that room
// after a box and touches a text before it. So a wide word pushes the rest of its row right instead of lying
// under a box. Boxes stand Style::BoxRise pixels above the top of the row's text line.
class TextRow {
public:
    // y: the top of the row's text line, in the surface's coordinates; the row's boxes stand `boxRise`
    // pixels above it.
    TextRow(QWidget& surface, int y, int boxRise = Style::BoxRise);

    TextLabel* text(int x, const QString& text, TextStyle style = TextStyle::Body);
    // A text right after the part before it (a word after its drop cap).
    TextLabel* next(const QString& text, TextStyle style = TextStyle::Body) { return this->text(0, text, style); }
    // A pick-list `width` wide whose open list shows `visibleItems` rows, with its drop-down picture over its
    // right end (or `dropDownOffset` pixels right of the box's left edge); named `name` (also its picture's
    // name, with "DropDown" after it).
    PickList* pickList(int x, int width, int visibleItems, const QString& name, int dropDownOffset = -1);
    // A one-line typeable box; `coveredRight` pixels at its right end are for a picture laid over it
    // (buttonOver), and the text stops short of them.
    QLineEdit* textBox(int x, int width, const QString& name, int coveredRight = 0);
    // A picture button after the part before it; `drop` pixels lower than the row's boxes.
    PictureButton* button(int x, Picture picture, const QString& toolTip, const QString& name, int drop = 0);
    // A picture button laid over the right end of a text box from `x` on; the box keeps that room free of text.
    PictureButton* buttonOver(QLineEdit* box, int x, Picture picture, const QString& toolTip, const QString& name);

    // Where the next part may start: the right edge of the last part.
    int end() const { return rightEdge; }
    int textTop() const { return top; }
    int boxTop() const;

private:
    // The x of a new part: its place, pushed right of the previous part by `gap` (after a box, the least
    // room is a box gap whatever the new part is).
    int placeAt(int x, int gap) const;
    void took(int left, int width, bool box);

    QWidget& surface;
    // What a reader reads of the row.
    BoxSentence* sentence;
    void read(QWidget* part);
    int top;
    int rise;
    int rightEdge = -1;
    bool lastWasBox = false;
};
