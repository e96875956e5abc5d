// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The metafile helper's answer on its standard output: a small header, then the picture's pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// "VMF2", width and height of the pixels, width and height of the metafile's own picture (which the pixels
// show scaled down), all as 32-bit little-endian numbers, then width * height pixels of
// QImage::Format_ARGB32_Premultiplied, row after row, each pixel 32-bit little-endian.
inline constexpr qint64 MetafileHeaderBytes = 20;

QByteArray metafileAnswer(const QImage& picture, QSize ownSize);

// The picture of a complete answer no larger than `maxSize` nor than its own size, which goes to `ownSize`
// when given; a null image for anything else.
QImage parseMetafileAnswer(const QByteArray& answer, QSize maxSize, QSize* ownSize = nullptr);
