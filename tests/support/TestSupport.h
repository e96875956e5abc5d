// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Fixtures shared by the tests: a recording error reporter, a recording system-actions fake and a
// scoped temporary working directory.
#pragma once

#include "common/ErrorReporter.h"
#include "platform/SystemActions.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

class RecordingReporter final : public ErrorReporter {
public:
    void report(const QString& text) override
    {
        errors << text;
        if (onReport)
            onReport(text);
    }
    QStringList errors;
    // Called with each report after it is recorded: a test can stand in for the error box, which runs an
    // event loop of its own while it is open.
    std::function<void(const QString&)> onReport;
};

class FakeSystemActions final : public SystemActions {
public:
    struct Link {
        QString target;
        LinkWindow window;
    };
    // A set refusal refuses every power off and restart at once, with that reason.
    void powerOff() override
    {
        ++powerOffs;
        if (!refusal.isEmpty())
            refused(PowerRequest::PowerOff, refusal);
    }
    void restart() override
    {
        ++restarts;
        if (!refusal.isEmpty())
            refused(PowerRequest::Restart, refusal);
    }
    QString startCommandLine(const QString& commandLine) override
    {
        commandLines << commandLine;
        return startFailure;
    }
    void openLink(const QString& target, LinkWindow window) override { links.push_back({target, window}); }

    int powerOffs = 0;
    int restarts = 0;
    QString refusal;
    QString startFailure; // empty: every command line starts
    QStringList commandLines;
    std::vector<Link> links;
};

// Makes a fresh temporary directory the working directory for the fixture's lifetime.
class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

    QString path() const { return dir.path(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
    QString previous;
};
