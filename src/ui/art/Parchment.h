// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Parchment: warm ivory with low clouds, paper tooth, aged edges, the fold of an open book, fibres and foxing.
#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

struct ParchmentStyle {
    quint32 seed = 1;
    QRgb base = 0;
    float clouds = 1.0f;      // strength of the low-frequency blotches
    float edgeWidth = 18.0f;  // width of the browned band along aged edges
    Qt::Edges agedEdges = {}; // edges of the area that are a page's edges
    float foldX = -1.0f;      // x of the spine fold inside the area, negative when there is none
};

// Fills area (logical coordinates of image) with parchment. Noise is read at the pixel's position minus
// area's top left plus origin, so two pictures painted with the same origin match pixel for pixel.
void paintParchment(QImage& image, const QRectF& area, QPointF origin, const ParchmentStyle& style);

// Faint fibres, a few specks of foxing and a rare stain over area.
void paintPaperFlaws(QPainter& painter, const QRectF& area, quint32 seed, float density = 1.0f);
