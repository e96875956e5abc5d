// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The ring a control of the book shows while it has the keyboard's focus: a maroon line with a cream
// line inside it, drawn by the control itself instead of the style's dotted frame.
#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;
class QWidget;

namespace FocusRing {

// The widget has the focus and the focus came there from the keyboard: a mouse user never sees a ring.
bool shows(const QWidget* widget);
// The ring along the inside of `area`; `edges` leaves out the sides that another widget continues.
void paint(QPainter& painter, const QRectF& area,
           Qt::Edges edges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

} // namespace FocusRing

// The ring of a see-through control drawn around it on what lies under it, clear of the control's own
// content: a widget laid just under the control, a few pixels larger, that only paints.
class FocusHalo : public QWidget {
    Q_OBJECT
public:
    static constexpr int Room = 5;
    explicit FocusHalo(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    QWidget* control;
};
