// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The two readings a listed line is taken apart by: its month letters and a two-character number.
#pragma once

#include <QString>
#include <QStringView>

// The month whose abbreviation starts with the line's first three characters (letter case ignored), 1..12;
// 0 when none does, and the caller leaves its month as it was.
int listedMonth(QStringView line);
// The number in the two characters at `position` (from 1; fewer when the line ends sooner), which may have
// blanks before it and a sign. Throws AppError "'<the characters>' is not a valid integer value" otherwise.
// The number is not checked against any range.
int listedNumber(QStringView line, int position);
