// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's error box: caption "Virandol III.", the error icon, the error's text ending in a full stop.
#pragma once

#include "common/ErrorReporter.h"

#include <QSet>
#include <QString>

class ErrorBox final : public ErrorReporter {
public:
    // Shows the text and waits for the user. Ticks go on while a box is open: a text that is already shown
    // in an open box is not shown a second time, so a failure repeating every second does not stack boxes.
    void report(const QString& text) override;

private:
    QSet<QString> open;
};
