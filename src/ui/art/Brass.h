// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Brass fittings of the cover: corner pieces, clasps, rivets; gradients lit from the top left.
#pragma once

#include <QPainterPath>

class QPainter;

// Outline of a corner piece whose outer corner is at corner; size is the length of its arms, radius the
// rounding of the board's corner.
QPainterPath cornerPiecePath(QPointF corner, Qt::Corner which, qreal size, qreal radius);
void paintCornerPiece(QPainter& painter, QPointF corner, Qt::Corner which, qreal size, qreal radius);

// A clasp on the fore-edge at right edge x, centred on y: hinge, hooked plate and the catch it holds.
QPainterPath claspPath(qreal edgeX, qreal centreY);
void paintClasp(QPainter& painter, qreal edgeX, qreal centreY);

// A domed rivet head.
void paintRivet(QPainter& painter, QPointF centre, qreal radius);

// A plain brass shape: radial highlight, bevelled rim.
void paintBrassPlate(QPainter& painter, const QPainterPath& path, QPointF highlight, qreal reach);
