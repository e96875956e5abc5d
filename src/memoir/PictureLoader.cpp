// Picture loading by extension: JPEG through libjpeg, bitmap and icon through Qt, metafiles through the helper.
#include "memoir/PictureLoader.h"

#include "common/AppError.h"
#include "memoir/JpegDecoder.h"
#include "memoir/MetafileConverter.h"
#include "memoir/PictureFit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>
#include <QtMath>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Qt's readers refuse pictures needing more memory than this (in MB) before allocating them.
constexpr int MaxReaderMegabytes = 256;
// An icon file lists its pictures; a damaged one may claim thousands.
constexpr int MaxIconEntries = 64;

void openOrThrow(QFile& file)
{
    // Qt refuses a directory with a text of its own; the user is told the system's reason, as for the rest.
    const bool directory = QFileInfo(file.fileName()).isDir();
    if (directory || !file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(file.fileName()),
                                directory ? QString::fromLocal8Bit(std::strerror(EISDIR)) : file.errorString()));
}

// The smallest picture that still fills its place in the magnifier: bitmaps and icons are read whole by Qt,
// then scaled down so that six frames do not keep six photographs' worth of pixels.
QImage shrinkToMagnifier(const QImage& picture, QSize fillSize)
{
    const QSize shown = fitAndCentre(picture.size(), fillSize).size();
    if (shown == picture.size())
        return picture;
    return picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage readWithQt(QFile& file, const char* format, const QString& invalidText, QSize fillSize, QSize* ownSize)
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
    return shrinkToMagnifier(best, fillSize);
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

} // namespace

QSize magnifierPixels(qreal pixelRatio)
{
    const qreal ratio = qBound(qreal(1), pixelRatio, MaxPictureRatio);
    return {qCeil(MagnifierSize.width() * ratio), qCeil(MagnifierSize.height() * ratio)};
}

QImage loadPicture(const QString& path, QSize* ownSize, qreal pixelRatio)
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
    openOrThrow(file);
    if (jpeg)
        return decodeJpeg(file, fillSize, ownSize);
    if (bitmap)
        return readWithQt(file, "bmp", QStringLiteral("Bitmap image is not valid"), fillSize, ownSize);
    if (icon)
        return readWithQt(file, "ico", QStringLiteral("Icon image is not valid"), fillSize, ownSize);
    file.close();
    return MetafileConverter::convert(QFileInfo(path).absoluteFilePath(),
                                      enhanced ? MetafileKind::Enhanced : MetafileKind::Windows, fillSize, ownSize);
}

QFuture<LoadedPicture> loadPictureAsync(const QString& path, qreal pixelRatio)
{
    auto promise = std::make_shared<QPromise<LoadedPicture>>();
    QFuture<LoadedPicture> future = promise->future();
    promise->start();
    pictureThreads().start([promise, path, pixelRatio] {
        LoadedPicture loaded;
        try {
            loaded.picture = loadPicture(path, &loaded.ownSize, pixelRatio);
        } catch (const AppError& error) {
            loaded.error = error.text();
        } catch (const std::bad_alloc&) {
            loaded.error = QStringLiteral("Out of memory");
        }
        promise->addResult(std::move(loaded));
        promise->finish();
    });
    return future;
}
