// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Save files made with open(2) O_EXCL, flushed with fsync(2), renamed over the file, and the folder flushed so
// that the rename itself survives a power cut. Everything here works on the names' bytes as the system has them.
#include "platform/SaveFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

const QByteArray saveSuffix = QByteArrayLiteral(".virand-save");
constexpr int randomLength = 8;
// A save file younger than this may still be written by another copy of the program.
constexpr std::int64_t leftoverAgeNs = 60'000'000'000;

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The file a link points at, so that the link stays a link; the name itself for anything else.
QByteArray finalTarget(const QByteArray& path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return path; // a dangling link is replaced as it stands
    QByteArray target(resolved);
    std::free(resolved);
    return target;
}

bool isAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

QByteArray randomPart()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray part(randomLength, Qt::Uninitialized);
    for (char& c : part)
        c = letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return part;
}

bool isSaveFileOf(QByteArrayView name, const QByteArray& dataName)
{
    const qsizetype prefixSize = 1 + dataName.size() + 1;
    if (name.size() != prefixSize + randomLength + saveSuffix.size() || name[0] != '.' ||
        name.sliced(1, dataName.size()) != dataName || name[prefixSize - 1] != '.' || !name.endsWith(saveSuffix))
        return false;
    const QByteArrayView random = name.sliced(prefixSize, randomLength);
    return std::all_of(random.begin(), random.end(), isAlphanumeric);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, p, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += written;
        left -= written;
    }
    return true;
}

// A file written in place by another program has its modification time equal to its change time, both taken
// from the same coarse clock at each write; ours gets a modification time before the change time that setting
// it stamps, so that a look tells a whole file of ours from one another program may still be writing.
void markWhole(int fd)
{
    timespec now{};
#ifdef CLOCK_REALTIME_COARSE // the clock Linux stamps files with
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
    ::clock_gettime(CLOCK_REALTIME, &now);
#endif
    const std::int64_t ns = std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec - 10'000'000;
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)}};
    ::futimens(fd, times);
}

void flushFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

Replaced writeInPlace(const QByteArray& target, const QByteArray& bytes, const std::function<bool()>& stillCurrent)
{
    if (!stillCurrent())
        return Replaced::Changed;
    // O_NONBLOCK: should a pipe have taken the file's place, the open does not wait for a reader.
    const int fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Replaced::Refused;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    markWhole(fd);
    return ::close(fd) == 0 && written ? Replaced::Done : Replaced::Refused;
}

} // namespace

Replaced replaceFile(const QString& path, const QByteArray& bytes, const std::function<bool()>& stillCurrent)
{
    const QByteArray target = finalTarget(QFile::encodeName(path));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    const QByteArray prefix = folderOf(target) + "/." + nameOf(target) + '.';
    QByteArray save;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        save = prefix + randomPart() + saveSuffix;
        fd = ::open(save.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        // A folder that refuses new files, as the platform's writer does it.
        if ((errno == EACCES || errno == EPERM) && exists)
            return writeInPlace(target, bytes, stillCurrent);
        return Replaced::Refused;
    }
    if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only an administrator may give the file away; the user's own file stays the user's anyway.
        }
    }
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    markWhole(fd);
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(save.constData());
        return Replaced::Refused;
    }
    if (!stillCurrent()) {
        ::unlink(save.constData());
        return Replaced::Changed;
    }
    if (::rename(save.constData(), target.constData()) != 0) {
        ::unlink(save.constData());
        return Replaced::Refused;
    }
    flushFolder(folderOf(target));
    return Replaced::Done;
}

void removeLeftoverSaveFiles(const QString& path)
{
    const QByteArray target = finalTarget(QFile::encodeName(path));
    const QByteArray dataName = nameOf(target);
    DIR* folder = ::opendir(folderOf(target).constData());
    if (!folder)
        return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t nowNs = std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    while (const dirent* entry = ::readdir(folder)) {
        if (!isSaveFileOf(QByteArrayView(entry->d_name), dataName))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(folder), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        const std::int64_t modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        if (nowNs - modifiedNs > leftoverAgeNs)
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}
