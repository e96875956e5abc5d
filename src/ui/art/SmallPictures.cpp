// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Picture buttons, drop-down pictures and ornaments: one frame style (a gilt rim round a leather label with a
// gilt sign) and one ink for the ornaments, so they read as a set.
#include "ui/art/GoldLayer.h"
#include "ui/art/Ornaments.h"
#include "ui/art/Palette.h"
#include "ui/art/Pictures.h"
#include "ui/art/Raster.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

namespace {

// Paints the small pictures of the book as images, each call on a canvas of its own with no state
// shared between calls. The two functions at the end are the way in: one leads to the framed
// buttons, the other to the plain ink ornaments. For a button the rim and label are laid down
// first, then the sign is filled over them. Signs are built from helpers that turn strokes into
// outlines, so a whole sign is one path that can be filled twice, as shadow and as gilt.
QPainterPath stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

// The direction may have any length except zero, because it is divided by its own length. The back
// is notched at 0.7 of the length: tip (6, -3), direction (1, 0), length 5 and half width 3.6 give
// back corners at (1, 0.6) and (1, -6.6) and the notch at (2.5, -3).
QPainterPath arrowHead(QPointF tip, QPointF direction, qreal length, qreal halfWidth)
{
    const qreal len = std::hypot(direction.x(), direction.y());
    const QPointF d = direction / len;
    const QPointF n(-d.y(), d.x());
    QPainterPath p;
    p.moveTo(tip);
    p.lineTo(tip - d * length + n * halfWidth);
    p.lineTo(tip - d * length * 0.7);
    p.lineTo(tip - d * length - n * halfWidth);
    p.closeSubpath();
    return p;
}

// Flat caps make each bar end exactly at left and right; round ones would add half the width at
// both ends.
QPainterPath lines(qreal left, qreal right, std::initializer_list<qreal> ys, qreal width)
{
    QPainterPath p;
    for (qreal y : ys) {
        QPainterPath l;
        l.moveTo(left, y);
        l.lineTo(right, y);
        p.addPath(stroked(l, width, Qt::FlatCap));
    }
    return p;
}

// half is measured along each axis, not along the diagonal. With half 4.2 and width 1.8 the round
// caps bring the mark to 4.2 + 0.9 = 5.1 on every side of c.
QPainterPath cross(QPointF c, qreal half, qreal width)
{
    QPainterPath p;
    p.moveTo(c + QPointF(-half, -half));
    p.lineTo(c + QPointF(half, half));
    p.moveTo(c + QPointF(half, -half));
    p.lineTo(c + QPointF(-half, half));
    return stroked(p, width);
}

QPainterPath seal(QPointF c, qreal r)
{
    // A wax seal: a scalloped disc with a ring pressed into it.
    QPainterPath p;
    constexpr int lobes = 10;
    // Four samples fall on each lobe, where the cosine is 1, 0, -1, 0, so for r = 5.2 the radius
    // runs 5.616, 5.2, 4.784, 5.2. The last step comes back to the starting point.
    for (int i = 0; i <= lobes * 4; ++i) {
        const qreal a = i * 2 * M_PI / (lobes * 4);
        const qreal rr = r * (1.0 + 0.08 * std::cos(a * lobes));
        const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        i == 0 ? p.moveTo(q) : p.lineTo(q);
    }
    p.closeSubpath();
    QPainterPath ring;
    ring.addEllipse(c, r * 0.55, r * 0.55);
    // The ring is cut out of the disc, not drawn on it, so the label shows through between 0.46 r
    // and 0.64 r.
    return p.subtracted(stroked(ring, r * 0.18));
}

// The sign of each button, drawn in a 20 x 20 (or 21 x 31) box.
QPainterPath sign(Picture picture, const QRectF& r)
{
    // Signs are placed by offsets from the centre, so they keep their size and stay centred
    // whatever the box measures.
    const QPointF c = r.center();
    QPainterPath p;
    switch (picture) {
    case Picture::NextPageButton:
    case Picture::PreviousPageButton: {
        // An arrow that goes up and turns the corner, to the next leaf or back to the one before.
        const qreal s = picture == Picture::NextPageButton ? 1 : -1;
        // Only x is multiplied by s, so the two buttons are mirror images. For the next page the
        // bend starts at x = -4.5 and the arrow's tip is at 6; for the previous page these are 4.5
        // and -6.
        QPainterPath bend;
        bend.moveTo(c + QPointF(-s * 4.5, 5.5));
        bend.lineTo(c + QPointF(-s * 4.5, -0.5));
        bend.quadTo(c + QPointF(-s * 4.5, -3.0), c + QPointF(-s * 2.0, -3.0));
        bend.lineTo(c + QPointF(s * 1.5, -3.0));
        p = stroked(bend, 1.8, Qt::FlatCap);
        p.addPath(arrowHead(c + QPointF(s * 6.0, -3.0), QPointF(s, 0), 5.0, 3.6));
        return p;
    }
    case Picture::ContentsButton: {
        // The bars start at -2.5 and the dots end at -5 + 1.1 = -3.9, which leaves a gap of 1.4
        // between them.
        p = lines(c.x() - 2.5, c.x() + 5.5, {c.y() - 4, c.y(), c.y() + 4}, 1.4);
        for (qreal y : {c.y() - 4, c.y(), c.y() + 4})
            p.addEllipse(QPointF(c.x() - 5, y), 1.1, 1.1);
        return p;
    }
    case Picture::HideButton: {
        // A cross in the corner of a small leaf: the book put away.
        QPainterPath leaf;
        leaf.moveTo(c + QPointF(-5.5, -1.5));
        leaf.lineTo(c + QPointF(-5.5, 5.5));
        leaf.lineTo(c + QPointF(1.5, 5.5));
        p = stroked(leaf, 1.3, Qt::SquareCap);
        // The leaf has only its left and lower sides drawn, which leaves the upper right free for
        // this cross.
        p.addPath(cross(c + QPointF(2.2, -2.2), 2.8, 1.6));
        return p;
    }
    case Picture::CloseButton:
    case Picture::CancelButton:
        if (picture == Picture::CloseButton)
            return cross(c, 4.2, 1.8);
        // A hooked arrow turning back.
        {
            QPainterPath hook;
            hook.moveTo(c + QPointF(-3.5, -2.5));
            hook.lineTo(c + QPointF(1.5, -2.5));
            hook.cubicTo(c + QPointF(6.5, -2.5), c + QPointF(6.5, 5.0), c + QPointF(1.0, 5.0));
            hook.lineTo(c + QPointF(-2.0, 5.0));
            p = stroked(hook, 1.6, Qt::FlatCap);
            // The head's notch lies at -6.5 + 4.5 * 0.7 = -3.35, just past the hook's start at
            // -3.5, so the two overlap and no gap shows.
            p.addPath(arrowHead(c + QPointF(-6.5, -2.5), QPointF(-1, 0), 4.5, 3.2));
            return p;
        }
    case Picture::DeleteButton:
        p = lines(c.x() - 5, c.x() + 5, {c.y() - 2.5, c.y() + 2.5}, 1.2);
        {
            QPainterPath strike;
            strike.moveTo(c + QPointF(-5.5, 5.5));
            strike.lineTo(c + QPointF(5.5, -5.5));
            p.addPath(stroked(strike, 2.0));
        }
        return p;
    case Picture::SaveSmallButton:
        return seal(c, 5.2);
    case Picture::SaveButton:
        return seal(c, 6.2);
    case Picture::ScrollUpButton:
    case Picture::ScrollDownButton: {
        // s flips y: for up the base lies at 2.5 and the point at -3.5, for down the base at -2.5
        // and the point at 3.5.
        const qreal s = picture == Picture::ScrollUpButton ? -1 : 1;
        p.moveTo(c + QPointF(-5, -s * 2.5));
        p.lineTo(c + QPointF(5, -s * 2.5));
        p.lineTo(c + QPointF(0, s * 3.5));
        p.closeSubpath();
        return p;
    }
    case Picture::ConfirmButton: {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-5, 0.5));
        tick.lineTo(c + QPointF(-1.5, 4.5));
        tick.lineTo(c + QPointF(5.5, -4.5));
        return stroked(tick, 2.0);
    }
    case Picture::DropDown:
        p.moveTo(c + QPointF(-5, -2.5));
        p.lineTo(c + QPointF(5, -2.5));
        p.lineTo(c + QPointF(0, 3.5));
        p.closeSubpath();
        return p;
    // Both states share the three dots; paintFramed alone makes the inactive one grey.
    case Picture::BrowseButton:
    case Picture::BrowseInactiveButton:
        for (qreal dx : {-5.0, 0.0, 5.0})
            p.addEllipse(c + QPointF(dx, 2.5), 1.5, 1.5);
        return p;
    // An empty path fills nothing, so such a picture gets the frame without a sign.
    default:
        return p;
    }
}

