// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's pictures, painted from code: the same picture on every run, at any device pixel ratio.
#pragma once

#include "ui/art/PictureList.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>

class QPainter;

namespace Artwork {

// Paints the picture at the given device pixel ratio (the image has that ratio set).
QImage paint(Picture picture, qreal devicePixelRatio = 1.0);

// The picture at the screen's device pixel ratio, painted once and kept.
QPixmap pixmap(Picture picture);

// The form in which the build keeps a ready-made picture in the program: its premultiplied ARGB pixels row
// after row, in the machine's byte order, nothing around them. The program reads it in place, with nothing
// to decode before its first window.
QByteArray rawPixels(const QImage& image);
// The picture of `pixelSize` over such bytes, which must outlive it; null when the size does not match.
QImage fromRawPixels(const uchar* data, qsizetype size, QSize pixelSize);

// Where the page spread lies in the book's picture. The book's picture holds the spread as every page shows
// it, so pages paint that part of it rather than a picture of their own.
inline constexpr QPoint SpreadInBook{33, 24};

// Lets go of the kept picture when the build painted it into the program, so that it is read again when next
// needed: a window that is hidden need not hold it.
void releaseIfPrepainted(Picture picture);

// Forgets every painted picture, so the next call paints afresh (after a change of screen, and in tests).
void clearCache();

// Lets go of the large pictures the others are cut from (the page spread, the cover) once the windows
// are built: anything cut later paints its own source.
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
