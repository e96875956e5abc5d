// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// File sizes and dates in Hungarian.
#include "ui/HungarianFileList.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace {
// The columns of Qt's file list.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;
} // namespace

void HungarianFileList::showIn(QFileDialog& dialog)
{
    dialog.setProxyModel(new HungarianFileList(&dialog));
}

QVariant HungarianFileList::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    // A folder's size is left as Qt leaves it (empty).
    if (index.column() == SizeColumn)
        return info.isDir() ? QIdentityProxyModel::data(index, role)
                            : QVariant(hungarian.formattedDataSize(info.size()));
    return hungarian.toString(files->lastModified(source), QLocale::ShortFormat);
}
