// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The name-day finder.
#include "names/NameFinder.h"

#include "common/ErrorReporter.h"
#include "names/NameDatabase.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/TextLabel.h"
#include "ui/TextRow.h"

namespace {

// A heading of the value lines: "...", then a drop cap and the rest of its word.
void valueHeading(Page& page, int y, const QString& dropCap, const QString& rest)
{
    LabelChain* line = page.chain();
    line->at({23, y}, QStringLiteral("..."));
    line->next(dropCap, TextStyle::DropCap);
    line->next(rest);
}

TextLabel* valueLine(Page& page, int y, const char* name)
{
    TextLabel* line = page.label({23, y}, QString(), TextStyle::Value);
    line->setObjectName(QString::fromLatin1(name));
    return line;
}

} // namespace

NameFinder::NameFinder(Page& page, ErrorReporter& errorReporter)
    : QObject(&page)
    , errors(errorReporter)
{
    page.heading({111, 32}, QStringLiteral("N"), QStringLiteral("évnap kereső"), 86, 235);

    // The sentence reads around the selected name: "A(z) 'Abigél' név...".
    TextRow opening(page, 80, 3);
    opening.text(23, QStringLiteral("A"), TextStyle::DropCap);
    opening.next(QStringLiteral("(z) '"));
    // Its drop-down picture reaches two pixels past the box's right end.
    NameBox = opening.pickList(60, 129, 15, QStringLiteral("NameBox"), 110);
    NameBox->setAccessibleName(QStringLiteral("név"));
    opening.text(193, QStringLiteral("' név..."));
    QStringList names;
    for (const NameEntry& entry : NameDatabase())
        names << nameText(entry.Name).toString();
    NameBox->setItemsQuietly(names);

    valueHeading(page, 112, QStringLiteral("E"), QStringLiteral("redete:"));
    OriginLabel = valueLine(page, 136, "OriginLabel");
    valueHeading(page, 168, QStringLiteral("J"), QStringLiteral("elentése:"));
    MeaningLabel = valueLine(page, 192, "MeaningLabel");
    valueHeading(page, 224, QStringLiteral("N"), QStringLiteral("évnapja(i):"));
    NameDaysLabel = valueLine(page, 248, "NameDaysLabel");

    connect(NameBox, &PickList::userPicked, this, &NameFinder::NameBoxChange);
}

void NameFinder::create(CreationStep step, const LocalDateTime&)
{
    if (step != CreationStep::SelectStart)
        return;
    // A selection from code runs no reaction, so the first name's values are shown here.
    NameBox->selectQuietly(0);
    showEntry(NameDatabase().front());
}

void NameFinder::NameBoxChange()
{
    guarded(errors, [this] {
        if (const NameEntry* entry = findNameEntry(NameBox->currentText()))
            showEntry(*entry);
    });
}

void NameFinder::showEntry(const NameEntry& entry)
{
    OriginLabel->setText(nameText(entry.Origin).toString());
    MeaningLabel->setText(nameText(entry.Meaning).toString());
    NameDaysLabel->setText(nameText(entry.NameDays).toString());
}
