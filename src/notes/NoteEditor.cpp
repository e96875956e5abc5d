// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The note editor and today's note.
#include "notes/NoteEditor.h"

#include "almanac/MonthNames.h"
#include "common/ErrorReporter.h"
#include "common/LocalDateTime.h"
#include "common/OwnTexts.h"
#include "editing/BoxDate.h"
#include "editing/LineLayout.h"
#include "store/Keys.h"
#include "store/Sections.h"
#include "ui/ItemLists.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"
#include "ui/TextLabel.h"
#include "ui/TextRow.h"
#include "ui/TransparentTextBox.h"

#include <QLineEdit>

namespace {

const QString NewNoteText = QStringLiteral("(Új feljegyzés)");
constexpr int Left = 363;

} // namespace

NoteEditor::NoteEditor(Page& page, TransparentTextBox& todayNotesBox, DataFile dataFile, ErrorReporter& errorReporter)
    : QObject(&page)
    , TodayNotesBox(todayNotesBox)
    , notes(std::move(dataFile))
    , errors(errorReporter)
{
    const int blank = Style::textWidth(QStringLiteral(" "));
    page.heading({425, 32}, QStringLiteral("F"), QStringLiteral("eljegyzés szerkesztő"), 400, 600);

    // "Az esztendő 'Január' havá-nak '01' napján megjelenítendő feljegyzés szövege:"
    TextRow monthRow(page, 80);
    monthRow.text(Left, QStringLiteral("A"), TextStyle::DropCap);
    monthRow.text(378, QStringLiteral("z esztendő '"));
    NoteMonthBox = monthRow.pickList(466, 127, 15, QStringLiteral("NoteMonthBox"));
    NoteMonthBox->setAccessibleName(QStringLiteral("hónap"));
    monthRow.text(595, QStringLiteral("' havá-"));

    TextRow dayRow(page, 109);
    dayRow.text(Left, QStringLiteral("nak '"));
    NoteDayBox = dayRow.pickList(397, 54, 14, QStringLiteral("NoteDayBox"));
    NoteDayBox->setAccessibleName(QStringLiteral("nap"));
    dayRow.text(453, QStringLiteral("' napján megjelenítendő"));

    page.label({Left, 138}, QStringLiteral("feljegyzés szövege:"));

    TextRow textRow(page, 170);
    NoteTextBox = textRow.textBox(362, 297, QStringLiteral("NoteTextBox"));
    NoteTextBox->setAccessibleName(QStringLiteral("feljegyzés szövege"));
    NoteSaveButton = textRow.buttonOver(NoteTextBox, 640, Picture::SaveButton, QStringLiteral("Feljegyzés mentése"),
                                        QStringLiteral("NoteSaveButton"));

    page.picture(Picture::SmallOrnament, {504, 210});
    page.heading({Left, 222}, QStringLiteral("F"), QStringLiteral("eljegyzés doboz:"));

    // Long enough for a month's notes at a glance; the list scrolls for more.
    TextRow listRow(page, 254);
    NotesBox = listRow.pickList(362, 275, 8, QStringLiteral("NotesBox"));
    NotesBox->setAccessibleName(QStringLiteral("feljegyzés doboz"));
    NoteDeleteButton = listRow.button(641, Picture::DeleteButton, QStringLiteral("Feljegyzés törlése"),
                                      QStringLiteral("NoteDeleteButton"), 5);

    // "A feljegyzés dobozban 3 feljegyzés vagyon."
    LabelChain* countRow = page.chain();
    countRow->at({Left, 292}, QStringLiteral("A"), TextStyle::DropCap);
    countRow->at({383, 292}, QStringLiteral("feljegyzés dobozban"), TextStyle::Body, blank);
    NoteCountLabel = countRow->at({546, 292}, QStringLiteral("0"), TextStyle::Value, blank);
    NoteCountLabel->setObjectName(QStringLiteral("NoteCountLabel"));
    countRow->next(QStringLiteral(" feljegyzés"));
    page.label({Left, 316}, QStringLiteral("vagyon."));

    NoteMonthBox->setItemsQuietly(monthItems(), 0);
    NoteDayBox->setItemsQuietly(numberItems(1, 31), 0);
    showFromStart(NoteTextBox, NewNoteText);

    connect(NoteSaveButton, &PictureButton::clicked, this, &NoteEditor::NoteSaveButtonClick);
    connect(NotesBox, &PickList::userPicked, this, &NoteEditor::NotesBoxChange);
    connect(NoteDeleteButton, &PictureButton::clicked, this, &NoteEditor::NoteDeleteButtonClick);
}

void NoteEditor::create(CreationStep step, const LocalDateTime&)
{
    if (step == CreationStep::LoadNotes)
        reloadList();
}

void NoteEditor::reloadList()
{
    showList(notes.listedLines(NoteSection));
}

void NoteEditor::showList(const QStringList& lines)
{
    NotesBox->setItemsQuietly(lines);
    NoteCountLabel->setText(QString::number(lines.size()));
}

void NoteEditor::ShowTodaysNote(const LocalDateTime& now)
{
    // An empty note reads as no note: the box keeps whatever it showed, also a note of an earlier day.
    const QString text = notes.file().ReadString(NoteSection, noteKey(now.month, now.day));
    if (!text.isEmpty() && text != TodayNotesBox.toPlainText())
        TodayNotesBox.setPlainText(text);
}

void NoteEditor::NoteSaveButtonClick()
{
    guarded(errors, [this] {
        const QString key = shownKey();
        // Only a note line edited by hand can leave the day box empty; a note needs a day to have a key.
        if (key.isEmpty())
            throw AppError(OwnTexts::noteDayNotChosen());
        const QStringList lines = notes.save(NoteSection, key, NoteTextBox->text());
        resetBoxes();
        showList(lines);
    });
}

void NoteEditor::NotesBoxChange()
{
    guarded(errors, [this] {
        // A field that is not a number leaves the whole line in the text box and what the fields before it
        // chose.
        const QString line = NotesBox->currentText();
        showFromStart(NoteTextBox, line);
        NoteTextBox->setFocus();
        const LineFields fields = takeApart(line, NoteLineLayout);
        if (fields.month)
            NoteMonthBox->selectQuietly(fields.month - 1);
        if (!fields.entries.isEmpty())
            NoteDayBox->selectQuietly(fields.entries[0]);
        if (!fields.error.isEmpty())
            throw AppError(fields.error);
        showFromStart(NoteTextBox, fields.text);
    });
}

void NoteEditor::NoteDeleteButtonClick()
{
    guarded(errors, [this] {
        const int selected = NotesBox->currentIndex();
        if (selected < 0)
            return;
        // The date the boxes show goes, which is the picked line's date unless the user has changed the boxes
        // since; with no day shown there is no such date.
        if (const QString key = shownKey(); !key.isEmpty())
            notes.file().DeleteKey(NoteSection, key);
        NotesBox->removeItem(selected);
        resetBoxes();
        reloadList();
    });
}

void NoteEditor::resetBoxes()
{
    NoteMonthBox->selectQuietly(0);
    NoteDayBox->selectQuietly(0);
    showFromStart(NoteTextBox, NewNoteText);
}

QString NoteEditor::shownKey() const
{
    BoxDate shown;
    shown.month = NoteMonthBox->currentIndex() + 1;
    shown.day = NoteDayBox->currentText();
    return noteKeyOf(shown);
}
