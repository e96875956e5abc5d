// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Picture files made by the tests: JPEGs with an orientation tag or in CMYK, small EMF and WMF metafiles.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// The image as a JPEG file's bytes, written by Qt's own JPEG writer (baseline, JFIF).
QByteArray jpegBytes(const QImage& image, int quality = 95);
// A progressive JPEG written by libjpeg with its standard progression (successive approximation included),
// as cameras and editors write one: its colour sampled `sampling` times more coarsely in both directions,
// or grey.
QByteArray progressiveJpegBytes(const QImage& image, int quality, int sampling = 2, bool grey = false);

// The JPEG with an Exif APP1 segment holding only the orientation tag, inserted right after SOI.
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation, bool bigEndian);

// The JPEG with the width and height of its first SOF segment replaced.
QByteArray withDeclaredSize(const QByteArray& jpeg, int width, int height);

enum class InkStorage { Plain, AdobeInverted, AdobeYcck };
// A width x height CMYK JPEG, left half `left`, right half `right` (inks 0 = none, 255 = full), stored as
// plain CMYK without the Adobe marker, or as Photoshop does: inverted, with the marker, as CMYK or YCCK.
struct Inks {
    int c, m, y, k;
};
QByteArray cmykJpegBytes(int width, int height, Inks left, Inks right, InkStorage storage);

// A 100 x 50 metafile: left half red, right half blue, at 96 dpi.
QByteArray enhancedMetafile();
// The Windows metafile's red left half is drawn as `shape`: a rectangle fills it; an ellipse is the circle in
// it; a pie is that circle without its bottom right quarter (from its rightmost point counter-clockwise to its
// lowest), a chord the same arc closed by a straight line.
enum class WindowsShape { Rectangle, Ellipse, Pie, Chord };
QByteArray windowsMetafile(WindowsShape shape = WindowsShape::Rectangle);

bool writeFile(const QString& path, const QByteArray& bytes);

// Whether two colours differ in no channel by more than the tolerance (JPEG is lossy).
bool near(QRgb actual, QColor expected, int tolerance = 12);
