// A transparent, borderless, word-wrapping multi-line text box; the page picture shows behind it.
// Its text area is exactly the box's width (no margin, no scroll bar), so the text wraps as a
// QTextDocument of that width lays it out.
#pragma once

#include <QTextEdit>

class TransparentTextBox : public QTextEdit {
    Q_OBJECT
public:
    // How much of a long text the box's document holds.
    enum class Shows {
        Everything,
        // Only the lines that fit in the box (and one more): for a read-only box whose text the user cannot
        // scroll to, so that a text of any length costs what a page of text costs to lay out.
        WhatFits,
    };

    TransparentTextBox(QWidget* parent, QRect geometry, bool readOnly, Shows shows = Shows::Everything);

    // These hide QTextEdit's own, so that a box that shows what fits still gives back the whole text it was
    // given; its document() holds only the part that shows.
    void setPlainText(const QString& text);
    QString toPlainText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showWhatFits();

    Shows shows;
    QString wholeText;
};