QImage paintFramed(Picture picture, qreal dpr)
{
    const QSize size = Artwork::sizeOf(picture);
    const bool inactive = picture == Picture::BrowseInactiveButton;
    QImage image = makeCanvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));

    // Gilt rim, dark hairline outside and in, leather label lit from the top left.
    QPainterPath outer;
    // The half-unit inset keeps the 1.0 wide hairline, centred on this path, inside the image.
    outer.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QPainterPath inner;
    // Two units lie between the paths; the hairlines cover 0.5 and 0.4 of them, so 1.1 of gilt
    // stays visible.
    inner.addRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 1.5, 1.5);
    QLinearGradient rim(r.topLeft(), r.bottomRight());
    if (inactive) {
        rim.setColorAt(0, QColor(200, 192, 176));
        rim.setColorAt(1, QColor(120, 112, 100));
    } else {
        rim.setColorAt(0, QColor(Palette::goldLight));
        rim.setColorAt(0.5, QColor(Palette::gold));
        rim.setColorAt(1, QColor(Palette::goldDeep));
    }
    p.fillPath(outer, rim);
    p.strokePath(outer, QPen(QColor(60, 30, 10, 220), 1.0));
    // In a 20 x 20 box the light sits at (6, 5) with radius 20, so the darkest colour is reached
    // just before the lower right corner, about 20.5 away.
    QRadialGradient label(r.topLeft() + QPointF(r.width() * 0.3, r.height() * 0.25), std::max(r.width(), r.height()));
    if (inactive) {
        label.setColorAt(0, QColor(150, 136, 128));
        label.setColorAt(1, QColor(100, 90, 84));
    } else {
        label.setColorAt(0, QColor(156, 44, 30));
        label.setColorAt(0.6, QColor(110, 22, 14));
        label.setColorAt(1, QColor(72, 12, 8));
    }
    p.fillPath(inner, label);
    p.strokePath(inner, QPen(QColor(40, 10, 4, 200), 0.8));

    const QPainterPath mark = sign(picture, r);
    // The shadow goes first, shifted away from the light, so that the sign covers all but its
    // lower right edge.
    p.fillPath(mark.translated(0.6, 0.7), QColor(20, 4, 0, 170));
    if (inactive)
        p.fillPath(mark, QColor(196, 190, 180));
    else
        p.fillPath(mark, goldBrush(r, r.height() * 0.8));
    return image;
}

