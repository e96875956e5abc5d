// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The open book and everything made of its paper: the page spread, the alert's page, the magnifier's plate,
// the sheets laid on pages and the album page.
#include "ui/art/Artwork.h"
#include "ui/art/GoldLayer.h"
#include "ui/art/Heraldry.h"
#include "ui/art/ImageCache.h"
#include "ui/art/Leather.h"
#include "ui/art/Palette.h"
#include "ui/art/Parchment.h"
#include "ui/art/Pictures.h"
#include "ui/art/Raster.h"

#include <QPainter>
#include <QRegion>

namespace {

// The spread lies in the book window where the pages are; its fold is the book's spine.
const QPointF spreadAt(Artwork::SpreadInBook);
constexpr float foldX = 340.0f;
const QRectF bookBoard(10, 8, 729, 521);

QImage cachedSpread(qreal dpr, bool withArms);

QImage paintSpread(qreal dpr)
{
    QImage image = makeCanvas(Artwork::sizeOf(Picture::PageSpread), dpr);
    const QRectF all(QPointF(0, 0), QSizeF(Artwork::sizeOf(Picture::PageSpread)));
    ParchmentStyle style;
    style.seed = 5;
    style.base = Palette::parchment;
    style.edgeWidth = 16;
    style.agedEdges = Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge;
    style.foldX = foldX;
    paintParchment(image, all, QPointF(0, 0), style);
    QPainter p(&image);
    paintPaperFlaws(p, all.adjusted(4, 4, -4, -4), 105);
    // The crease of the fold itself.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30, 70), 0.8));
    p.drawLine(QPointF(foldX - 0.5, 0), QPointF(foldX - 0.5, all.bottom()));
    return image;
}

// The pages as printed: the arms laid faintly in the middle of each.
QImage paintSpreadWithArms(qreal dpr)
{
    QImage image = cachedSpread(dpr, false);
    const QSizeF arms(150, 188);
    for (qreal cx : {170.0, 510.0})
        layCoatOfArms(image, QRectF(QPointF(cx - arms.width() / 2, 243 - arms.height() / 2), arms),
                      QColor(Palette::sepia), 0.055);
    return image;
}

// The spread is the most expensive picture and several others are cut from it: keep it per ratio.
QImage cachedSpread(qreal dpr, bool withArms)
{
    return cachedImage(withArms ? CachedImage::SpreadWithArms : CachedImage::Spread, dpr,
                       [dpr, withArms] { return withArms ? paintSpreadWithArms(dpr) : paintSpread(dpr); });
}

// A piece of the page spread, for pictures laid on a page that must meet it without a seam.
QImage spreadPiece(qreal dpr, const QRectF& rect)
{
    QImage image = makeCanvas(rect.size().toSize(), dpr);
    QPainter p(&image);
    p.drawImage(-rect.topLeft(), cachedSpread(dpr, true));
    return image;
}

float ramp(float distanceFromSpine)
{
    return smoothstep(0.0f, 90.0f, distanceFromSpine);
}

// One leaf of the page block seen from above, pushed out by its place in the stack (0 = top page).
QPainterPath leafOutline(int depth, bool left)
{
    const float out = 1.45f * depth;
    const float down = 1.2f * depth;
    const float up = 0.45f * depth;
    const float spine = static_cast<float>(spreadAt.x()) + foldX;
    const float edge = left ? static_cast<float>(spreadAt.x()) - out : static_cast<float>(spreadAt.x()) + 680.0f + out;
    const float top = static_cast<float>(spreadAt.y());
    const float bottom = top + 486.0f;
    const float sign = left ? -1.0f : 1.0f;
    QPainterPath p;
    p.moveTo(spine, top);
    for (float d = 4; d < std::abs(edge - spine) - 3; d += 4)
        p.lineTo(spine + sign * d, top - up * ramp(d));
    p.quadTo(edge, top - up, edge, top - up + 3);
    p.lineTo(edge, bottom + down - 3);
    p.quadTo(edge, bottom + down, edge - sign * 3, bottom + down);
    for (float d = std::abs(edge - spine) - 4; d > 0; d -= 4)
        p.lineTo(spine + sign * d, bottom + down * ramp(d));
    p.lineTo(spine, bottom);
    p.closeSubpath();
    return p;
}

void paintPageBlock(QPainter& p)
{
    constexpr int leaves = 8;
    QPainterPath block = leafOutline(leaves, true);
    block.addPath(leafOutline(leaves, false));
    block.setFillRule(Qt::WindingFill);
    // Only the ring outside the top pages shows; the spread covers the rest.
    p.save();
    const QRect outside(0, 0, 741, 537);
    const QRect covered = QRectF(spreadAt, QSizeF(680, 486)).toRect().adjusted(2, 2, -2, -2);
    p.setClipRegion(QRegion(outside).subtracted(QRegion(covered)));
    drawSoftShadow(p, block, QPointF(1.5, 2.5), 3.5, QColor(0, 0, 0, 190));
    for (int depth = leaves; depth >= 1; --depth) {
        const int shade = 14 + depth * 3;
        const QColor paper(qRed(Palette::parchment) - shade / 2, qGreen(Palette::parchment) - shade,
                           qBlue(Palette::parchment) - shade * 2);
        for (bool left : {true, false}) {
            const QPainterPath leaf = leafOutline(depth, left);
            p.fillPath(leaf, paper);
            p.strokePath(leaf, QPen(QColor(110, 78, 40, 60 + depth * 8), 0.6));
        }
    }
    p.restore();
}

void paintHeadbands(QPainter& p)
{
    const qreal x = spreadAt.x() + foldX;
    for (qreal y : {spreadAt.y() - 4.0, spreadAt.y() + 486 + 4.0}) {
        const QRectF band(x - 6, y - 3, 12, 6);
        QPainterPath capsule;
        capsule.addRoundedRect(band, 3, 3);
        p.save();
        p.setClipPath(capsule);
        for (int i = 0; i < 6; ++i)
            p.fillRect(QRectF(band.left() + i * 2, band.top(), 2, band.height()),
                       i % 2 ? QColor(214, 180, 110) : QColor(Palette::maroon));
        QLinearGradient round(band.topLeft(), band.bottomLeft());
        round.setColorAt(0, QColor(255, 255, 255, 60));
        round.setColorAt(0.5, QColor(0, 0, 0, 0));
        round.setColorAt(1, QColor(0, 0, 0, 110));
        p.fillRect(band, round);
        p.restore();
        p.strokePath(capsule, QPen(QColor(40, 10, 5, 150), 0.6));
    }
}

// Clean paper for the sheets laid on pages, painted once and cut (turned about for variety) for each sheet.
QImage sheetPaper(qreal dpr, const QSizeF& size, int turn)
{
    const QImage paper = cachedImage(CachedImage::Paper, dpr, [dpr] {
        const QSize all(302, 385);
        QImage image = makeCanvas(all, dpr);
        ParchmentStyle style;
        style.seed = 41;
        style.base = qRgb(246, 238, 215);
        style.clouds = 0.6f;
        paintParchment(image, QRectF(QPointF(0, 0), QSizeF(all)), QPointF(41000, 0), style);
        return image;
    });
    const QImage turned = paper.mirrored(turn & 1, turn & 2);
    QImage piece = turned.copy(QRectF(QPointF(0, 0), size * dpr).toAlignedRect());
    piece.setDevicePixelRatio(dpr);
    return piece;
}

// A sheet's edges, browned a little by handling.
void ageEdges(QPainter& p, const QRectF& sheet, qreal width, QColor colour)
{
    const QColor clear(colour.red(), colour.green(), colour.blue(), 0);
    auto strip = [&](QPointF from, QPointF to, const QRectF& area) {
        QLinearGradient g(from, to);
        g.setColorAt(0, colour);
        g.setColorAt(1, clear);
        p.fillRect(area, g);
    };
    strip(sheet.topLeft(), sheet.topLeft() + QPointF(width, 0), QRectF(sheet.topLeft(), QSizeF(width, sheet.height())));
    strip(sheet.topRight(), sheet.topRight() - QPointF(width, 0),
          QRectF(sheet.topRight() - QPointF(width, 0), QSizeF(width, sheet.height())));
    strip(sheet.topLeft(), sheet.topLeft() + QPointF(0, width), QRectF(sheet.topLeft(), QSizeF(sheet.width(), width)));
    strip(sheet.bottomLeft(), sheet.bottomLeft() - QPointF(0, width),
          QRectF(sheet.bottomLeft() - QPointF(0, width), QSizeF(sheet.width(), width)));
}

} // namespace

