// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The help page: a question picked from the list shows its answer below it.
#pragma once

#include <QObject>

class ErrorReporter;
class Page;
class PickList;
class TransparentTextBox;

class HelpPage : public QObject {
    Q_OBJECT
public:
    HelpPage(Page& page, ErrorReporter& errors);

    PickList* TopicBox;
    TransparentTextBox* AnswerBox;

private:
    // The reaction to the user's pick in the topic box.
    void TopicBoxChange();
    void showAnswer();

    ErrorReporter& errors;
};
