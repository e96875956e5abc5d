// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The coat of arms, drawn in a 100 x 125 design space and scaled to the box it is given.
#include "ui/art/Heraldry.h"

#include "ui/art/Lettering.h"
#include "ui/art/Raster.h"

#include <QPainter>

#include <cmath>

namespace {

QPainterPath shieldPath(qreal left, qreal top, qreal right, qreal point)
{
    // The sides run straight for 52% of the height and then curve to the point. For the main
    // shield, from 25 to 113, the shoulder lies at 25 + 88 * 0.52 = 70.76.
    const qreal mid = (left + right) / 2;
    const qreal shoulder = top + (point - top) * 0.52;
    QPainterPath p;
    p.moveTo(left, top);
    p.lineTo(right, top);
    p.lineTo(right, shoulder);
    // The first control point lies straight below the shoulder, so the side passes into the curve
    // without a kink. The second is 4 above the point at any size, which leaves a blunt tip.
    p.cubicTo(right, shoulder + (point - shoulder) * 0.55, mid + (right - mid) * 0.45, point - 4, mid, point);
    p.cubicTo(mid - (mid - left) * 0.45, point - 4, left, shoulder + (point - shoulder) * 0.55, left, shoulder);
    p.closeSubpath();
    return p;
}

QPainterPath starPath(QPointF c, qreal r, int points)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, 180 / points degrees apart: six points give twelve
        // corners at steps of 30 degrees, the first at the top.
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const qreal rr = (i % 2 == 0) ? r : r * 0.45;
        const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        i == 0 ? p.moveTo(q) : p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

QPainterPath crownPath()
{
    // A crown of five points with pearls, on a band.
    QPainterPath p;
    // The outline is symmetrical about x 50, the middle of the design space, and its foot at y 22
    // stays 3 above the shield's top edge.
    p.moveTo(31, 22);
    p.lineTo(31, 10);
    p.lineTo(36, 15.5);
    p.lineTo(40.5, 7.5);
    p.lineTo(45.5, 15);
    p.lineTo(50, 5);
    p.lineTo(54.5, 15);
    p.lineTo(59.5, 7.5);
    p.lineTo(64, 15.5);
    p.lineTo(69, 10);
    p.lineTo(69, 22);
    p.closeSubpath();
    const QPointF pearls[] = {{31, 8.5}, {40.5, 6}, {50, 3.2}, {59.5, 6}, {69, 8.5}};
    for (QPointF c : pearls)
        p.addEllipse(c, 2.1, 2.1);
    return p;
}

void laurel(QPainter& painter, bool mirrored)
{
    painter.save();
    if (mirrored) {
        // Together these turn x into 100 - x, so the stem that starts at 48 starts at 52 on the
        // other side.
        painter.translate(100, 0);
        painter.scale(-1, 1);
    }
    QPainterPath stem;
    stem.moveTo(48, 121);
    stem.cubicTo(22, 118, 8, 92, 13, 46);
    // The stem takes its colour from the pen the caller has set, so the ink must be set before the
    // call.
    painter.setPen(QPen(painter.pen().color(), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);
    painter.setPen(Qt::NoPen);
    painter.setBrush(painter.pen().color());
    for (int i = 1; i < 14; ++i) {
        // Dividing by 14 while i runs from 1 to 13 keeps leaves off both ends of the stem.
        const qreal t = i / 14.0;
        const QPointF at = stem.pointAtPercent(t);
        const qreal angle = stem.angleAtPercent(t);
        for (int side : {-1, 1}) {
            painter.save();
            painter.translate(at);
            // Path angles count anticlockwise but the painter turns clockwise, hence the minus.
            // The two leaves then spread 38 degrees to either side of the stem's direction.
            painter.rotate(-angle + side * 38);
            painter.drawEllipse(QRectF(1.0, -1.6, 7.5, 3.2));
            painter.restore();
        }
    }
    painter.restore();
}

} // namespace

void paintCoatOfArms(QPainter& painter, const QRectF& box, QColor ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The smaller ratio keeps the proportions and fits both ways: a box of 150 x 188 gives 1.5 and
    // 1.504, so 1.5 is used and the spare half unit of height is split by the centring.
    const qreal scale = std::min(box.width() / 100.0, box.height() / 125.0);
    painter.translate(box.center() - QPointF(50 * scale, 62.5 * scale));
    painter.scale(scale, scale);

    painter.setPen(ink);
    laurel(painter, false);
    laurel(painter, true);

    const QPainterPath shield = shieldPath(22, 25, 78, 113);
    // Clear the field first so the branches do not show through the shield.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clear ignores the colour and erases whatever the shape covers, so black is only a
    // placeholder. SourceOver must be set again before anything is drawn.
    painter.fillPath(shield, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    painter.save();
    // The hatching and waves run past the shield's curved lower sides and rely on this clip to be
    // cut off there.
    painter.setClipPath(shield);
    painter.setPen(QPen(ink, 0.7));
    // Second and third quarters hatched upright (gules), the others plain with their charges.
    for (qreal x = 52; x < 78; x += 2.6)
        painter.drawLine(QPointF(x, 25), QPointF(x, 56));
    // The upper hatching ends at y 56 and this one starts at 57, either side of the partition line
    // at 56.5.
    for (qreal x = 22; x < 50; x += 2.6)
        painter.drawLine(QPointF(x, 57), QPointF(x, 113));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(starPath(QPointF(36, 40), 9, 6));
    // A tower on the hatched quarter, cut clear around it for contrast.
    QPainterPath tower;
    tower.addRect(QRectF(57, 36, 14, 15));
    for (int i = 0; i < 3; ++i)
        tower.addRect(QRectF(57 + i * 5.5, 32, 3, 4.5));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // The cleared box leaves a margin of 2 all round the tower, which spans x 57 to 71 and y 32 to
    // 51.
    painter.drawRect(QRectF(55, 30, 18, 23));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPath(tower);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawRoundedRect(QRectF(62, 44, 4, 7), 2, 2);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Three waves on the fourth quarter.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        QPainterPath wave;
        const qreal y = 65 + k * 8;
        wave.moveTo(52, y);
        // Each arc is 6.5 wide and bends the opposite way to the last, so four of them run from 52
        // to 78, the shield's right side.
        for (int s = 0; s < 4; ++s)
            wave.quadTo(55.5 + s * 6.5, y + (s % 2 ? 3 : -3), 58.5 + s * 6.5, y);
        painter.drawPath(wave);
    }
    // The clip has to end here, or the rim, whose pen is centred on the shield's outline, would
    // lose its outer half.
    painter.restore();

    // Partition lines, the rim and an inner line.
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(50, 25), QPointF(50, 113));
    painter.drawLine(QPointF(22, 56.5), QPointF(78, 56.5));
    painter.setPen(QPen(ink, 2.4));
    painter.drawPath(shield);
    painter.setPen(QPen(ink, 0.8));
    painter.drawPath(shieldPath(25.5, 28.5, 74.5, 108));

