// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Opening a picture file for reading: regular files only, never waiting on what stands in the file's place.
#pragma once

class QFile;

// Opens `file` (its name set) for reading when the name holds a regular file. A folder, a pipe, a socket or
// a device is never read (a pipe would make the open or the reads wait for ever, a device read without end),
// and the open does not wait when such a thing takes the file's place between the look and the open.
// Throws AppError "Cannot open file "<path>". <reason>" with the system's reason, or "Not a regular file".
void openPictureFile(QFile& file);
