// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The file-open dialog of the task editor's Browse; tests answer it through ui/DialogAnswers.h, so that no
// modal dialog ever opens under them.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace BrowseDialog {

// Shows the file-open dialog, with no file-type filter, starting at the file chosen last (or none), and gives
// the picked file's full path, empty when the user cancels; a waiting test answer is given instead.
QString pickFile(QWidget* parent, const QString& startAt);
// The dialog pickFile shows, not yet shown: Qt's own dialog rather than the desktop's, so that it speaks
// Hungarian and wears the book's look like the program's other dialogs.
QFileDialog* create(QWidget* parent, const QString& startAt);

} // namespace BrowseDialog
