// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's files (the data file, the icon) live in the directory it was started in.
#pragma once

#include <QString>

// Full path of a file of the current working directory, as the error texts show it.
QString workingDirectoryFile(const QString& fileName);
