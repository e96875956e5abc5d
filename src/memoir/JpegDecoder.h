// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// JPEG decoding with libjpeg: already scaled down, upright by the photo's orientation tag, bounded.
#pragma once

#include <QImage>
#include <QSize>

#include <atomic>

class QIODevice;

// The biggest picture decoded at all: the largest phone sensors give 200 megapixels; a header declaring
// more is refused before anything is allocated for it.
inline constexpr qint64 MaxJpegPixels = 200'000'000;

// Decodes the JPEG stream of `device` at the smallest of the decoder's scales (n/8) that still covers
// what the picture shows in an area of `fillSize` (scaled down to fit, never enlarged), turned upright by
// its Exif orientation. Grey pictures come back as Grayscale8, all others as RGB32. `ownSize`, when given,
// receives the picture's full size, upright.
// Throws AppError("JPEG error #<libjpeg message code>") for a stream it cannot decode, and when `abandoned`
// is set while it runs.
QImage decodeJpeg(QIODevice& device, QSize fillSize, QSize* ownSize = nullptr,
                  const std::atomic<bool>* abandoned = nullptr);

// The Exif orientation (1 to 8) from the payload of an APP1 segment; 1 when there is none or it is damaged.
int exifOrientation(const unsigned char* data, qsizetype size);
