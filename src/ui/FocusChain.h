// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The keyboard's way through the book: the page the user sees, its controls in reading order, and
// whether a widget lies on a page that is covered or hidden.
#pragma once

#include <QList>

class QWidget;

namespace FocusChain {

// The surface the user sees in a window made of stacked pages: the highest shown page, and within it
// the highest shown page laid over it (the magnifier), or the window's own surface when no page shows.
QWidget* seenSurface(QWidget* window);
// The controls that Tab reaches on a surface, in reading order: the left half top to bottom, then the
// right half; each row left to right. Decorations, hidden and disabled controls are left out.
QList<QWidget*> controls(QWidget* surface);
// Moves the focus to the next or previous control of the seen surface, round at its ends.
bool move(QWidget* window, bool next);
// Gives the first control of the seen surface the focus when the focus lies elsewhere.
void settle(QWidget* window);
// The widget is hidden, or lies on a page that another page covers.
bool hiddenFromView(const QWidget* widget);
// The surface (a page, or the window) a widget lies on.
QWidget* surfaceOf(const QWidget* widget);

} // namespace FocusChain
