// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Grained leather: the grain from a cached seamless tile of cellular (Worley) and value noise, slow creases and
// dye over it; each pixel is shaded by the slope of the height, the board darkened and rubbed towards its edge.
#include "ui/art/Leather.h"

#include "ui/art/Noise.h"
#include "ui/art/Palette.h"
#include "ui/art/Raster.h"

#include <QHash>
#include <QMutex>
#include <QPainter>

#include <memory>
#include <vector>

float LeatherShape::distance(float x, float y) const
{
    if (spineX < 0.0f)
        return roundedBoxDistance(x, y, board, radius);
    // Near the spine the boards' top and bottom edges curve in a little, as on a book lying open.
    const float t = (x - spineX) / spineWidth;
    const float dip = spineDip * std::exp(-t * t);
    return roundedBoxDistance(x, y, board.adjusted(0, dip, 0, -dip), radius);
}

namespace {

// The grain (pebbles, fine tooth) is the costly part of leather; it is made once per ratio as a tile of
// 128 x 128 logical pixels that repeats seamlessly, and the slow creases and dye laid over it hide the
// repeat.
constexpr int tileSize = 128;

struct GrainTile {
    int side = 0; // device pixels
    std::vector<float> heights;
};

QMutex tileMutex;
QHash<qreal, std::shared_ptr<const GrainTile>> tiles;

std::shared_ptr<const GrainTile> grainTile(qreal dpr)
{
    QMutexLocker lock(&tileMutex);
    auto it = tiles.constFind(dpr);
    if (it != tiles.constEnd())
        return *it;
    auto tile = std::make_shared<GrainTile>();
    tile->side = qRound(tileSize * dpr);
    tile->heights.resize(static_cast<size_t>(tile->side) * static_cast<size_t>(tile->side));
    const Noise warpX(101), warpY(102), cells(103), fine(104);
    const float scale = static_cast<float>(tileSize) / static_cast<float>(tile->side);
    constexpr int cellsPerTile = 48; // pebbles of about 2.7 logical pixels
    parallelRows(0, tile->side, tile->side * 4, [&](int ty) {
        const float v = (ty + 0.5f) * scale;
        for (int tx = 0; tx < tile->side; ++tx) {
            const float u = (tx + 0.5f) * scale;
            const float wu = u + 1.4f * warpX.periodicValue(u * 0.125f, v * 0.125f, 16);
            const float wv = v + 1.4f * warpY.periodicValue(u * 0.125f + 7.0f, v * 0.125f, 16);
            const float k = static_cast<float>(cellsPerTile) / static_cast<float>(tileSize);
            const float pebble = smoothstep(0.0f, 0.5f, cells.periodicCellular(wu * k, wv * k, cellsPerTile));
            const float grain = fine.periodicValue(u * 0.875f, v * 0.875f, 112);
            tile->heights[static_cast<size_t>(ty * tile->side + tx)] = 0.7f * pebble + 0.12f * grain;
        }
    });
    tiles.insert(dpr, tile);
    return tile;
}

} // namespace

void clearLeatherGrain()
{
    QMutexLocker lock(&tileMutex);
    tiles.clear();
}

void paintLeather(QImage& image, const LeatherShape& shape, const LeatherStyle& style, const QRectF& only)
{
    const float dpr = static_cast<float>(image.devicePixelRatio());
    const QRectF painted = only.isNull() ? shape.board : (only & shape.board);
    const QRect device = QRectF(painted.topLeft() * dpr, painted.size() * dpr).toAlignedRect() & image.rect();
    const QRectF area = painted.adjusted(-2, -2, 2, 2);
    const quint32 seed = style.seed * 7;

    // The slow parts of the texture: long creases, the mottling of the dye and where the surface is rubbed.
    const Noise creaseNoise(seed + 5), mottleNoise(seed + 6), rubNoise(seed + 7);
    const CoarseField creases(area, 2.0f, [&](float u, float v) {
        const float ridge = 1.0f - std::abs(creaseNoise.fractal(u * (1.0f / 34.0f), v * (1.0f / 13.0f), 3));
        return ridge * ridge * ridge * ridge * ridge * ridge;
    });
    const CoarseField mottle(
        area, 6.0f, [&](float u, float v) { return mottleNoise.fractal(u * (1.0f / 70.0f), v * (1.0f / 70.0f), 3); });
    const CoarseField rub(area, 2.0f,
                          [&](float u, float v) { return rubNoise.fractal(u * (1.0f / 9.0f), v * (1.0f / 9.0f), 3); });
    const std::shared_ptr<const GrainTile> tile = grainTile(dpr);
    const int side = tile->side;

    // Height of every needed pixel, one pixel of margin for the slope.
    const int w = device.width() + 2;
    const int h = device.height() + 2;
    std::vector<float> heights(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f);
    parallelRows(0, h, w, [&](int j) {
        const int py = device.top() + j - 1;
        const float v = (py + 0.5f) / dpr;
        const float* tileRow = tile->heights.data() + ((py % side + side) % side) * side;
        for (int i = 0; i < w; ++i) {
            const int px = device.left() + i - 1;
            const float u = (px + 0.5f) / dpr;
            heights[static_cast<size_t>(j * w + i)] = tileRow[(px % side + side) % side] - 0.9f * creases.at(u, v);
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

    parallelRows(1, h - 1, w * 2, [&](int j) {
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
            const float edge = 1.0f - smoothstep(0.0f, style.edgeWidth, inside);
            const float light = 1.05f - 0.10f * (u + v - corner) / diagonal;
            const float f = shade * (1.0f + 0.26f * m) * (1.0f - 0.62f * edge * std::sqrt(edge)) * light;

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

void drawBlindLine(QPainter& painter, const QPainterPath& path, qreal width)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 215, 190, 40), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(0.7 * width, 0.7 * width));
    painter.setPen(QPen(QColor(20, 5, 2, 150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}
