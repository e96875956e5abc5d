// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The closed book's front board: tooled leather, gold frames and title, brass corners and two clasps.
#include "ui/art/Brass.h"
#include "ui/art/GoldLayer.h"
#include "ui/art/Heraldry.h"
#include "ui/art/ImageCache.h"
#include "ui/art/Leather.h"
#include "ui/art/Lettering.h"
#include "ui/art/Ornaments.h"
#include "ui/art/Palette.h"
#include "ui/art/Pictures.h"
#include "ui/art/Raster.h"

#include <QPainter>

namespace {

// The board fills the window's outline, x 6-368 and y 5-523; the hinge runs down its spine side.
const QRectF board(6, 5, 363, 519);
constexpr qreal hingeX = 22;
constexpr qreal claspY[2] = {142, 388};

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

void toolBlind(QPainter& p)
{
    // The hinge: a deep groove where the board turns on the spine.
    QLinearGradient hinge(QPointF(hingeX - 6, 0), QPointF(hingeX + 5, 0));
    hinge.setColorAt(0.0, QColor(0, 0, 0, 0));
    hinge.setColorAt(0.55, QColor(15, 3, 0, 120));
    hinge.setColorAt(0.75, QColor(255, 210, 180, 30));
    hinge.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(hingeX - 6, board.top(), 11, board.height()), hinge);
    QLinearGradient spine(QPointF(board.left(), 0), QPointF(board.left() + 12, 0));
    spine.setColorAt(0.0, QColor(10, 2, 0, 110));
    spine.setColorAt(1.0, QColor(10, 2, 0, 0));
    p.fillRect(QRectF(board.left(), board.top(), 12, board.height()), spine);

    // Double blind rule round the board, diagonals to the gold frame's corners, and an inner panel.
    const QRectF outer(30.5, 14.5, 329, 500);
    drawBlindLine(p, rectPath(outer), 1.1);
    drawBlindLine(p, rectPath(outer.adjusted(4, 4, -4, -4)), 0.9);
    const QRectF gold(42, 26, 305, 477);
    const QRectF inner = outer.adjusted(4, 4, -4, -4);
    QPainterPath diagonals;
    diagonals.moveTo(inner.topLeft());
    diagonals.lineTo(gold.topLeft());
    diagonals.moveTo(inner.topRight());
    diagonals.lineTo(gold.topRight());
    diagonals.moveTo(inner.bottomLeft());
    diagonals.lineTo(gold.bottomLeft());
    diagonals.moveTo(inner.bottomRight());
    diagonals.lineTo(gold.bottomRight());
    drawBlindLine(p, diagonals, 1.0);
    const QRectF panel(66.5, 52.5, 257, 425);
    drawBlindLine(p, rectPath(panel), 1.0);
    drawBlindLine(p, rectPath(panel.adjusted(3, 3, -3, -3)), 0.8);
}

void toolGold(QPainter& g)
{
    g.setPen(QPen(Qt::black, 1.3));
    g.setBrush(Qt::NoBrush);
    const QRectF frame(42, 26, 305, 477);
    g.drawRect(frame);
    g.setPen(QPen(Qt::black, 0.8));
    g.drawRect(frame.adjusted(4, 4, -4, -4));
    // Dots at the frame's corners and ivy leaves turned into the panel's corners.
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    for (QPointF c : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        g.drawPath(lozengePath(c, 3.5, 3.5));
    const QRectF panel(66.5, 52.5, 257, 425);
    const QRectF pi = panel.adjusted(9, 9, -9, -9);
    g.drawPath(hederaPath(pi.topLeft(), 18, 225));
    g.drawPath(hederaPath(pi.topRight(), 18, 315));
    g.drawPath(hederaPath(pi.bottomLeft(), 18, 135));
    g.drawPath(hederaPath(pi.bottomRight(), 18, 45));

    // The title between rules, the upper rule heavy over a hairline, the lower one the other way round.
    const qreal cx = 194.5;
    g.fillRect(QRectF(96, 112, 197, 2.2), Qt::black);
    g.fillRect(QRectF(96, 116.5, 197, 0.8), Qt::black);
    g.fillRect(QRectF(96, 176, 197, 0.8), Qt::black);
    g.fillRect(QRectF(96, 178.5, 197, 2.2), Qt::black);
    g.drawPath(lozengePath(QPointF(cx, 114.5), 7, 4));
    g.drawPath(lozengePath(QPointF(cx, 178.5), 7, 4));
    g.drawPath(centredLetterPath(QStringLiteral("Virandol III."), 38, QPointF(cx, 146), 0.6));

    // The medallion: a lozenge frame round the arms, with small leaves at its points.
    const QPointF m(cx, 330);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::black, 1.4));
    g.drawPath(lozengePath(m, 74, 96));
    g.setPen(QPen(Qt::black, 0.8));
    g.drawPath(lozengePath(m, 68, 89));
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawPath(hederaPath(m + QPointF(0, -97), 14, 90));
    g.drawPath(hederaPath(m + QPointF(0, 97), 14, 270));
    g.drawPath(hederaPath(m + QPointF(-75, 0), 14, 0));
    g.drawPath(hederaPath(m + QPointF(75, 0), 14, 180));
    paintCoatOfArms(g, QRectF(m.x() - 36, m.y() - 46, 72, 90), Qt::black);
}

} // namespace