QImage paintPageSpread(qreal dpr)
{
    return cachedSpread(dpr, true);
}

QImage paintBook(qreal dpr)
{
    const QSize size = Artwork::sizeOf(Picture::Book);
    QImage image = makeCanvas(size, dpr);
    LeatherShape shape;
    shape.board = bookBoard;
    shape.radius = 9;
    shape.spineX = static_cast<float>(spreadAt.x()) + foldX;
    shape.spineDip = 2.0f;
    shape.spineWidth = 40;
    // Leather shows only round the pages: paint the four margins, each a little under the pages.
    const LeatherStyle leather{12, Palette::leather, 1.0f, 12.0f};
    const QRectF pages(spreadAt, QSizeF(Artwork::sizeOf(Picture::PageSpread)));
    const QRectF under = pages.adjusted(4, 4, -4, -4);
    paintLeather(image, shape, leather, QRectF(0, 0, size.width(), under.top()));
    paintLeather(image, shape, leather, QRectF(0, under.bottom(), size.width(), size.height() - under.bottom()));
    paintLeather(image, shape, leather, QRectF(0, under.top(), under.left(), under.height()));
    paintLeather(image, shape, leather,
                 QRectF(under.right(), under.top(), size.width() - under.right(), under.height()));

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The boards meet at the spine in a shallow valley.
    const qreal spine = spreadAt.x() + foldX;
    QLinearGradient valley(QPointF(spine - 12, 0), QPointF(spine + 12, 0));
    valley.setColorAt(0.0, QColor(0, 0, 0, 0));
    valley.setColorAt(0.45, QColor(10, 2, 0, 120));
    valley.setColorAt(0.6, QColor(255, 200, 170, 25));
    valley.setColorAt(1.0, QColor(0, 0, 0, 0));
    // Shade only the leather that is there (the outline dips at the spine).
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(QRectF(spine - 12, bookBoard.top(), 24, bookBoard.height()), valley);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // A gilt line on the turn-ins, pressed in: drawn straight on the leather, as it is too thin to need
    // the wear of a gold layer.
    const QRectF turnIn = bookBoard.adjusted(5, 5, -5, -5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(18, 6, 2, 150), 0.9));
    p.drawRoundedRect(turnIn.translated(-0.6, -0.6), 5, 5);
    p.setPen(QPen(goldBrush(bookBoard, 60), 0.9));
    p.drawRoundedRect(turnIn, 5, 5);

    paintPageBlock(p);
    paintHeadbands(p);
    p.drawImage(spreadAt, cachedSpread(dpr, true));
    return image;
}

