// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// File stamps from stat(2): device, inode, size and the nanosecond modification and status-change times.
#include "platform/FileStamp.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <time.h>

namespace {

constexpr std::int64_t settleNs = std::chrono::nanoseconds(FileStamp::settleTime).count();
// A program that writes a file in place in pieces pauses between them for less than this.
constexpr std::int64_t quietNs = 250'000'000;

std::int64_t nanoseconds(const timespec& t)
{
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace

struct FileStampReader {
    static FileStamp read(const QString& path)
    {
        FileStamp stamp;
        struct stat st {};
        const QByteArray native = QFile::encodeName(path);
        if (::stat(native.constData(), &st) != 0) {
            stamp.known = errno == ENOENT || errno == ENOTDIR;
            return stamp;
        }
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        stamp.known = true;
        stamp.exists = true;
        stamp.device = st.st_dev;
        stamp.inode = st.st_ino;
        stamp.size = st.st_size;
        stamp.modifiedNs = nanoseconds(st.st_mtim);
        stamp.changedNs = nanoseconds(st.st_ctim);
        const std::int64_t latest = stamp.modifiedNs > stamp.changedNs ? stamp.modifiedNs : stamp.changedNs;
        stamp.settled = nanoseconds(now) - latest >= settleNs;
        const std::int64_t sinceWrite = nanoseconds(now) - stamp.modifiedNs;
        stamp.writing = stamp.modifiedNs >= stamp.changedNs && sinceWrite >= 0 && sinceWrite < quietNs;
        return stamp;
    }
};

FileStamp FileStamp::of(const QString& path)
{
    return FileStampReader::read(path);
}
