// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The lock is a lock file beside the data file, where the system offers no lock that dies with its holder;
// a lock file left by a crashed copy is recognised as stale by QLockFile.
#include "store/FileLock.h"

#include <QLockFile>

namespace {

class LockFileLock final : public FileLock {
public:
    explicit LockFileLock(const QString& filePath)
        : file(filePath + QStringLiteral(".lock"))
    {
    }
    bool tryLock(int timeoutMs) { return file.tryLock(timeoutMs); }

private:
    QLockFile file;
};

} // namespace

std::unique_ptr<FileLock> FileLock::acquire(const QString& filePath, int timeoutMs)
{
    auto lock = std::make_unique<LockFileLock>(filePath);
    if (!lock->tryLock(timeoutMs))
        return nullptr;
    return lock;
}
