// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Brass fittings: a radial highlight for the metal, a bevel from a light-to-dark stroke, domed rivets.
#include "ui/art/Brass.h"

#include "ui/art/Palette.h"

#include <QPainter>
#include <QTransform>

namespace {

// Maps the local frame of a corner, with its origin at the corner and both axes running into the
// board, to the painter's coordinates. One drawing thus serves four corners: for a top right
// corner at (100, 0) the local point (10, 5) lands on (90, 5).
QTransform cornerTransform(QPointF corner, Qt::Corner which)
{
    QTransform t;
    // QTransform applies the operation added last first, so points are mirrored about the origin
    // and then moved. With the scale added before this, the corner's own position would be
    // mirrored as well.
    t.translate(corner.x(), corner.y());
    switch (which) {
    case Qt::TopLeftCorner:
        break;
    case Qt::TopRightCorner:
        t.scale(-1, 1);
        break;
    case Qt::BottomLeftCorner:
        t.scale(1, -1);
        break;
    case Qt::BottomRightCorner:
        t.scale(-1, -1);
        break;
    }
    return t;
}

// The piece for the top left corner: two arms along the edges ending in round lobes, a concave inner edge.
QPainterPath localCornerPiece(qreal s, qreal r)
{
    // The inner edge passes through (d, d) on the diagonal; a size of 46 puts that point at 19.32.
    const qreal d = s * 0.42;
    QPainterPath p;
    // The outline starts below the rounded corner and runs clockwise; the first curve, with its
    // control point at the origin, follows the board's rounding.
    p.moveTo(0, r);
    p.quadTo(0, 0, r, 0);
    p.lineTo(s - 6, 0);
    // The lobe reaches one pixel past s, and the arm is about 12 pixels thick whatever s is: these
    // offsets are fixed and do not grow with the piece.
    p.quadTo(s + 1, 0, s + 1, 6);
    p.quadTo(s + 1, 12.5, s - 6, 12);
    p.cubicTo(s - 15, 11.5, d + 9, d - 5, d, d);
    // From here on the points are those of the first arm with x and y exchanged, in reverse order.
    // A change to one arm needs the same change in the other to keep the piece symmetrical.
    p.cubicTo(d - 5, d + 9, 11.5, s - 15, 12, s - 6);
    p.quadTo(12.5, s + 1, 6, s + 1);
    p.quadTo(0, s + 1, 0, s - 6);
    p.closeSubpath();
    return p;
}

} // namespace

// The metal is brightest near highlight and darkens outwards; beyond reach the gradient's last
// colour goes on. Pen, brush and clip are given back to the caller unchanged.
void paintBrassPlate(QPainter& painter, const QPainterPath& path, QPointF highlight, qreal reach)
{
    painter.save();
    // The focal point lies up and left of the centre, which draws the bright spot towards the
    // light.
    QRadialGradient fill(highlight, reach, highlight - QPointF(reach * 0.15, reach * 0.15));
    fill.setColorAt(0.0, QColor(Palette::brassLight));
    fill.setColorAt(0.35, QColor(Palette::brass));
    fill.setColorAt(0.8, QColor(150, 108, 40));
    fill.setColorAt(1.0, QColor(Palette::brassDeep));
    painter.fillPath(path, fill);

    // Bevel: the rim is lit on the top left and shaded on the bottom right.
    const QRectF b = path.boundingRect();
    QLinearGradient rim(b.topLeft(), b.bottomRight());
    rim.setColorAt(0.0, QColor(255, 240, 190, 220));
    rim.setColorAt(0.5, QColor(200, 160, 80, 90));
    rim.setColorAt(1.0, QColor(60, 38, 10, 230));
    // Clipping to the shape cuts off the outer half of the 3-pixel stroke, so the bevel is about
    // 1.5 pixels wide and lies inside the edge. Intersecting keeps it within a clip the caller has
    // set.
    painter.setClipPath(path, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(rim), 3.0));
    painter.drawPath(path);
    // The thin dark outline is drawn without the clip, so both halves of its stroke show.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(50, 30, 8, 200), 0.8));
    painter.drawPath(path);
    painter.restore();
}

