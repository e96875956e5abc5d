// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's pictures, painted from code: the same picture on every run, at any device pixel ratio.
#pragma once

#include "ui/art/PictureList.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace Artwork {

// Paints the picture at the given device pixel ratio (the image has that ratio set).
QImage paint(Picture picture, qreal devicePixelRatio = 1.0);

// The picture at the screen's device pixel ratio, painted once and kept.
QPixmap pixmap(Picture picture);

// Forgets every painted picture, so the next call paints afresh (after a change of screen, and in tests).
void clearCache();

// Lets go of the large pictures the others are cut from (the page spread, the cover) once the windows
// are built: the page spread every page shows is made first, anything cut later paints its own source.
void releasePaintingSources();

// The album's photo corners of dark paper in the four corners of a frame's window. The album page has them
// under its frames, and a frame paints them again over its picture, so they hold every picture alike.
void paintPhotoCorners(QPainter& painter, const QRectF& window);

// The hand cursor of every clickable picture and label.
QCursor handCursor();

// The built-in application icon, used when Virand.ico cannot be read.
QIcon builtInIcon();

// The application icon drawn for one pixel size (small sizes are simplified so they stay readable).
QImage iconImage(int pixelSize);

} // namespace Artwork
