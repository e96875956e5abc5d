// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Ornament outlines, drawn from cubic curves so they stay clean at any size.
#include "ui/art/Ornaments.h"

#include <QPainterPathStroker>
#include <QTransform>

QPainterPath hederaPath(QPointF tip, qreal length, qreal angle)
{
    // Designed pointing down, tip at (0, 1), notch at (0, 0.2), stem curling up to the right.
    QPainterPath leaf;
    leaf.moveTo(0, 1);
    leaf.cubicTo(-0.55, 0.62, -0.78, 0.12, -0.42, -0.02);
    leaf.cubicTo(-0.18, -0.1, -0.02, 0.04, 0, 0.2);
    leaf.cubicTo(0.02, 0.04, 0.18, -0.1, 0.42, -0.02);
    leaf.cubicTo(0.78, 0.12, 0.55, 0.62, 0, 1);
    leaf.closeSubpath();
    QPainterPath stem;
    stem.moveTo(0, 0.16);
    stem.cubicTo(-0.02, -0.22, 0.3, -0.42, 0.46, -0.26);
    stem.cubicTo(0.55, -0.16, 0.46, -0.05, 0.37, -0.1);
    QPainterPathStroker stroker;
    stroker.setWidth(0.075);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath shape = leaf.united(stroker.createStroke(stem));
    // A vein cut down the middle of the leaf.
    QPainterPath vein;
    vein.moveTo(0, 0.3);
    vein.quadTo(0.03, 0.6, 0, 0.86);
    stroker.setWidth(0.05);
    shape = shape.subtracted(stroker.createStroke(vein));

    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(angle - 90);
    t.translate(0, -length);
    t.scale(length, length);
    return t.map(shape);
}

QPainterPath lozengePath(QPointF centre, qreal halfWidth, qreal halfHeight)
{
    QPainterPath p;
    p.moveTo(centre + QPointF(-halfWidth, 0));
    p.lineTo(centre + QPointF(0, -halfHeight));
    p.lineTo(centre + QPointF(halfWidth, 0));
    p.lineTo(centre + QPointF(0, halfHeight));
    p.closeSubpath();
    return p;
}

QPainterPath taperedRulePath(QPointF a, QPointF b, qreal thickness)
{
    const QPointF m = (a + b) / 2;
    const qreal h = thickness / 2;
    QPainterPath p;
    p.moveTo(a);
    p.quadTo(QPointF((a.x() + m.x()) / 2, m.y() - h * 0.9), QPointF(m.x(), m.y() - h));
    p.quadTo(QPointF((m.x() + b.x()) / 2, m.y() - h * 0.9), b);
    p.quadTo(QPointF((m.x() + b.x()) / 2, m.y() + h * 0.9), QPointF(m.x(), m.y() + h));
    p.quadTo(QPointF((a.x() + m.x()) / 2, m.y() + h * 0.9), a);
    p.closeSubpath();
    return p;
}
