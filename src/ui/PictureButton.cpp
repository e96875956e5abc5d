// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Picture buttons.
#include "ui/PictureButton.h"

#include <QPainter>

PictureButton::PictureButton(Picture picture, const QString& toolTip, QWidget* parent)
    : QAbstractButton(parent)
    , shown(picture)
{
    setToolTip(toolTip);
    setCursor(Artwork::handCursor());
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(Artwork::sizeOf(picture));
}

void PictureButton::setPicture(Picture picture)
{
    shown = picture;
    resize(Artwork::sizeOf(picture));
    update();
}

QSize PictureButton::sizeHint() const
{
    return Artwork::sizeOf(shown);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Artwork::pixmap(shown));
    if (isDown()) {
        // A pressed picture sinks a little, as a pressed button would.
        painter.fillRect(rect(), QColor(0, 0, 0, 40));
    }
}

PictureButton* placeDecoration(Picture picture, QWidget* parent, QPoint position)
{
    auto* holder = new PictureButton(picture, QString(), parent);
    holder->unsetCursor();
    holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    holder->move(position);
    return holder;
}
