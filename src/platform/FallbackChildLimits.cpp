// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// No child limits where the system offers none to set before the child starts; the caller's own clock and
// the bound on the answer's size still hold.
#include "platform/ChildLimits.h"

void limitChildProcess(QProcess&, const ChildLimits&) {}
