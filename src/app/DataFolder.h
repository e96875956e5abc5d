// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Making a folder the program's data folder.
#pragma once

#include <QString>

// Creates the folder when missing, makes it the working directory and writes the built-in icon there
// as Virand.ico when it has none, so a first start shows no error. Returns the reason on failure,
// empty on success; the data file itself is left to the program.
QString enterDataFolder(const QString& folder);
