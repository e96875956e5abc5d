// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Exact lookup of a name in the name database.
#include "names/NameDatabase.h"

#include <algorithm>

const NameEntry* findNameEntry(const QString& name)
{
    // A linear scan is enough: the table is small and a lookup follows a user's selection.
    const auto& table = NameDatabase();
    const auto found = std::find_if(table.begin(), table.end(), [&name](const NameEntry& entry) {
        return nameText(entry.Name) == QStringView(name);
    });
    return found == table.end() ? nullptr : &*found;
}
