// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "common/Logging.h"

// Below QtCriticalMsg nothing shows unless a rule (QT_LOGGING_RULES, a logging configuration file) asks for it.
Q_LOGGING_CATEGORY(lcApp, "virand.app", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcStore, "virand.store", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcTasks, "virand.tasks", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPictures, "virand.pictures", QtCriticalMsg)
