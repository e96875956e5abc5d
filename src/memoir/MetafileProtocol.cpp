// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Writing and checking the metafile helper's answer.
#include "memoir/MetafileProtocol.h"

#include <QtEndian>

#include <climits>

namespace {

// Turns a picture into one flat byte block and back, so that it can cross a process boundary. The
// writer and the parser share the magic, the header offsets and the pixel format, so a change to
// one needs the same change in the other. The parser believes nothing in the header until it
// agrees with the caller's limit and the block's real length.
constexpr char Magic[] = "VMF2";

} // namespace

QByteArray metafileAnswer(const QImage& picture, QSize ownSize)
{
    // The copy loop below reads each pixel as one 32-bit QRgb, so other formats must be converted
    // first.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray answer(Magic, 4);
    // A 2 x 3 picture takes 20 + 2 * 3 * 4 = 44 bytes; a null one leaves only the header, which
    // the parser refuses for its zero width.
    answer.resize(MetafileHeaderBytes + qsizetype(pixels.width()) * pixels.height() * 4);
    qToLittleEndian<quint32>(quint32(pixels.width()), answer.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), answer.data() + 8);
    qToLittleEndian<quint32>(quint32(ownSize.width()), answer.data() + 12);
    qToLittleEndian<quint32>(quint32(ownSize.height()), answer.data() + 16);
    char* out = answer.data() + MetafileHeaderBytes;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x, out += 4)
            qToLittleEndian<quint32>(line[x], out);
    }
    return answer;
}

QImage parseMetafileAnswer(const QByteArray& answer, QSize maxSize, QSize* ownSize)
{
    if (answer.size() < MetafileHeaderBytes || !answer.startsWith(QByteArrayView(Magic, 4)))
        return {};
    const quint32 width = qFromLittleEndian<quint32>(answer.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(answer.constData() + 8);
    const quint32 ownWidth = qFromLittleEndian<quint32>(answer.constData() + 12);
    const quint32 ownHeight = qFromLittleEndian<quint32>(answer.constData() + 16);
    // The length must match exactly, so both a cut-off answer and one with trailing bytes are
    // refused; the product is computed in 64 bits.
    if (width == 0 || height == 0 || width > quint32(maxSize.width()) || height > quint32(maxSize.height()) ||
        ownWidth > quint32(INT_MAX) || ownHeight > quint32(INT_MAX) || width > ownWidth || height > ownHeight ||
        answer.size() != MetafileHeaderBytes + qint64(width) * height * 4)
        return {};
    // Still null if the pixel memory cannot be allocated.
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return {};
    const char* in = answer.constData() + MetafileHeaderBytes;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x, in += 4)
            line[x] = qFromLittleEndian<quint32>(in);
    }
    // Written only on success; a refused answer leaves the caller's value untouched.
    if (ownSize)
        *ownSize = QSize(int(ownWidth), int(ownHeight));
    return picture;
}
