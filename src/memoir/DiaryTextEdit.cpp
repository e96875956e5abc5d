// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The diary's writing box.
#include "memoir/DiaryTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A piece's length, about; a piece that grows past MaxPieceChars is split again.
constexpr qsizetype PieceChars = 2000;
constexpr qsizetype MaxPieceChars = 4 * PieceChars;
// Text laid out beyond a piece's chosen end, so that the lines before it break as in the whole paragraph.
constexpr qsizetype LookAheadChars = 800;

} // namespace

DiaryTextEdit::DiaryTextEdit(QWidget* parent, QRect geometry, QString promptText)
    : TransparentTextBox(parent, geometry, false)
    , prompt(std::move(promptText))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    // Dropped text is a paste by other means.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    fitWholeLines();
    connect(document(), &QTextDocument::contentsChange, this, &DiaryTextEdit::noteChange);
}

void DiaryTextEdit::setPlainText(const QString& text)
{
    QString pieces;
    pieces.reserve(text.size() + text.size() / PieceChars + 1);
    qsizetype from = 0;
    for (const qsizetype start : pieceStarts(text)) {
        pieces += QStringView(text).sliced(from, start - from);
        pieces += u'\n';
        from = start;
    }
    pieces += QStringView(text).sliced(from);
    pieceWidth = textWidth();
    pieceFont = document()->defaultFont();
    mending = true;
    TransparentTextBox::setPlainText(pieces);
    mending = false;
    changedFrom = changedTo = -1;
}

QString DiaryTextEdit::toPlainText() const
{
    return TransparentTextBox::toPlainText().remove(u'\n');
}

QString DiaryTextEdit::text() const
{
    return document()->toRawText().remove(QChar::ParagraphSeparator);
}

void DiaryTextEdit::layOut(QTextLayout& layout) const
{
    const qreal width = textWidth();
    layout.setFont(document()->defaultFont());
    layout.setTextOption(document()->defaultTextOption());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
}

QList<qsizetype> DiaryTextEdit::pieceStarts(const QString& text) const
{
    QList<qsizetype> starts;
    qsizetype from = 0;
    while (text.size() - from > MaxPieceChars / 2) {
        // Laid out from a line's start, a stretch breaks into the paragraph's own lines, but for its last two,
        // which a word cut at the stretch's end can move.
        QTextLayout stretch(text.mid(from, PieceChars + LookAheadChars), QFont(),
                            document()->documentLayout()->paintDevice());
        layOut(stretch);
        if (stretch.lineCount() < 3)
            break;
        int line = 1;
        while (line < stretch.lineCount() - 2 && stretch.lineAt(line).textStart() < PieceChars)
            ++line;
        from += stretch.lineAt(line).textStart();
        starts << from;
    }
    return starts;
}

bool DiaryTextEdit::joinsAsLines(const QTextBlock& a, const QTextBlock& b) const
{
    // An empty piece would show as an empty line.
    if (a.length() <= 1 || b.length() <= 1)
        return false;
    QTextLayout first(a.text(), QFont(), document()->documentLayout()->paintDevice());
    layOut(first);
    const QTextLine last = first.lineAt(first.lineCount() - 1);
    const QString lastLine = a.text().mid(last.textStart());
    QTextLayout joined(lastLine + b.text().left(LookAheadChars), QFont(), document()->documentLayout()->paintDevice());
    layOut(joined);
    return joined.lineCount() > 1 && joined.lineAt(0).textLength() == lastLine.size();
}

void DiaryTextEdit::noteChange(int position, int removed, int added)
{
    Q_UNUSED(removed);
    if (mending)
        return;
    changedFrom = changedFrom < 0 ? position : std::min(changedFrom, position);
    changedTo = std::max(changedTo, position + added);
    // Changes not made by a key (an undo from the menu-less box cannot happen, but a program's insert can)
    // are mended once control is back in the event loop.
    if (!mendQueued) {
        mendQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                mendQueued = false;
                mendPieces();
            },
            Qt::QueuedConnection);
    }
}

void DiaryTextEdit::mendPieces()
{
    if (changedFrom < 0 || mending)
        return;
    mending = true;
    QTextCursor edit(document());
    // Part of the change that made it necessary, so that an undo takes both back.
    edit.joinPreviousEditBlock();
    QTextBlock start = document()->findBlock(changedFrom);
    if (start.previous().isValid())
        start = start.previous();
    int position = start.position();
    const int end = changedTo;
    // Each step joins two pieces or splits one that grew too long; a bound keeps a disagreement between the
    // check and the layout from going round for ever.
    for (int steps = 0; steps < 100000; ++steps) {
        const QTextBlock a = document()->findBlock(position);
        if (!a.isValid())
            break;
        if (a.length() > MaxPieceChars) {
            QTextLayout lines(a.text(), QFont(), document()->documentLayout()->paintDevice());
            layOut(lines);
            if (lines.lineCount() > 1) {
                edit.setPosition(a.position() + lines.lineAt(lines.lineCount() / 2).textStart());
                edit.insertBlock();
                continue;
            }
        }
        const QTextBlock b = a.next();
        if (!b.isValid())
            break;
        if (!joinsAsLines(a, b)) {
            edit.setPosition(b.position() - 1);
            edit.deleteChar();
            continue;
        }
        if (b.position() > end)
            break;
        position = b.position();
    }
    edit.endEditBlock();
    mending = false;
    changedFrom = changedTo = -1;
}

