// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The hand cursor of clickable pictures and labels: a pointing hand in a lace cuff.
#include "ui/art/Palette.h"
#include "ui/art/Pictures.h"
#include "ui/art/Raster.h"

#include <QPainter>

QPoint handCursorHotSpot()
{
    // This is the tip of the index finger in paintHandCursor: the finger spans x 9 to 13 and its
    // rounded end peaks at about y 1.2. If that path moves, this point has to move with it.
    return {11, 1};
}

QImage paintHandCursor(qreal dpr)
{
    QImage image = makeCanvas(Artwork::sizeOf(Picture::HandCursor), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath hand;
    hand.moveTo(9, 14);
    hand.lineTo(9, 3);
    hand.cubicTo(9, 0.6, 13, 0.6, 13, 3);
    hand.lineTo(13, 11);
    hand.cubicTo(13, 9.2, 17, 9.2, 17, 11.5);
    hand.cubicTo(17, 10, 21, 10, 21, 12.5);
    hand.cubicTo(21, 11.2, 24.5, 11.2, 24.5, 14);
    hand.lineTo(24.5, 19);
    hand.cubicTo(24.5, 21.5, 23.5, 23, 22.5, 24.5);
    hand.lineTo(11, 24.5);
    hand.cubicTo(9.5, 23, 8, 21.5, 6.5, 19.5);
    hand.lineTo(3.6, 16.4);
    hand.cubicTo(2.6, 14.9, 4.6, 13.4, 6.1, 14.6);
    hand.lineTo(9, 17);
    hand.closeSubpath();

    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(10, 24.5, 13.5, 5.5), 1.2, 1.2);

    // Hand and cuff meet at y 24.5; joining them first gives one even shadow instead of two that
    // darken each other where they overlap.
    QPainterPath all = hand.united(cuff);
    drawSoftShadow(p, all, QPointF(1.2, 1.2), 1.0, QColor(0, 0, 0, 90));
    p.fillPath(hand, QColor(255, 252, 242));
    p.strokePath(hand, QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The finger creases.
    p.setPen(QPen(Qt::black, 0.9, Qt::SolidLine, Qt::RoundCap));
    // Each crease starts where two finger curves meet on the outline, so these points must follow
    // any change to the path.
    p.drawLine(QPointF(13, 11), QPointF(13, 14.5));
    p.drawLine(QPointF(17, 11.5), QPointF(17, 14.5));
    p.drawLine(QPointF(21, 12.5), QPointF(21, 15));
    // The cuff comes after the hand and is wider by 1 at each side, so it covers the lower half of
    // the outline along the wrist.
    p.fillPath(cuff, QColor(Palette::maroon));
    p.strokePath(cuff, QPen(Qt::black, 1.0));
    p.setPen(QPen(QColor(250, 236, 200), 0.9, Qt::DotLine));
    p.drawLine(QPointF(11, 26.2), QPointF(22.5, 26.2));
    return image;
}