// Built up in layers: a shadow a little down and right, the dome over it, then a small glint. Dome
// and glint scale with the radius, while the shadow's offset stays fixed.
void paintRivet(QPainter& painter, QPointF centre, qreal radius)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 24, 6, 110));
    painter.drawEllipse(centre + QPointF(0.5, 0.6), radius, radius);
    // The gradient's centre is about 0.5 radii from the rivet's, so the lower right rim is about
    // 1.5 radii away from it, past the gradient's 1.3, and gets the darkest colour.
    QRadialGradient dome(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    dome.setColorAt(0.0, QColor(255, 246, 210));
    dome.setColorAt(0.3, QColor(Palette::brass));
    dome.setColorAt(1.0, QColor(Palette::brassDeep));
    painter.setBrush(dome);
    painter.setPen(QPen(QColor(50, 30, 8, 220), 0.6));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 240, 230));
    // The glint stays inside the dome: its far side is about 0.54 + 0.28 = 0.82 radii from the
    // centre.
    painter.drawEllipse(centre - QPointF(radius * 0.38, radius * 0.38), radius * 0.28, radius * 0.28);
    painter.restore();
}

QPainterPath cornerPiecePath(QPointF corner, Qt::Corner which, qreal size, qreal radius)
{
    // The same outline paintCornerPiece() fills, so what is made from this path matches the
    // painted piece.
    return cornerTransform(corner, which).map(localCornerPiece(size, radius));
}

void paintCornerPiece(QPainter& painter, QPointF corner, Qt::Corner which, qreal size, qreal radius)
{
    const QTransform t = cornerTransform(corner, which);
    const QPainterPath path = t.map(localCornerPiece(size, radius));
    // The boss is placed in the local frame and mapped, so it moves to the right side of the
    // corner with the mirrored outline.
    const QPointF boss = t.map(QPointF(size * 0.27, size * 0.27));
    // This offset is applied after the mapping, in the painter's own directions. Mapped along with
    // the piece, it would put the light on a different side at each corner.
    paintBrassPlate(painter, path, boss - QPointF(size * 0.12, size * 0.12), size * 1.05);

    // A chased line following the inner edge, and the raised boss with its rim.
    painter.save();
    painter.setClipPath(path);
    // A copy at 72 percent of the size has its inner edge inside the plate, which gives the chased
    // line; the clip holds the strokes within the plate.
    QPainterPath chase = t.map(localCornerPiece(size * 0.72, radius)).translated(0, 0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(70, 45, 10, 150), 0.9));
    painter.drawPath(chase);
    painter.setPen(QPen(QColor(255, 236, 180, 90), 0.7));
    // A pale line slightly right of and below the dark one makes it look cut into the metal. The
    // shift is not mirrored, so the light agrees at the four corners.
    painter.drawPath(chase.translated(0.7, 0.7));
    painter.restore();

    const qreal br = size * 0.13;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 24, 6, 120));
    // The shadow is larger than the boss and moved down and right, so a dark rim shows there.
    painter.drawEllipse(boss + QPointF(0.8, 1.0), br + 0.6, br + 0.6);
    QRadialGradient dome(boss - QPointF(br * 0.4, br * 0.4), br * 1.4);
    dome.setColorAt(0.0, QColor(255, 248, 215));
    dome.setColorAt(0.35, QColor(Palette::brass));
    dome.setColorAt(1.0, QColor(Palette::brassDeep));
    painter.setBrush(dome);
    painter.setPen(QPen(QColor(50, 30, 8, 220), 0.8));
    painter.drawEllipse(boss, br, br);
    painter.restore();

    // The rivets sit in the lobes, 6 pixels in from the outer edge and so midway across the
    // 12-pixel arms; the second is the first with x and y exchanged.
    paintRivet(painter, t.map(QPointF(size - 4.5, 6.0)), 2.1);
    paintRivet(painter, t.map(QPointF(6.0, size - 4.5)), 2.1);
}

