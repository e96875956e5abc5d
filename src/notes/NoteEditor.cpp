// The note editor and today's note.
#include "notes/NoteEditor.h"

#include "almanac/MonthNames.h"
#include "common/ErrorReporter.h"
#include "common/LocalDateTime.h"
#include "store/Keys.h"
#include "store/ListedLine.h"
#include "store/Sections.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"
#include "ui/TextLabel.h"
#include "ui/TransparentTextBox.h"

#include <QCollator>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace {

const QString NewNoteText = QStringLiteral("(Új feljegyzés)");

// Rows of text from the top of the half; a box stands 4 pixels above the text of its row.
constexpr int Left = 363;
constexpr int BoxHeight = 31;
constexpr int BoxRise = 4;
// A box keeps this much room before the text that follows it on its row.
constexpr int AfterBox = 2;

int rightEdge(const TextLabel* label)
{
    return label->x() + label->width();
}

// A box on a row of text: at its place, or further right when the text before it is wider in our font than the
// room left for it, so the box never covers the text.
PickList* boxAfter(Page& page, const TextLabel* before, QPoint place, int width, int visibleItems, const QString& name)
{
    const int x = std::max(place.x(), rightEdge(before));
    auto* box = new PickList(&page, QRect(x, place.y(), width, BoxHeight), visibleItems);
    box->setObjectName(name);
    box->attachDropDown({x + width - Artwork::sizeOf(Picture::DropDown).width(), place.y()});
    return box;
}

// The text that follows a box on its row, pushed right with the box.
void textAfter(Page& page, const PickList* box, QPoint place, const QString& text)
{
    page.label({std::max(place.x(), box->geometry().right() + 1 + AfterBox), place.y()}, text);
}

// A one-line typeable box in the list boxes' look; `coveredRight` pixels at its right end lie under a picture
// button, and the text stops short of them.
QLineEdit* textLine(Page& page, QRect geometry, int coveredRight, const QString& name)
{
    auto* box = new QLineEdit(&page);
    box->setObjectName(name);
    Style::applyListBoxStyle(box);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255,251,240); color: rgb(0,0,128);"
                                      " border: 1px solid rgb(0,0,128); padding-left: 2px; padding-right: %1px;"
                                      " selection-background-color: rgb(0,0,128); selection-color: rgb(255,251,240); }")
                           .arg(coveredRight));
    box->setGeometry(geometry);
    return box;
}

QStringList dayTexts()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << twoDigits(day);
    return days;
}

} // namespace

NoteEditor::NoteEditor(Page& page, TransparentTextBox& todayNotesBox, DataFile dataFile, ErrorReporter& errorReporter)
    : QObject(&page)
    , TodayNotesBox(todayNotesBox)
    , file(std::move(dataFile))
    , errors(errorReporter)
{
    const int blank = Style::textWidth(QStringLiteral(" "));
    page.heading({425, 32}, QStringLiteral("F"), QStringLiteral("eljegyzés szerkesztő"), 400, 600);

    // "Az esztendő 'Január' havá-nak '01' napján megjelenítendő feljegyzés szövege:"
    LabelChain* monthRow = page.chain();
    monthRow->at({Left, 80}, QStringLiteral("A"), TextStyle::DropCap);
    const TextLabel* beforeMonth = monthRow->at({378, 80}, QStringLiteral("z esztendő '"));
    NoteMonthBox = boxAfter(page, beforeMonth, {466, 80 - BoxRise}, 127, 15, QStringLiteral("NoteMonthBox"));
    textAfter(page, NoteMonthBox, {595, 80}, QStringLiteral("' havá-"));

    const TextLabel* beforeDay = page.label({Left, 109}, QStringLiteral("nak '"));
    NoteDayBox = boxAfter(page, beforeDay, {397, 109 - BoxRise}, 54, 14, QStringLiteral("NoteDayBox"));
    textAfter(page, NoteDayBox, {453, 109}, QStringLiteral("' napján megjelenítendő"));

    page.label({Left, 138}, QStringLiteral("feljegyzés szövege:"));

    const QPoint saveButtonPlace(640, 166);
    const QRect textBoxPlace(362, 166, 297, BoxHeight);
    NoteTextBox =
        textLine(page, textBoxPlace, textBoxPlace.right() + 1 - saveButtonPlace.x(), QStringLiteral("NoteTextBox"));
    NoteSaveButton = page.button(Picture::SaveButton, QStringLiteral("Feljegyzés mentése"), saveButtonPlace,
                                 QStringLiteral("NoteSaveButton"));

    page.picture(Picture::SmallOrnament, {504, 210});
    page.heading({Left, 222}, QStringLiteral("F"), QStringLiteral("eljegyzés doboz:"));

    // Long enough for a month's notes at a glance; the list scrolls for more.
    NotesBox = new PickList(&page, QRect(362, 250, 275, BoxHeight), 8);
    NotesBox->setObjectName(QStringLiteral("NotesBox"));
    NotesBox->attachDropDown({362 + 275 - Artwork::sizeOf(Picture::DropDown).width(), 250});
    NoteDeleteButton = page.button(Picture::DeleteButton, QStringLiteral("Feljegyzés törlése"), {641, 255},
                                   QStringLiteral("NoteDeleteButton"));

    // "A feljegyzés dobozban 3 feljegyzés vagyon."
    LabelChain* countRow = page.chain();
    countRow->at({Left, 292}, QStringLiteral("A"), TextStyle::DropCap);
    countRow->at({383, 292}, QStringLiteral("feljegyzés dobozban"), TextStyle::Body, blank);
    NoteCountLabel = countRow->at({546, 292}, QStringLiteral("0"), TextStyle::Value, blank);
    NoteCountLabel->setObjectName(QStringLiteral("NoteCountLabel"));
    countRow->next(QStringLiteral(" feljegyzés"));
    page.label({Left, 316}, QStringLiteral("vagyon."));

    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << plainMonthName(month);
    NoteMonthBox->setItemsQuietly(months, 0);
    NoteDayBox->setItemsQuietly(dayTexts(), 0);
    NoteTextBox->setText(NewNoteText);

    connect(NoteSaveButton, &PictureButton::clicked, this, &NoteEditor::NoteSaveButtonClick);
    connect(NotesBox, &PickList::userPicked, this, &NoteEditor::NotesBoxChange);
    connect(NoteDeleteButton, &PictureButton::clicked, this, &NoteEditor::NoteDeleteButtonClick);
}

