// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Freed memory handed back with glibc's malloc_trim, which also releases the free pages inside every thread's heap.
#include "memoir/FreedMemory.h"

#include <malloc.h>

void returnFreedMemory()
{
    malloc_trim(0);
}
