// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Standard input where the system gives no handle a socket notifier can watch: not read at all.
#include "platform/StandardInput.h"

qintptr standardInputHandle()
{
    return -1;
}

qint64 readStandardInput(char*, qint64)
{
    return -1;
}
