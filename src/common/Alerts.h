// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Where the scheduler announces what it does: the cover window's alert panel, a recorder in tests.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class Alerts {
public:
    virtual ~Alerts() = default;
    // Brings the alert to the front with the title and text; a later alert replaces an earlier one.
    virtual void ShowAlert(const QString& title, const QString& text) = 0;
    // While a shutdown or restart waits, the seconds left before it, told again each second: the alert's text
    // ends with them and the alert offers to stop the wait. Nothing once no shutdown or restart waits.
    virtual void showCountdown(std::optional<int> secondsLeft) = 0;

    // Called when the user stops the waiting shutdown or restart from the alert.
    void setStopHandler(std::function<void()> handler) { stopHandler = std::move(handler); }

protected:
    void stopRequested() const
    {
        if (stopHandler)
            stopHandler();
    }

private:
    std::function<void()> stopHandler;
};
