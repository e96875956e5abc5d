// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Almanac page lines as label chains.
#include "almanac/PageLineLabels.h"

#include "ui/LabelChain.h"
#include "ui/Style.h"

#include <QWidget>

static TextStyle textStyleOf(PartStyle style)
{
    switch (style) {
    case PartStyle::DropCap:
        return TextStyle::DropCap;
    case PartStyle::Value:
        return TextStyle::Value;
    case PartStyle::Body:
        break;
    }
    return TextStyle::Body;
}

// "GreetingLabel", "NamesNext1Label": the field's name, the element's number from 1, and the kind.
static QString labelName(const PagePart& part)
{
    QString name = part.field;
    name[0] = name[0].toUpper();
    if (part.fieldIndex >= 0)
        name += QString::number(part.fieldIndex + 1);
    return name + QStringLiteral("Label");
}

PageLineLabels::PageLineLabels(QWidget& surface, const std::vector<PageLine>& lines, QObject* parent)
    : QObject(parent)
{
    chains.reserve(lines.size());
    for (const PageLine& line : lines) {
        auto* chain = new LabelChain(&surface);
        const PagePart* previous = nullptr;
        for (const PagePart& part : line.parts) {
            // The rest of a drop cap's word follows the cap at once. Its place was drawn for a font
            // whose caps are wider than ours; there a narrow cap ("J") would stand apart from its word.
            const bool restOfWord = previous && previous->style == PartStyle::DropCap && !part.blankBefore;
            const int blank = part.blankBefore ? Style::textWidth(QStringLiteral(" ")) : 0;
            TextLabel* label = part.fixed && !restOfWord ? chain->at(part.at, part.text, textStyleOf(part.style), blank)
                                                         : chain->next(part.text, textStyleOf(part.style),
                                                                       part.blankBefore ? blank : part.gap);
            if (!part.field.isEmpty())
                label->setObjectName(labelName(part));
            previous = &part;
        }
        // A line goes on with the sentence of the line before it unless that one has ended or this one opens
        // with a drop cap; a reader reads the sentence as one text.
        if (!chains.empty() && !line.parts.empty() && line.parts.front().style != PartStyle::DropCap) {
            const QString before = chains.back()->readSentence();
            if (!before.isEmpty() && !before.endsWith(QLatin1Char('.')) && !before.endsWith(QLatin1Char('!')) &&
                !before.endsWith(QLatin1Char(':')))
                chain->continues(chains.back());
        }
        chains.push_back(chain);
    }
}

void PageLineLabels::show(const std::vector<PageLine>& lines)
{
    // The descriptions come from the same function as the shape, so lines and parts correspond one to one.
    Q_ASSERT(lines.size() == chains.size());
    for (std::size_t i = 0; i < lines.size() && i < chains.size(); ++i) {
        const std::vector<TextLabel*>& labels = chains[i]->labels();
        const std::vector<PagePart>& parts = lines[i].parts;
        Q_ASSERT(parts.size() == labels.size());
        for (std::size_t j = 0; j < parts.size() && j < labels.size(); ++j) {
            if (!parts[j].field.isEmpty())
                labels[j]->setText(parts[j].text);
        }
    }
}
