// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The lock is flock(2) on the folder that holds the file: the system lets it go when its holder dies,
// however it dies, it needs no file of its own, and it works before the data file exists. The single-copy
// lock is the same lock on a folder of the runtime folder.
#include "platform/FileLock.h"

#include "platform/InstanceLock.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A held lock on a folder: its open handle, or -1 for a lock that guards nothing.
template <class Lock> class FolderLock final : public Lock {
public:
    explicit FolderLock(int fd)
        : handle(fd)
    {
    }
    ~FolderLock() override
    {
        if (handle >= 0)
            ::close(handle); // releases the lock
    }

private:
    int handle;
};

constexpr int Held = -2;

// The folder's open and locked handle, -1 where it cannot be locked, `Held` while another holds it.
int lockFolder(const QByteArray& folder, int timeoutMs)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        // An unreadable or missing folder: the write itself finds out whether it may go on.
        return -1;
    for (int waited = 0;; waited += 5) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // No locking on this file system (some network file systems).
            ::close(fd);
            return -1;
        }
        if (waited >= timeoutMs) {
            ::close(fd);
            return Held;
        }
        QThread::msleep(5);
    }
}

template <class Lock> std::unique_ptr<Lock> lock(const QByteArray& folder, int timeoutMs)
{
    const int fd = lockFolder(folder, timeoutMs);
    if (fd == Held)
        return nullptr;
    return std::make_unique<FolderLock<Lock>>(fd);
}

} // namespace

std::unique_ptr<FileLock> FileLock::acquire(const QString& filePath, int timeoutMs)
{
    // The folder's name taken from the bytes of the file's own: Qt's absolute path of a bare name in a folder
    // whose name is not in the system's encoding names another folder.
    const QByteArray native = QFile::encodeName(filePath);
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
    return lock<FileLock>(folder, timeoutMs);
}

std::unique_ptr<InstanceLock> InstanceLock::acquire(const QString& folder)
{
    return lock<InstanceLock>(QFile::encodeName(folder), 0);
}