QImage paintInk(Picture picture, qreal dpr)
{
    const QSize size = Artwork::sizeOf(picture);
    QImage image = makeCanvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const QPointF c(w / 2, h / 2);
    QPainterPath shape;
    switch (picture) {
    case Picture::Ornament:
        shape.addPath(lozengePath(c, 3.6, 3.6));
        // The rules are tied to both the edge and the centre, so they take up whatever width the
        // middle leaves. The width must exceed 10.8, or the ends would change places.
        shape.addPath(taperedRulePath(QPointF(2.2, c.y()), QPointF(c.x() - 3.2, c.y()), 1.7));
        shape.addPath(taperedRulePath(QPointF(c.x() + 3.2, c.y()), QPointF(w - 2.2, c.y()), 1.7));
        shape.addEllipse(QPointF(1.3, c.y()), 1.0, 1.0);
        shape.addEllipse(QPointF(w - 1.3, c.y()), 1.0, 1.0);
        break;
    case Picture::SmallOrnament:
        shape.addPath(lozengePath(c, 3.0, 4.2));
        shape.addPath(lozengePath(QPointF(c.x() - 6.5, c.y()), 1.8, 2.2));
        shape.addPath(lozengePath(QPointF(c.x() + 6.5, c.y()), 1.8, 2.2));
        shape.addEllipse(QPointF(1.6, c.y()), 0.9, 0.9);
        shape.addEllipse(QPointF(w - 1.6, c.y()), 0.9, 0.9);
        break;
    // One drawing serves both; only the size from sizeOf can make their rules differ in length.
    case Picture::AlertOrnament:
    case Picture::WideOrnament:
        shape.addPath(lozengePath(c, 3.4, 4.0));
        shape.addPath(lozengePath(QPointF(c.x() - 7, c.y()), 1.5, 1.9));
        shape.addPath(lozengePath(QPointF(c.x() + 7, c.y()), 1.5, 1.9));
        shape.addPath(taperedRulePath(QPointF(1.0, c.y()), QPointF(c.x() - 9.5, c.y()), 1.8));
        shape.addPath(taperedRulePath(QPointF(c.x() + 9.5, c.y()), QPointF(w - 1.0, c.y()), 1.8));
        break;
    case Picture::Fleuron: {
        // An ivy leaf pointing right with a swelling tail, fitted into the box.
        QPainterPath leaf = hederaPath(QPointF(100, 0), 40, 0);
        const QRectF lb = leaf.boundingRect();
        // A tendril curling back from the stalk.
        const QPointF s(lb.left() + 6, lb.center().y());
        QPainterPath tendril(s);
        tendril.cubicTo(s + QPointF(-14, -3), s + QPointF(-24, 6), s + QPointF(-17, 13));
        tendril.cubicTo(s + QPointF(-12, 17), s + QPointF(-6, 12), s + QPointF(-10, 9));
        leaf.addPath(stroked(tendril, 3.2));
        // Measured again with the tendril, which would otherwise be left out of the fit.
        const QRectF b = leaf.boundingRect();
        // The smaller ratio keeps the proportions and a margin of 1 on each side: a 60 x 40 leaf
        // in a 32 x 12 box gets min(0.5, 0.25) = 0.25.
        const qreal k = std::min((w - 2) / b.width(), (h - 2) / b.height());
        QTransform t;
        // QTransform applies the last call first: the leaf is centred on the origin, scaled, then
        // moved to c.
        t.translate(c.x(), c.y());
        t.scale(k, k);
        t.translate(-b.center().x(), -b.center().y());
        shape = t.map(leaf);
        break;
    }
    default:
        break;
    }
    p.fillPath(shape, QColor(Palette::maroon));
    return image;
}

} // namespace

QImage paintButton(Picture picture, qreal dpr)
{
    return paintFramed(picture, dpr);
}

QImage paintOrnament(Picture picture, qreal dpr)
{
    return paintInk(picture, dpr);
}
