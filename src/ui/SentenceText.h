// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A sentence of a page as a reader reads it, made of several widgets (labels, and boxes read by what they
// show), perhaps over several rows, each row an object of its own that goes on with the one before it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

class SentenceText {
public:
    virtual ~SentenceText() = default;

    // The whole sentence from this row on, a word broken with a hyphen at a row's end joined again.
    QString readSentence() const;
    // The widgets it is printed with, in every row from this one on.
    QList<QWidget*> sentenceWidgets() const;
    // A row that goes on with a sentence begun before it: read as part of that one.
    bool isContinuation() const { return continuing; }
    // What a reader is given as one text: a sentence's first row, with words in it (not a row of boxes alone).
    bool isReadAlone() const;
    // This row goes on with the sentence `previous` is a row of.
    void continues(SentenceText* previous);
    // A heading: no row goes on with it.
    void close() { closed = true; }

    // The sentence of the last text written on `surface` (other than `except`), or nullptr when that text
    // stands alone.
    static SentenceText* lastOn(const QWidget& surface, const QWidget* except = nullptr);
    // A full stop (not the ordinal mark after a number), a colon, an exclamation or a question mark ends it.
    static bool ended(const QString& text);

protected:
    virtual QStringList ownRows() const = 0;
    virtual QList<QWidget*> ownWidgets() const = 0;
    // Decides, when a row's first part is made, whether the row goes on with the sentence of the text written
    // before it: when it starts with a small letter, when that one breaks a word or ends in a comma, or when it
    // starts with a box or a quote mark and that one has not ended. Never after a heading or before a drop cap.
    // `firstPart`: the first part when it is made already.
    void goOnFrom(const QWidget& surface, const QString& firstText, bool dropCap, const QWidget* firstPart = nullptr);

private:
    SentenceText* goesOn = nullptr;
    bool continuing = false;
    bool closed = false;
};
