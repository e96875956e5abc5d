// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Answers for the program's file dialogs, so that no modal dialog ever opens under a test: a dialog that has
// an answer waiting takes it instead of opening. The program itself never sets one.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace DialogAnswers {

// Given where the dialog starts (a file, or empty), the picked file; empty answers as Cancel.
using Answer = std::function<QString(const QString& startAt)>;

// The next file dialog, and only that one, answers `fileName`.
void setNextFileName(const QString& fileName);
// Every file dialog from now on answers by `answer`; an empty function lets them open again.
void answerWith(Answer answer);

// For the dialogs: the answer waiting for one that starts at `startAt` (the next file name first), or
// nothing when the dialog is to open.
std::optional<QString> take(const QString& startAt);

} // namespace DialogAnswers
