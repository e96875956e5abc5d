// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Value noise: hashed lattice values blended with a quintic fade; cellular noise after Worley (1996).
#include "ui/art/Noise.h"

#include <cmath>

namespace {

// Turns a point and a seed into repeatable noise without stored tables. Coordinates are split into
// a lattice cell and a fraction; the cell's indices, wrapped when a period is given, are hashed
// with the seed. Value noise blends the hashes at the four cell corners, while cellular noise uses
// them to place one point per cell and compares distances. Nothing is kept between calls, so the
// same input gives the same result in whatever order pixels are painted.
inline quint32 hash(qint32 x, qint32 y, quint32 seed)
{
    quint32 h = seed ^ (static_cast<quint32>(x) * 0x27D4EB2Du) ^ (static_cast<quint32>(y) * 0x165667B1u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

inline float lattice(qint32 x, qint32 y, quint32 seed)
{
    // 24 bits fit a float exactly: 0 maps to -1 and 0xFFFFFF to about 1.
    return static_cast<float>(hash(x, y, seed) & 0xFFFFFFu) * (2.0f / 16777215.0f) - 1.0f;
}

// floor() without the library call the baseline x86-64 target makes for std::floor.
inline qint32 floorToInt(float v)
{
    const auto i = static_cast<qint32>(v);
    // The cast truncates towards zero, so -1.25 gives -1 and is stepped down to -2, while -2.0
    // stays.
    return v < static_cast<float>(i) ? i - 1 : i;
}

// A lattice index wrapped into [0, period); period 0 leaves it as it is.
inline qint32 wrap(qint32 i, int period)
{
    if (period <= 0)
        return i;
    const qint32 m = i % period;
    // The remainder takes the sign of i: with period 8, -1 gives -1 and becomes 7.
    return m < 0 ? m + period : m;
}

inline float fade(float t)
{
    // Slope and curvature are zero at 0 and 1, so neighbouring cells join without a visible
    // crease.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float Noise::value(float x, float y) const
{
    return valueAt(x, y, 0);
}

float Noise::periodicValue(float x, float y, int period) const
{
    return valueAt(x, y, period);
}

float Noise::valueAt(float x, float y, int period) const
{
    const qint32 ix = floorToInt(x);
    const qint32 iy = floorToInt(y);
    const auto fx = static_cast<float>(ix);
    const auto fy = static_cast<float>(iy);
    const float tx = fade(x - fx);
    const float ty = fade(y - fy);
    const qint32 x0 = wrap(ix, period);
    const qint32 y0 = wrap(iy, period);
    // Wrapped after adding 1: with period 8, cell 7 takes its right corners from column 0, which
    // closes the tile.
    const qint32 x1 = wrap(ix + 1, period);
    const qint32 y1 = wrap(iy + 1, period);
    const float a = lattice(x0, y0, seed);
    const float b = lattice(x1, y0, seed);
    const float c = lattice(x0, y1, seed);
    const float d = lattice(x1, y1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fractal(float x, float y, int octaves) const
{
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    // Each octave is turned and shifted so that the lattices of the octaves never line up.
    constexpr float c = 0.8f;
    constexpr float s = 0.6f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * Noise(seed + 0x9E3779B9u * static_cast<quint32>(i)).value(x, y);
        total += amplitude;
        amplitude *= 0.5f;
        const float nx = (c * x - s * y) * 2.0f + 17.3f;
        const float ny = (s * x + c * y) * 2.0f + 5.9f;
        x = nx;
        y = ny;
    }
    // Dividing by the summed amplitudes (1.75 for three octaves) keeps the range; octaves must be
    // at least 1, or this is 0 / 0.
    return sum / total;
}

float Noise::cellular(float x, float y) const
{
    return cellularAt(x, y, 0);
}

float Noise::periodicCellular(float x, float y, int period) const
{
    return cellularAt(x, y, period);
}

float Noise::cellularAt(float x, float y, int period) const
{
    const qint32 ix = floorToInt(x);
    const qint32 iy = floorToInt(y);
    const auto fx = static_cast<float>(ix);
    const auto fy = static_cast<float>(iy);
    // Above any squared distance met here, which is at most 2² + 2² = 8.
    float nearest = 9.0f;
    float second = 9.0f;
    for (qint32 j = -1; j <= 1; ++j) {
        for (qint32 i = -1; i <= 1; ++i) {
            const quint32 h = hash(wrap(ix + i, period), wrap(iy + j, period), seed ^ 0xA511E9B3u);
            // Uses the unwrapped offset, so distances stay continuous across the tile's seam
            // although the hash repeats.
            const float px = static_cast<float>(i) + static_cast<float>(h & 0xFFFFu) * (1.0f / 65535.0f);
            const float py = static_cast<float>(j) + static_cast<float>(h >> 16) * (1.0f / 65535.0f);
            const float dx = px - (x - fx);
            const float dy = py - (y - fy);
            const float d = dx * dx + dy * dy;
            if (d < nearest) {
                second = nearest;
                nearest = d;
            } else if (d < second) {
                second = d;
            }
        }
    }
    return std::sqrt(second) - std::sqrt(nearest);
}
