// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the desktop does for the program: power off, restart, start a command line, open a link.
// One implementation per platform, chosen by the build; tests use a recording fake.
#pragma once

#include <QString>

#include <functional>
#include <memory>

enum class LinkWindow { Normal, Maximised };
enum class PowerRequest { PowerOff, Restart };

class SystemActions {
public:
    virtual ~SystemActions() = default;
    // Forced power off / restart of the computer. The request returns at once and never waits for the
    // system; a refusal comes later, to the refusal handler.
    virtual void powerOff() = 0;
    virtual void restart() = 0;
    // Starts a command line detached from the program, without a shell: its words as splitCommandLine
    // (platform/CommandLine.h) reads them, a bare program name looked up on the search path, with the environment
    // the program received (what the program set for itself is taken back before any task runs). Empty when
    // the program started; otherwise the system's reason why it could not.
    virtual QString startCommandLine(const QString& commandLine) = 0;
    // Hands a web or mail address to the desktop; the result is ignored by callers.
    virtual void openLink(const QString& target, LinkWindow window) = 0;

    // Told once for each refused power off or restart, on the user-interface thread, with the system's reason.
    using RefusalHandler = std::function<void(PowerRequest request, const QString& reason)>;
    void setRefusalHandler(RefusalHandler handler) { refusalHandler = std::move(handler); }

protected:
    void refused(PowerRequest request, const QString& reason) const
    {
        if (refusalHandler)
            refusalHandler(request, reason);
    }

private:
    RefusalHandler refusalHandler;
};

// The implementation for the platform the program was built for.
std::unique_ptr<SystemActions> createPlatformSystemActions();
