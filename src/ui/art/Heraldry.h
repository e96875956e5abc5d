// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The book's coat of arms: a crowned, quartered shield between laurel branches.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QImage;

// Draws the arms in one ink, fitted into box, onto a transparent layer (parts are cut out with Clear).
void paintCoatOfArms(QPainter& painter, const QRectF& box, QColor ink);

// Lays the arms into box of image at a low opacity, the way a watermark-faint emblem is printed on a page.
void layCoatOfArms(QImage& image, const QRectF& box, QColor ink, qreal opacity);
