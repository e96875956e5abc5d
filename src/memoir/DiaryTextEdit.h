// The diary's writing box: one line of text over the writing sheet, never a line break, never a paste.
#pragma once

#include "ui/TransparentTextBox.h"

#include <QString>

class DiaryTextEdit : public TransparentTextBox {
    Q_OBJECT
public:
    // `prompt` is the text a click empties while the box shows it untouched.
    DiaryTextEdit(QWidget* parent, QRect geometry, QString prompt);

    // Scrolls by whole lines of the laid-out text, stopping at the text's ends: a line that was at the top of
    // the box before is `lines` lines further up or down, and the top line shows whole.
    void scrollLines(int lines);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The page font's line height, as the box lays its lines out at the screen's scale.
    qreal lineHeight() const;
    // The box shows whole lines only: its text area is a whole number of lines high, the rest of the box is a
    // margin below it, and the scroll bar steps a line at a time.
    void fitWholeLines();

    QString prompt;
};
