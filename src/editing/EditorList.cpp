// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The list row of an editor and its count sentence.
#include "editing/EditorList.h"

#include "ui/LabelChain.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"
#include "ui/TextLabel.h"
#include "ui/TextRow.h"

// Connects a section editor with the widgets that show its lines. `place` has to run before
// `load`, `save` or `removePicked`, because the list and the count are null until it has created
// them. Loading and saving record the section and the quotes rule, which a later delete reuses,
// and the lines read go through `show`, so list and count change together.
EditorList::EditorList(DataFile file, std::function<QString()> deleteKeyRule)
    : editor(std::move(file))
    , deleteKey(std::move(deleteKeyRule))
{
}

void EditorList::place(Page& page, const EditorListLook& look)
{
    // Long enough for a month's notes or a day's tasks at a glance; the list scrolls for more.
    TextRow row(page, look.top);
    list = row.pickList(look.boxLeft, look.boxWidth, 8, look.boxName);
    list->setAccessibleName(look.boxAccessibleName);
    deleter = row.button(look.deleteLeft, Picture::DeleteButton, look.deleteHint, look.deleteName, 5);

    const int blank = Style::textWidth(QStringLiteral(" "));
    LabelChain* sentence = page.chain();
    sentence->at({look.sentenceLeft, look.sentenceTop}, QStringLiteral("A"), TextStyle::DropCap);
    sentence->at({look.boxWordLeft, look.sentenceTop}, look.boxWord, TextStyle::Body, blank);
    count = sentence->at({look.countLeft, look.sentenceTop}, QStringLiteral("0"), TextStyle::Value, blank);
    count->setObjectName(look.countName);
    sentence->next(look.unit);
    page.label({look.sentenceLeft, look.sentenceTop + 24}, QStringLiteral("vagyon."));
}

void EditorList::load(QStringView section, ValueQuotes quotes)
{
    // Read first, recorded after: if the read throws, the recorded section still belongs to the
    // lines on show.
    const QStringList lines = editor.listedLines(section, quotes);
    listedSection = section.toString();
    listedQuotes = quotes;
    show(lines);
}

void EditorList::save(QStringView section, QStringView key, QStringView value, ValueQuotes quotes)
{
    // A refused write leaves here by exception, before the section is recorded, so a later delete
    // still works on the section listed.
    const QStringList lines = editor.save(section, key, value, quotes);
    listedSection = section.toString();
    listedQuotes = quotes;
    show(lines);
}

bool EditorList::removePicked()
{
    // Tested before the rule is asked, as the rule may count on a picked line.
    if (list->currentIndex() < 0)
        return false;
    const QString key = deleteKey();
    // An empty key still reads the section again, so the list catches up with the file although
    // nothing was removed.
    show(key.isEmpty() ? editor.listedLines(listedSection, listedQuotes)
                       : editor.remove(listedSection, key, listedQuotes));
    return true;
}

void EditorList::show(const QStringList& lines)
{
    list->setItemsQuietly(lines);
    // Counted from the same lines the list received; an empty section gives "0".
    count->setText(QString::number(lines.size()));
}
