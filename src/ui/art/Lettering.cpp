// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Letter outlines from the embedded bold face, read straight from its data so that no font needs installing.
#include "ui/art/Lettering.h"

#include <QFile>
#include <QRawFont>

namespace {

QByteArray faceData()
{
    static const QByteArray data = [] {
        QFile file(QStringLiteral(":/art/fonts/BookBold.otf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return data;
}

} // namespace

QPainterPath letterPath(const QString& text, qreal pixelSize, qreal tracking)
{
    QPainterPath path;
    const QRawFont font(faceData(), pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        return path;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i] + QPointF(tracking, 0);
    }
    return path;
}

QPainterPath centredLetterPath(const QString& text, qreal pixelSize, QPointF centre, qreal tracking)
{
    const QPainterPath path = letterPath(text, pixelSize, tracking);
    return path.translated(centre - path.boundingRect().center());
}
