// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-almanac --ics: name days, movable feasts and yearly notes as an iCalendar file.
#pragma once

#include "AlmanacTool.h"

#include <optional>

// Most years one export takes.
inline constexpr int IcsMaxYears = 100;

// The calendar of the years firstYear..lastYear (lastYear defaults to firstYear), all three kinds of
// event or the one `only` names ("names", "feasts", "notes"). Notes come from Virand.dat in the working
// directory; each one left out is a line on err. Bad values: one line on err, nothing on out, ExitUsage.
// A data file that exists but cannot be read: the calendar without notes, a line on err saying why,
// ExitNotesUnread.
ToolRun printCalendar(const QString& firstYear, const std::optional<QString>& lastYear,
                      const std::optional<QString>& only, const Clock& clock);
