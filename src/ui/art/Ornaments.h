// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Printer's ornaments as outlines: the ivy-leaf fleuron, lozenges, tapered rules.
#pragma once

#include <QPainterPath>

// An ivy leaf with a curled stem, its tip at tip, pointing along angle (degrees, 0 = right), length long.
QPainterPath hederaPath(QPointF tip, qreal length, qreal angle);

// A lozenge centred on centre.
QPainterPath lozengePath(QPointF centre, qreal halfWidth, qreal halfHeight);

// A rule that swells from hairline ends to thickness in its middle, from a to b (horizontal).
QPainterPath taperedRulePath(QPointF a, QPointF b, qreal thickness);
