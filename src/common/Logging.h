// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's logging categories. Their messages are off by default, debug, info and warnings alike: what
// they tell of is handled already (shown to the user, or meant to pass quietly), and a terminal stays quiet.
// A user who wants to know why something did not happen turns them on, for example
//     QT_LOGGING_RULES="virand.*=true" virand
// (README, "Logging"). Critical messages alone would show without a rule.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)      // virand.app: start, the data folder, the single running copy
Q_DECLARE_LOGGING_CATEGORY(lcStore)    // virand.store: the data file's reads and writes
Q_DECLARE_LOGGING_CATEGORY(lcTasks)    // virand.tasks: the tasks' programs, power requests, alerts
Q_DECLARE_LOGGING_CATEGORY(lcPictures) // virand.pictures: loading and decoding the day's pictures
