// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's files (the data file, the icon) live in the directory it was started in.
#pragma once

#include <QString>

// Full path of a file of the current working directory, as the error texts show it; the bare name when the
// folder's name is not in the system's encoding (a folder named in Latin-2 on a UTF-8 system), as then no
// full path Qt can hold names it, while the system finds the bare name in the working directory itself.
QString workingDirectoryFile(const QString& fileName);

// A path as messages show it: a bare name of the working directory with the folder's name before it (its
// odd bytes, if any, shown as replacement characters); any other path as it is.
QString shownPath(const QString& path);
