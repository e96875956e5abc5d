// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Pixel-level helpers of the painters: canvases at a device pixel ratio, blur, soft shadows, grain.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

class QPainter;

// A transparent premultiplied canvas of the given logical size at the device pixel ratio.
QImage makeCanvas(QSize logicalSize, qreal devicePixelRatio);

// Blurs all four channels with three box passes, close to a Gaussian of the given radius (device pixels).
void blurImage(QImage& image, qreal radius);

// Paints the blurred silhouette of path (in the painter's current coordinates), moved by offset.
void drawSoftShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal blurRadius, QColor color);

// Multiplies the colour of every pixel by 1 + strength * noise, noise sampled at logical positions / scale.
void applyGrain(QImage& image, quint32 seed, float scale, float strength);

// Rubs a layer away where noise falls below the threshold (amount 0: nothing, 1: about half).
void applyWear(QImage& image, quint32 seed, float scale, float amount);

// Runs body(y) for every row y in [begin, end), spread over the processor's cores when there is enough
// work (rowCost: about what one row costs, in simple pixels) to pay for waking helpers. Each row must
// depend only on its own inputs, which keeps the picture the same however the rows are shared out.
void parallelRows(int begin, int end, int rowCost, const std::function<void(int)>& body);
// Ends the idle helper threads of the painting and of Qt's image conversions (and frees what they hold);
// the next parallelRows starts them again.
void stopPaintingThreads();

// A slowly varying function sampled on a coarse grid over an area and read back with bilinear blending:
// the low-frequency noise of a picture costs a fraction of what it would per pixel. Reads outside the area
// are clamped to its edge.
class CoarseField {
public:
    CoarseField(const QRectF& area, float step, const std::function<float(float, float)>& f);
    float at(float x, float y) const;

private:
    float left, top, inv;
    int columns, rows;
    std::vector<float> samples;
};

inline float clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

inline float smoothstep(float edge0, float edge1, float x)
{
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

inline float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

// Signed distance to a rounded rectangle (negative inside).
inline float roundedBoxDistance(float x, float y, const QRectF& box, float radius)
{
    const float cx = static_cast<float>(box.center().x());
    const float cy = static_cast<float>(box.center().y());
    const float qx = std::abs(x - cx) - (static_cast<float>(box.width()) * 0.5f - radius);
    const float qy = std::abs(y - cy) - (static_cast<float>(box.height()) * 0.5f - radius);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Premultiplied pixel from straight colour channels (0-255 floats) and alpha (0-1).
inline QRgb premultipliedPixel(float r, float g, float b, float alpha)
{
    const float a = clamp01(alpha);
    const auto channel = [a](float v) { return static_cast<int>(std::clamp(v, 0.0f, 255.0f) * a + 0.5f); };
    return qRgba(channel(r), channel(g), channel(b), static_cast<int>(a * 255.0f + 0.5f));
}
