// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Listed lines are read by position, as the key grammar fixes every character of a key.
#include "editing/LineLayout.h"

#include "common/AppError.h"
#include "store/ListedLine.h"

const LineLayout NoteLineLayout{{{6, 1, 31}}, 8, 10};
const LineLayout TaskLineLayout{{{6, 1, 31}, {12, 0, 23}, {15, 0, 59}}, 16, 18};

LineFields takeApart(QStringView line, const LineLayout& layout)
{
    LineFields fields;
    fields.month = listedMonth(line);
    fields.key = line.left(layout.keyLength).toString();
    fields.text = layout.textFrom - 1 < line.size() ? line.sliced(layout.textFrom - 1).toString() : QString();
    for (const NumberField& field : layout.numbers) {
        try {
            const int number = listedNumber(line, field.position);
            fields.entries << (number >= field.first && number <= field.last ? number - field.first : -1);
        } catch (const AppError& e) {
            fields.error = e.text();
            break;
        }
    }
    return fields;
}
