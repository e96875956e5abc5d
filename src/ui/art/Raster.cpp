// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Pixel-level helpers: canvases, box blur, soft shadows, colour grain and rubbed wear.
#include "ui/art/Raster.h"

#include "ui/art/Noise.h"

#include <QPainter>

#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Rows shared out between the calling thread and helpers from the pool. The caller never waits for a
// helper that has not started (the pool may be busy with other work): it does every band no helper took,
// and waits only for helpers still working on theirs. A helper that starts late finds no rows left and
// touches nothing but this job, which it keeps alive.
struct RowJob {
    std::atomic<int> next;
    int end = 0;
    const std::function<void(int)>* body = nullptr;
    std::mutex mutex;
    std::condition_variable idle;
    int active = 0;
};

constexpr int band = 8;

// A pool of the painting's own, so that its threads can be let go once the windows are painted.
QThreadPool& paintingThreads()
{
    static QThreadPool pool;
    return pool;
}

void runBands(RowJob& job)
{
    for (int y0 = job.next.fetch_add(band); y0 < job.end; y0 = job.next.fetch_add(band))
        for (int y = y0; y < std::min(job.end, y0 + band); ++y)
            (*job.body)(y);
}

} // namespace

void stopPaintingThreads()
{
    // Qt's own image conversions and scaling share out their rows in the global pool in the same way.
    // Without work in hand the threads end at once; with some, they are left to end when idle.
    paintingThreads().waitForDone(0);
    QThreadPool::globalInstance()->waitForDone(0);
}

void parallelRows(int begin, int end, int rowCost, const std::function<void(int)>& body)
{
    // A helper is worth waking for about this many simple pixels of work.
    constexpr qint64 workPerHelper = 60000;
    QThreadPool* pool = &paintingThreads();
    const qint64 work = static_cast<qint64>(std::max(0, end - begin)) * std::max(1, rowCost);
    const int helpers =
        static_cast<int>(std::min<qint64>(std::min(pool->maxThreadCount(), 8) - 1, work / workPerHelper));
    if (helpers < 1) {
        for (int y = begin; y < end; ++y)
            body(y);
        return;
    }
    auto job = std::make_shared<RowJob>();
    job->next = begin;
    job->end = end;
    job->body = &body;
    for (int i = 0; i < helpers; ++i)
        pool->start([job] {
            {
                std::lock_guard<std::mutex> lock(job->mutex);
                ++job->active;
            }
            runBands(*job);
            std::lock_guard<std::mutex> lock(job->mutex);
            if (--job->active == 0)
                job->idle.notify_all();
        });
    runBands(*job);
    std::unique_lock<std::mutex> lock(job->mutex);
    job->idle.wait(lock, [&] { return job->active == 0; });
}

CoarseField::CoarseField(const QRectF& area, float step, const std::function<float(float, float)>& f)
    // The grid is anchored at whole multiples of step, so two fields over neighbouring areas sample the
    // same points and meet without a seam.
    : left((std::floor(static_cast<float>(area.left()) / step) - 1.0f) * step)
    , top((std::floor(static_cast<float>(area.top()) / step) - 1.0f) * step)
    , inv(1.0f / step)
    , columns(static_cast<int>(std::ceil((static_cast<float>(area.right()) - left) / step)) + 2)
    , rows(static_cast<int>(std::ceil((static_cast<float>(area.bottom()) - top) / step)) + 2)
    , samples(static_cast<size_t>(columns) * static_cast<size_t>(rows))
{
    parallelRows(0, rows, columns * 8, [&](int j) {
        for (int i = 0; i < columns; ++i)
            samples[static_cast<size_t>(j * columns + i)] = f(left + i * step, top + j * step);
    });
}

float CoarseField::at(float x, float y) const
{
    const float gx = std::clamp((x - left) * inv, 0.0f, static_cast<float>(columns) - 1.001f);
    const float gy = std::clamp((y - top) * inv, 0.0f, static_cast<float>(rows) - 1.001f);
    const int i = static_cast<int>(gx);
    const int j = static_cast<int>(gy);
    const float tx = gx - static_cast<float>(i);
    const float ty = gy - static_cast<float>(j);
    const float* s = samples.data() + j * columns + i;
    const float a = s[0] + (s[1] - s[0]) * tx;
    const float b = s[columns] + (s[columns + 1] - s[columns]) * tx;
    return a + (b - a) * ty;
}