qreal DiaryTextEdit::lineHeight() const
{
    // Two lines laid out as the box lays out its own: the step from one to the next.
    QTextDocument probe;
    probe.setDefaultFont(document()->defaultFont());
    probe.setDefaultTextOption(document()->defaultTextOption());
    probe.setDocumentMargin(0);
    probe.documentLayout()->setPaintDevice(document()->documentLayout()->paintDevice());
    probe.setPlainText(QStringLiteral("Ág") + QChar(QChar::LineSeparator) + QStringLiteral("Ág"));
    probe.documentLayout()->documentSize();
    const QTextLayout* layout = probe.begin().layout();
    if (layout->lineCount() == 2 && layout->lineAt(1).y() > layout->lineAt(0).y())
        return layout->lineAt(1).y() - layout->lineAt(0).y();
    return QFontMetricsF(document()->defaultFont()).lineSpacing();
}

void DiaryTextEdit::fitWholeLines()
{
    const qreal line = lineHeight();
    const int boxHeight = height() - 2 * frameWidth();
    const int textHeight = std::max(1, int(std::floor(std::floor(boxHeight / line) * line + 0.01)));
    setViewportMargins(0, 0, 0, std::max(0, boxHeight - textHeight));
    verticalScrollBar()->setSingleStep(std::max(1, qRound(line)));
}

void DiaryTextEdit::resizeEvent(QResizeEvent* event)
{
    fitWholeLines();
    TransparentTextBox::resizeEvent(event);
    // Not while the text edit is still handling its resize: the new text would be laid out for the old width.
    QMetaObject::invokeMethod(this, &DiaryTextEdit::cutAgainIfMoved, Qt::QueuedConnection);
}

void DiaryTextEdit::changeEvent(QEvent* event)
{
    TransparentTextBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitWholeLines();
        QMetaObject::invokeMethod(this, &DiaryTextEdit::cutAgainIfMoved, Qt::QueuedConnection);
    }
}

void DiaryTextEdit::cutAgainIfMoved()
{
    // The pieces were cut for lines of another width or font (a text set before the box was first laid out).
    if (document()->blockCount() == 1 || (pieceWidth == textWidth() && pieceFont == document()->defaultFont()))
        return;
    int position = textCursor().position();
    for (QTextBlock block = document()->begin(); block.isValid() && block != textCursor().block(); block = block.next())
        --position;
    setPlainText(text());
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

qreal DiaryTextEdit::textWidth() const
{
    return document()->textWidth() > 0 ? document()->textWidth() : viewport()->width();
}

void DiaryTextEdit::scrollLines(int lines)
{
    QScrollBar* bar = verticalScrollBar();
    // The tops of the laid-out lines, in the document's coordinates, which are the bar's.
    std::vector<qreal> tops;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const qreal blockTop = document()->documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i)
            tops.push_back(blockTop + layout->lineAt(i).y());
    }
    if (tops.empty())
        return;
    // The line at the top now: the first whose top is not above the box's (half a pixel for rounding).
    const auto top = std::lower_bound(tops.begin(), tops.end(), bar->value() - 0.5);
    const auto first = std::distance(tops.begin(), top);
    const auto target = std::clamp<qsizetype>(first + lines, 0, qsizetype(tops.size()) - 1);
    // The bar stops at its ends by itself.
    bar->setValue(int(std::ceil(tops[std::size_t(target)] - 0.5)));
}

void DiaryTextEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && document()->characterCount() == prompt.size() + 1 &&
        toPlainText() == prompt)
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
    // Between two pieces, Backspace and Delete take the character beyond the piece's end, as in one paragraph.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Backspace && cursor.atBlockStart() && cursor.block().previous().isValid()) {
            cursor.movePosition(QTextCursor::PreviousCharacter);
            cursor.deletePreviousChar();
            setTextCursor(cursor);
            mendPieces();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Delete && cursor.atBlockEnd() && cursor.block().next().isValid()) {
            cursor.movePosition(QTextCursor::NextCharacter);
            cursor.deleteChar();
            setTextCursor(cursor);
            mendPieces();
            event->accept();
            return;
        }
    }
    TransparentTextBox::keyPressEvent(event);
    // A piece's end and the next piece's start are one place in the text: a step onto a piece's end goes on.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        cursor = textCursor();
        if (cursor.atBlockEnd() && cursor.block().next().isValid()) {
            const auto mode =
                event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
            cursor.movePosition(
                event->key() == Qt::Key_Left ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter, mode);
            setTextCursor(cursor);
        }
    }
    mendPieces();
}

void DiaryTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    TransparentTextBox::inputMethodEvent(event);
    mendPieces();
}

bool DiaryTextEdit::canInsertFromMimeData(const QMimeData*) const
{
    return false;
}

void DiaryTextEdit::insertFromMimeData(const QMimeData*)
{
    // Every other way of pasting (the middle button's selection, a drop) ends here and inserts nothing.
}
