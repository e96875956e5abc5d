// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Handing memory that decoding freed back to the system.
#pragma once

// After a decode that took tens of megabytes in a worker thread: the C library keeps what a thread freed in
// that thread's own heap for its next use, and six worker threads would keep six such heaps. Does nothing
// where the C library offers no way to give it back.
void returnFreedMemory();
