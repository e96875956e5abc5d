// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Sentences with boxes.
#include "ui/BoxSentence.h"

#include "ui/TextLabel.h"

#include <QComboBox>
#include <QLineEdit>

// Gathers the widgets of one row and reads them as one string: add() keeps them in reading order,
// and readRow() joins what they show at the moment of the call, so a changed box is read with its
// new value.
BoxSentence::BoxSentence(QWidget& rowSurface)
    : QObject(&rowSurface)
    , surface(rowSurface)
{
}

void BoxSentence::add(QWidget* part)
{
    // Must run before the push_back below, since an empty list is what marks the first part.
    if (parts.empty()) {
        const auto* label = qobject_cast<const TextLabel*>(part);
        goOnFrom(surface, label ? label->text() : QString(), label && label->textStyle() == TextStyle::DropCap, part);
    }
    parts.push_back(part);
    if (auto* label = qobject_cast<TextLabel*>(part))
        label->setSentence(this);
}

QString BoxSentence::readRow() const
{
    QString row;
    bool afterCap = false;
    for (const QWidget* part : parts) {
        QString piece;
        bool cap = false;
        if (const auto* label = qobject_cast<const TextLabel*>(part)) {
            piece = label->text();
            piece.remove(QLatin1Char('\''));
            cap = label->textStyle() == TextStyle::DropCap;
        } else if (const auto* list = qobject_cast<const QComboBox*>(part)) {
            piece = list->currentText();
        } else if (const auto* line = qobject_cast<const QLineEdit*>(part)) {
            piece = line->text();
        }
        piece = piece.trimmed();
        // Skipped before at(0), which needs a character; afterCap keeps its value.
        if (piece.isEmpty())
            continue;
        // A drop cap joins what follows, punctuation what precedes: "O", "n", "5", "." give "On
        // 5."
        const bool punctuation = QStringLiteral(".,;:!?").contains(piece.at(0));
        if (!row.isEmpty() && !afterCap && !punctuation)
            row += QLatin1Char(' ');
        row += piece;
        afterCap = cap;
    }
    return row;
}
