// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The diary's writing box: one line of text over the writing sheet, never a line break, never a paste.
#pragma once

#include "ui/TransparentTextBox.h"

#include <QString>

class DiaryTextEdit : public TransparentTextBox {
    Q_OBJECT
public:
    // `prompt` is the text a click empties while the box shows it untouched.
    DiaryTextEdit(QWidget* parent, QRect geometry, QString prompt);

    // Scrolls by whole lines, one line's step at a time, stopping at the text's ends.
    void scrollLines(int lines);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString prompt;
};
