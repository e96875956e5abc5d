// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Where the scheduler announces what it does: the cover window's alert panel, a recorder in tests.
#pragma once

#include <QString>

class Alerts {
public:
    virtual ~Alerts() = default;
    // Brings the alert to the front with the title and text; a later alert replaces an earlier one.
    virtual void ShowAlert(const QString& title, const QString& text) = 0;
};
