// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the file system tells about a file without reading it: enough to know that its bytes are the ones read
// before.
#pragma once

#include <QString>

#include <chrono>
#include <cstdint>

class FileStamp {
public:
    // A file changed less than this long ago may still change without its times moving: file systems take
    // their times from a coarse clock (a few milliseconds on Linux, two seconds on FAT), and the clock of a
    // network file server may be a little off ours.
    static constexpr std::chrono::milliseconds settleTime{3000};

    // Looks at the file now. On a platform without the needed details the stamp is never trustworthy.
    static FileStamp of(const QString& path);

    // False only when the system says for sure that no file is there.
    bool mayExist() const { return !known || exists; }

    // True when a later stamp equal to this one proves the file unchanged: the platform gives the file's
    // identity, size and nanosecond times, and the last change is old enough that a change made right after
    // reading could not have got the same times (file systems stamp times with a coarser clock than they
    // show).
    bool trustworthy() const { return known && exists && settled; }

    // True when the last thing done to the file, moments ago, was a write of its bytes (its modification time
    // is not before its change time; a file of ours gets one before): another program may be writing it in
    // place still.
    bool beingWritten() const { return writing; }

    // True when both stamps are known and tell of different files or contents.
    bool differsFrom(const FileStamp& other) const { return known && other.known && !sameAs(other); }

    bool sameAs(const FileStamp& other) const
    {
        return known && other.known && exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }

private:
    bool known = false;
    bool exists = false;
    bool settled = false;
    bool writing = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    friend struct FileStampReader;
};