void NoteEditor::reloadList()
{
    QStringList lines;
    file.ReadSectionValues(NoteSection, lines);
    // By the whole line as the user's language orders words, letter case ignored: so the lines go by the key's
    // text ("Ápr." before "Aug.", "Dec." before "Feb."), not by date.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lines.begin(), lines.end(), collator);
    NotesBox->setItemsQuietly(lines);
    NoteCountLabel->setText(QString::number(lines.size()));
}

void NoteEditor::ShowTodaysNote(const LocalDateTime& now)
{
    // An empty note reads as no note: the box keeps whatever it showed, also a note of an earlier day.
    const QString text = file.ReadString(NoteSection, noteKey(now.month, now.day));
    if (!text.isEmpty() && text != TodayNotesBox.toPlainText())
        TodayNotesBox.setPlainText(text);
}

void NoteEditor::NoteSaveButtonClick()
{
    guarded(errors, [this] {
        const QString key = shownKey();
        // Only a note line edited by hand can leave the day box empty; a note needs a day to have a key.
        if (key.isEmpty())
            throw AppError(QStringLiteral("No day is selected for the note"));
        file.WriteString(NoteSection, key, NoteTextBox->text());
        resetBoxes();
        reloadList();
    });
}

void NoteEditor::NotesBoxChange()
{
    guarded(errors, [this] {
        // The line is taken apart by position: month letters 1-3, day 6-7, the text from 10 on. A step that
        // fails leaves the whole line in the text box and what the steps before it chose.
        const QString line = NotesBox->currentText();
        NoteTextBox->setText(line);
        NoteTextBox->setFocus();
        if (const int month = listedMonth(line))
            NoteMonthBox->selectQuietly(month - 1);
        const int day = listedNumber(line, 6);
        NoteDayBox->selectQuietly(day >= 1 && day <= NoteDayBox->count() ? day - 1 : -1);
        NoteTextBox->setText(line.mid(9));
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
            file.DeleteKey(NoteSection, key);
        NotesBox->removeItem(selected);
        resetBoxes();
        reloadList();
    });
}

void NoteEditor::resetBoxes()
{
    NoteMonthBox->selectQuietly(0);
    NoteDayBox->selectQuietly(0);
    NoteTextBox->setText(NewNoteText);
}

QString NoteEditor::shownKey() const
{
    // The boxes are read by position: "Január" and "01" are item 0.
    const int day = NoteDayBox->currentIndex() + 1;
    return day < 1 ? QString() : noteKey(NoteMonthBox->currentIndex() + 1, day);
}
