// What the desktop does for the program: power off, restart, start a command line, open a link.
// One implementation per platform, chosen by the build; tests use a recording fake.
#pragma once

#include <QString>

#include <memory>

enum class LinkWindow { Normal, Maximised };

class SystemActions {
public:
    virtual ~SystemActions() = default;
    // Forced power off / restart of the computer.
    virtual void powerOff() = 0;
    virtual void restart() = 0;
    // Starts a command line detached from the program; false when it could not be started.
    virtual bool startCommandLine(const QString& commandLine) = 0;
    // Hands a web or mail address to the desktop; the result is ignored by callers.
    virtual void openLink(const QString& target, LinkWindow window) = 0;
};

// The implementation for the platform the program was built for.
std::unique_ptr<SystemActions> createPlatformSystemActions();
