// The diary's writing box.
#include "memoir/DiaryTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

DiaryTextEdit::DiaryTextEdit(QWidget* parent, QRect geometry, QString promptText)
    : TransparentTextBox(parent, geometry, false)
    , prompt(std::move(promptText))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    // Dropped text is a paste by other means.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    fitWholeLines();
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
}

void DiaryTextEdit::changeEvent(QEvent* event)
{
    TransparentTextBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitWholeLines();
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