QImage paintCover(qreal dpr)
{
    return cachedCover(dpr);
}

namespace {

QImage paintCoverOnce(qreal dpr)
{
    QImage image = makeCanvas(Artwork::sizeOf(Picture::Cover), dpr);
    LeatherShape shape;
    shape.board = board;
    shape.radius = 7;
    paintLeather(image, shape, LeatherStyle{11, Palette::leather, 1.0f});

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(board);
    toolBlind(p);
    p.setClipping(false);

    GoldLayer gold(Artwork::sizeOf(Picture::Cover), dpr);
    gold.painter().save();
    toolGold(gold.painter());
    gold.painter().restore();
    gold.finish(p, 21, 0.55f, 60);

    // Brass: shadows on the leather first, then the metal on a layer of its own for its patina.
    const qreal s = 60;
    const qreal r = shape.radius;
    struct Corner {
        QPointF at;
        Qt::Corner which;
    };
    const Corner corners[] = {{board.topLeft(), Qt::TopLeftCorner},
                              {QPointF(board.right(), board.top()), Qt::TopRightCorner},
                              {QPointF(board.left(), board.bottom()), Qt::BottomLeftCorner},
                              {board.bottomRight(), Qt::BottomRightCorner}};
    for (const Corner& c : corners)
        drawSoftShadow(p, cornerPiecePath(c.at, c.which, s, r), QPointF(1.6, 2.2), 2.6, QColor(0, 0, 0, 170));
    for (qreal y : claspY)
        drawSoftShadow(p, claspPath(board.right(), y), QPointF(1.6, 2.4), 2.8, QColor(0, 0, 0, 180));

    QImage metal = makeCanvas(Artwork::sizeOf(Picture::Cover), dpr);
    {
        QPainter m(&metal);
        m.setRenderHint(QPainter::Antialiasing);
        for (const Corner& c : corners)
            paintCornerPiece(m, c.at, c.which, s, r);
        for (qreal y : claspY)
            paintClasp(m, board.right(), y);
    }
    applyGrain(metal, 31, 1.3f, 0.07f);
    applyGrain(metal, 32, 9.0f, 0.14f);
    p.drawImage(QPointF(0, 0), metal);

    // The window is the picture's opaque part: nothing, not even a shadow, may fall outside the board
    // and its clasps.
    QPainterPath silhouette;
    silhouette.addRoundedRect(board, r, r);
    for (qreal y : claspY)
        silhouette = silhouette.united(claspPath(board.right(), y));
    QImage mask = makeCanvas(Artwork::sizeOf(Picture::Cover), dpr);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.fillPath(silhouette, Qt::black);
    }
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(QPointF(0, 0), mask);
    return image;
}

} // namespace

QImage cachedCover(qreal dpr)
{
    return cachedImage(CachedImage::Cover, dpr, [dpr] { return paintCoverOnce(dpr); });
}
