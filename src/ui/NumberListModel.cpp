// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Number lists without an item per row.
#include "ui/NumberListModel.h"

// Makes each row's text from its row number when a view asks, so no item is stored however long
// the range.
NumberListModel::NumberListModel(int firstNumber, int lastNumber, int digitCount, QObject* parent)
    : QAbstractListModel(parent)
    , first(firstNumber)
    , last(lastNumber)
    , digits(digitCount)
{
}

int NumberListModel::rowCount(const QModelIndex& parent) const
{
    // Both ends count: 1000 to 9999 gives 9000 rows, and a last below first gives none.
    return parent.isValid() ? 0 : std::max(0, last - first + 1);
}

QVariant NumberListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return QStringLiteral("%1").arg(first + index.row(), digits, 10, QLatin1Char('0'));
}
