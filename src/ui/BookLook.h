// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The look of what Qt draws for the program around the book: the file dialogs, the error and message boxes,
// the menus, tooltips and the scroll bars of open lists. One style sheet and one palette, so these wear
// the book's parchment, page font, inks and framed buttons whatever the desktop's theme, light or dark.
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

// Gives the whole program that palette and sheet. Call once after the application object exists and the
// page fonts are loaded.
void install();

} // namespace BookLook
