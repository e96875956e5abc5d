// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What both windows are given from outside: the clock, where errors go, and the desktop's services.
#pragma once

#include "common/Clock.h"
#include "common/ErrorReporter.h"
#include "platform/SystemActions.h"

struct AppContext {
    Clock& clock;
    ErrorReporter& errors;
    SystemActions& system;
};
