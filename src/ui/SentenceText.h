// A sentence of a page as a reader reads it, made of several widgets: labels, and boxes read by what they show.
#pragma once

#include <QList>
#include <QString>

class QWidget;

class SentenceText {
public:
    virtual ~SentenceText() = default;
    // The whole sentence, the rows that go on with it included.
    virtual QString readSentence() const = 0;
    // The widgets it is printed with, in every row.
    virtual QList<QWidget*> sentenceWidgets() const = 0;
    // A row that goes on with a sentence begun before it: read as part of that one.
    virtual bool isContinuation() const = 0;
};
