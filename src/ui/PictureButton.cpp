// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Picture buttons.
#include "ui/PictureButton.h"

#include "ui/FocusRing.h"

#include <QKeyEvent>
#include <QPainter>

PictureButton::PictureButton(Picture picture, const QString& toolTip, QWidget* parent)
    : QAbstractButton(parent)
    , shown(picture)
{
    setToolTip(toolTip);
    setCursor(Artwork::handCursor());
    // Tab reaches it, a click does not take the focus from the box the user is typing in.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(toolTip);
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
    if (FocusRing::shows(this))
        FocusRing::paint(painter, rect());
    else if (ringOwner && FocusRing::shows(ringOwner))
        FocusRing::paint(painter, rect(), Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
}

void PictureButton::makeDecoration(QWidget* box)
{
    decoration = true;
    ringOwner = box;
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString());
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the button's own key already; Enter presses it as well.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    update();
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

PictureButton* placeDecoration(Picture picture, QWidget* parent, QPoint position)
{
    auto* holder = new PictureButton(picture, QString(), parent);
    holder->makeDecoration();
    holder->unsetCursor();
    holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    holder->move(position);
    return holder;
}
