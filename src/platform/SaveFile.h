// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Replacing a file as a whole: a new file of our own naming, written and flushed beside it, then renamed over it.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

enum class Replaced {
    Done,
    Refused, // the system said no; the file is as it was
    Changed, // `stillCurrent` said no just before the rename; the file is as the other program left it
};

// Writes `bytes` to a hidden save file beside `path` (".Virand.dat.", eight letters or digits, ".virand-save"),
// flushes it to the disk, asks `stillCurrent` and renames it over the file, which keeps its permissions; a
// link is followed and its target replaced. The new file's modification time is set a little before its
// change time, which tells it from a file that another program is writing in place (FileStamp::beingWritten).
// A writable file in a folder that refuses new files is written in place, which is not atomic.
Replaced replaceFile(const QString& path, const QByteArray& bytes, const std::function<bool()>& stillCurrent);

// Removes the save files of `path` that a writer killed before its rename left, once they are more than a
// minute old (a younger one may belong to a writer at work on a file system without locking). Only regular
// files of our naming go; links, folders and every other name stay.
void removeLeftoverSaveFiles(const QString& path);
