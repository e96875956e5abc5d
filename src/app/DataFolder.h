// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Making a folder the program's data folder.
#pragma once

#include <QByteArray>
#include <QString>

struct EnteredDataFolder {
    // Why the folder could not be made or entered; empty when the program runs there.
    QString failure;
    // Why the built-in icon could not be written there as Virand.ico; the program runs on without it.
    QString iconNotWritten;
};

// Creates the folder when missing, makes it the working directory and writes the built-in icon there
// as Virand.ico when it has none, so a first start shows no error. A folder the user may read but not
// write is still entered: its diary can be read, with the built-in icon. `nativeFolder` is the folder's
// name as the system has it (its bytes need not be in the system's encoding); `shownFolder` is how
// messages name it. The data file itself is left to the program.
EnteredDataFolder enterDataFolder(const QByteArray& nativeFolder, const QString& shownFolder);
