// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Showing a picked line in the editor's boxes.
#include "editing/PickedLine.h"

#include "common/AppError.h"
#include "editing/LineLayout.h"
#include "ui/PickList.h"
#include "ui/TextRow.h"

#include <QLineEdit>

void showPickedLine(const QString& line, const LineLayout& layout, const LineBoxes& boxes)
{
    showFromStart(boxes.text, line);
    boxes.text->setFocus();
    const LineFields fields = takeApart(line, layout);
    if (boxes.key)
        *boxes.key = fields.key;
    // A month the letters do not name leaves the month box as it was.
    if (fields.month)
        boxes.month->selectQuietly(fields.month - 1);
    for (qsizetype i = 0; i < fields.entries.size(); ++i)
        boxes.numbers[static_cast<std::size_t>(i)]->selectQuietly(fields.entries[i]);
    if (!fields.error.isEmpty())
        throw AppError(fields.error);
    showFromStart(boxes.text, fields.text);
}
