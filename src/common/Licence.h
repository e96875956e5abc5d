// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The licence line that virand and virand-almanac print under their version.
#pragma once

#define VIRAND_LICENCE_LINE                                                                                            \
    "Licence: GPL-2.0-or-later (GNU General Public License, version 2 or any later version), with no warranty\n"
