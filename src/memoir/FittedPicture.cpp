// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Pictures fitted into frames and the magnifier.
#include "memoir/FittedPicture.h"

#include "memoir/PictureFit.h"
#include "ui/FocusRing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Holds an image with the size it stands for and paints it from a pixmap that is scaled only when
// a paint finds it missing or of the wrong pixel size. A left click and an unmodified key press
// end in the same signal. Focus changes repaint, since the ring is drawn with the picture.
FittedPicture::FittedPicture(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TranslucentBackground);
}

void FittedPicture::setPicture(const QImage& picture, QSize ownSize)
{
    shown = picture;
    own = picture.isNull() ? QSize() : ownSize.isEmpty() ? picture.size() : ownSize;
    // Painting compares only sizes, so a new picture of equal size would otherwise show the old
    // pixels.
    scaled = QPixmap();
    update();
}

QRect FittedPicture::pictureRect() const
{
    return fitAndCentre(own, size());
}

void FittedPicture::paintEvent(QPaintEvent*)
{
    // Comes before the null check, so the ring shows even without a picture.
    if (FocusRing::shows(this)) {
        QPainter painter(this);
        FocusRing::paint(painter, rect());
    }
    if (shown.isNull())
        return;
    const QRect place = pictureRect();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = shownPixels(own, size(), ratio);
    if (scaled.isNull() || scaled.size() != pixels) {
        scaled = QPixmap::fromImage(
            shown.size() == pixels ? shown : shown.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // The pixmap counts device pixels: at ratio 1.5, 600 of them cover 400 widget units.
        scaled.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(place.topLeft(), scaled);
}

void FittedPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget pressed also gets releases outside it; dragging off cancels the click.
    if (!rect().contains(event->position().toPoint()))
        return;
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else if (event->button() == Qt::RightButton)
        emit rightClicked(event->globalPosition().toPoint());
}

void FittedPicture::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        emit clicked();
        return;
    }
    // The base class ignores other keys, which lets the parent have them.
    QWidget::keyPressEvent(event);
}

void FittedPicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void FittedPicture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
