// Grained leather: per-pixel height map from cellular and value noise, shaded from the slope of the height.
#include "ui/art/Leather.h"

#include "ui/art/Noise.h"
#include "ui/art/Palette.h"
#include "ui/art/Raster.h"

#include <QPainter>

#include <vector>

float LeatherShape::distance(float x, float y) const {
    if (spineX < 0.0f)
        return roundedBoxDistance(x, y, board, radius);
    // Near the spine the boards' top and bottom edges curve in a little, as on a book lying open.
    const float t = (x - spineX) / spineWidth;
    const float dip = spineDip * std::exp(-t * t);
    return roundedBoxDistance(x, y, board.adjusted(0, dip, 0, -dip), radius);
}

void paintLeather(QImage& image, const LeatherShape& shape, const LeatherStyle& style, const QRectF& only) {
    const float dpr = static_cast<float>(image.devicePixelRatio());
    const QRectF painted = only.isNull() ? shape.board : (only & shape.board);
    const QRect device = QRectF(painted.topLeft() * dpr, painted.size() * dpr).toAlignedRect() & image.rect();
    const QRectF area = painted.adjusted(-2, -2, 2, 2);
    const quint32 seed = style.seed * 7;

    // The slow parts of the texture: a warp that keeps the pebbles from looking gridded, long creases,
    // the mottling of the dye and where the surface is rubbed.
    const Noise warpNoiseX(seed + 1), warpNoiseY(seed + 2), creaseNoise(seed + 5), mottleNoise(seed + 6),
        rubNoise(seed + 7);
    const CoarseField warpX(area, 2.0f, [&](float u, float v) { return warpNoiseX.value(u * 0.13f, v * 0.13f); });
    const CoarseField warpY(area, 2.0f, [&](float u, float v) { return warpNoiseY.value(u * 0.13f, v * 0.13f); });
    const CoarseField creases(area, 2.0f, [&](float u, float v) {
        const float ridge = 1.0f - std::abs(creaseNoise.fractal(u * (1.0f / 34.0f), v * (1.0f / 13.0f), 3));
        return ridge * ridge * ridge * ridge * ridge * ridge;
    });
    const CoarseField mottle(
        area, 6.0f, [&](float u, float v) { return mottleNoise.fractal(u * (1.0f / 70.0f), v * (1.0f / 70.0f), 3); });
    const CoarseField rub(area, 2.0f,
                          [&](float u, float v) { return rubNoise.fractal(u * (1.0f / 9.0f), v * (1.0f / 9.0f), 3); });
    const Noise cells(seed + 3), fine(seed + 4);
    const float inv = 1.0f / style.grainSize;

    // Height of every needed pixel, one pixel of margin for the slope.
    const int w = device.width() + 2;
    const int h = device.height() + 2;
    std::vector<float> heights(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f);
    parallelRows(0, h, [&](int j) {
        const int py = device.top() + j - 1;
        const float v = (py + 0.5f) / dpr;
        for (int i = 0; i < w; ++i) {
            const int px = device.left() + i - 1;
            const float u = (px + 0.5f) / dpr;
            const float wu = u + 1.4f * warpX.at(u, v);
            const float wv = v + 1.4f * warpY.at(u, v);
            const float pebble = smoothstep(0.0f, 0.5f, cells.cellular(wu * inv, wv * inv));
            const float grain = fine.value(u * 0.9f, v * 0.9f);
            heights[static_cast<size_t>(j * w + i)] = 0.7f * pebble + 0.12f * grain - 0.9f * creases.at(u, v);
        }
    });

    // Light from the top left, a little above the surface.
    const float lx = -0.55f, ly = -0.62f, lz = 0.56f;
    const float slope = 0.8f * dpr * 0.5f;
    const float br = static_cast<float>(qRed(style.base));
    const float bg = static_cast<float>(qGreen(style.base));
    const float bb = static_cast<float>(qBlue(style.base));
    const float wr = static_cast<float>(qRed(Palette::leatherWorn));
    const float wg = static_cast<float>(qGreen(Palette::leatherWorn));
    const float wb = static_cast<float>(qBlue(Palette::leatherWorn));
    const float diagonal = static_cast<float>(shape.board.width() + shape.board.height());
    const float corner = static_cast<float>(shape.board.left() + shape.board.top());

    parallelRows(1, h - 1, [&](int j) {
        const int py = device.top() + j - 1;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        const float v = (py + 0.5f) / dpr;
        for (int i = 1; i < w - 1; ++i) {
            const int px = device.left() + i - 1;
            const float u = (px + 0.5f) / dpr;
            const float d = shape.distance(u, v);
            const float alpha = clamp01(0.5f - d * dpr);
            if (alpha <= 0.0f)
                continue;
            const size_t k = static_cast<size_t>(j * w + i);
            const float dx = (heights[k + 1] - heights[k - 1]) * slope;
            const float dy = (heights[k + static_cast<size_t>(w)] - heights[k - static_cast<size_t>(w)]) * slope;
            const float len = std::sqrt(dx * dx + dy * dy + 1.0f);
            const float diffuse = (-dx * lx - dy * ly + lz) / len;
            const float shade = 1.0f + 0.6f * (diffuse / lz - 1.0f);

            const float inside = -d;
            const float m = mottle.at(u, v);
            const float edge = 1.0f - smoothstep(0.0f, 22.0f, inside);
            const float light = 1.05f - 0.10f * (u + v - corner) / diagonal;
            const float f = shade * (1.0f + 0.26f * m) * (1.0f - 0.5f * edge * edge) * light;

            // Rubbed places: the high grain all over, more so at the very edge where hands hold the book.
            const float n = rub.at(u, v);
            const float high = smoothstep(0.45f, 0.75f, heights[k]);
            const float rim = (1.0f - smoothstep(0.3f, 3.0f, inside)) * smoothstep(-0.3f, 0.5f, n);
            const float worn = clamp01(style.wear * (0.08f * high * (0.5f + 0.5f * n) + 0.5f * rim));
            const float r = mix(br * f * (1.0f - 0.04f * m), wr * (0.75f + 0.25f * shade), worn);
            const float g = mix(bg * f * (1.0f + 0.12f * m), wg * (0.75f + 0.25f * shade), worn);
            const float b = mix(bb * f, wb * (0.75f + 0.25f * shade), worn);
            line[px] = premultipliedPixel(r, g, b, alpha);
        }
    });
}

void drawBlindLine(QPainter& painter, const QPainterPath& path, qreal width) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 215, 190, 40), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(0.7 * width, 0.7 * width));
    painter.setPen(QPen(QColor(20, 5, 2, 150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}
