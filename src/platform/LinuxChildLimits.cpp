// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Child limits with setrlimit(2), set in the child between fork and exec.
#include "platform/ChildLimits.h"

#include <QProcess>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

namespace {

void setLimit(int resource, rlim_t value)
{
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

} // namespace

void limitChildProcess(QProcess& process, const ChildLimits& limits)
{
    // Runs in the child between fork and exec, so only plain system calls. The alarm survives exec.
    process.setChildProcessModifier([limits] {
        setLimit(RLIMIT_AS, rlim_t(limits.memoryBytes));
        setLimit(RLIMIT_CPU, rlim_t(limits.cpuSeconds));
        setLimit(RLIMIT_FSIZE, 0);
        setLimit(RLIMIT_CORE, 0);
        // The helper itself writes no files, but fontconfig rewrites a font cache it finds out of date, as
        // after a font was installed or while other programs rebuild it. Under the zero file-size limit
        // that write would raise SIGXFSZ and kill a helper converting a good metafile; ignored (which
        // survives exec) it only fails the write, and fontconfig goes on without saving its cache.
        signal(SIGXFSZ, SIG_IGN);
        alarm(limits.alarmSeconds);
    });
}
