// Picture loading by extension: JPEG through libjpeg, bitmap and icon through Qt, metafiles through the helper.
#include "memoir/PictureLoader.h"

#include "common/AppError.h"
#include "memoir/JpegDecoder.h"
#include "memoir/MetafileConverter.h"
#include "memoir/PictureFile.h"
#include "memoir/PictureFit.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Qt's readers refuse pictures needing more memory than this (in MB) before allocating them.
constexpr int MaxReaderMegabytes = 256;
// An icon file lists its pictures; a damaged one may claim thousands.
constexpr int MaxIconEntries = 64;

// The smallest picture that still fills its place in the magnifier: bitmaps and icons are read whole by Qt,
// then scaled down so that six frames do not keep six photographs' worth of pixels.
QImage shrinkToMagnifier(const QImage& picture)
{
    const QSize shown = fitAndCentre(picture.size(), MagnifierSize).size();
    if (shown == picture.size())
        return picture;
    return picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage readWithQt(QFile& file, const char* format, const QString& invalidText, QSize* ownSize)
{
    QImageReader reader(&file, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(MaxReaderMegabytes);
    QImage best;
    const int count = qBound(1, reader.imageCount(), MaxIconEntries);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            break;
        QImage image = reader.read();
        if (image.isNull())
            break;
        // Of an icon's pictures the largest shows best when enlarged.
        if (qint64(image.width()) * image.height() > qint64(best.width()) * best.height())
            best = std::move(image);
    }
    if (best.isNull())
        throw AppError(invalidText);
    if (ownSize)
        *ownSize = best.size();
    return shrinkToMagnifier(best);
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

QImage loadPicture(const QString& path, QSize* ownSize, const std::atomic<bool>* abandoned)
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

    QFile file(path);
    openPictureFile(file);
    if (jpeg)
        return decodeJpeg(file, MagnifierSize, ownSize, abandoned);
    if (bitmap)
        return readWithQt(file, "bmp", QStringLiteral("Bitmap image is not valid"), ownSize);
    if (icon)
        return readWithQt(file, "ico", QStringLiteral("Icon image is not valid"), ownSize);
    file.close();
    return MetafileConverter::convert(QFileInfo(path).absoluteFilePath(),
                                      enhanced ? MetafileKind::Enhanced : MetafileKind::Windows, MagnifierSize,
                                      ownSize);
}

QFuture<LoadedPicture> loadPictureAsync(const QString& path)
{
    auto work = std::make_shared<PictureWork>();
    work->path = path;
    QFuture<LoadedPicture> future = work->promise.future();
    work->promise.start();
    watchdog().watch(work);
    pictureThreads().start([work] {
        {
            const QMutexLocker locker(&work->mutex);
            work->started = true;
            work->deadline.setRemainingTime(pictureDeadline());
        }
        LoadedPicture loaded;
        try {
            loaded.picture = loadPicture(work->path, &loaded.ownSize, &work->abandoned);
        } catch (const AppError& error) {
            loaded.error = error.text();
        } catch (const std::bad_alloc&) {
            loaded.error = QStringLiteral("Out of memory");
        }
        if (!work->resolve(std::move(loaded)))
            pictureThreads().setMaxThreadCount(pictureThreads().maxThreadCount() - 1);
    });
    return future;
}
