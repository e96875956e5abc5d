// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Freed memory handed back with the C library's malloc_trim, which also releases the free pages inside every
// thread's heap.
#include "platform/FreedMemory.h"

#include <malloc.h>

void returnFreedMemory()
{
    malloc_trim(0);
}
