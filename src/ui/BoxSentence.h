// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A sentence with boxes in it, built row by row (TextRow): its texts without the quote marks drawn around
// the boxes, each box read by what it shows.
#pragma once

#include "ui/SentenceText.h"

#include <QObject>

#include <vector>

class QWidget;

class BoxSentence : public QObject, public SentenceText {
    Q_OBJECT
public:
    // A new row's sentence on `surface`; with its first part it decides whether it goes on with the sentence
    // written before it.
    explicit BoxSentence(QWidget& surface);

    void add(QWidget* part);

protected:
    QStringList ownRows() const override { return {readRow()}; }
    QList<QWidget*> ownWidgets() const override { return QList<QWidget*>(parts.begin(), parts.end()); }

private:
    QString readRow() const;

    QWidget& surface;
    std::vector<QWidget*> parts;
};
