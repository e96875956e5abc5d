// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Seeded value noise and cellular noise: the grain of leather, the clouds of parchment, the wear of gold.
#pragma once

#include <QtGlobal>

class Noise {
public:
    explicit Noise(quint32 seedValue)
        : seed(seedValue)
    {
    }

    // Smooth value noise on a unit lattice, in [-1, 1].
    float value(float x, float y) const;
    // Sum of octaves of value noise, each twice the frequency and half the amplitude; about [-1, 1].
    float fractal(float x, float y, int octaves) const;
    // Distance to the second nearest minus the nearest feature point of a jittered unit grid (0 on cell
    // borders, up to about 1 in cell middles): the pebbles of grained leather.
    float cellular(float x, float y) const;

    // The same, repeating every period lattice units in x and y (for textures that tile).
    float periodicValue(float x, float y, int period) const;
    float periodicCellular(float x, float y, int period) const;

private:
    float valueAt(float x, float y, int period) const;
    float cellularAt(float x, float y, int period) const;

    quint32 seed;
};
