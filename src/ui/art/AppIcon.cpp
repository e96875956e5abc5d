// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The application icon: a closed leather book with a brass clasp, simplified at small sizes so it stays legible.
#include "ui/art/Brass.h"
#include "ui/art/GoldLayer.h"
#include "ui/art/Leather.h"
#include "ui/art/Ornaments.h"
#include "ui/art/Palette.h"
#include "ui/art/Pictures.h"
#include "ui/art/Raster.h"

#include <QPainter>

namespace {

// Design rectangles on a 256 grid; at small sizes they are snapped to whole pixels so edges stay sharp.
QRectF scaled(const QRectF& design, int size)
{
    // Design units become pixels through k: it is 1 at size 256, 0.25 at 64 and 0.0625 at 16.
    const qreal k = size / 256.0;
    const QRectF r(design.topLeft() * k, design.size() * k);
    // Above 32 pixels the fractional edges stay and are left to antialiasing.
    if (size > 32)
        return r;
    // The four edges are rounded, not the width and height, so rectangles that share a design edge
    // still meet after snapping. At size 16 the design rectangle (16, 16, 176, 192) runs from 1 to
    // 12 across and from 1 to 13 down.
    return QRectF(QPointF(std::round(r.left()), std::round(r.top())),
                  QPointF(std::round(r.right()), std::round(r.bottom())));
}

} // namespace

