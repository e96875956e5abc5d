// The metafile helper's answer on its standard output: a small header, then the picture's pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// "VMF1", width and height as 32-bit little-endian numbers, then width * height pixels of
// QImage::Format_ARGB32_Premultiplied, row after row, each pixel 32-bit little-endian.
inline constexpr qint64 MetafileHeaderBytes = 12;

QByteArray metafileAnswer(const QImage& picture);

// The picture of a complete answer no larger than `maxSize`; a null image for anything else.
QImage parseMetafileAnswer(const QByteArray& answer, QSize maxSize);
