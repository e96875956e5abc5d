// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The diary's writing box: one line of text over the writing sheet, never a line break, never a paste.
#pragma once

#include "ui/TransparentTextBox.h"

#include <QFont>
#include <QList>
#include <QString>

class QTextBlock;
class QTextLayout;

// The entry is one paragraph, which a text edit lays out (and draws) whole at every key and every blink of the
// cursor: a 1 MB entry would cost a tenth of a second a key. The box's document therefore holds the entry in
// pieces of a few kilobytes, each beginning where a line of the whole paragraph begins, so that the pieces
// show exactly as the one paragraph would, and a key lays out only its own piece. After every change the pieces
// next to it are checked and joined or split again where the change moved a line's start. The pieces never
// show: the text comes back whole from text() and toPlainText(), and the cursor steps over a piece's end as
// over any other place between two characters.
class DiaryTextEdit : public TransparentTextBox {
    Q_OBJECT
public:
    // `prompt` is the text a click empties while the box shows it untouched.
    DiaryTextEdit(QWidget* parent, QRect geometry, QString prompt);

    // These hide the text box's own: the text goes in and comes back as one line.
    void setPlainText(const QString& text);
    QString toPlainText() const;
    // The text as stored: no-break spaces kept.
    QString text() const;

    // Scrolls by whole lines of the laid-out text, stopping at the text's ends: a line that was at the top of
    // the box before is `lines` lines further up or down, and the top line shows whole.
    void scrollLines(int lines);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The page font's line height, as the box lays its lines out at the screen's scale.
    qreal lineHeight() const;
    // The box shows whole lines only: its text area is a whole number of lines high, the rest of the box is a
    // margin below it, and the scroll bar steps a line at a time.
    void fitWholeLines();

    // The width the box lays its lines out to.
    qreal textWidth() const;
    // Cuts the text into pieces again when the box's width or font has changed since it was cut.
    void cutAgainIfMoved();
    // The text laid out as the box lays out a paragraph.
    void layOut(QTextLayout& layout) const;
    // Where pieces of `text` (a paragraph) may start: a line's start about every PieceChars characters.
    QList<qsizetype> pieceStarts(const QString& text) const;
    // Whether block `b` starts where a line would start if it went on from block `a` in one paragraph.
    bool joinsAsLines(const QTextBlock& a, const QTextBlock& b) const;
    // Restores the pieces around the changed stretch of the document.
    void mendPieces();
    void noteChange(int position, int removed, int added);

    QString prompt;
    int changedFrom = -1;
    int changedTo = -1;
    bool mending = false;
    bool mendQueued = false;
    qreal pieceWidth = -1;
    QFont pieceFont;
};