namespace {

// The plate is 24 pixels high and symmetrical about y. It starts one pixel right of the edge e and
// narrows to a rounded tip at about e - 54.5, as the curve gets halfway to its control point at e
// - 57.
QPainterPath claspPlate(qreal e, qreal y)
{
    QPainterPath p;
    p.moveTo(e + 1, y - 12);
    p.lineTo(e - 32, y - 12);
    p.cubicTo(e - 40, y - 12, e - 43, y - 5, e - 52, y - 3.5);
    p.quadTo(e - 57, y, e - 52, y + 3.5);
    p.cubicTo(e - 43, y + 5, e - 40, y + 12, e - 32, y + 12);
    p.lineTo(e + 1, y + 12);
    p.closeSubpath();
    return p;
}

QPainterPath claspCatch(qreal e, qreal y)
{
    QPainterPath p;
    // The catch is a star with four points, from e - 77 to e - 51, so its right point reaches
    // under the plate's tip.
    const qreal c = e - 64;
    p.moveTo(c - 13, y);
    p.quadTo(c - 4, y - 3.5, c, y - 12);
    p.quadTo(c + 4, y - 3.5, c + 13, y);
    p.quadTo(c + 4, y + 3.5, c, y + 12);
    p.quadTo(c - 4, y + 3.5, c - 13, y);
    p.closeSubpath();
    return p;
}

QPainterPath claspHinge(qreal e, qreal y)
{
    QPainterPath p;
    // The barrel starts at e - 2 and the plate ends at e + 1, an overlap of 3 pixels that leaves
    // no gap between them.
    p.addRoundedRect(QRectF(e - 2, y - 15, 9, 30), 3.5, 3.5);
    return p;
}

} // namespace

QPainterPath claspPath(qreal edgeX, qreal centreY)
{
    // Since neighbouring parts overlap, their union is one connected outline without the edges
    // inside it.
    return claspPlate(edgeX, centreY).united(claspCatch(edgeX, centreY)).united(claspHinge(edgeX, centreY));
}

// Painted in the order catch, plate, hinge, since each later part lies over the end of the one
// before. The measures are fixed pixels from the edge and the centre line, so the clasp does not
// scale by itself.
void paintClasp(QPainter& painter, qreal edgeX, qreal centreY)
{
    const qreal e = edgeX;
    const qreal y = centreY;
    const QPainterPath catchPlate = claspCatch(e, y);
    paintBrassPlate(painter, catchPlate, QPointF(e - 68, y - 5), 17);
    paintRivet(painter, QPointF(e - 70, y), 2.0);

    const QPainterPath plate = claspPlate(e, y);
    paintBrassPlate(painter, plate, QPointF(e - 28, y - 7), 40);
    // A raised rib along the plate and a border line chased into it.
    painter.save();
    painter.setClipPath(plate);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(70, 45, 10, 140), 0.8));
    QPainterPath inner;
    // The border line keeps about 4 pixels inside the plate's long edges and comes to a point at e
    // - 46. It is left open on the right, where it runs up to the hinge.
    inner.moveTo(e - 2, y - 8);
    inner.lineTo(e - 31, y - 8);
    inner.cubicTo(e - 37, y - 8, e - 39, y - 2.5, e - 46, y);
    inner.cubicTo(e - 39, y + 2.5, e - 37, y + 8, e - 31, y + 8);
    inner.lineTo(e - 2, y + 8);
    painter.drawPath(inner);
    painter.setPen(QPen(QColor(255, 236, 180, 100), 0.7));
    painter.drawPath(inner.translated(0.6, 0.6));
    painter.restore();
    paintRivet(painter, QPointF(e - 15, y - 4.2), 2.1);
    paintRivet(painter, QPointF(e - 15, y + 4.2), 2.1);
    // This rivet sits beyond the border line's point, in the narrow tip that holds the catch.
    paintRivet(painter, QPointF(e - 49, y), 1.8);

    // The hinge barrel round which the clasp turns over the fore-edge.
    const QPainterPath hinge = claspHinge(e, y);
    // The colours change along x alone, so the two y values do not matter; the bright band left of
    // the middle makes the barrel look round.
    QLinearGradient barrel(QPointF(e - 2, 0), QPointF(e + 7, 0));
    barrel.setColorAt(0.0, QColor(Palette::brassDeep));
    barrel.setColorAt(0.35, QColor(Palette::brassLight));
    barrel.setColorAt(0.6, QColor(Palette::brass));
    barrel.setColorAt(1.0, QColor(70, 46, 14));
    painter.save();
    painter.fillPath(hinge, barrel);
    painter.setPen(QPen(QColor(50, 30, 8, 220), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hinge);
    painter.setPen(QPen(QColor(60, 38, 10, 160), 0.7));
    // Three lines at -7.5, 0 and 7.5 divide the 30-pixel barrel into four equal knuckles; they end
    // half a pixel short of its sides.
    for (qreal k : {-7.5, 0.0, 7.5})
        painter.drawLine(QPointF(e - 1.5, y + k), QPointF(e + 6.5, y + k));
    painter.restore();
}
