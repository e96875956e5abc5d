// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Clicks read from standard input, for driving the program where no outside tool can click.
#pragma once

#include <QObject>

class QSocketNotifier;

// With VIRAND_INPUT_SCRIPT=1 in the environment, reads lines "click WINDOW X Y" from standard input
// and gives the named window (Form1 or Form2) a left-button press and release at that point of its
// client area, through the same path as a real click. Off, it reads nothing.
class InputScript final : public QObject {
public:
    static void installWhenAsked();

private:
    InputScript();
    void readLines();

    QSocketNotifier* notifier;
    QByteArray buffer;
};
