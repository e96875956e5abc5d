// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Where failures go: the error box in the program, a recorder in tests.
#pragma once

#include "common/AppError.h"

#include <QString>

#include <exception>

#include <utility>

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void report(const QString& text) = 0;
};

// The text as the error box shows it: a full stop is added when it does not end with one.
QString withFullStop(const QString& text);

// Runs one user action or tick. A failing step throws AppError; the action stops there, what it did
// before stays done, and the text goes to the reporter. Any other standard exception (a failed allocation,
// a library's own error) is reported the same way with its own text, as a last resort. Exceptions never
// leave this function, so none crosses Qt's event loop. Returns false when the action failed.
template <typename Action> bool guarded(ErrorReporter& reporter, Action&& action)
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const AppError& e) {
        reporter.report(e.text());
        return false;
    } catch (const std::exception& e) {
        reporter.report(QString::fromLocal8Bit(e.what()));
        return false;
    }
}
