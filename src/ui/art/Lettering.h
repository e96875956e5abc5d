// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Letters as outlines, from the bold book face built into the program, for gilded and painted titles.
#pragma once

#include <QPainterPath>
#include <QString>

// The outline of text at the pixel size, its baseline starting at the origin; tracking is added between letters.
QPainterPath letterPath(const QString& text, qreal pixelSize, qreal tracking = 0.0);

// The same outline with its ink box centred on centre.
QPainterPath centredLetterPath(const QString& text, qreal pixelSize, QPointF centre, qreal tracking = 0.0);
