// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The scale at which the book fits a small screen: chosen before any window exists.
#pragma once

#include <QByteArray>
#include <QSize>

// Device pixels per logical pixel for a window of `logicalSize` on a screen whose available area is
// `availablePixels` device pixels and whose own scale is `screenScale`: the screen's scale when the window
// fits there, otherwise the largest scale at which it fits, in hundredths, but never below 1 (the text's own
// size). An empty size or a scale below 1 gives the screen's scale.
qreal fittingScale(QSize logicalSize, QSize availablePixels, qreal screenScale);

// For the running application: the value of QT_SCREEN_SCALE_FACTORS (one factor per screen, in Qt's order
// of screens) that shows a window of `logicalSize` inside each screen's available area, or empty when it
// already fits every screen at its own scale. `globalFactor` is QT_SCALE_FACTOR, which Qt multiplies in.
QByteArray screenFactorsToFit(QSize logicalSize, qreal globalFactor);
