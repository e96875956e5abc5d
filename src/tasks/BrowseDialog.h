// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The file-open dialog of the task editor's Browse; tests answer it through a hook, so that no modal
// dialog ever opens under them.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace BrowseDialog {

// Given where the dialog starts (the file chosen last, or empty), the picked file's full path; empty when
// the user cancels.
using Answer = std::function<QString(const QString& startAt)>;

// Shows the file-open dialog, with no file-type filter, or asks the hook when one is set.
QString pickFile(QWidget* parent, const QString& startAt);
// The dialog pickFile shows, not yet shown: Qt's own dialog rather than the desktop's, so that it speaks
// Hungarian and wears the book's look like the program's other dialogs.
QFileDialog* create(QWidget* parent, const QString& startAt);
// Every dialog from now on is answered by `answer` instead of being shown; an empty function shows it again.
void answerWith(Answer answer);

} // namespace BrowseDialog
