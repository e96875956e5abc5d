// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The note editor and today's note.
#include "notes/NoteEditor.h"

#include "almanac/MonthNames.h"
#include "common/ErrorReporter.h"
#include "common/LocalDateTime.h"
#include "common/OwnTexts.h"
#include "editing/BoxDate.h"
#include "editing/DateSentence.h"
#include "editing/LineLayout.h"
#include "editing/PickedLine.h"
#include "store/Keys.h"
#include "store/Sections.h"
#include "ui/ItemLists.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextRow.h"
#include "ui/TransparentTextBox.h"

#include <QLineEdit>

namespace {

const QString NewNoteText = QStringLiteral("(Új feljegyzés)");
constexpr int Left = 363;

} // namespace

// The callback handed to notes runs shownKey(), which reads NoteMonthBox and NoteDayBox. Both
// pointers are set only further down in this body, so the callback must not run before
// placeDateSentence has returned and they are assigned.
NoteEditor::NoteEditor(Page& page, TransparentTextBox& todayNotesBox, DataFile dataFile, ErrorReporter& errorReporter)
    : QObject(&page)
    , TodayNotesBox(todayNotesBox)
    // The date the boxes show goes, which is the picked line's date unless the user has changed the boxes
    // since; with no day shown there is no such date.
    , notes(std::move(dataFile), [this] { return shownKey(); })
    , errors(errorReporter)
{
    page.heading({425, 32}, QStringLiteral("F"), QStringLiteral("eljegyzés szerkesztő"), 400, 600);

    // "Az esztendő 'Január' havá-nak '01' napján megjelenítendő feljegyzés szövege:"
    const DateBoxes date = placeDateSentence(page, Left, QStringLiteral("NoteMonthBox"), QStringLiteral("NoteDayBox"),
                                             QStringLiteral("' napján megjelenítendő"));
    NoteMonthBox = date.month;
    NoteDayBox = date.day;

    page.label({Left, 138}, QStringLiteral("feljegyzés szövege:"));

    TextRow textRow(page, 170);
    NoteTextBox = textRow.textBox(362, 297, QStringLiteral("NoteTextBox"));
    NoteTextBox->setAccessibleName(QStringLiteral("feljegyzés szövege"));
    NoteSaveButton = textRow.buttonOver(NoteTextBox, 640, Picture::SaveButton, QStringLiteral("Feljegyzés mentése"),
                                        QStringLiteral("NoteSaveButton"));

    page.picture(Picture::SmallOrnament, {504, 210});
    page.heading({Left, 222}, QStringLiteral("F"), QStringLiteral("eljegyzés doboz:"));

    notes.place(page, {.top = 254,
                       .boxLeft = 362,
                       .boxWidth = 275,
                       .deleteLeft = 641,
                       .sentenceLeft = Left,
                       .sentenceTop = 292,
                       .boxWordLeft = 383,
                       .countLeft = 546,
                       .boxWord = QStringLiteral("feljegyzés dobozban"),
                       .unit = QStringLiteral(" feljegyzés"),
                       .boxName = QStringLiteral("NotesBox"),
                       .boxAccessibleName = QStringLiteral("feljegyzés doboz"),
                       .deleteName = QStringLiteral("NoteDeleteButton"),
                       .deleteHint = QStringLiteral("Feljegyzés törlése"),
                       .countName = QStringLiteral("NoteCountLabel")});
    // These three members point at widgets that belong to the list handled by notes, so they can
    // be fetched only after place() and before the connections below use them.
    NotesBox = notes.box();
    NoteDeleteButton = notes.deleteButton();
    NoteCountLabel = notes.countLabel();

    // The row order carries meaning: shownKey() takes row + 1 as the month and as the day. The day
    // box offers 1 to 31 whatever the month is.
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
    notes.load(NoteSection);
}

// Keeps the key of the last day asked for and rebuilds it only when the month or day differs. The
// year plays no part in the key, so a note for 15 March shows on that day in every year.
void NoteEditor::ShowTodaysNote(const LocalDateTime& now)
{
    // An empty note reads as no note: the box keeps whatever it showed, also a note of an earlier day.
    if (now.month != keyMonth || now.day != keyDay) {
        keyMonth = now.month;
        keyDay = now.day;
        todayKey = noteKey(now.month, now.day);
    }
    // The text is looked up on each call, not just when the day changes, so a note saved for today
    // can appear without waiting for midnight.
    const QString text = notes.value(NoteSection, todayKey);
    // Setting the same text again would throw away the cursor position and selection in the box,
    // so only a different text is written.
    if (!text.isEmpty() && text != TodayNotesBox.toPlainText())
        TodayNotesBox.setPlainText(text);
}

void NoteEditor::NoteSaveButtonClick()
{
    guarded(errors, [this] {
        // The key comes from the date boxes, not from the picked line: picking a note and then
        // changing its date saves the text under the new date.
        const QString key = shownKey();
        // Only a note line edited by hand can leave the day box empty; a note needs a day to have a key.
        if (key.isEmpty())
            throw AppError(OwnTexts::noteDayNotChosen());
        // The throw above skips both steps, so the typed text stays in its box. The reset comes
        // last because it overwrites the text and date being saved.
        notes.save(NoteSection, key, NoteTextBox->text());
        resetBoxes();
    });
}

void NoteEditor::NotesBoxChange()
{
    guarded(errors, [this] {
        // Filling the date boxes matters beyond display: a later delete finds its note through the
        // date they show.
        showPickedLine(NotesBox->currentText(), NoteLineLayout, {NoteTextBox, NoteMonthBox, {NoteDayBox}});
    });
}

void NoteEditor::NoteDeleteButtonClick()
{
    guarded(errors, [this] {
        // The boxes are cleared only after a removal, since the callback given to notes reads the
        // date from them. When nothing was removed, they keep their contents.
        if (notes.removePicked())
            resetBoxes();
    });
}

void NoteEditor::resetBoxes()
{
    NoteMonthBox->selectQuietly(0);
    NoteDayBox->selectQuietly(0);
    showFromStart(NoteTextBox, NewNoteText);
}

// Rows count from 0, so rows 2 and 14 give month 3, day 15. A day box with no row chosen has index
// -1 and gives day 0, for which the save expects an empty key.
QString NoteEditor::shownKey() const
{
    BoxDate shown;
    shown.month = NoteMonthBox->currentIndex() + 1;
    shown.day = NoteDayBox->currentIndex() + 1;
    return noteKeyOf(shown);
}
