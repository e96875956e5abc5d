// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// An editor's way to the data file: its lists in the user's order, and every change followed by a new read.
#pragma once

#include "store/DataFile.h"

#include <QLocale>
#include <QStringList>
#include <QStringView>

#include <optional>

// An editor keeps no copy of what is stored. Its list is the section's lines ("key=value", as
// ReadSectionValues gives them) in the order the user's language sorts words, letter case ignored: so the
// lines go by the key's text ("Ápr." before "Aug.", "Dec." before "Feb."), not by date. After a save or a
// delete the list is read again from the file, so it shows what is stored, also what another copy of the
// program or a text editor changed.
class SectionEditor {
public:
    // Without a locale the lists follow the program's locale at the time they are read.
    explicit SectionEditor(DataFile file, std::optional<QLocale> locale = std::nullopt);

    // The section's lines, sorted; `quotes` says what becomes of quotation marks enclosing a value.
    QStringList listedLines(QStringView section, ValueQuotes quotes = ValueQuotes::Removed) const;
    // Stores the value and returns the section's list read again. A refused write throws AppError and
    // nothing is read: the editor then keeps its boxes and its list as they were.
    QStringList save(QStringView section, QStringView key, QStringView value,
                     ValueQuotes quotes = ValueQuotes::Removed);
    // Removes the key and returns the section's list read again; a missing key changes nothing.
    QStringList remove(QStringView section, QStringView key, ValueQuotes quotes = ValueQuotes::Removed);

    // A stored value; empty when the key is missing.
    QString value(QStringView section, QStringView key) const;

private:
    DataFile data;
    std::optional<QLocale> locale;
};
