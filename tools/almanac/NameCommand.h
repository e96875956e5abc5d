// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-almanac --name: a given name's origin, meaning and name days, as the finder shows them.
#pragma once

#include "AlmanacTool.h"

// Three lines (origin, meaning, name days; an empty meaning is an empty line) for a name of the list,
// written exactly as the list writes it; one line on err and ExitNotAName for any other text.
ToolRun printNameEntry(const QString& name, const Clock& clock);
