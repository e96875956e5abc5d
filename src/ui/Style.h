// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The look of every text of both windows: the page font, its colours, the list-box style.
#pragma once

#include <QColor>
#include <QFont>

class QComboBox;
class QLineEdit;
class QWidget;

namespace Style {

inline const QColor Black{0, 0, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Cream{255, 251, 240};

inline constexpr int FontPixelSize = 21;
inline constexpr int ListItemHeight = 23;
// List boxes and one-line text boxes are as high as their drop-down picture and stand this much above the
// top of their row's text line.
inline constexpr int BoxHeight = 31;
inline constexpr int BoxRise = 4;
// The least room between a box and the text or box beside it on its row.
inline constexpr int BoxGap = 2;

// Registers the embedded page fonts with Qt; call once after the application object exists.
// Returns false when the embedded fonts cannot be read (the program then falls back to a serif).
bool loadPageFonts();

// The page font at 21 pixels. There is no bold face: drop caps are emboldened when drawn (TextLabel),
// which widens them by DropCapExtraWidth.
QFont pageFont();
inline constexpr int DropCapExtraWidth = 1;
// How wide a text is on the page, as a drop cap or as plain text.
int textWidth(const QString& text, bool dropCap = false);

// Cream background, navy text: every pick-list. The box paints its own flat border.
void applyListBoxStyle(QComboBox* box);
// The same look for a typeable box (a LineBox, which paints the border); `coveredRight` pixels at its right end lie
// under a picture button, and the text stops short of them.
void applyTextBoxStyle(QLineEdit* box, int coveredRight = 0);

} // namespace Style
