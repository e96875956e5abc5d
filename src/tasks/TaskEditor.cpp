// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The task editor's half-page.
#include "tasks/TaskEditor.h"

#include "almanac/MonthNames.h"
#include "common/ErrorReporter.h"
#include "common/OwnTexts.h"
#include "common/TableText.h"
#include "editing/BoxDate.h"
#include "editing/DateSentence.h"
#include "editing/LineLayout.h"
#include "editing/PickedLine.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "tasks/BrowseDialog.h"
#include "tasks/TaskKindTable.h"
#include "ui/ItemLists.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"
#include "ui/TextRow.h"

#include <QLineEdit>

namespace {

constexpr int Left = 23;
// The boxes of the hour and kind rows lie under the boxes of the row above: each of those rows stands a box's
// height and its gap below the one above, so that no box lies on another. The rows after them keep their
// distances to the kind row.
constexpr int TimeLine = 142, KindLine = 175;
constexpr int Shift = KindLine - 168;

QString sectionOf(TaskKind kind)
{
    return taskSectionName(kind);
}

} // namespace

TaskEditor::TaskEditor(Page& page, DataFile dataFile, ErrorReporter& errorReporter)
    : QObject(&page)
    , tasks(std::move(dataFile), [this] { return SelectedTaskKey; })
    , errors(errorReporter)
{
    page.heading({97, 32}, QStringLiteral("F"), QStringLiteral("eladat szerkesztő"), 72, 250);

    // "Az esztendő 'Január' havá-nak '01'. napján, mikoron az óra '00.' óra '00' percet üt, 'számítógép
    // kikapcsolás' lészen, melynek figyelmeztető szövege:"
    const DateBoxes date = placeDateSentence(page, Left, QStringLiteral("TaskMonthBox"), QStringLiteral("TaskDayBox"),
                                             QStringLiteral("'. napján, mikoron az óra"));
    TaskMonthBox = date.month;
    TaskDayBox = date.day;

    TextRow timeRow(page, TimeLine);
    timeRow.text(Left, QStringLiteral("'"));
    TaskHourBox = timeRow.pickList(24, 54, 14, QStringLiteral("TaskHourBox"));
    TaskHourBox->setAccessibleName(QStringLiteral("óra"));
    timeRow.text(76, QStringLiteral(".' óra '"));
    TaskMinuteBox = timeRow.pickList(119, 54, 14, QStringLiteral("TaskMinuteBox"));
    TaskMinuteBox->setAccessibleName(QStringLiteral("perc"));
    timeRow.text(174, QStringLiteral("' percet üt,"));

    TextRow kindRow(page, KindLine);
    kindRow.text(Left, QStringLiteral("'"));
    TaskKindBox = kindRow.pickList(24, 216, 14, QStringLiteral("TaskKindBox"));
    TaskKindBox->setAccessibleName(QStringLiteral("feladat"));
    kindRow.text(241, QStringLiteral("' lészen,"));

    TaskTextCaption = page.label({Left, 199 + Shift}, tableText(textsOf(TaskKind::Shutdown).caption));
    TaskTextCaption->setObjectName(QStringLiteral("TaskTextCaption"));

    TextRow textRow(page, 231 + Shift);
    TaskTextBox = textRow.textBox(22, 271, QStringLiteral("TaskTextBox"));
    // Named by the caption in front of it, which changes with the kind of task.
    TaskTextBox->setAccessibleName(TaskTextCaption->text());
    connect(TaskTextCaption, &TextLabel::textChanged, TaskTextBox,
            [this] { TaskTextBox->setAccessibleName(TaskTextCaption->text()); });
    BrowseButton = textRow.buttonOver(TaskTextBox, 273, Picture::BrowseButton, QStringLiteral("Tallózás"),
                                      QStringLiteral("BrowseButton"));
    browseInactivePicture = placeDecoration(Picture::BrowseInactiveButton, &page, BrowseButton->pos());
    browseInactivePicture->setObjectName(QStringLiteral("BrowseInactivePicture"));
    TaskSaveButton =
        textRow.button(297, Picture::SaveButton, QStringLiteral("Feladat mentése"), QStringLiteral("TaskSaveButton"));
    BrowseButton->hide();

    page.picture(Picture::SmallOrnament, {158, 271 + Shift});

    TextRow listKindRow(page, 298 + Shift);
    TaskListKindBox = listKindRow.pickList(24, 220, 14, QStringLiteral("TaskListKindBox"));
    TaskListKindBox->setAccessibleName(QStringLiteral("doboz"));
    listKindRow.text(245, QStringLiteral("' doboz:"));

    // A blank after the drop cap of the count sentence, as in the note editor's.
    tasks.place(page, {.top = 334 + Shift,
                       .boxLeft = 22,
                       .boxWidth = 271,
                       .deleteLeft = 297,
                       .sentenceLeft = Left,
                       .sentenceTop = 372 + Shift,
                       .boxWordLeft = Left,
                       .countLeft = 190,
                       .boxWord = QStringLiteral("'feladat' dobozban"),
                       .unit = QStringLiteral(" 'feladat'"),
                       .boxName = QStringLiteral("TasksBox"),
                       .boxAccessibleName = QStringLiteral("feladat doboz"),
                       .deleteName = QStringLiteral("TaskDeleteButton"),
                       .deleteHint = QStringLiteral("Feladat törlése"),
                       .countName = QStringLiteral("TaskCountLabel")});
    TasksBox = tasks.box();
    TaskDeleteButton = tasks.deleteButton();
    TaskCountLabel = tasks.countLabel();

    TaskMonthBox->setItemsQuietly(monthItems(), 0);
    TaskDayBox->setItemsQuietly(numberItems(1, 31), 0);
    TaskHourBox->setItemsQuietly(numberItems(0, 23), 0);
    TaskMinuteBox->setItemsQuietly(numberItems(0, 59), 0);
    TaskKindBox->setItemsQuietly(kindBoxItems(), 0);
    TaskListKindBox->setItemsQuietly(listKindBoxItems(), 0);
    showFromStart(TaskTextBox, tableText(textsOf(TaskKind::Shutdown).defaultText));

    connect(TaskKindBox, &PickList::userPicked, this, &TaskEditor::TaskKindBoxChange);
    connect(TaskListKindBox, &PickList::userPicked, this, &TaskEditor::TaskListKindBoxChange);
    connect(TasksBox, &PickList::userPicked, this, &TaskEditor::TasksBoxChange);
    connect(BrowseButton, &PictureButton::clicked, this, &TaskEditor::BrowseButtonClick);
    connect(TaskSaveButton, &PictureButton::clicked, this, &TaskEditor::TaskSaveButtonClick);
    connect(TaskDeleteButton, &PictureButton::clicked, this, &TaskEditor::TaskDeleteButtonClick);
}

