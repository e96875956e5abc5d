// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Parchment per pixel from value noise (clouds, tooth, aged edges, fold shadow), flaws with the painter.
#include "ui/art/Parchment.h"

#include "ui/art/Noise.h"
#include "ui/art/Raster.h"
#include "ui/art/Rng.h"

#include <QPainter>

#include <vector>

namespace {

// Returns the share of light the fold takes away, with dx in logical pixels from the fold,
// negative on the left leaf. Each side sums decaying exponentials: a tight dark core plus wider,
// fainter tails. The sides do not meet at the fold: just left of it the shadow is 0.45, at dx = 0
// it is about 0.32.
float foldShadow(float dx)
{
    // The left leaf falls away into the fold and takes a long shadow; the right leaf rises out of it
    // towards the light, so its shadow is short and its slope a little brighter.
    if (dx < 0.0f)
        return 0.30f * std::exp(dx / 3.5f) + 0.10f * std::exp(dx / 16.0f) + 0.05f * std::exp(dx / 60.0f);
    // The brighter slope is a bell centred 26 pixels right of the fold. There the other terms have
    // nearly died out and the result is about -0.015, so callers must accept a negative shadow,
    // which lightens the paper.
    const float lift = (dx - 26.0f) / 20.0f;
    return 0.26f * std::exp(-dx / 2.5f) + 0.06f * std::exp(-dx / 10.0f) - 0.02f * std::exp(-lift * lift);
}

} // namespace

void paintParchment(QImage& image, const QRectF& area, QPointF origin, const ParchmentStyle& style)
{
    const float dpr = static_cast<float>(image.devicePixelRatio());
    // Rounded outwards, so a pixel the area only partly covers is painted whole. The intersection
    // with the image keeps the row and column indices below inside the pixel buffer.
    const QRect device = QRectF(area.topLeft() * dpr, area.size() * dpr).toAlignedRect() & image.rect();
    const float left = static_cast<float>(area.left());
    const float top = static_cast<float>(area.top());
    const float width = static_cast<float>(area.width());
    const float height = static_cast<float>(area.height());
    const float ox = static_cast<float>(origin.x());
    const float oy = static_cast<float>(origin.y());
    const QRectF local(QPointF(0, 0), area.size());

    // Everything but the paper's tooth changes slowly: read it from coarse grids in area coordinates.
    const Noise cloudNoise(style.seed * 11 + 1), mottleNoise(style.seed * 11 + 2), tintNoise(style.seed * 11 + 4),
        raggedNoise(style.seed * 11 + 5);
    // The grids start at (0, 0) of the area and origin is added only inside the functions.
    // CoarseField may call them from several threads, so they must only read what they capture.
    const CoarseField clouds(local, 4.0f, [&](float x, float y) {
        return cloudNoise.fractal((x + ox) * (1.0f / 120.0f), (y + oy) * (1.0f / 120.0f), 4);
    });
    const CoarseField mottle(local, 2.0f, [&](float x, float y) {
        return mottleNoise.fractal((x + ox) * (1.0f / 24.0f), (y + oy) * (1.0f / 24.0f), 2);
    });
    // Clamped to 0..1, so through its weight of 0.25 in age the tint takes at most 7.5 levels of
    // blue.
    const CoarseField tint(local, 8.0f, [&](float x, float y) {
        return clamp01(0.5f + 0.8f * tintNoise.fractal((x + ox) * (1.0f / 180.0f), (y + oy) * (1.0f / 180.0f), 3));
    });
    const CoarseField ragged(local, 3.0f, [&](float x, float y) {
        return raggedNoise.fractal((x + ox) * (1.0f / 26.0f), (y + oy) * (1.0f / 26.0f), 3);
    });
    // Read for each pixel, because at 0.7 noise units per logical pixel a coarse grid would blur
    // it away.
    const Noise tooth(style.seed * 11 + 3);
    // The fold's shade depends on x alone: one value per column.
    std::vector<float> shadows(static_cast<size_t>(device.width()), 0.0f);
    // Without a fold the shadows stay 0, which leaves both the brightness and the age below
    // unchanged.
    if (style.foldX >= 0.0f)
        for (int px = device.left(); px <= device.right(); ++px)
            shadows[static_cast<size_t>(px - device.left())] = foldShadow((px + 0.5f) / dpr - left - style.foldX);
    const float br = static_cast<float>(qRed(style.base));
    const float bg = static_cast<float>(qGreen(style.base));
    const float bb = static_cast<float>(qBlue(style.base));

    // QRect's bottom is inclusive and parallelRows wants an exclusive end, hence the + 1. Each row
    // writes only its own scan line and reads shared data that no longer changes, so rows can run
    // in any order.
    parallelRows(device.top(), device.bottom() + 1, device.width(), [&](int py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        // Sampled at the pixel's centre in logical units, so the pattern keeps its size at every
        // pixel ratio.
        const float y = (py + 0.5f) / dpr - top;
        for (int px = device.left(); px <= device.right(); ++px) {
            const float x = (px + 0.5f) / dpr - left;
            const float c = clouds.at(x, y);
            const float m = mottle.at(x, y);
            const float t = tooth.value((x + ox) * 0.7f, (y + oy) * 0.7f);
            float lum = 1.0f + style.clouds * (0.030f * c + 0.012f * m) + 0.010f * t;

            float aged = 0.0f;
            if (style.agedEdges) {
                // Distance to the nearest aged edge; edges that are not flagged never lower it.
                float d = 1e9f;
                if (style.agedEdges & Qt::LeftEdge)
                    d = std::min(d, x);
                if (style.agedEdges & Qt::RightEdge)
                    d = std::min(d, width - x);
                if (style.agedEdges & Qt::TopEdge)
                    d = std::min(d, y);
                if (style.agedEdges & Qt::BottomEdge)
                    d = std::min(d, height - y);
                // The noise shifts the distance, so the browned band gets an uneven inner border
                // instead of a straight one.
                d += 5.0f * ragged.at(x, y);
                aged = 1.0f - smoothstep(0.0f, style.edgeWidth, d);
                // Squaring draws the browning towards the edge: with edgeWidth 18, a distance of 9
                // gives 0.5 and then 0.25. The width must be above zero, since smoothstep divides
                // by it.
                aged *= aged;
            }
            const float shadow = shadows[static_cast<size_t>(px - device.left())];
            lum *= (1.0f - shadow) * (1.0f - 0.10f * aged);

            // Age turns the paper yellow-brown unevenly (less blue, then less green); shade is warm too.
            const float age = 0.25f * tint.at(x, y) + 0.9f * aged + 0.15f * std::max(0.0f, -c) + 1.2f * shadow;
            // Age is subtracted in colour levels after the brightness is applied. An aged value of
            // 1 alone gives age 0.9, which costs 3.6 red, 10.8 green and 27 blue.
            const float r = br * lum - 4.0f * age;
            const float g = bg * lum - 12.0f * age;
            const float b = bb * lum - 30.0f * age;
            // Light clouds can lift a pale base above 255, so the channels are clamped before
            // rounding. The pixel is written opaque and replaces what was there; the image must
            // have 32-bit pixels.
            line[px] = qRgb(static_cast<int>(std::clamp(r, 0.0f, 255.0f) + 0.5f),
                            static_cast<int>(std::clamp(g, 0.0f, 255.0f) + 0.5f),
                            static_cast<int>(std::clamp(b, 0.0f, 255.0f) + 0.5f));
        }
    });
}

