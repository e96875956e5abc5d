// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Reading the tests' written-out reference files.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a tab-separated reference file (UTF-8, one row a line, "#" lines and empty lines left
// out), each split at its tabs. A file that cannot be read fails the running test and gives no rows.
QList<QStringList> tabSeparatedRows(const QString& path);