    // Small shield in the centre bearing the initial.
    const QPainterPath small = shieldPath(42, 47, 58, 70);
    // The small shield lies over the crossing of the partition lines at (50, 56.5), so its field
    // is cleared before the initial goes there.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(small.translated(0, 0), Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(ink, 1.2));
    painter.drawPath(small);
    painter.fillPath(centredLetterPath(QStringLiteral("V"), 13, QPointF(50, 56.5)), ink);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(crownPath());
    // Jewels on the band.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // The jewels are holes through which the surface below shows, so the crown must be painted
    // before them.
    for (qreal x : {38.0, 50.0, 62.0})
        painter.drawEllipse(QPointF(x, 18.5), 1.7, 1.7);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.restore();
}

void layCoatOfArms(QImage& image, const QRectF& box, QColor ink, qreal opacity)
{
    // The arms need a layer of their own, since their Clear steps would punch holes in image. It
    // also lets the opacity apply once to the finished drawing, so overlapping strokes do not show
    // darker. The extra 2 gives a margin of 1 on each side.
    QImage layer = makeCanvas(box.size().toSize() + QSize(2, 2), image.devicePixelRatio());
    {
        QPainter p(&layer);
        paintCoatOfArms(p, QRectF(QPointF(1, 1), box.size()), ink);
    }
    QPainter p(&image);
    p.setOpacity(opacity);
    // Stepping back by the margin of 1 puts the arms exactly at box.
    p.drawImage(box.topLeft() - QPointF(1, 1), layer);
}
