// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One label of a page: as wide as its text in its font, drawn transparently over the page picture.
#pragma once

#include <QLabel>

enum class TextStyle {
    Body,     // black
    DropCap,  // maroon bold, the first letter of a heading or sentence
    Value,    // maroon: names, values, emphasised words
    Contents, // navy: entries of the table of contents
};

class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QString& text, TextStyle style, QWidget* parent);

    // Accents of capitals rise above the font's ascent: the widget reaches this far above the text's
    // line so nothing is clipped, while the label is placed by the top of its line.
    static constexpr int TopBleed = 5;

    // Places the label by the top-left corner of its text line.
    void place(QPoint anchor);
    // The top-left corner of the text line, and the line's box (as wide as the text, one line high).
    QPoint anchor() const { return pos() + QPoint(0, TopBleed); }
    QRect lineRect() const { return QRect(anchor(), QSize(width(), height() - TopBleed)); }

    // Sets the text and resizes the label to it; chains listening to textChanged re-place themselves.
    void setText(const QString& text);
    TextStyle textStyle() const { return style; }

    // A clickable label shows the hand cursor and emits clicked() on a left click, and on Enter or Space
    // when Tab has brought the focus to it.
    void setClickable(bool clickable);
    bool isClickable() const { return clickable; }
    // The sentence (a chain, or a row with boxes) this label is a part of, or nullptr for a label that stands
    // alone.
    QObject* sentence() const { return partOf; }
    void setSentence(QObject* sentence) { partOf = sentence; }

signals:
    void textChanged();
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();

    TextStyle style;
    bool clickable = false;
    QObject* partOf = nullptr;
};