QImage makeCanvas(QSize logicalSize, qreal devicePixelRatio)
{
    const QSize device(qRound(logicalSize.width() * devicePixelRatio), qRound(logicalSize.height() * devicePixelRatio));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

namespace {

// One box pass along a line of n values, stride apart, window 2r+1, edges clamped.
template <typename Pixel, int Channels> void boxLine(Pixel* line, int n, int stride, int r, std::vector<Pixel>& scratch)
{
    scratch.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        scratch[static_cast<size_t>(i)] = line[i * stride];
    const int window = 2 * r + 1;
    int sum[Channels] = {};
    auto channel = [](Pixel px, int k) { return static_cast<int>((px >> (8 * k)) & 0xFF); };
    auto at = [&](int i) { return scratch[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
    for (int i = -r; i <= r; ++i)
        for (int k = 0; k < Channels; ++k)
            sum[k] += channel(at(i), k);
    for (int i = 0; i < n; ++i) {
        Pixel out = 0;
        for (int k = 0; k < Channels; ++k)
            out = static_cast<Pixel>(out | (static_cast<Pixel>((sum[k] + window / 2) / window) << (8 * k)));
        line[i * stride] = out;
        const Pixel in = at(i + r + 1);
        const Pixel gone = at(i - r);
        for (int k = 0; k < Channels; ++k)
            sum[k] += channel(in, k) - channel(gone, k);
    }
}

template <typename Pixel, int Channels> void blurPlanes(QImage& image, qreal radius)
{
    // Three box passes of width w approximate a Gaussian with sigma^2 = (w^2 - 1) / 4.
    const int r = std::max(1, qRound(radius * 0.58));
    const int w = image.width();
    const int h = image.height();
    const int stride = static_cast<int>(image.bytesPerLine() / static_cast<qsizetype>(sizeof(Pixel)));
    auto* bits = reinterpret_cast<Pixel*>(image.bits());
    std::vector<Pixel> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxLine<Pixel, Channels>(bits + y * stride, w, 1, r, scratch);
        for (int x = 0; x < w; ++x)
            boxLine<Pixel, Channels>(bits + x, h, stride, r, scratch);
    }
}

} // namespace

void blurImage(QImage& image, qreal radius)
{
    if (radius < 0.5)
        return;
    if (image.format() == QImage::Format_Alpha8)
        blurPlanes<quint8, 1>(image, radius);
    else
        blurPlanes<quint32, 4>(image, radius);
}

void drawSoftShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal blurRadius, QColor color)
{
    // A shadow has no detail finer than its blur, so it is made as a coverage mask at a resolution that
    // gives the blur about three pixels, and stretched back when drawn.
    const qreal dpr = painter.device()->devicePixelRatioF();
    const qreal scale = std::clamp(3.0 / std::max(blurRadius, 0.1), 0.25, dpr);
    const QPainterPath mapped = painter.transform().map(path).translated(offset);
    const QRectF bounds = mapped.boundingRect().adjusted(-2 * blurRadius - 2, -2 * blurRadius - 2, 2 * blurRadius + 2,
                                                         2 * blurRadius + 2);
    const QRectF aligned(std::floor(bounds.left()), std::floor(bounds.top()), std::ceil(bounds.width()) + 1,
                         std::ceil(bounds.height()) + 1);
    QImage mask(qCeil(aligned.width() * scale), qCeil(aligned.height() * scale), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-aligned.topLeft());
        p.fillPath(mapped, Qt::black);
    }
    blurImage(mask, blurRadius * scale);
    // Colour the mask: alpha from the mask, colour from the shadow's colour.
    QImage shadow(mask.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(QColor(color.red(), color.green(), color.blue()));
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mask);
    }
    painter.save();
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(aligned.topLeft(), QSizeF(mask.width() / scale, mask.height() / scale)), shadow);
    painter.restore();
}

void applyGrain(QImage& image, quint32 seed, float scale, float strength)
{
    const Noise noise(seed);
    const float inv = static_cast<float>(1.0 / image.devicePixelRatio()) / scale;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0)
                continue;
            const float f = 1.0f + strength * noise.fractal((x + 0.5f) * inv, (y + 0.5f) * inv, 2);
            const auto c = [&](int v) { return std::clamp(static_cast<int>(v * f + 0.5f), 0, a); };
            line[x] = qRgba(c(qRed(px)), c(qGreen(px)), c(qBlue(px)), a);
        }
    }
}

void applyWear(QImage& image, quint32 seed, float scale, float amount)
{
    const Noise noise(seed);
    const float inv = static_cast<float>(1.0 / image.devicePixelRatio()) / scale;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            if (qAlpha(px) == 0)
                continue;
            const float n = noise.fractal((x + 0.5f) * inv, (y + 0.5f) * inv, 3);
            const float keep = 1.0f - amount * (1.0f - smoothstep(-0.35f, 0.15f, n));
            const auto c = [&](int v) { return static_cast<int>(v * keep + 0.5f); };
            line[x] = qRgba(c(qRed(px)), c(qGreen(px)), c(qBlue(px)), c(qAlpha(px)));
        }
    }
}
