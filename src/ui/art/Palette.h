// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The colours the pictures share: the program's ink colours and the materials of the book.
#pragma once

#include <QColor>

namespace Palette {

// Ink colours of the program's texts; the pictures reuse them so text and drawing agree.
inline constexpr QRgb maroon = qRgb(128, 0, 0);
inline constexpr QRgb navy = qRgb(0, 0, 128);
inline constexpr QRgb cream = qRgb(255, 251, 240);

// Materials.
inline constexpr QRgb leather = qRgb(90, 28, 22);
inline constexpr QRgb leatherWorn = qRgb(150, 84, 58);
inline constexpr QRgb parchment = qRgb(240, 229, 200);
inline constexpr QRgb sepia = qRgb(92, 52, 24);
inline constexpr QRgb goldDeep = qRgb(128, 88, 30);
inline constexpr QRgb gold = qRgb(212, 168, 78);
inline constexpr QRgb goldLight = qRgb(252, 230, 158);
inline constexpr QRgb brassDeep = qRgb(92, 64, 22);
inline constexpr QRgb brass = qRgb(190, 146, 62);
inline constexpr QRgb brassLight = qRgb(250, 226, 150);

} // namespace Palette