// Paints from back to front: shadow, back board, pages, front board, gilt, clasp, corners. There
// are three levels of detail: below 24 the plainest, 24 to 47 with page lines and a gilt frame,
// and from 48 on with leather, shadows and rivets. The level depends on size alone, so a higher
// dpr gives the same design with more pixels.
QImage paintAppIcon(int size, qreal dpr)
{
    QImage image = makeCanvas(QSize(size, size), dpr);
    const qreal k = size / 256.0;
    const bool large = size >= 48;
    const bool tiny = size < 24;
    // On a 16 grid at small sizes: front x 1-12, pages showing 2 pixels right and below it, then the back
    // board's edge; larger sizes follow the 256 design.
    const QRectF back = tiny ? scaled(QRectF(48, 32, 192, 224), size) : scaled(QRectF(50, 30, 180, 216), size);
    const QRectF pages = tiny ? scaled(QRectF(32, 16, 192, 224), size) : scaled(QRectF(38, 22, 178, 212), size);
    const QRectF front = tiny ? scaled(QRectF(16, 16, 176, 192), size) : scaled(QRectF(22, 10, 176, 214), size);
    // The rounding follows the design on large icons, 2.25 at size 48 and 12 at 256, and stays at
    // one pixel below that.
    const qreal radius = large ? 12 * k : 1.0;

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (large)
        drawSoftShadow(
            p,
            [&] {
                // The shadow is cast from the back board, the rearmost part, and is painted before
                // the boards so that they cover its inner area.
                QPainterPath s;
                s.addRoundedRect(back, radius, radius);
                return s;
            }(),
            QPointF(3 * k, 4 * k), 5 * k, QColor(0, 0, 0, 120));
    // The back board and the page block, seen past the front board's edges.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 16, 10));
    p.drawRoundedRect(back, radius, radius);
    p.setBrush(QColor(236, 222, 186));
    p.drawRoundedRect(pages, radius * 0.5, radius * 0.5);
    // A tiny icon shows just two pixels of page beyond the front board, too few for separate
    // lines.
    if (size >= 24) {
        p.setPen(QPen(QColor(150, 118, 70), std::max(0.5, 1.4 * k)));
        // Six lines cut the visible strip of pages into seven parts, or two lines cut it into
        // three. At size 256 the strip at the right runs from 198 to 216, so its lines are about
        // 2.6 pixels apart. The ends of the strip get no line, as the boards' edges are there
        // already.
        for (int i = 1; i < (large ? 7 : 3); ++i) {
            const qreal x = front.right() + (pages.right() - front.right()) * i / (large ? 7.0 : 3.0);
            p.drawLine(QPointF(x, pages.top() + 4 * k), QPointF(x, pages.bottom() - 2 * k));
            const qreal y = front.bottom() + (pages.bottom() - front.bottom()) * i / (large ? 7.0 : 3.0);
            p.drawLine(QPointF(pages.left() + 4 * k, y), QPointF(pages.right() - 2 * k, y));
        }
        // The pen is taken off again because the plain front board below is filled without setting
        // one.
        p.setPen(Qt::NoPen);
    }

    // The front board.
    if (large) {
        // The leather is painted into the image itself and not through p, so p has to let go of
        // the image first.
        p.end();
        LeatherShape shape;
        shape.board = front;
        shape.radius = static_cast<float>(radius);
        paintLeather(image, shape, LeatherStyle{13, Palette::leather, 1.0f});
        p.begin(&image);
        // Beginning again resets the painter's state, so antialiasing must be asked for a second
        // time.
        p.setRenderHint(QPainter::Antialiasing);
    } else {
        QLinearGradient board(front.topLeft(), front.bottomRight());
        board.setColorAt(0, QColor(150, 40, 30));
        board.setColorAt(1, QColor(90, 22, 16));
        p.setBrush(board);
        p.drawRoundedRect(front, radius, radius);
        p.setPen(QPen(QColor(50, 10, 5), 1.0));
        p.setBrush(Qt::NoBrush);
        // Moving the outline in by half a pixel puts a one-pixel pen on whole pixels when the
        // board is snapped, and keeps it within the board.
        p.drawRoundedRect(front.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

    // Gilt frame and centre lozenge.
    if (!tiny) {
        // The gilding is drawn in black on a layer of its own; it reaches the icon when finish()
        // is given p.
        GoldLayer gold(QSize(size, size), dpr);
        QPainter& g = gold.painter();
        g.setBrush(Qt::NoBrush);
        const qreal line = large ? 3.2 * k : 1.0;
        g.setPen(QPen(Qt::black, line));
        // The added half pixel keeps the thin frame sharp. At size 32 the inset is 5 + 0.5 and the
        // board starts at 3, so the line is centred on 8.5 and fills pixel column 8.
        const qreal inset = large ? 20 * k : std::round(size * 0.16) + 0.5;
        g.drawRect(front.adjusted(inset, inset, -inset, -inset));
        if (large) {
            g.setPen(QPen(Qt::black, 1.4 * k));
            g.drawRect(front.adjusted(inset + 8 * k, inset + 8 * k, -inset - 8 * k, -inset - 8 * k));
        }
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::black);
        g.drawPath(lozengePath(front.center(), front.width() * 0.16, front.height() * 0.2));
        gold.finish(p, 23, large ? 0.3f : 0.0f, 40 * k);
    }

    // The clasp over the fore-edge, from the back board onto the front.
    const QRectF strap =
        large ? scaled(QRectF(150, 106, 92, 36), size)
              : QRectF(QPointF(front.right() - std::round(3 * size / 16.0), std::round(size * 0.40)),
                       QPointF(back.right(), std::round(size * 0.40) + std::max(3.0, std::round(size * 0.14))));
    // The small strap is measured from the snapped boards. At size 16 it runs from 12 - 3 = 9 to
    // 15 across and from 6 to 9 down, the least height of 3 winning over the rounded 2.
    if (large) {
        QPainterPath plate;
        plate.moveTo(strap.right(), strap.top());
        plate.lineTo(strap.left() + strap.height() * 0.7, strap.top());
        // The curve is pulled towards the strap's left edge but gets halfway there: at size 256 it
        // starts at 175.2, and its nose is at 162.6, not at 150.
        plate.quadTo(strap.left(), strap.center().y(), strap.left() + strap.height() * 0.7, strap.bottom());
        plate.lineTo(strap.right(), strap.bottom());
        plate.closeSubpath();
        drawSoftShadow(p, plate, QPointF(2 * k, 3 * k), 3 * k, QColor(0, 0, 0, 150));
        paintBrassPlate(p, plate, strap.center() - QPointF(strap.width() * 0.2, strap.height() * 0.2),
                        strap.width() * 0.8);
        paintRivet(p, QPointF(strap.left() + strap.height() * 0.7, strap.center().y()), 5 * k);
        paintRivet(p, QPointF(strap.center().x() + 6 * k, strap.center().y()), 5 * k);
        // The hinge is painted after the plate, so it lies on top of it. It covers the front
        // board's right edge and stands 6 design units above and below the strap.
        const QRectF hinge(front.right() - 2 * k, strap.top() - 6 * k, 16 * k, strap.height() + 12 * k);
        QLinearGradient barrel(hinge.topLeft(), hinge.topRight());
        barrel.setColorAt(0, QColor(Palette::brassDeep));
        barrel.setColorAt(0.4, QColor(Palette::brassLight));
        barrel.setColorAt(1, QColor(80, 54, 16));
        p.setBrush(barrel);
        p.setPen(QPen(QColor(50, 30, 8), 1.2 * k));
        p.drawRoundedRect(hinge, 5 * k, 5 * k);
    } else {
        QLinearGradient metal(strap.topLeft(), strap.bottomLeft());
        metal.setColorAt(0, QColor(Palette::brassLight));
        metal.setColorAt(1, QColor(150, 108, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 36, 8));
        // The dark rectangle is laid first, and the metal, one pixel smaller all round, leaves it
        // showing as an outline. A tiny strap has no room for that: its metal fills the whole
        // rectangle and one dark row at the bottom stands for the shade.
        p.drawRect(strap);
        p.setBrush(metal);
        p.drawRect(strap.adjusted(tiny ? 0 : 1, tiny ? 0 : 1, tiny ? 0 : -1, tiny ? 0 : -1));
        if (tiny) {
            p.setBrush(QColor(70, 44, 10));
            p.drawRect(QRectF(strap.left(), strap.top() + strap.height() - 1, strap.width(), 1));
        }
    }
    // Brass corners on the large icon.
    if (large) {
        // The corner pieces go on last, over leather and gilding, and on the left side alone;
        // their rounding is the board's own radius, so that the outlines agree.
        const qreal c = 46 * k;
        paintCornerPiece(p, front.topLeft(), Qt::TopLeftCorner, c, radius);
        paintCornerPiece(p, front.bottomLeft(), Qt::BottomLeftCorner, c, radius);
    }
    return image;
}
