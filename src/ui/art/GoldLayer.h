// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Gold tooling: what is painted on the layer is gilded, rubbed in places and pressed into the surface below.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>

// A metallic gold brush whose bands run diagonally over area.
QBrush goldBrush(const QRectF& area, qreal period = 48.0);

class GoldLayer {
public:
    GoldLayer(QSize logicalSize, qreal devicePixelRatio);

    // Paint the tooling's shapes here, in any colour: only their coverage counts.
    QPainter& painter() { return p; }

    // Gilds the shapes with goldBrush, rubs some gold away (wear 0 to 1) and lays the result, pressed in,
    // onto target.
    void finish(QPainter& target, quint32 seed, float wear, qreal period = 48.0);

private:
    QImage layer;
    QPainter p;
};
