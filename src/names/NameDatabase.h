// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The built-in, read-only name database and its lookup by name.
#pragma once

#include "names/NameEntry.h"

#include <QString>

#include <array>
#include <cstddef>

inline constexpr std::size_t NameCount = 624;

// All entries, in the order of the name box's list; lives for the whole run.
const std::array<NameEntry, NameCount>& NameDatabase();

// The entry whose Name equals `name` exactly (whole text, case and accents as given, no trimming),
// or nullptr when the text is not a name of the list.
const NameEntry* findNameEntry(const QString& name);
