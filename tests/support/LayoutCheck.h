// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What every page's layout must hold in our font, checked the same way for every page.
#pragma once

#include <QRect>
#include <QStringList>

#include "ui/art/Artwork.h"

class QWidget;

// The area a part of a page really covers: a text's line box less the line's leading, a control's geometry.
QRect coverOf(const QWidget* part);
// "'text' at x,y size wxh" or the control's name instead of the text.
QString describe(const QWidget* part);

// The problems of a page's layout, one line each; empty when there are none. Every text with a text, every
// box and every picture button of the page (its direct children that are shown) must lie within one half
// of the page (Page::LeftHalf or Page::RightHalf) and not overlap another; a box or button must keep at
// least a pixel from any other box, button or text (only a button laid over a text box's own end may lie on
// it, and a drop-down picture on its own box).
// Texts are measured in the embedded page font, not a fallback.
QStringList layoutProblems(const QWidget& page);

// Where a text box written over a sheet picture crosses the sheet's ruled frame: the rules are found in the
// painted picture itself (the reddish lines near its edges), and the box must lie more than two pixels
// inside the innermost of them. Empty when it does. The sheet is the box's sibling of the picture's size.
QString crossedRules(const QWidget& textBox, Picture picture);

// The texts of a page's labels whose line starts at y within `half`, left to right, joined directly where
// they touch and by one blank where they stand apart (a box between them, or a gap).
QString rowText(const QWidget& page, int y, const QRect& half);
