// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The waiting answers of the file dialogs.
#include "ui/DialogAnswers.h"

#include <utility>

namespace {

// The optional keeps an empty name, which answers as Cancel, apart from no name set.
std::optional<QString>& nextFileName()
{
    static std::optional<QString> name;
    return name;
}

DialogAnswers::Answer& standingAnswer()
{
    static DialogAnswers::Answer answer;
    return answer;
}

} // namespace

void DialogAnswers::setNextFileName(const QString& fileName)
{
    nextFileName() = fileName;
}

void DialogAnswers::answerWith(Answer answer)
{
    standingAnswer() = std::move(answer);
}

std::optional<QString> DialogAnswers::take(const QString& startAt)
{
    // The name is cleared as it is taken, so the following dialog gets the standing answer, or
    // opens if there is none.
    if (nextFileName())
        return std::exchange(nextFileName(), std::nullopt);
    if (standingAnswer())
        return standingAnswer()(startAt);
    return std::nullopt;
}
