// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The kinds' texts, as the user has always seen them (the two spellings of "újraindul" included).
#include "tasks/TaskKindTable.h"

#include "common/TableText.h"

#include <QStringList>

// clang-format off
constexpr std::array<TaskKindTexts, TaskKindCount> TaskKindTable = {{
    {u"számítógép kikapcsolás", u"Számítógép kikapcsolás", u"melynek figyelmeztető szövege:",
     u"A számítógép 30 másodperc múlva kikapcsol.", u"A számítógép 30 másodperc múlva kikapcsol."},
    {u"számítógép újraindítás", u"Számítógép újraindítás", u"melynek figyelmeztető szövege:",
     u"A számítógép 30 másodperc múlva újraindul.", u"A számítógép 30 másodperc múlva újraindúl."},
    {u"üzenet megjelenítés",    u"Üzenet megjelenítés",    u"melynek szövege:",
     u"(Új üzenet)",                                u"(Új üzenet)"},
    {u"program futtatás",       u"Program futtatás",       u"s a futtatandó program:",
     u"",                                           u""},
}};
// clang-format on

const TaskKindTexts& textsOf(TaskKind kind)
{
    // The kind's numeric value is the row number, with no range check, so it must be a real
    // TaskKind: TaskKind::Run is 3 and gives the fourth row, "program futtatás".
    return TaskKindTable[static_cast<std::size_t>(kind)];
}

// The items come out in row order, and TaskEditor relies on it: it casts a box's currentIndex
// straight to TaskKind and back, so an item moved or left out would pick the wrong kind.
QStringList kindBoxItems()
{
    QStringList items;
    for (const TaskKindTexts& kind : TaskKindTable)
        items << tableText(kind.kindBoxItem);
    return items;
}

// Keeps the same order as kindBoxItems, since listKindBox's index is cast to a TaskKind too.
QStringList listKindBoxItems()
{
    QStringList items;
    for (const TaskKindTexts& kind : TaskKindTable)
        items << tableText(kind.listKindBoxItem);
    return items;
}
