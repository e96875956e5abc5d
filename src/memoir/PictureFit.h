// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Where a picture shows in a frame or in the magnifier: scaled down to fit, never enlarged, centred.
#pragma once

#include <QRect>
#include <QSize>

// The album's frames and the magnifier's picture area, in pixels.
inline constexpr QSize FrameSize{142, 106};
inline constexpr QSize MagnifierSize{615, 375};

// The rectangle, relative to the area's top left corner, that a picture of the given size takes in the area.
// A picture larger than the area in either direction is scaled to touch two opposite sides, keeping its
// proportions, with fractions cut off; a smaller one keeps its size. The offsets are halves rounded down.
// An empty picture or area gives an empty rectangle.
QRect fitAndCentre(QSize picture, QSize area);
// The device pixels the picture takes in the area on a screen of the given device pixel ratio.
QSize shownPixels(QSize picture, QSize area, qreal pixelRatio);
