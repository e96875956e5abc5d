// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The file-open dialog of Browse.
#include "tasks/BrowseDialog.h"

#include <QFileDialog>

namespace {

BrowseDialog::Answer& hook()
{
    static BrowseDialog::Answer answer;
    return answer;
}

} // namespace

QString BrowseDialog::pickFile(QWidget* parent, const QString& startAt)
{
    if (hook())
        return hook()(startAt);
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Tallózás"), startAt);
}

void BrowseDialog::answerWith(Answer answer)
{
    hook() = std::move(answer);
}
