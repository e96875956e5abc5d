// The name-day finder.
#include "names/NameFinder.h"

#include "names/NameDatabase.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/TextLabel.h"

#include <algorithm>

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

NameFinder::NameFinder(Page& page)
    : QObject(&page)
{
    page.heading({111, 32}, QStringLiteral("N"), QStringLiteral("évnap kereső"), 86, 235);

    // The sentence reads around the selected name: "A(z) 'Abigél' név...". Its opening words are wider
    // in our font than the room left of the box's place, so the box and what follows it move right by
    // the difference rather than cover the opening quote.
    LabelChain* opening = page.chain();
    opening->at({23, 80}, QStringLiteral("A"), TextStyle::DropCap);
    const TextLabel* quote = opening->next(QStringLiteral("(z) '"));
    const int shift = std::max(0, quote->x() + quote->width() - 60);

    NameBox = new PickList(&page, QRect(60 + shift, 77, 129, 31), 15);
    NameBox->setObjectName(QStringLiteral("NameBox"));
    QStringList names;
    for (const NameEntry& entry : NameDatabase())
        names << nameText(entry.Name).toString();
    NameBox->setItemsQuietly(names);
    NameBox->attachDropDown({170 + shift, 77});
    page.label({193 + shift, 80}, QStringLiteral("' név..."));

    valueHeading(page, 112, QStringLiteral("E"), QStringLiteral("redete:"));
    OriginLabel = valueLine(page, 136, "OriginLabel");
    valueHeading(page, 168, QStringLiteral("J"), QStringLiteral("elentése:"));
    MeaningLabel = valueLine(page, 192, "MeaningLabel");
    valueHeading(page, 224, QStringLiteral("N"), QStringLiteral("évnapja(i):"));
    NameDaysLabel = valueLine(page, 248, "NameDaysLabel");

    connect(NameBox, &PickList::userPicked, this, &NameFinder::NameBoxChange);
}

void NameFinder::selectFirstName()
{
    // A selection from code runs no reaction, so the first name's values are shown here.
    NameBox->selectQuietly(0);
    showEntry(NameDatabase().front());
}

void NameFinder::NameBoxChange()
{
    if (const NameEntry* entry = FindNameEntry(NameBox->currentText()))
        showEntry(*entry);
}

void NameFinder::showEntry(const NameEntry& entry)
{
    OriginLabel->setText(nameText(entry.Origin).toString());
    MeaningLabel->setText(nameText(entry.Meaning).toString());
    NameDaysLabel->setText(nameText(entry.NameDays).toString());
}
