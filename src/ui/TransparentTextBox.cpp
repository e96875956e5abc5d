// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Transparent text boxes, and laying out only the lines that fit for a box that shows no more.
#include "ui/TransparentTextBox.h"

#include "ui/FocusRing.h"
#include "ui/Style.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

TransparentTextBox::TransparentTextBox(QWidget* parent, QRect geometry, bool readOnly, Shows whatShows)
    : QTextEdit(parent)
    , shows(whatShows)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAcceptRichText(false);
    setReadOnly(readOnly);
    // Tab moves on from a box, as from every other control of the book; a box the user cannot type in is
    // read as text and is not one of the stops of Tab.
    setTabChangesFocus(true);
    if (readOnly)
        setFocusPolicy(Qt::ClickFocus);
    else if (parent)
        new FocusHalo(this);
    setFont(Style::pageFont());
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette ink = palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        ink.setColor(role, Qt::transparent);
    ink.setColor(QPalette::Text, Qt::black);
    setPalette(ink);
    setGeometry(geometry);
}

void TransparentTextBox::setPlainText(const QString& text)
{
    if (shows == Shows::Everything) {
        QTextEdit::setPlainText(text);
        return;
    }
    wholeText = text;
    showWhatFits();
}

QString TransparentTextBox::toPlainText() const
{
    return shows == Shows::Everything ? QTextEdit::toPlainText() : wholeText;
}

void TransparentTextBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    if (shows == Shows::WhatFits && event->size() != event->oldSize())
        showWhatFits();
}

void TransparentTextBox::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (shows == Shows::WhatFits && event->type() == QEvent::FontChange)
        showWhatFits();
}

// Lays out ever longer beginnings of the text, each twice as long as the last, in a document set up as the
// box's own, until one reaches past the bottom of the box by a whole line; the box's document then gets the
// text up to the start of that line. The lines above it break where they break in the whole text: a word cut
// at the end of a beginning can move only the last line of that beginning, which is below the box.
void TransparentTextBox::showWhatFits()
{
    const qreal height = viewport()->height();
    const QFontMetricsF metrics(document()->defaultFont());
    const qsizetype perLine = qsizetype(viewport()->width() / std::max(1.0, metrics.averageCharWidth())) + 1;
    const qsizetype lines = qsizetype(height / std::max(1.0, metrics.lineSpacing())) + 2;
    for (qsizetype take = 2 * perLine * lines + 64;; take *= 2) {
        if (take >= wholeText.size()) {
            QTextEdit::setPlainText(wholeText);
            return;
        }
        QTextDocument probe;
        probe.setDefaultFont(document()->defaultFont());
        probe.setDefaultTextOption(document()->defaultTextOption());
        probe.setDocumentMargin(document()->documentMargin());
        probe.setTextWidth(viewport()->width());
        probe.setPlainText(wholeText.left(take));
        probe.documentLayout()->documentSize(); // lays out every block
        bool belowBox = false;
        for (QTextBlock block = probe.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                if (belowBox) {
                    QTextEdit::setPlainText(wholeText.left(block.position() + line.textStart()));
                    return;
                }
                belowBox = layout->position().y() + line.y() >= height;
            }
        }
    }
}
