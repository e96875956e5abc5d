// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The items of a long number list (the year boxes' thousands of years), made when they are read.
#pragma once

#include <QAbstractListModel>

class NumberListModel final : public QAbstractListModel {
public:
    // Rows first..last, each shown in decimal with leading zeros to `digits` places.
    NumberListModel(int first, int last, int digits, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int first;
    int last;
    int digits;
};