// All flaws come from one random sequence, so adding, removing or reordering a draw changes every
// flaw after it.
void paintPaperFlaws(QPainter& painter, const QRectF& area, quint32 seed, float density)
{
    Rng rng(seed);
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    // Fibres: short bent strokes, mostly a little darker than the paper, some lighter.
    const int fibres = static_cast<int>(area.width() * area.height() / 700.0 * density);
    for (int i = 0; i < fibres; ++i) {
        const QPointF a(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double angle = rng.range(0, 6.2832);
        const double length = rng.range(2.5, 9.0);
        const QPointF dir(std::cos(angle) * length, std::sin(angle) * length);
        // Roughly a quarter turn from dir, up to a quarter of its length. The curve's middle moves
        // by half of this, as a quadratic curve does with its control point.
        const QPointF bend(-dir.y() * rng.range(-0.25, 0.25), dir.x() * rng.range(-0.25, 0.25));
        QPainterPath fibre(a);
        fibre.quadTo(a + dir * 0.5 + bend, a + dir);
        const bool light = rng.uniform() < 0.3;
        const QColor colour = light ? QColor(255, 252, 238, static_cast<int>(rng.range(25, 50)))
                                    : QColor(120, 84, 40, static_cast<int>(rng.range(7, 16)));
        painter.setPen(QPen(colour, rng.range(0.4, 0.8), Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(fibre);
    }

    // Foxing: rare rust-brown specks with a soft halo.
    painter.setPen(Qt::NoPen);
    // At least two specks, however small the area or density: 100 x 100 at density 1 would
    // otherwise give none.
    const int specks = std::max(2, static_cast<int>(area.width() * area.height() / 14000.0 * density));
    for (int i = 0; i < specks; ++i) {
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double r = rng.range(1.2, 4.5);
        QRadialGradient halo(c, r * 2.2);
        halo.setColorAt(0.0, QColor(150, 92, 40, static_cast<int>(rng.range(28, 50))));
        halo.setColorAt(0.45, QColor(160, 104, 50, 16));
        // The gradient ends fully transparent at the ellipse's rim, so the halo shows no edge.
        halo.setColorAt(1.0, QColor(160, 104, 50, 0));
        painter.setBrush(halo);
        painter.drawEllipse(c, r * 2.2, r * 2.2);
        if (rng.uniform() < 0.5) {
            painter.setBrush(QColor(110, 62, 24, static_cast<int>(rng.range(30, 60))));
            painter.drawEllipse(c, r * 0.22 + 0.3, r * 0.2 + 0.3);
        }
    }

    // One faint tide mark of an old spill, seldom.
    if (area.width() * area.height() > 60000 && rng.uniform() < 0.7) {
        const QPointF c(rng.range(area.left() + 30, area.right() - 30), rng.range(area.top() + 30, area.bottom() - 30));
        const double r = rng.range(18, 34);
        QPainterPath stain;
        // The last step returns to the starting angle and closes the outline. The wobble uses
        // whole multiples of the angle, so both ends meet; the seed only turns the three-lobed
        // part.
        for (int k = 0; k <= 24; ++k) {
            const double a = k * 6.2832 / 24;
            const double rr = r * (1.0 + 0.12 * std::sin(a * 3 + seed) + 0.06 * std::sin(a * 7));
            const QPointF p = c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.8);
            k == 0 ? stain.moveTo(p) : stain.lineTo(p);
        }
        painter.setBrush(QColor(170, 120, 60, 4));
        painter.setPen(QPen(QColor(150, 100, 50, 9), 1.0));
        painter.drawPath(stain);
    }
    painter.restore();
}
