// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Picture loading by extension: JPEG through libjpeg, bitmap and icon through Qt, metafiles through the helper.
#include "memoir/PictureLoader.h"

#include "common/AppError.h"
#include "common/OwnTexts.h"
#include "memoir/JpegDecoder.h"
#include "memoir/MetafileConverter.h"
#include "memoir/PictureFit.h"
#include "platform/FreedMemory.h"
#include "platform/PictureFile.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

// Qt's readers refuse pictures needing more memory than this (in MB) before allocating them.
constexpr int MaxReaderMegabytes = 256;
// An icon file lists its pictures; a damaged one may claim thousands. Only their headers are looked at.
constexpr int MaxIconEntries = 256;
constexpr qint64 IconDirectoryBytes = 6;
constexpr qint64 IconEntryBytes = 16;

// The smallest picture that still fills its place in the magnifier: bitmaps and icons are read whole by Qt,
// then scaled down so that six frames do not keep six photographs' worth of pixels.
QImage shrinkToMagnifier(const QImage& picture, QSize fillSize)
{
    const QSize shown = fitAndCentre(picture.size(), fillSize).size();
    if (shown == picture.size())
        return picture;
    return picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage readWithQt(QIODevice& device, const char* format, const QString& invalidText, QSize fillSize, QSize* ownSize)
{
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(MaxReaderMegabytes);
    const QImage image = reader.read();
    if (image.isNull())
        throw AppError(invalidText);
    if (ownSize)
        *ownSize = image.size();
    return shrinkToMagnifier(image, fillSize);
}

quint32 littleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | uchar(bytes[at + i]);
    return value;
}

quint32 bigEndian32(const QByteArray& bytes, qsizetype at)
{
    return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16 | quint32(uchar(bytes[at + 2])) << 8 |
           uchar(bytes[at + 3]);
}

// One picture of an icon file, as its directory and the picture's own header describe it.
struct IconEntry {
    QByteArray directoryEntry;
    qint64 offset = 0;
    qint64 length = 0;
    QSize size;
    int bitCount = 0;
};

// The size a picture stored in an icon claims in its own header (a PNG's or a bitmap's, whose height counts
// the mask too), or the directory's when the header says nothing usable.
QSize iconPictureSize(QFile& file, const IconEntry& entry, QSize listed)
{
    if (!file.seek(entry.offset))
        return listed;
    const QByteArray header = file.read(24);
    if (header.size() == 24 && header.startsWith("\x89PNG\r\n\x1a\n") && header.mid(12, 4) == "IHDR") {
        const quint32 width = bigEndian32(header, 16);
        const quint32 height = bigEndian32(header, 20);
        if (width > 0 && height > 0 && width <= 65535 && height <= 65535)
            return QSize(int(width), int(height));
    } else if (header.size() >= 12 && littleEndian(header, 0, 4) >= 12) {
        const auto width = qint32(littleEndian(header, 4, 4));
        const auto height = qint32(littleEndian(header, 8, 4));
        if (width > 0 && height > 1 && width <= 65535 && height <= 2 * 65535)
            return QSize(width, height / 2);
    }
    return listed;
}

