// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The painters of the single pictures, each returning a canvas at the device pixel ratio.
#pragma once

#include "ui/art/PictureList.h"

#include <QImage>

QImage paintCover(qreal dpr);
// The cover, painted once per ratio, for the pictures laid over it.
QImage cachedCover(qreal dpr);
QImage paintBook(qreal dpr);
QImage paintPageSpread(qreal dpr);
QImage paintAlertPage(qreal dpr);
QImage paintMagnifierPage(qreal dpr);
QImage paintSheet(Picture picture, qreal dpr);
QImage paintAlbumPage(qreal dpr);
QImage paintButton(Picture picture, qreal dpr);
QImage paintOrnament(Picture picture, qreal dpr);
QImage paintAboutInitial(qreal dpr);
QImage paintLogos(qreal dpr);
QImage paintHandCursor(qreal dpr);
QImage paintAppIcon(int size, qreal dpr);

// Where the hand cursor's finger tip is, in its logical pixels.
QPoint handCursorHotSpot();
