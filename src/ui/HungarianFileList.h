// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A file dialog's list with sizes and dates written the Hungarian way ("15 bájt", "22,53 KiB",
// "2013. 05. 05. 14:05"), whatever the user's locale, as every text of the program is Hungarian.
#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

class QFileDialog;

class HungarianFileList : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Gives the dialog's views this list; call before the dialog's list is laid out.
    static void showIn(QFileDialog& dialog);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QLocale hungarian{QLocale::Hungarian, QLocale::Hungary};
};
