// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Rows of text with boxes in them.
#include "ui/TextRow.h"

#include "ui/BoxSentence.h"
#include "ui/LineBox.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"

#include <QLineEdit>

#include <algorithm>

void showFromStart(QLineEdit* box, const QString& text)
{
    box->setText(text);
    // setText leaves the cursor at the end, which would scroll a long text to its last letters.
    box->setCursorPosition(0);
}

TextRow::TextRow(QWidget& rowSurface, int y, int boxRise)
    : surface(rowSurface)
    , sentence(new BoxSentence(rowSurface))
    , top(y)
    , rise(boxRise)
{
}

int TextRow::boxTop() const
{
    return top - rise;
}

// x is the leftmost place wanted, and parts already in the row push it right. With the row taken
// up to 120, x = 110 gives 120 for text after text and 122 where either is a box; x = 130 stays. A
// negative rightEdge means an empty row.
int TextRow::placeAt(int x, int gap) const
{
    if (rightEdge < 0)
        return x;
    return std::max(x, rightEdge + (lastWasBox ? Style::BoxGap : gap));
}

void TextRow::took(int left, int width, bool box)
{
    rightEdge = left + width;
    lastWasBox = box;
}

void TextRow::read(QWidget* part)
{
    sentence->add(part);
}

// Text follows text with no gap, so blanks between two parts must be in their strings.
TextLabel* TextRow::text(int x, const QString& text, TextStyle style)
{
    auto* label = new TextLabel(text, style, &surface);
    read(label);
    const int left = placeAt(x, 0);
    label->place({left, top});
    took(left, label->width(), false);
    return label;
}

PickList* TextRow::pickList(int x, int width, int visibleItems, const QString& name, int dropDownOffset)
{
    const int left = placeAt(x, Style::BoxGap);
    auto* box = new PickList(&surface, QRect(left, boxTop(), width, Style::BoxHeight), visibleItems);
    box->setObjectName(name);
    read(box);
    // A negative offset sets the picture flush with the box's right end: 200 less a 21 wide
    // picture gives 179.
    if (dropDownOffset < 0)
        dropDownOffset = width - Artwork::sizeOf(Picture::DropDown).width();
    const PictureButton* dropDown = box->attachDropDown({left + dropDownOffset, boxTop()});
    // With an offset of 190 that picture reaches to 211, and the next part must clear it.
    took(left, std::max(width, dropDownOffset + dropDown->width()), true);
    return box;
}

QLineEdit* TextRow::textBox(int x, int width, const QString& name, int coveredRight)
{
    const int left = placeAt(x, Style::BoxGap);
    auto* box = new LineBox(&surface);
    box->setObjectName(name);
    Style::applyTextBoxStyle(box, coveredRight);
    read(box);
    box->setGeometry(left, boxTop(), width, Style::BoxHeight);
    took(left, width, true);
    return box;
}

PictureButton* TextRow::button(int x, Picture picture, const QString& toolTip, const QString& name, int drop)
{
    const int left = placeAt(x, Style::BoxGap);
    auto* button = new PictureButton(picture, toolTip, &surface);
    button->setObjectName(name);
    button->move(left, boxTop() + drop);
    took(left, button->width(), true);
    return button;
}

PictureButton* TextRow::buttonOver(QLineEdit* box, int x, Picture picture, const QString& toolTip, const QString& name)
{
    auto* button = new PictureButton(picture, toolTip, &surface);
    button->setObjectName(name);
    // Placed at x itself, as placeAt would push it off the box it covers.
    button->move(x, box->y());
    // Replaces the margin set by textBox: for a box from 100 to 300 and a button at 279, 21 pixels
    // are covered; a button past the end covers none.
    Style::applyTextBoxStyle(box, std::max(0, box->x() + box->width() - x));
    took(x, button->width(), true);
    return button;
}
