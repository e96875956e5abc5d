// Transparent text boxes.
#include "ui/TransparentTextBox.h"

#include "ui/Style.h"

TransparentTextBox::TransparentTextBox(QWidget* parent, QRect geometry, bool readOnly)
    : QTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAcceptRichText(false);
    setReadOnly(readOnly);
    setFont(Style::pageFont());
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QTextEdit { background: transparent; color: black; }"));
    setGeometry(geometry);
}
