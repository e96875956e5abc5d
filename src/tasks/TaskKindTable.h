// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The texts of each kind of task: its entries in the two kind pick-lists and what the editor shows for it.
#pragma once

#include "store/Sections.h"

#include <QString>

#include <array>
#include <string_view>

struct TaskKindTexts {
    std::u16string_view kindBoxItem;     // in TaskKindBox
    std::u16string_view listKindBoxItem; // in TaskListKindBox
    std::u16string_view caption;         // TaskTextCaption
    std::u16string_view defaultText;     // when the kind is chosen, and after a delete
    std::u16string_view textAfterSave;   // after a save; the restart warning is spelt differently here
};

// In the order of TaskKind.
extern const std::array<TaskKindTexts, TaskKindCount> TaskKindTable;

const TaskKindTexts& textsOf(TaskKind kind);
// Every kind's entry of one column, in the order of TaskKind, as a pick-list's items.
QStringList kindBoxItems();
QStringList listKindBoxItems();
