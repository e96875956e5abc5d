// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the scheduler may change in the task editor when a task fires.
#pragma once

#include "store/Sections.h"

class TaskEditorHooks {
public:
    virtual ~TaskEditorHooks() = default;
    // TaskMonthBox, TaskDayBox, TaskHourBox, TaskMinuteBox back to their first entries.
    virtual void resetDateBoxes() = 0;
    // The kind TaskKindBox shows.
    virtual TaskKind chosenKind() const = 0;
    // TaskTextBox := the kind's default text.
    virtual void showDefaultText(TaskKind kind) = 0;
    // TasksBox := the kind's stored tasks, TaskListKindBox := the kind, and their count.
    virtual void loadList(TaskKind kind) = 0;
};
