// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Page labels sized exactly to their text.
#include "ui/TextLabel.h"

#include "ui/FocusRing.h"
#include "ui/Style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TextLabel::TextLabel(const QString& text, TextStyle textStyle, QWidget* parent)
    : QLabel(parent)
    , style(textStyle)
{
    setFont(Style::pageFont());
    QColor colour = Style::Black;
    if (style == TextStyle::DropCap || style == TextStyle::Value)
        colour = Style::Maroon;
    else if (style == TextStyle::Contents)
        colour = Style::Navy;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, TopBleed, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    QLabel::setText(text);
    fitToText();
}

void TextLabel::setText(const QString& text)
{
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    fitToText();
    emit textChanged();
}

void TextLabel::place(QPoint lineTopLeft)
{
    move(lineTopLeft - QPoint(0, TopBleed));
}

void TextLabel::setClickable(bool on)
{
    clickable = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void TextLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (clickable && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TextLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void TextLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void TextLabel::paintEvent(QPaintEvent*)
{
    // Drawn at the line's baseline, not into a contents rectangle, so nothing of a glyph above or below
    // the line's box is cut away.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor colour = palette().color(QPalette::WindowText);
    const QPointF baseline(0, TopBleed + QFontMetrics(font()).ascent());
    if (FocusRing::shows(this))
        FocusRing::paint(painter, rect().adjusted(0, TopBleed - 2, 0, 0));
    if (style != TextStyle::DropCap) {
        painter.setPen(colour);
        painter.setFont(font());
        painter.drawText(baseline, text());
        return;
    }
    // Bold drawn from the regular face: the glyphs' outline stroked over their fill.
    QPainterPath outline;
    outline.addText(baseline, font(), text());
    painter.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(outline);
}

void TextLabel::fitToText()
{
    // Every label is exactly as wide as its text, trailing blanks included, so chains place the next
    // part where this text ends.
    const QFontMetrics metrics(font());
    resize(Style::textWidth(QLabel::text(), style == TextStyle::DropCap), metrics.height() + TopBleed);
}
