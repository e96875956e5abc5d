// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The painter dispatch and the per-screen cache.
#include "ui/art/Artwork.h"

#include "ui/art/ImageCache.h"
#include "ui/art/Leather.h"
#include "ui/art/Pictures.h"
#include "ui/art/Raster.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QResource>

namespace Artwork {

// Nothing is kept here; pixmap() is the call that keeps its result.
QImage paint(Picture picture, qreal devicePixelRatio)
{
    // A ratio of zero or below counts as 1, so the painters get a positive one.
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The switch has no default, so a compiler that checks enumerations can point out a new
    // picture without a case.
    switch (picture) {
    case Picture::Cover:
        return paintCover(dpr);
    case Picture::Book:
        return paintBook(dpr);
    case Picture::PageSpread:
        return paintPageSpread(dpr);
    case Picture::AlertPage:
        return paintAlertPage(dpr);
    case Picture::NextPageButton:
    case Picture::PreviousPageButton:
    case Picture::ContentsButton:
    case Picture::HideButton:
    case Picture::CloseButton:
    case Picture::DeleteButton:
    case Picture::SaveSmallButton:
    case Picture::ScrollUpButton:
    case Picture::ScrollDownButton:
    case Picture::ConfirmButton:
    case Picture::CancelButton:
    case Picture::SaveButton:
    case Picture::BrowseButton:
    case Picture::BrowseInactiveButton:
    case Picture::DropDown:
        return paintButton(picture, dpr);
    case Picture::Ornament:
    case Picture::SmallOrnament:
    case Picture::AlertOrnament:
    case Picture::WideOrnament:
    case Picture::Fleuron:
        return paintOrnament(picture, dpr);
    case Picture::AboutInitial:
        return paintAboutInitial(dpr);
    case Picture::Logos:
        return paintLogos(dpr);
    case Picture::WritingSheet:
    case Picture::HelpSheet:
    case Picture::NotesSheet:
        return paintSheet(picture, dpr);
    case Picture::AlbumPage:
        return paintAlbumPage(dpr);
    case Picture::MagnifierPage:
        return paintMagnifierPage(dpr);
    case Picture::HandCursor:
        return paintHandCursor(dpr);
    case Picture::AppIcon:
        // The picture list has the icon at one size, 256; other sizes come from iconImage().
        return paintAppIcon(256, dpr);
    }
    // Reached just for a value outside the cases above, which gives a null image.
    return {};
}

QImage iconImage(int pixelSize)
{
    // With a ratio of 1, pixelSize counts real pixels.
    return paintAppIcon(pixelSize, 1.0);
}

namespace {

// The map is made on first use. Its key is the picture's number without the device pixel ratio, so
// after a change of ratio the old pixmaps are returned until clearCache() is called.
QHash<int, QPixmap>& cache()
{
    static QHash<int, QPixmap> pixmaps;
    return pixmaps;
}

void dropCache()
{
    cache().clear();
}

// The picture as the build painted it into the program (the cover at the common ratios), or nothing: tests
// and tools have no such resource and paint. Kept uncompressed, it is read where it lies.
QImage prepainted(Picture picture, qreal dpr)
{
    // Ratios are compared exactly: 1.5 gives a null image here, and the caller paints instead.
    // This also makes int(dpr) in the resource name exact.
    if (picture != Picture::Cover || (dpr != 1 && dpr != 2))
        return {};
    const QResource resource(
        QStringLiteral(":/prepainted/%1@%2.argb").arg(QLatin1String(nameOf(picture))).arg(int(dpr)));
    // Compressed bytes could not serve as pixels where they lie, so such a resource counts as
    // absent.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    // The byte count has to match the picture's size at this ratio; otherwise the image is null,
    // and stays null through the next call.
    QImage image = fromRawPixels(resource.data(), resource.size(), sizeOf(picture) * dpr);
    image.setDevicePixelRatio(dpr);
    return image;
}

} // namespace

QByteArray rawPixels(const QImage& image)
{
    // This format must stay the same as the one fromRawPixels() names, since the bytes carry no
    // header to tell it.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    bytes.reserve(qsizetype(pixels.width()) * pixels.height() * 4);
    // Rows are copied by their pixel width, so the result does not depend on the image's own row
    // stride.
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return bytes;
}

QImage fromRawPixels(const uchar* data, qsizetype size, QSize pixelSize)
{
    // The count must be exact, four bytes a pixel: 2 by 3 pixels need 24 bytes, and 23 or 25 give
    // a null image.
    if (!data || pixelSize.isEmpty() || size != qsizetype(pixelSize.width()) * pixelSize.height() * 4)
        return {};
    // The image borrows the bytes without copying them; as they are const, Qt makes a copy before
    // any write to the image.
    return QImage(data, pixelSize.width(), pixelSize.height(), pixelSize.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

QPixmap pixmap(Picture picture)
{
    QHash<int, QPixmap>& pixmaps = cache();
    // The map is empty on the first call, and again after clearCache() or the end of an
    // application, so this block can run several times.
    if (pixmaps.isEmpty()) {
        // Pixmaps must go before the application does: the application empties the cache as it ends.
        qRemovePostRoutine(dropCache);
        // Removing the routine before adding it keeps it registered once, however often the map
        // has been emptied.
        qAddPostRoutine(dropCache);
    }
    const int key = static_cast<int>(picture);
    auto it = pixmaps.find(key);
    if (it == pixmaps.end()) {
        // Without an application object the ratio is taken as 1.
        const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        // The ready-made picture is tried first, and a null result falls back to painting.
        QImage image = prepainted(picture, dpr);
        if (image.isNull())
            image = paint(picture, dpr);
        it = pixmaps.insert(key, QPixmap::fromImage(std::move(image)));
    }
    return *it;
}

void clearCache()
{
    cache().clear();
    // The sources go too; otherwise new pictures could be cut from old ones.
    clearImageCache();
    clearLeatherGrain();
}

void releaseIfPrepainted(Picture picture)
{
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The lookup is repeated just to learn whether a ready-made copy exists at this ratio; a
    // picture that would have to be painted again stays in the map.
    if (!prepainted(picture, dpr).isNull())
        cache().remove(static_cast<int>(picture));
}

void releasePaintingSources()
{
    // The finished pixmaps in cache() are left alone, so pictures already shown need no
    // repainting.
    releaseImageCache();
    clearLeatherGrain();
    stopPaintingThreads();
}

QCursor handCursor()
{
    const QPoint hot = handCursorHotSpot();
    return QCursor(pixmap(Picture::HandCursor), hot.x(), hot.y());
}

QIcon builtInIcon()
{
    QIcon icon;
    // Every size is drawn on its own instead of being scaled down, so 16 gets the tiny design, 24
    // and 32 the middle one and the rest the full one.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(iconImage(size)));
    return icon;
}

} // namespace Artwork
