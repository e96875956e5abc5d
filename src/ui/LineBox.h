// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A one-line typeable box of a page; it shows the book's focus ring while Tab has brought the focus to it.
#pragma once

#include <QLineEdit>

class LineBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override;
};
