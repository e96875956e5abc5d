// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Editors' lists read from the data file.
#include "editing/SectionEditor.h"

#include <QCollator>

#include <algorithm>

// Passes an editor's reads and changes to the data file it owns. `save` and `remove` change the
// file first and then return `listedLines`, the one place where lines are read and sorted.
SectionEditor::SectionEditor(DataFile file, std::optional<QLocale> userLocale)
    : data(std::move(file))
    , locale(std::move(userLocale))
{
}

QStringList SectionEditor::listedLines(QStringView section, ValueQuotes quotes) const
{
    QStringList lines;
    data.ReadSectionValues(section, lines, quotes);
    // Made anew for each read, so without a fixed locale a changed default takes effect at the
    // next listing.
    QCollator collator{locale.value_or(QLocale())};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Lines that compare equal, such as two differing only in letter case, keep the order in which
    // they were read.
    std::stable_sort(lines.begin(), lines.end(), collator);
    return lines;
}

QString SectionEditor::value(QStringView section, QStringView key) const
{
    return data.ReadString(section, key);
}

QStringList SectionEditor::save(QStringView section, QStringView key, QStringView value, ValueQuotes quotes)
{
    data.WriteString(section, key, value);
    return listedLines(section, quotes);
}

QStringList SectionEditor::remove(QStringView section, QStringView key, ValueQuotes quotes)
{
    data.DeleteKey(section, key);
    return listedLines(section, quotes);
}
