// A transparent, borderless, word-wrapping multi-line text box; the page picture shows behind it.
// Its text area is exactly the box's width (no margin, no scroll bar), so the text wraps as a
// QTextDocument of that width lays it out.
#pragma once

#include <QTextEdit>

class TransparentTextBox : public QTextEdit {
    Q_OBJECT
public:
    TransparentTextBox(QWidget* parent, QRect geometry, bool readOnly);
};
