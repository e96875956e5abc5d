// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Scoped environment variables.
#include "ScopedSettings.h"

#include <QtGlobal>

// Logs each variable's earlier state before a change and undoes the log on destruction.
ScopedEnvironment::~ScopedEnvironment()
{
    // Newest first: for a variable changed twice, the oldest record must be written last.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (it->wasSet)
            qputenv(it->name.constData(), it->value);
        else
            qunsetenv(it->name.constData());
    }
}

void ScopedEnvironment::save(const char* name)
{
    saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
}

void ScopedEnvironment::set(const char* name, const QByteArray& value)
{
    // Saving comes first, or the new value would be recorded as the old one.
    save(name);
    qputenv(name, value);
}

void ScopedEnvironment::unset(const char* name)
{
    save(name);
    qunsetenv(name);
}
