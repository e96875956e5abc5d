// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The one error type of the program: a failure that the user is told about, with its text.
#pragma once

#include <QString>

#include <exception>

class AppError : public std::exception {
public:
    explicit AppError(QString text)
        : message(std::move(text))
        , utf8(message.toUtf8())
    {
    }
    const QString& text() const noexcept { return message; }
    const char* what() const noexcept override { return utf8.constData(); }

private:
    QString message;
    QByteArray utf8;
};
