// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Gold tooling on a layer of its own, so that wear and the pressed-in rim follow the shapes exactly.
#include "ui/art/GoldLayer.h"

#include "ui/art/Palette.h"
#include "ui/art/Raster.h"

QBrush goldBrush(const QRectF& area, qreal period)
{
    QLinearGradient g(area.topLeft(), area.topLeft() + QPointF(period * 0.7, period));
    g.setSpread(QGradient::ReflectSpread);
    g.setColorAt(0.0, QColor(Palette::goldDeep));
    g.setColorAt(0.35, QColor(Palette::gold));
    g.setColorAt(0.55, QColor(Palette::goldLight));
    g.setColorAt(0.72, QColor(Palette::gold));
    g.setColorAt(1.0, QColor(150, 106, 38));
    return QBrush(g);
}

GoldLayer::GoldLayer(QSize logicalSize, qreal devicePixelRatio)
    : layer(makeCanvas(logicalSize, devicePixelRatio))
    , p(&layer)
{
    p.setRenderHint(QPainter::Antialiasing);
}

void GoldLayer::finish(QPainter& target, quint32 seed, float wear, qreal period)
{
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.resetTransform();
    const QRectF all(QPointF(0, 0), layer.deviceIndependentSize());
    p.fillRect(all, goldBrush(all, period));
    p.end();
    applyGrain(layer, seed, 1.6f, 0.18f);
    applyWear(layer, seed + 1, 5.0f, wear);

    // The tool pressed the gold in: a dark rim on the side away from the light, a lit rim beside it.
    QImage rim = layer.copy();
    QPainter t(&rim);
    t.setCompositionMode(QPainter::CompositionMode_SourceIn);
    t.fillRect(rim.rect(), QColor(255, 220, 170));
    target.save();
    target.setOpacity(0.18);
    target.drawImage(QPointF(0.8, 0.8), rim);
    t.fillRect(rim.rect(), QColor(18, 6, 2));
    t.end();
    target.setOpacity(0.67);
    target.drawImage(QPointF(-0.7, -0.7), rim);
    target.restore();
    target.drawImage(QPointF(0, 0), layer);
}
