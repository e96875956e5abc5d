// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The task editor: the left half of the tasks page, where tasks are written, listed and deleted.
#pragma once

#include "editing/EditorList.h"
#include "tasks/TaskEditorHooks.h"
#include "ui/BookPart.h"

#include <QObject>

class ErrorReporter;
class QLineEdit;

// A task is a minute of a day of the year, a kind and one line of text, stored in its kind's section under
// its task key. The editor holds nothing of its own but SelectedTaskKey: what its list shows is read again
// from the file after every change. TaskListKindBox always names the kind whose tasks TasksBox lists.
class TaskEditor : public QObject, public BookPart, public TaskEditorHooks {
    Q_OBJECT
public:
    TaskEditor(Page& page, DataFile dataFile, ErrorReporter& errors);

    // Creation step: the shutdown tasks and their count.
    void create(CreationStep step, const LocalDateTime& now) override;

    void resetDateBoxes() override;
    TaskKind chosenKind() const override;
    void showDefaultText(TaskKind kind) override;
    void loadList(TaskKind kind) override;

    // The key of the line last picked in TasksBox; empty until a line is picked.
    const QString& selectedTaskKey() const { return SelectedTaskKey; }

    PickList* TaskMonthBox;
    PickList* TaskDayBox;
    PickList* TaskHourBox;
    PickList* TaskMinuteBox;
    PickList* TaskKindBox;
    TextLabel* TaskTextCaption;
    QLineEdit* TaskTextBox;
    PictureButton* BrowseButton;
    // In BrowseButton's place while a kind other than a run task is chosen.
    PictureButton* browseInactivePicture;
    PictureButton* TaskSaveButton;
    PickList* TaskListKindBox;
    PickList* TasksBox;
    PictureButton* TaskDeleteButton;
    TextLabel* TaskCountLabel;

private:
    // The reactions, each to the user's own choice only.
    void TaskKindBoxChange();
    void TaskListKindBoxChange();
    void TasksBoxChange();
    void BrowseButtonClick();
    void TaskSaveButtonClick();
    void TaskDeleteButtonClick();

    TaskKind listedKind() const;

    EditorList tasks;
    ErrorReporter& errors;
    QString SelectedTaskKey;
    QString lastChosenFile;
};
