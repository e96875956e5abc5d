// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Keeps other copies of the program from rewriting the data file while one of them reads, changes and
// replaces it.
#pragma once

#include <QString>

#include <memory>

class FileLock {
public:
    virtual ~FileLock() = default;

    // Waits up to `timeoutMs` for the lock that guards `filePath`. Nothing when it is not to be had; where
    // the file system offers no locking at all the result is a lock that guards nothing, as a single copy
    // of the program needs none.
    static std::unique_ptr<FileLock> acquire(const QString& filePath, int timeoutMs);

protected:
    FileLock() = default;
};
