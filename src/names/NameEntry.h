// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One record of the name database: a given name with its origin, meaning and name days, all display texts.
#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

struct NameEntry {
    std::u16string_view Name;     // the key, spelled as in the name box's list
    std::u16string_view Origin;   // language or languages of origin, never empty
    std::u16string_view Meaning;  // may be empty
    std::u16string_view NameDays; // one display text, never empty
};

// Views a field as Qt text without copying; call .toString() to keep it.
inline QStringView nameText(std::u16string_view field)
{
    return QStringView(field.data(), static_cast<qsizetype>(field.size()));
}
