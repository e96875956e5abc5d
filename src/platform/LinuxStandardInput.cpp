// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Standard input by its file descriptor and read(2).
#include "platform/StandardInput.h"

#include <unistd.h>

qintptr standardInputHandle()
{
    return STDIN_FILENO;
}

qint64 readStandardInput(char* buffer, qint64 size)
{
    return ::read(STDIN_FILENO, buffer, size_t(size));
}
