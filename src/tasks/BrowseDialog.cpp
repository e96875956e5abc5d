// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The file-open dialog of Browse.
#include "tasks/BrowseDialog.h"

#include "ui/DialogAnswers.h"
#include "ui/HungarianFileList.h"

#include <QFileDialog>

#include <memory>

QString BrowseDialog::pickFile(QWidget* parent, const QString& startAt)
{
    if (const std::optional<QString> answer = DialogAnswers::take(startAt))
        return *answer;
    const std::unique_ptr<QFileDialog> dialog(create(parent, startAt));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().first();
}

QFileDialog* BrowseDialog::create(QWidget* parent, const QString& startAt)
{
    auto* dialog = new QFileDialog(parent, QStringLiteral("Tallózás"));
    dialog->setObjectName(QStringLiteral("BrowseDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Before the start file is chosen: a new list forgets the chosen row.
    HungarianFileList::showIn(*dialog);
    if (!startAt.isEmpty())
        dialog->selectFile(startAt);
    return dialog;
}
