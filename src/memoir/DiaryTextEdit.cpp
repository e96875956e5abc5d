// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The diary's writing box.
#include "memoir/DiaryTextEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

DiaryTextEdit::DiaryTextEdit(QWidget* parent, QRect geometry, QString promptText)
    : TransparentTextBox(parent, geometry, false)
    , prompt(std::move(promptText))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    // Dropped text is a paste by other means.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
}

void DiaryTextEdit::scrollLines(int lines)
{
    QScrollBar* bar = verticalScrollBar();
    const auto step = lines < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    // The bar's single step is one line of the page font; the bar stops at its ends by itself.
    for (int i = 0; i < std::abs(lines); ++i)
        bar->triggerAction(step);
}

void DiaryTextEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && toPlainText() == prompt)
        clear();
    TransparentTextBox::mousePressEvent(event);
}

void DiaryTextEdit::keyPressEvent(QKeyEvent* event)
{
    // The stored text is one line: Enter, also with Shift (a line separator in a text edit), types a blank.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        insertPlainText(QStringLiteral(" "));
        event->accept();
        return;
    }
    // Ctrl+V with any other modifiers, and Shift+Insert, insert nothing; the clipboard keeps what the user
    // copied there.
    if ((event->key() == Qt::Key_V && (event->modifiers() & Qt::ControlModifier)) ||
        event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    TransparentTextBox::keyPressEvent(event);
}

bool DiaryTextEdit::canInsertFromMimeData(const QMimeData*) const
{
    return false;
}

void DiaryTextEdit::insertFromMimeData(const QMimeData*)
{
    // Every other way of pasting (the middle button's selection, a drop) ends here and inserts nothing.
}
