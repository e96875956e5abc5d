// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The lock is a lock file beside the data file, where the system offers no lock that dies with its holder;
// a lock file left by a crashed copy is recognised as stale by QLockFile.
#include "platform/FileLock.h"

#include "platform/InstanceLock.h"

#include <QLockFile>

namespace {

template <class Lock> class LockFileLock final : public Lock {
public:
    explicit LockFileLock(const QString& lockPath)
        : file(lockPath)
    {
    }
    bool tryLock(int timeoutMs) { return file.tryLock(timeoutMs); }

private:
    QLockFile file;
};

template <class Lock> std::unique_ptr<Lock> lock(const QString& lockPath, int timeoutMs)
{
    auto held = std::make_unique<LockFileLock<Lock>>(lockPath);
    if (!held->tryLock(timeoutMs))
        return nullptr;
    return held;
}

} // namespace

std::unique_ptr<FileLock> FileLock::acquire(const QString& filePath, int timeoutMs)
{
    return lock<FileLock>(filePath + QStringLiteral(".lock"), timeoutMs);
}

std::unique_ptr<InstanceLock> InstanceLock::acquire(const QString& folder)
{
    return lock<InstanceLock>(folder + QStringLiteral("/lock"), 0);
}
