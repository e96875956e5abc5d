// The ring a control of the book shows while it has the keyboard's focus: a maroon line with a cream
// line inside it, drawn by the control itself instead of the style's dotted frame.
#pragma once

#include <QRectF>

class QPainter;
class QWidget;

namespace FocusRing {

// The widget has the focus and the focus came there from the keyboard: a mouse user never sees a ring.
bool shows(const QWidget* widget);
// The ring along the inside of `area`; `edges` leaves out the sides that another widget continues.
void paint(QPainter& painter, const QRectF& area,
           Qt::Edges edges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

} // namespace FocusRing
