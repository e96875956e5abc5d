// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Making a folder the program's data folder.
#pragma once

#include <QByteArray>
#include <QString>

// Creates the folder when missing, makes it the working directory and writes the built-in icon there
// as Virand.ico when it has none, so a first start shows no error. `nativeFolder` is the folder's name as
// the system has it (its bytes need not be in the system's encoding); `shownFolder` is how messages name it.
// Returns the reason on failure, empty on success; the data file itself is left to the program.
QString enterDataFolder(const QByteArray& nativeFolder, const QString& shownFolder);
