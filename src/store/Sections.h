// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The sections of the data file and the kinds of task, each kind with its own section.
#pragma once

#include "store/DataFile.h"

#include <QString>
#include <QStringView>

#include <array>
#include <string_view>

inline constexpr QStringView NoteSection = u"Feljegyzés";
inline constexpr QStringView DiarySection = u"Emlékirat";
inline constexpr QStringView PhotoSection = u"Fotóalbum";

// In this order in every pick-list of kinds and in the scheduler's search for a due task.
enum class TaskKind { Shutdown, Restart, Message, Run };
inline constexpr int TaskKindCount = 4;

// "Kikapcsolás", "Újraindítás", "Üzenet", "Futtatás", in the order of TaskKind.
extern const std::array<std::u16string_view, TaskKindCount> TaskSections;

QString taskSectionName(TaskKind kind);

// How a kind's stored texts are read: a run task's command line keeps its quotation marks, which group its
// words ("/home/anna/My Scripts/backup.sh" is one word); the other texts are read as the platform reads them.
inline constexpr ValueQuotes taskTextQuotes(TaskKind kind)
{
    return kind == TaskKind::Run ? ValueQuotes::Kept : ValueQuotes::Removed;
}
