// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Limits on a helper program started by this one, so that a file made to exhaust it cannot take the
// machine down with it.
#pragma once

#include <QtGlobal>

class QProcess;

struct ChildLimits {
    qint64 memoryBytes = 0;
    qint64 cpuSeconds = 0;
    // Ends a child left waiting should this program die before its own clock runs out.
    unsigned alarmSeconds = 0;
};

// Sets the limits for every later start of `process`: no files written, no core dump, and the memory,
// processor time and wall clock of `limits`. Where the system has no such limits the child runs without them.
void limitChildProcess(QProcess& process, const ChildLimits& limits);
