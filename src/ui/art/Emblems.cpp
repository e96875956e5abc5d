// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The about page's great initial over the arms, and the badges of the sites thanked in the preface.
#include "ui/art/Heraldry.h"
#include "ui/art/Lettering.h"
#include "ui/art/Ornaments.h"
#include "ui/art/Palette.h"
#include "ui/art/Pictures.h"
#include "ui/art/Raster.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

namespace {

// Text outline centred on centre, narrowed if needed so it is no wider than maxWidth.
QPainterPath fittedText(const QString& text, qreal pixelSize, QPointF centre, qreal maxWidth, qreal tracking)
{
    // The text is measured as an outline, so centring goes by the box round its ink and not by a
    // baseline.
    QPainterPath path = letterPath(text, pixelSize, tracking);
    const QRectF b = path.boundingRect();
    // Only the width is squeezed, so the letters keep their height: text 120 wide with a limit of
    // 96 is scaled by 0.8. Text that fits keeps 1.0, as does an empty path of width 0, which is
    // therefore never divided by.
    const qreal k = b.width() > maxWidth ? maxWidth / b.width() : 1.0;
    QTransform t;
    // These calls act on the path in reverse order: the middle of its box goes to the origin, is
    // squeezed there and then moves to centre. Scaling about any other point would push the text
    // sideways.
    t.translate(centre.x(), centre.y());
    t.scale(k, 1.0);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

// The stroke straddles the path, so the band reaches width / 2 to either side of it. Round joins
// keep sharp corners from growing spikes.
QPainterPath outlineOf(const QPainterPath& path, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

void starAt(QPainter& p, QPointF c, qreal r, QColor ink)
{
    QPainterPath star;
    // Ten corners lie 36 degrees apart, the even ones at r and the odd ones at 0.42 r. Starting at
    // -90 degrees puts the first point at the top, because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = i % 2 ? r * 0.42 : r;
        const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        i == 0 ? star.moveTo(q) : star.lineTo(q);
    }
    star.closeSubpath();
    p.fillPath(star, ink);
}

// An oval cartouche with a double rim.
void oval(QPainter& p, const QRectF& cell)
{
    const QColor ink(Palette::navy);
    const QRectF r = cell.adjusted(3, 3, -3, -3);
    p.setBrush(QColor(255, 251, 240, 150));
    p.setPen(QPen(ink, 1.6));
    p.drawEllipse(r);
    // The translucent fill went on with the outer rim; a second coat inside the inner rim would
    // make the middle more opaque.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.7));
    p.drawEllipse(r.adjusted(3, 3, -3, -3));
    // The 46 keeps 23 free at either end. The stars stand 13 in with a radius of 3.6, so they end
    // at 16.6 and leave a gap of 6.4 before the widest text.
    p.fillPath(fittedText(QStringLiteral("CHRONICA"), 17, r.center() + QPointF(0, 0.5), r.width() - 46, 1.8), ink);
    starAt(p, QPointF(r.left() + 13, r.center().y()), 3.6, ink);
    starAt(p, QPointF(r.right() - 13, r.center().y()), 3.6, ink);
}

// A ribbon banner with forked ends.
void ribbon(QPainter& p, const QRectF& cell)
{
    const QColor ink(Palette::maroon);
    const qreal top = cell.top() + 12;
    const qreal bottom = cell.bottom() - 12;
    const qreal mid = (top + bottom) / 2;
    QPainterPath tails;
    // One loop draws both tails: s is -1 on the left and 1 on the right, so edge - s * 8 cuts the
    // fork inwards on either side.
    for (qreal s : {-1.0, 1.0}) {
        const qreal edge = s < 0 ? cell.left() + 2 : cell.right() - 2;
        const qreal inner = s < 0 ? cell.left() + 20 : cell.right() - 20;
        tails.moveTo(inner, top + 6);
        tails.lineTo(edge, top + 6);
        tails.lineTo(edge - s * 8, mid + 3);
        tails.lineTo(edge, bottom + 6);
        tails.lineTo(inner, bottom + 6);
        tails.closeSubpath();
    }
    // The tails must be painted before the band. They reach 20 in from the cell's sides while the
    // band starts at 14, so the band covers the last 6 and seems to lie in front.
    p.fillPath(tails, ink.darker(140));
    QPainterPath band;
    band.moveTo(cell.left() + 14, top);
    // A control point 7 above the ends lifts the middle of the curve by half of that, 3.5. The
    // lower edge bends alike, so the band keeps its height, and the text is raised by 3 to follow
    // the bend.
    band.quadTo(cell.center().x(), top - 7, cell.right() - 14, top);
    band.lineTo(cell.right() - 14, bottom);
    band.quadTo(cell.center().x(), bottom - 7, cell.left() + 14, bottom);
    band.closeSubpath();
    p.fillPath(band, ink);
    p.strokePath(band, QPen(QColor(60, 0, 0), 0.8));
    QPainterPath text = fittedText(QStringLiteral("ALMANACH"), 16, QPointF(cell.center().x(), mid - 3), 96, 1.5);
    p.fillPath(text, QColor(Palette::cream));
}

// A plaque with cut corners and a small open book.
void plaque(QPainter& p, const QRectF& cell)
{
    const QColor ink(Palette::sepia);
    const QRectF r = cell.adjusted(3, 5, -3, -5);
    constexpr qreal cut = 7;
    QPainterPath shape;
    shape.moveTo(r.left() + cut, r.top());
    shape.lineTo(r.right() - cut, r.top());
    shape.lineTo(r.right(), r.top() + cut);
    shape.lineTo(r.right(), r.bottom() - cut);
    shape.lineTo(r.right() - cut, r.bottom());
    shape.lineTo(r.left() + cut, r.bottom());
    shape.lineTo(r.left(), r.bottom() - cut);
    shape.lineTo(r.left(), r.top() + cut);
    shape.closeSubpath();
    p.fillPath(shape, QColor(236, 222, 190, 170));
    p.strokePath(shape, QPen(ink, 1.5));
    QTransform inset;
    // Scaling about the centre brings the four straight sides 3.5 inwards and keeps the cut
    // corners. The path is mapped instead of the painter, so the 0.6 pen is not scaled with it.
    inset.translate(r.center().x(), r.center().y());
    inset.scale((r.width() - 7) / r.width(), (r.height() - 7) / r.height());
    inset.translate(-r.center().x(), -r.center().y());
    p.strokePath(inset.map(shape), QPen(ink, 0.6));
    // The open book.
    const QPointF b(r.left() + 20, r.center().y() + 1);
    QPainterPath book;
    // The points are offsets from b, the middle of the fold, with a page reaching 10 to either
    // side; moving b moves the whole book.
    book.moveTo(b + QPointF(0, -5));
    book.quadTo(b + QPointF(-5, -8), b + QPointF(-10, -6));
    book.lineTo(b + QPointF(-10, 6));
    book.quadTo(b + QPointF(-5, 4), b + QPointF(0, 7));
    book.quadTo(b + QPointF(5, 4), b + QPointF(10, 6));
    book.lineTo(b + QPointF(10, -6));
    book.quadTo(b + QPointF(5, -8), b + QPointF(0, -5));
    book.closeSubpath();
    p.fillPath(book, ink);
    // The fold is drawn in the plaque's own colour, which parts the two pages of the solid shape.
    p.setPen(QPen(QColor(236, 222, 190), 0.8));
    p.drawLine(b + QPointF(0, -4), b + QPointF(0, 6));
    p.fillPath(fittedText(QStringLiteral("BIBLIOTHECA"), 13, QPointF(r.center().x() + 12, r.center().y()), 92, 1.0),
               ink);
}

// A round seal with an initial, and the name beside it.
void seal(QPainter& p, const QRectF& cell)
{
    const QColor ink(52, 78, 40);
    const QPointF c(cell.left() + 25, cell.center().y());
    p.setBrush(QColor(236, 230, 200, 170));
    p.setPen(QPen(ink, 1.5));
    p.drawEllipse(c, 21, 21);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.6));
    p.drawEllipse(c, 17.5, 17.5);
    // Beads round the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int i = 0; i < 24; ++i) {
        // The beads sit 15 degrees apart between the rims: at 19.3 with a radius of 0.8 they span
        // 18.5 to 20.1, clear of the circles at 17.5 and 21.
        const qreal a = i * 2 * M_PI / 24;
        p.drawEllipse(c + QPointF(std::cos(a) * 19.3, std::sin(a) * 19.3), 0.8, 0.8);
    }
    p.fillPath(centredLetterPath(QStringLiteral("L"), 26, c), ink);
    // Centred 95 in and at most 90 wide, the name starts no further left than 50, just past the
    // seal, whose outer circle ends at 25 + 21 = 46.
    p.fillPath(fittedText(QStringLiteral("Librarius"), 21, QPointF(cell.left() + 95, cell.center().y() - 1), 90, 0.4),
               ink);
    QPainterPath rule = taperedRulePath(QPointF(cell.left() + 56, cell.center().y() + 12),
                                        QPointF(cell.right() - 6, cell.center().y() + 12), 1.6);
    p.fillPath(rule, ink);
}

} // namespace

