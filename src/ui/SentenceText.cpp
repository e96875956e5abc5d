// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Sentences over several rows.
#include "ui/SentenceText.h"

#include "ui/TextLabel.h"

#include <QWidget>

#include <algorithm>

// Follows the goesOn links from this row to the last, so a row in the middle gives only the rest
// of its sentence.
QString SentenceText::readSentence() const
{
    QString sentence;
    for (const SentenceText* s = this; s; s = s->goesOn) {
        for (const QString& row : s->ownRows()) {
            if (row.isEmpty())
                continue;
            // A closing hyphen is a word break only before a small letter: "al-" and "ma" join to
            // "alma", while "Anna-" and "Mária" keep the hyphen and get a blank.
            if (sentence.endsWith(QLatin1Char('-')) && row.at(0).isLower())
                sentence.chop(1);
            else if (!sentence.isEmpty())
                sentence += QLatin1Char(' ');
            sentence += row;
        }
    }
    return sentence;
}

QList<QWidget*> SentenceText::sentenceWidgets() const
{
    QList<QWidget*> all;
    for (const SentenceText* s = this; s; s = s->goesOn)
        all += s->ownWidgets();
    return all;
}

bool SentenceText::isReadAlone() const
{
    if (continuing || readSentence().isEmpty())
        return false;
    const QList<QWidget*> widgets = sentenceWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](const QWidget* w) { return qobject_cast<const TextLabel*>(w) != nullptr; });
}

void SentenceText::continues(SentenceText* previous)
{
    if (continuing || !previous || previous == this)
        return;
    // The new row goes after the last one, whichever row was passed, so no link already made is
    // overwritten.
    SentenceText* last = previous;
    while (last->goesOn)
        last = last->goesOn;
    if (last == this)
        return;
    last->goesOn = this;
    continuing = true;
}

SentenceText* SentenceText::lastOn(const QWidget& surface, const QWidget* except)
{
    const QObjectList& children = surface.children();
    // Children stand in the order they were added, so the walk from the back meets the newest
    // label first; raising or lowering a label changes that order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto* label = qobject_cast<const TextLabel*>(*it);
        if (label && label != except)
            return dynamic_cast<SentenceText*>(label->sentence());
    }
    return nullptr;
}

bool SentenceText::ended(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    const QChar last = t.back();
    // "12." has a digit before its stop and so has not ended; "vége." and a lone "." have.
    if (last == QLatin1Char('.'))
        return !(t.size() > 1 && t.at(t.size() - 2).isDigit());
    return last == QLatin1Char(':') || last == QLatin1Char('!') || last == QLatin1Char('?');
}

void SentenceText::goOnFrom(const QWidget& surface, const QString& firstText, bool dropCap, const QWidget* firstPart)
{
    // The row's first part may already be a child of the surface and would be found as the text
    // before itself.
    SentenceText* previous = lastOn(surface, firstPart);
    if (!previous || previous == this || dropCap)
        return;
    for (const SentenceText* s = previous; s; s = s->goesOn) {
        if (s->closed)
            return;
    }
    const QString before = previous->readSentence();
    const QString first = firstText.trimmed();
    // An empty first text stands for a box: after "a 12." it goes on with the sentence, after
    // "Vége." it does not.
    const bool boxOrQuote = first.isEmpty() || first.startsWith(QLatin1Char('\''));
    if ((!first.isEmpty() && first.at(0).isLower()) || before.endsWith(QLatin1Char('-')) ||
        before.endsWith(QLatin1Char(',')) || (boxOrQuote && !ended(before)))
        continues(previous);
}
