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
    // A new row's sentence on `surface`; it goes on with the sentence of the row before it when nothing was
    // written between them and that one has not ended (no full stop, colon or exclamation mark at its end).
    explicit BoxSentence(QWidget& surface);

    void add(QWidget* part);

    QString readSentence() const override;
    QList<QWidget*> sentenceWidgets() const override;
    bool isContinuation() const override { return continuing; }

private:
    QString readRow() const;

    std::vector<QWidget*> parts;
    BoxSentence* goesOn = nullptr;
    bool continuing = false;
};
