// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-almanac, the terminal companion: its whole run as a function of its arguments and a clock.
#pragma once

#include "common/Clock.h"

#include <QString>
#include <QStringList>

struct ToolRun {
    int exitCode = 0;
    QString out; // for stdout, whole lines
    QString err; // for stderr, whole lines
};

// Exit codes: 0 done, 2 bad arguments (one line on err, nothing on out).
inline constexpr int ExitOk = 0;
// 1: a text given to --name that is not a name of the list (one line on err, nothing on out).
inline constexpr int ExitNotAName = 1;
inline constexpr int ExitUsage = 2;
// 3: --ics wrote its calendar, but without the notes, as the data file could not be read (one line on err).
inline constexpr int ExitNotesUnread = 3;

// A bad argument: the message as one line on err after the tool's name, nothing on out, ExitUsage.
ToolRun usageError(QString message);

// Runs the tool on its arguments (without the program name); reads the clock only when it needs now.
ToolRun runAlmanacTool(const QStringList& args, const Clock& clock);