QImage paintAlertPage(qreal dpr)
{
    // A leaf lying open on the cover: the panel's corner of the cover, then the leaf with the edges of the
    // leaves under it on the right, its shadow falling on the leather.
    const QSize size = Artwork::sizeOf(Picture::AlertPage);
    const QPointF at(52, 81);
    QImage image = makeCanvas(size, dpr);
    {
        QPainter p(&image);
        p.drawImage(-at, cachedCover(dpr));
    }
    const QRectF leaf(0, 0, 296, 424);
    constexpr int leaves = 7;
    QPainterPath block;
    block.addRect(QRectF(0, 0, leaf.width() + leaves * 1.15, leaf.height() + leaves * 0.5));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSoftShadow(p, block, QPointF(1.5, 2.0), 2.5, QColor(0, 0, 0, 200));
        for (int depth = leaves; depth >= 1; --depth) {
            const int shade = 14 + depth * 3;
            const QColor paper(qRed(Palette::parchment) - shade / 2, qGreen(Palette::parchment) - shade,
                               qBlue(Palette::parchment) - shade * 2);
            const QRectF r(0, 0, leaf.width() + depth * 1.15, leaf.height() + depth * 0.5);
            p.fillRect(r, paper);
            p.setPen(QPen(QColor(110, 78, 40, 60 + depth * 8), 0.6));
            p.drawLine(r.topRight(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.bottomRight());
        }
    }
    ParchmentStyle style;
    style.seed = 7;
    style.base = Palette::parchment;
    style.edgeWidth = 14;
    style.agedEdges = Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge;
    style.foldX = 0;
    paintParchment(image, leaf, QPointF(1100, 600), style);
    {
        QPainter p(&image);
        paintPaperFlaws(p, leaf.adjusted(6, 4, -4, -4), 107, 0.8f);
    }
    layCoatOfArms(image, QRectF(80, 150, 140, 175), QColor(Palette::sepia), 0.04);
    return image;
}

QImage paintMagnifierPage(qreal dpr)
{
    QImage image = cachedSpread(dpr, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A plate mark: the picture area pressed a little into the paper, as an engraving's plate is.
    const QRectF area(32, 80, 615, 375);
    const QRectF plate = area.adjusted(-6, -6, 6, 6);
    p.fillRect(plate, QColor(120, 84, 40, 14));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 60, 30, 110), 1.0));
    p.drawRect(plate);
    p.setPen(QPen(QColor(255, 250, 235, 120), 1.0));
    p.drawRect(plate.translated(1, 1));
    p.setPen(QPen(QColor(110, 24, 14), 0.9));
    p.setOpacity(0.6);
    p.drawRect(plate.adjusted(-6, -6, 6, 6));
    p.drawRect(plate.adjusted(-9, -9, 9, 9));
    p.setOpacity(1);
    return image;
}