QImage paintAboutInitial(qreal dpr)
{
    const QSize size = Artwork::sizeOf(Picture::AboutInitial);
    QImage image = makeCanvas(size, dpr);
    // The same arms as on the page below, in the same place, only stronger.
    layCoatOfArms(image, QRectF(35, 26, 150, 188), QColor(Palette::sepia), 0.12);

    // This painter is opened only after the arms are laid, because layCoatOfArms runs a painter of
    // its own on image and Qt allows one at a time on an image.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0 + 2);
    const QPainterPath letter = centredLetterPath(QStringLiteral("V"), 300, centre);
    drawSoftShadow(p, letter, QPointF(2, 3), 3, QColor(60, 20, 0, 70));
    // An outline ring a little off the letter, as on an engraved initial.
    const QPainterPath ring = outlineOf(letter, 7.0).subtracted(outlineOf(letter, 4.6)).subtracted(letter);
    // The strokes reach 3.5 and 2.3 beyond the letter, so what is left between them is a ring 1.2
    // wide. Subtracting the letter as well removes the matching band inside its outline.
    p.fillPath(ring, QColor(128, 0, 0, 150));
    QLinearGradient ink(letter.boundingRect().topLeft(), letter.boundingRect().bottomRight());
    ink.setColorAt(0, QColor(160, 20, 16));
    ink.setColorAt(0.5, QColor(Palette::maroon));
    ink.setColorAt(1, QColor(96, 0, 0));
    p.fillPath(letter, ink);
    p.strokePath(letter, QPen(QColor(70, 0, 0), 0.8));
    // A hairline highlight along the letter's lit edges.
    p.save();
    // The outline is shifted down and to the right, so it falls inside the letter along the upper
    // and left edges. Along the opposite edges it falls outside, where this clip drops it.
    p.setClipPath(letter);
    p.strokePath(letter.translated(1.2, 1.2), QPen(QColor(255, 200, 170, 70), 1.0));
    p.restore();
    return image;
}

QImage paintLogos(qreal dpr)
{
    const QSize size = Artwork::sizeOf(Picture::Logos);
    QImage image = makeCanvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Two columns with 9 between them and two rows with 6 between them: a picture of 309 x 106
    // would give cells of 150 x 50.
    const qreal w = (size.width() - 9) / 2.0;
    const qreal h = (size.height() - 6) / 2.0;
    // The four badges share p without saving its state, so each has to set the pen and brush it
    // relies on before drawing.
    oval(p, QRectF(0, 0, w, h));
    ribbon(p, QRectF(w + 9, 0, w, h));
    plaque(p, QRectF(0, h + 6, w, h));
    seal(p, QRectF(w + 9, h + 6, w, h));
    return image;
}
