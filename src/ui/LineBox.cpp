// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One-line boxes.
#include "ui/LineBox.h"

#include "ui/FocusRing.h"

#include <QPainter>

void LineBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (FocusRing::shows(this)) {
        QPainter painter(this);
        FocusRing::paint(painter, rect());
    }
}