void TaskEditor::create(CreationStep step, const LocalDateTime&)
{
    if (step == CreationStep::LoadTasks)
        loadList(TaskKind::Shutdown);
}

void TaskEditor::resetDateBoxes()
{
    for (PickList* box : {TaskMonthBox, TaskDayBox, TaskHourBox, TaskMinuteBox})
        box->selectQuietly(0);
}

TaskKind TaskEditor::chosenKind() const
{
    return static_cast<TaskKind>(TaskKindBox->currentIndex());
}

TaskKind TaskEditor::listedKind() const
{
    return static_cast<TaskKind>(TaskListKindBox->currentIndex());
}

void TaskEditor::showDefaultText(TaskKind kind)
{
    showFromStart(TaskTextBox, tableText(textsOf(kind).defaultText));
}

void TaskEditor::loadList(TaskKind kind)
{
    tasks.load(sectionOf(kind), taskTextQuotes(kind));
    TaskListKindBox->selectQuietly(static_cast<int>(kind));
}

void TaskEditor::TaskKindBoxChange()
{
    guarded(errors, [this] {
        const TaskKind kind = chosenKind();
        BrowseButton->setVisible(kind == TaskKind::Run);
        browseInactivePicture->setVisible(kind != TaskKind::Run);
        TaskTextCaption->setText(tableText(textsOf(kind).caption));
        showDefaultText(kind);
        loadList(kind);
    });
}

void TaskEditor::TaskListKindBoxChange()
{
    guarded(errors, [this] { loadList(listedKind()); });
}

void TaskEditor::TasksBoxChange()
{
    guarded(errors, [this] {
        // With a field that is not a number the kind box and the caption stay as they were.
        showPickedLine(TasksBox->currentText(), TaskLineLayout,
                       {TaskTextBox, TaskMonthBox, {TaskDayBox, TaskHourBox, TaskMinuteBox}, &SelectedTaskKey});
        // The kind is shown without choosing it: no default text, no reload, the browse picture as it was.
        const TaskKind kind = listedKind();
        TaskKindBox->selectQuietly(static_cast<int>(kind));
        TaskTextCaption->setText(tableText(textsOf(kind).caption));
    });
}

void TaskEditor::BrowseButtonClick()
{
    guarded(errors, [this] {
        // The data file is found in the working directory, whatever folder the dialog visited.
        QString picked;
        {
            const KeptWorkingDirectory kept;
            picked = BrowseDialog::pickFile(TaskTextBox->window(), lastChosenFile);
        }
        if (picked.isEmpty())
            return;
        lastChosenFile = picked;
        // A command line is split at blanks: a path holding one is quoted, so that it stays one word.
        TaskTextBox->setText(TaskTextBox->text() + commandLineWord(picked) + u' ');
    });
}

void TaskEditor::TaskSaveButtonClick()
{
    guarded(errors, [this] {
        BoxDate shown;
        shown.month = TaskMonthBox->currentIndex() + 1;
        shown.day = TaskDayBox->currentIndex() + 1;
        shown.hour = TaskHourBox->currentIndex();
        shown.minute = TaskMinuteBox->currentIndex();
        const QString key = taskKeyOf(shown);
        // Only a task line edited by hand can leave a date box empty; a task needs its whole minute for a key.
        if (key.isEmpty())
            throw AppError(OwnTexts::taskMinuteNotChosen());
        const TaskKind kind = chosenKind();
        tasks.save(sectionOf(kind), key, TaskTextBox->text(), taskTextQuotes(kind));
        TaskListKindBox->selectQuietly(static_cast<int>(kind));
        resetDateBoxes();
        showFromStart(TaskTextBox, tableText(textsOf(kind).textAfterSave));
    });
}

void TaskEditor::TaskDeleteButtonClick()
{
    guarded(errors, [this] {
        if (!tasks.removePicked())
            return;
        resetDateBoxes();
        showDefaultText(listedKind());
    });
}
