// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Label chains: sentences that reflow with their values.
#include "ui/LabelChain.h"

#include <QWidget>

#include <algorithm>

// Lays labels out in a row and reads them back as text. Each new label goes through add(), which
// records it with its placement and lays out the whole chain again, as does a text change in a
// label. readRows() works from the positions that place() has set.
LabelChain::LabelChain(QWidget* parent)
    : QObject(parent)
    , surface(parent)
{
}

TextLabel* LabelChain::at(QPoint position, const QString& text, TextStyle style, int minimumGap)
{
    return add(text, style, {position, minimumGap});
}

TextLabel* LabelChain::next(const QString& text, TextStyle style, int gap)
{
    return add(text, style, {std::nullopt, gap});
}

TextLabel* LabelChain::add(const QString& text, TextStyle style, Placement placement)
{
    if (parts.empty())
        goOnFrom(*surface, text, style == TextStyle::DropCap);
    auto* label = new TextLabel(text, style, surface);
    label->setSentence(this);
    // The two vectors run in parallel, so both must grow before place() reads them by the same
    // index.
    parts.push_back(label);
    placements.push_back(placement);
    connect(label, &TextLabel::textChanged, this, &LabelChain::place);
    place();
    return label;
}

void LabelChain::place()
{
    // Front to back, since each part is measured from the previous one's new position.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Placement& p = placements[i];
        TextLabel* label = parts[i];
        const TextLabel* previous = i > 0 ? parts[i - 1] : nullptr;
        QPoint position;
        if (p.fixed) {
            position = *p.fixed;
            // With a drop cap ending at x 130, a part fixed at 120 with gap 0 moves to 130; one
            // fixed at 150 stays.
            if (previous && previous->anchor().y() == position.y())
                position.setX(std::max(position.x(), previous->x() + previous->width() + p.gap));
        } else if (previous) {
            position = QPoint(previous->x() + previous->width() + p.gap, previous->anchor().y());
        }
        label->place(position);
    }
}

QStringList LabelChain::readRows() const
{
    QStringList rows;
    QString row;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TextLabel* label = parts[i];
        const TextLabel* previous = i > 0 ? parts[i - 1] : nullptr;
        if (previous && previous->y() != label->y()) {
            rows << row;
            row.clear();
        } else if (previous && placements[i].gap > 0) {
            // The blank depends on the gap asked for, not on the distance on screen.
            row += QLatin1Char(' ');
        }
        row += label->text();
    }
    if (!parts.empty())
        rows << row;
    for (QString& r : rows)
        r = r.trimmed();
    return rows;
}

QList<QWidget*> LabelChain::ownWidgets() const
{
    return QList<QWidget*>(parts.begin(), parts.end());
}
