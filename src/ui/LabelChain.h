// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A sentence made of several labels in one row: each part after the first starts at the previous
// part's right edge plus a gap; the chain re-places its parts whenever one of their texts changes.
#pragma once

#include "ui/SentenceText.h"
#include "ui/TextLabel.h"

#include <QObject>
#include <QPoint>

#include <optional>
#include <vector>

class LabelChain : public QObject, public SentenceText {
    Q_OBJECT
public:
    explicit LabelChain(QWidget* parent);

    // A part at a fixed place. On the same row as the previous part it never starts left of that
    // part's right edge plus minimumGap, so a drop cap wider than the room left for it pushes its word
    // right (minimumGap: a blank's width where the part is a word of its own).
    TextLabel* at(QPoint position, const QString& text, TextStyle style = TextStyle::Body, int minimumGap = 0);
    // A part that follows the previous one after a gap of 0, 6 or 8 pixels.
    TextLabel* next(const QString& text, TextStyle style = TextStyle::Body, int gap = 0);

    void place();
    const std::vector<TextLabel*>& labels() const { return parts; }
    // The labels of the chain in reading order as text, joined as the page shows them: directly where
    // parts touch, by one blank where a gap lies between them, each row on its own line.
    QStringList readRows() const;

protected:
    QStringList ownRows() const override { return readRows(); }
    QList<QWidget*> ownWidgets() const override;

public:
private:
    struct Placement {
        std::optional<QPoint> fixed;
        int gap = 0; // chained parts: the gap; fixed parts: the least room after the previous part
    };
    TextLabel* add(const QString& text, TextStyle style, Placement placement);

    QWidget* surface;
    std::vector<TextLabel*> parts;
    std::vector<Placement> placements;
};
