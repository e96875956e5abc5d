// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The lock is flock(2) on the folder that holds the file: the system lets it go when its holder dies,
// however it dies, it needs no file of its own, and it works before the data file exists.
#include "store/FileLock.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class FolderLock final : public FileLock {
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

} // namespace

std::unique_ptr<FileLock> FileLock::acquire(const QString& filePath, int timeoutMs)
{
    // The folder's name taken from the bytes of the file's own: Qt's absolute path of a bare name in a folder
    // whose name is not in the system's encoding names another folder.
    const QByteArray native = QFile::encodeName(filePath);
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        // An unreadable or missing folder: the write itself finds out whether it may go on.
        return std::make_unique<FolderLock>(-1);
    for (int waited = 0;; waited += 5) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return std::make_unique<FolderLock>(fd);
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // No locking on this file system (some network file systems).
            ::close(fd);
            return std::make_unique<FolderLock>(-1);
        }
        if (waited >= timeoutMs) {
            ::close(fd);
            return nullptr;
        }
        QThread::msleep(5);
    }
}
