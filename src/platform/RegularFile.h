// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Reading the data file whole, only when it is a regular file, without ever waiting on what stands in its place.
#pragma once

#include <QByteArray>
#include <QString>

enum class FileRead {
    Missing,    // nothing of that name
    NotRegular, // a folder, a pipe, a device or a socket: never opened for reading
    Unreadable, // a regular file that the system does not let us read whole
    Read,
};

// Reads the file into `bytes` (left empty unless the result is Read). A pipe or a device would make a plain
// open or read wait for ever (or read without end), so a name that is not a regular file is not read, and the
// open itself does not wait when such a thing takes the file's place between the look and the open.
FileRead readRegularFile(const QString& path, QByteArray& bytes);
