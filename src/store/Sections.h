// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The sections of the data file and the kinds of task, each kind with its own section.
#pragma once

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