// An icon file holds several pictures of one icon. Only the one that shows best is decoded: the one that shows
// largest in the magnifier (which also shows best in a frame, scaled down), of those the one with the fewest
// pixels to decode, then the one with the most colours. It is handed to Qt's reader as an icon file of its own.
QImage readIcon(QFile& file, QSize fillSize, QSize* ownSize)
{
    const QString invalid = QStringLiteral("Icon image is not valid");
    const QByteArray directory = file.read(IconDirectoryBytes);
    if (directory.size() != IconDirectoryBytes || littleEndian(directory, 0, 2) != 0)
        throw AppError(invalid);
    const int count = qMin(int(littleEndian(directory, 4, 2)), MaxIconEntries);
    const QByteArray entries = file.read(count * IconEntryBytes);
    const qint64 fileSize = file.size();
    std::vector<IconEntry> candidates;
    for (int i = 0; i < count && (i + 1) * IconEntryBytes <= entries.size(); ++i) {
        IconEntry entry;
        entry.directoryEntry = entries.mid(i * IconEntryBytes, IconEntryBytes);
        entry.length = littleEndian(entry.directoryEntry, 8, 4);
        entry.offset = littleEndian(entry.directoryEntry, 12, 4);
        if (entry.length <= 0 || entry.offset < IconDirectoryBytes || entry.offset > fileSize - entry.length)
            continue;
        const int listedWidth = uchar(entry.directoryEntry[0]) == 0 ? 256 : uchar(entry.directoryEntry[0]);
        const int listedHeight = uchar(entry.directoryEntry[1]) == 0 ? 256 : uchar(entry.directoryEntry[1]);
        entry.size = iconPictureSize(file, entry, QSize(listedWidth, listedHeight));
        entry.bitCount = int(littleEndian(entry.directoryEntry, 6, 2));
        candidates.push_back(std::move(entry));
    }
    const auto shownArea = [fillSize](const IconEntry& entry) {
        const QSize shown = fitAndCentre(entry.size, fillSize).size();
        return qint64(shown.width()) * shown.height();
    };
    const auto better = [&](const IconEntry& a, const IconEntry& b) {
        if (shownArea(a) != shownArea(b))
            return shownArea(a) > shownArea(b);
        const qint64 pixelsA = qint64(a.size.width()) * a.size.height();
        const qint64 pixelsB = qint64(b.size.width()) * b.size.height();
        if (pixelsA != pixelsB)
            return pixelsA < pixelsB;
        return a.bitCount > b.bitCount;
    };
    const auto best = std::min_element(candidates.begin(), candidates.end(), better);
    if (best == candidates.end() || !file.seek(best->offset))
        throw AppError(invalid);
    const QByteArray picture = file.read(best->length);
    if (picture.size() != best->length)
        throw AppError(invalid);

    QByteArray single = directory.left(4);
    single.append(char(1)).append(char(0));
    QByteArray entry = best->directoryEntry;
    const quint32 offset = quint32(IconDirectoryBytes + IconEntryBytes);
    for (int i = 0; i < 4; ++i)
        entry[12 + i] = char((offset >> (8 * i)) & 0xFF);
    single += entry;
    single += picture;
    QBuffer buffer(&single);
    buffer.open(QIODevice::ReadOnly);
    return readWithQt(buffer, "ico", invalid, fillSize, ownSize);
}

QThreadPool& pictureThreads()
{
    // A pool of its own keeps slow metafile conversions from starving Qt's global pool.
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 6));
        threads->setObjectName(QStringLiteral("pictureThreads"));
        return threads;
    }();
    return *pool;
}

std::atomic<int> deadlineMilliseconds{20000};

// One load in a worker, shared by the worker and the watchdog: whichever of them comes first gives the
// future its result.
struct PictureWork {
    QString path;
    QPromise<LoadedPicture> promise;
    std::atomic<bool> abandoned{false};
    QMutex mutex;
    bool started = false;
    bool resolved = false;
    QDeadlineTimer deadline;

    // False when the other side has already given the result.
    bool resolve(LoadedPicture loaded)
    {
        const QMutexLocker locker(&mutex);
        if (resolved)
            return false;
        resolved = true;
        promise.addResult(std::move(loaded));
        promise.finish();
        return true;
    }
};

// Gives a load that has run past its deadline its error, so that the frames after it go on. Its worker may
// be stuck for good (in open on a share that no longer answers): the pool gets a thread more for as long as
// it is, so that stuck workers never leave the album without threads.
class Watchdog : public QObject {
public:
    Watchdog()
    {
        timer.setInterval(100);
        connect(&timer, &QTimer::timeout, this, &Watchdog::check);
    }

