// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The error box.
#include "ui/ErrorBox.h"

#include <QMessageBox>

// Shows one modal box per distinct text: the text is in the set before exec() blocks, and leaves
// it once the box closes, so the error can show again.
void ErrorBox::report(const QString& text)
{
    const QString shown = withFullStop(text);
    if (open.contains(shown))
        return;
    open.insert(shown);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Virandol III."), shown, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    open.remove(shown);
}
