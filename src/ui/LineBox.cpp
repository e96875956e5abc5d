// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One-line boxes.
#include "ui/LineBox.h"

#include "ui/FocusRing.h"

#include <QPainter>

// Lets QLineEdit paint first, then draws a one-pixel border in the text colour and, for keyboard
// focus, the ring over that border.
void LineBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (FocusRing::shows(this))
        FocusRing::paint(painter, rect());
}
