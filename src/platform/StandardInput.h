// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's standard input, read as it comes without holding up the event loop.
#pragma once

#include <QtGlobal>

// The handle a socket notifier watches for input, or -1 where the system cannot watch it.
qintptr standardInputHandle();

// Reads what has come, up to `size` bytes, without waiting; 0 at the end of the input, -1 on an error.
qint64 readStandardInput(char* buffer, qint64 size);
