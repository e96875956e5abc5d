// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Where the C library has no call for it, freed memory stays with the heap that freed it.
#include "platform/FreedMemory.h"

void returnFreedMemory() {}
