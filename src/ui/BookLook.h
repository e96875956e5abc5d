// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The look of what Qt draws for the program around the book: the file dialogs, the error and message boxes,
// the menus, tooltips and the scroll bars of open lists. One style sheet and one palette, so these wear
// the book's parchment, page font, inks and framed buttons whatever the desktop's theme, light or dark.
// The palette is the application's; the sheet goes to those windows only, never to the book's own.
#pragma once

#include <QPalette>
#include <QString>

namespace BookLook {

// The font sizes of dialog and menu texts: the page font, smaller than on the page so a file list fits.
inline constexpr int DialogFontPixelSize = 17;
inline constexpr int MenuFontPixelSize = 19;

// The colours Qt's widgets take: parchment windows, cream fields, black ink, navy selections.
QPalette palette();
// The sheet for Qt's dialogs and menus; it leaves the book's own controls to their own sheets.
QString styleSheet();
// The sheet's scroll bars alone.
QString scrollBarSheet();

// The sheet of a pick-list's open list, given when it first opens: cream rows, navy selection and border,
// the book's scroll bar.
QString openListSheet();

// Gives the whole program that palette, and every dialog, menu, tooltip and free popup that sheet as it is
// first polished. Call once after the application object exists and the page fonts are loaded.
void install();

} // namespace BookLook