    void watch(const std::shared_ptr<PictureWork>& work)
    {
        works.push_back(work);
        if (!timer.isActive())
            timer.start();
    }

private:
    void check()
    {
        std::erase_if(works, [](const std::weak_ptr<PictureWork>& entry) {
            const std::shared_ptr<PictureWork> work = entry.lock();
            if (!work)
                return true;
            const QMutexLocker locker(&work->mutex);
            if (work->resolved)
                return true;
            if (!work->started || !work->deadline.hasExpired())
                return false;
            work->resolved = true;
            work->abandoned = true;
            pictureThreads().setMaxThreadCount(pictureThreads().maxThreadCount() + 1);
            LoadedPicture late;
            late.error = QStringLiteral("Cannot open file \"%1\". The picture did not load in %2 seconds")
                             .arg(QDir::toNativeSeparators(work->path))
                             .arg(pictureDeadline() / 1000.0);
            work->promise.addResult(std::move(late));
            work->promise.finish();
            return true;
        });
        if (works.empty())
            timer.stop();
    }

    QTimer timer;
    std::vector<std::weak_ptr<PictureWork>> works;
};

Watchdog& watchdog()
{
    static auto* dog = new Watchdog;
    return *dog;
}

} // namespace

int pictureDeadline()
{
    return deadlineMilliseconds;
}

void setPictureDeadline(int milliseconds)
{
    deadlineMilliseconds = milliseconds;
}

QSize magnifierPixels(qreal pixelRatio)
{
    const qreal ratio = qBound(qreal(1), pixelRatio, MaxPictureRatio);
    return {qCeil(MagnifierSize.width() * ratio), qCeil(MagnifierSize.height() * ratio)};
}

QImage loadPicture(const QString& path, QSize* ownSize, qreal pixelRatio, const std::atomic<bool>* abandoned)
{
    const QString extension = QFileInfo(path).suffix();
    const QString type = extension.toLower();
    const bool jpeg = type == u"jpg" || type == u"jpeg";
    const bool bitmap = type == u"bmp";
    const bool icon = type == u"ico";
    const bool enhanced = type == u"emf";
    const bool windows = type == u"wmf";
    if (!(jpeg || bitmap || icon || enhanced || windows))
        throw AppError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));

    const QSize fillSize = magnifierPixels(pixelRatio);
    QFile file(path);
    openPictureFile(file);
    if (jpeg)
        return decodeJpeg(file, fillSize, ownSize, abandoned);
    if (bitmap)
        return readWithQt(file, "bmp", QStringLiteral("Bitmap image is not valid"), fillSize, ownSize);
    if (icon)
        return readIcon(file, fillSize, ownSize);
    file.close();
    return MetafileConverter::convert(QFileInfo(path).absoluteFilePath(),
                                      enhanced ? MetafileKind::Enhanced : MetafileKind::Windows, fillSize, ownSize);
}

QImage framePicture(const QImage& picture, QSize ownSize, qreal pixelRatio)
{
    const QSize pixels = shownPixels(ownSize.isEmpty() ? picture.size() : ownSize, FrameSize, pixelRatio);
    if (picture.isNull() || picture.size() == pixels)
        return picture;
    return picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QFuture<LoadedPicture> loadPictureAsync(const QString& path, qreal pixelRatio, PictureUse use)
{
    auto work = std::make_shared<PictureWork>();
    work->path = path;
    QFuture<LoadedPicture> future = work->promise.future();
    work->promise.start();
    watchdog().watch(work);
    pictureThreads().start([work, pixelRatio, use] {
        {
            const QMutexLocker locker(&work->mutex);
            work->started = true;
            work->deadline.setRemainingTime(pictureDeadline());
        }
        LoadedPicture loaded;
        try {
            loaded.picture = loadPicture(work->path, &loaded.ownSize, pixelRatio, &work->abandoned);
            if (use == PictureUse::Frame) {
                const qsizetype decodedBytes = loaded.picture.sizeInBytes();
                loaded.picture = framePicture(loaded.picture, loaded.ownSize, pixelRatio);
                // The magnifier-size picture is gone: its pages go back too, not into this thread's heap.
                if (loaded.picture.sizeInBytes() < decodedBytes)
                    returnFreedMemory();
            }
        } catch (const AppError& error) {
            loaded.error = error.text();
        } catch (const std::bad_alloc&) {
            loaded.error = OwnTexts::outOfMemory();
        }
        if (!work->resolve(std::move(loaded)))
            pictureThreads().setMaxThreadCount(pictureThreads().maxThreadCount() - 1);
    });
    return future;
}
