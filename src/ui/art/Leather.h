// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Grained leather: a height map of pebbles, fine grain and creases, lit from the top left, worn at the edges;
// blind-tooled lines pressed into it.
#pragma once

#include <QImage>
#include <QRectF>

class QPainter;
class QPainterPath;

// The outline of a leather board: a rounded rectangle whose top and bottom edges may dip at a spine.
struct LeatherShape {
    QRectF board;
    float radius = 6.0f;
    float spineX = -1.0f; // negative: no spine on this board
    float spineDip = 0.0f;
    float spineWidth = 30.0f;

    // Signed distance in logical pixels, negative inside.
    float distance(float x, float y) const;
};

struct LeatherStyle {
    quint32 seed = 1;
    QRgb base = 0;
    float wear = 1.0f;       // how rubbed the edges and the high grain are
    float edgeWidth = 26.0f; // how far in from the edge the leather darkens
};

// Paints leather over the shape (alpha from the outline), only inside area when one is given. Areas painted
// by separate calls meet without a seam.
void paintLeather(QImage& image, const LeatherShape& shape, const LeatherStyle& style, const QRectF& area = QRectF());

// Forgets the grain tiles kept per device pixel ratio.
void clearLeatherGrain();

// A groove pressed into leather along path: shadow on the side away from the light, a lit wall beside it.
void drawBlindLine(QPainter& painter, const QPainterPath& path, qreal width = 1.0);
