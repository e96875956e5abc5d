// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The sections of the four kinds of task.
#include "store/Sections.h"

constexpr std::array<std::u16string_view, TaskKindCount> TaskSections = {
    u"Kikapcsolás",
    u"Újraindítás",
    u"Üzenet",
    u"Futtatás",
};

QString taskSectionName(TaskKind kind)
{
    const std::u16string_view name = TaskSections[static_cast<std::size_t>(kind)];
    return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
}