QImage paintSheet(Picture picture, qreal dpr)
{
    const QSize size = Artwork::sizeOf(picture);
    QPointF at;
    quint32 seed = 0;
    switch (picture) {
    case Picture::WritingSheet:
        at = QPointF(20, 114);
        seed = 41;
        break;
    case Picture::HelpSheet:
        at = QPointF(21, 184);
        seed = 42;
        break;
    default:
        at = QPointF(363, 56);
        seed = 43;
        break;
    }
    QImage image = spreadPiece(dpr, QRectF(at, QSizeF(size)));
    const QRectF sheet(1, 1, size.width() - 4, size.height() - 4);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRect(sheet);
    drawSoftShadow(p, outline, QPointF(1.2, 1.6), 1.8, QColor(40, 20, 0, 120));
    p.drawImage(sheet.topLeft(), sheetPaper(dpr, sheet.size(), static_cast<int>(seed % 4)));
    ageEdges(p, sheet, 7, QColor(150, 104, 50, 60));
    paintPaperFlaws(p, sheet.adjusted(2, 2, -2, -2), seed + 100, 0.45f);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 0, 0, 70), 0.8));
    p.drawRect(sheet.adjusted(3.5, 3.5, -3.5, -3.5));
    p.setPen(QPen(QColor(128, 0, 0, 40), 0.6));
    p.drawRect(sheet.adjusted(5.5, 5.5, -5.5, -5.5));
    return image;
}

QImage paintAlbumPage(qreal dpr)
{
    const QSize size = Artwork::sizeOf(Picture::AlbumPage);
    QImage image = spreadPiece(dpr, QRectF(QPointF(359, 73), QSizeF(size)));
    const QRectF card(0.5, 0.5, size.width() - 2.5, size.height() - 2.5);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRect(card);
    drawSoftShadow(p, outline, QPointF(1.0, 1.4), 1.4, QColor(40, 20, 0, 140));
    // Card: the sheets' paper dyed a darker buff.
    QImage board = sheetPaper(dpr, card.size(), 3);
    {
        QPainter dye(&board);
        dye.setCompositionMode(QPainter::CompositionMode_Multiply);
        dye.fillRect(board.rect(), QColor(228, 212, 180));
    }
    p.drawImage(card.topLeft(), board);
    ageEdges(p, card, 6, QColor(120, 80, 36, 70));

    // Six windows cut into the card, each 142 x 106, recessed, ringed with a gilt line and holding photo corners.
    GoldLayer gold(size, dpr);
    gold.painter().setBrush(Qt::NoBrush);
    gold.painter().setPen(QPen(Qt::black, 0.9));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRectF window(3 + column * 154, 3 + row * 120, 142, 106);
            p.fillRect(window, QColor(90, 56, 24, 34));
            QLinearGradient top(window.topLeft(), window.topLeft() + QPointF(0, 3));
            top.setColorAt(0, QColor(30, 15, 0, 90));
            top.setColorAt(1, QColor(30, 15, 0, 0));
            p.fillRect(QRectF(window.topLeft(), QSizeF(window.width(), 3)), top);
            QLinearGradient side(window.topLeft(), window.topLeft() + QPointF(3, 0));
            side.setColorAt(0, QColor(30, 15, 0, 80));
            side.setColorAt(1, QColor(30, 15, 0, 0));
            p.fillRect(QRectF(window.topLeft(), QSizeF(3, window.height())), side);
            p.setPen(QPen(QColor(255, 245, 220, 90), 0.8));
            p.drawLine(window.bottomLeft() + QPointF(0, 0.4), window.bottomRight() + QPointF(0, 0.4));
            p.drawLine(window.topRight() + QPointF(0.4, 0), window.bottomRight() + QPointF(0.4, 0));
            gold.painter().drawRect(window.adjusted(-1.6, -1.6, 1.6, 1.6));

            Artwork::paintPhotoCorners(p, window);
        }
    }
    gold.finish(p, 45, 0.15f, 40);
    return image;
}

void Artwork::paintPhotoCorners(QPainter& p, const QRectF& window)
{
    constexpr qreal c = 11;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 34, 24, 235));
    const QPointF corners[4][3] = {
        {window.topLeft(), window.topLeft() + QPointF(c, 0), window.topLeft() + QPointF(0, c)},
        {window.topRight(), window.topRight() + QPointF(-c, 0), window.topRight() + QPointF(0, c)},
        {window.bottomLeft(), window.bottomLeft() + QPointF(c, 0), window.bottomLeft() + QPointF(0, -c)},
        {window.bottomRight(), window.bottomRight() + QPointF(-c, 0), window.bottomRight() + QPointF(0, -c)}};
    for (const auto& tri : corners)
        p.drawPolygon(tri, 3);
    p.restore();
}
