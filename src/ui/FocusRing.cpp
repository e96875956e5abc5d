// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Focus rings.
#include "ui/FocusRing.h"

#include "ui/Style.h"

#include <QEvent>
#include <QPainter>

namespace FocusRing {

// Decides when a focus ring is due and draws it, either inside a control that calls paint() itself
// or on a halo widget behind it. The halo is the control's sibling and filters its events: moves,
// resizes, shows and hides make it follow, and focus changes make it repaint.
bool shows(const QWidget* widget)
{
    // Qt marks a window whose focus last moved by Tab, and unmarks it when a click moves the focus.
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paint(QPainter& painter, const QRectF& area, Qt::Edges edges)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto line = [&](const QColor& colour, qreal width, qreal inset) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QRectF r = area.adjusted(inset, inset, -inset, -inset);
        if (edges & Qt::TopEdge)
            painter.drawLine(QLineF(r.topLeft(), r.topRight()));
        if (edges & Qt::BottomEdge)
            painter.drawLine(QLineF(r.bottomLeft(), r.bottomRight()));
        if (edges & Qt::LeftEdge)
            painter.drawLine(QLineF(r.topLeft(), r.bottomLeft()));
        if (edges & Qt::RightEdge)
            painter.drawLine(QLineF(r.topRight(), r.bottomRight()));
    };
    // Pens are centred on their line: width 2 at inset 1 covers pixels 0 and 1, width 1 at inset
    // 2.5 covers pixel 2, so the ring is three pixels thick with no gap.
    line(Style::Maroon, 2, 1);
    line(Style::Cream, 1, 2.5);
    painter.restore();
}

} // namespace FocusRing

FocusHalo::FocusHalo(QWidget* ringed)
    : QWidget(ringed->parentWidget())
    , control(ringed)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    follow();
    stackUnder(control);
    control->installEventFilter(this);
}

void FocusHalo::follow()
{
    // A 20 x 20 control gets a 30 x 30 halo: the ring takes the outer 3 pixels and leaves 2 free
    // around the control.
    setGeometry(control->geometry().adjusted(-Room, -Room, Room, Room));
    setVisible(!control->isHidden());
}

bool FocusHalo::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        follow();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    default:
        break;
    }
    // The event is only observed; returning true would keep it from the control.
    return false;
}

void FocusHalo::paintEvent(QPaintEvent*)
{
    if (!FocusRing::shows(control))
        return;
    QPainter painter(this);
    FocusRing::paint(painter, rect());
}
