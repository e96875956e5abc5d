// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-almanac --name.
#include "NameCommand.h"

#include "AlmanacCommands.h"
#include "names/NameDatabase.h"

// Looks the name up in the finder's list and turns the entry's three fields into output lines in a
// fixed order; an unmatched text goes through oneLine, so the error stays one line.
ToolRun printNameEntry(const QString& name, const Clock&)
{
    const NameEntry* entry = findNameEntry(name);
    if (!entry) {
        return {ExitNotAName,
                {},
                QStringLiteral("virand-almanac: --name: \"%1\" is not a name of the list\n").arg(oneLine(name))};
    }
    QString out;
    for (const std::u16string_view field : {entry->Origin, entry->Meaning, entry->NameDays})
        out += nameText(field).toString() + QLatin1Char('\n');
    return {ExitOk, out, {}};
}
