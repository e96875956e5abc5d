// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The table of pictures and sizes, the painter dispatch and the per-screen cache.
#include "ui/art/Artwork.h"

#include "ui/art/ImageCache.h"
#include "ui/art/Leather.h"
#include "ui/art/Pictures.h"
#include "ui/art/Raster.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>

namespace Artwork {

QSize sizeOf(Picture picture)
{
    switch (picture) {
    case Picture::Cover:
        return {380, 530};
    case Picture::Book:
        return {741, 537};
    case Picture::PageSpread:
        return {680, 486};
    case Picture::AlertPage:
        return {312, 429};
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
        return {20, 20};
    case Picture::SaveButton:
    case Picture::BrowseButton:
    case Picture::BrowseInactiveButton:
    case Picture::DropDown:
        return {21, 31};
    case Picture::Ornament:
        return {19, 9};
    case Picture::SmallOrnament:
        return {20, 10};
    case Picture::AlertOrnament:
        return {56, 9};
    case Picture::WideOrnament:
        return {55, 9};
    case Picture::Fleuron:
        return {25, 17};
    case Picture::AboutInitial:
        return {218, 242};
    case Picture::Logos:
        return {301, 114};
    case Picture::WritingSheet:
        return {302, 311};
    case Picture::AlbumPage:
        return {302, 352};
    case Picture::HelpSheet:
        return {302, 289};
    case Picture::NotesSheet:
        return {294, 385};
    case Picture::MagnifierPage:
        return {680, 486};
    case Picture::HandCursor:
        return {32, 32};
    case Picture::AppIcon:
        return {256, 256};
    }
    return {};
}

const char* nameOf(Picture picture)
{
    switch (picture) {
    case Picture::Cover:
        return "cover";
    case Picture::Book:
        return "book";
    case Picture::PageSpread:
        return "page-spread";
    case Picture::AlertPage:
        return "alert-page";
    case Picture::NextPageButton:
        return "next-page-button";
    case Picture::PreviousPageButton:
        return "previous-page-button";
    case Picture::ContentsButton:
        return "contents-button";
    case Picture::HideButton:
        return "hide-button";
    case Picture::CloseButton:
        return "close-button";
    case Picture::DeleteButton:
        return "delete-button";
    case Picture::SaveSmallButton:
        return "save-small-button";
    case Picture::ScrollUpButton:
        return "scroll-up-button";
    case Picture::ScrollDownButton:
        return "scroll-down-button";
    case Picture::ConfirmButton:
        return "confirm-button";
    case Picture::CancelButton:
        return "cancel-button";
    case Picture::SaveButton:
        return "save-button";
    case Picture::BrowseButton:
        return "browse-button";
    case Picture::BrowseInactiveButton:
        return "browse-inactive-button";
    case Picture::DropDown:
        return "drop-down";
    case Picture::Ornament:
        return "ornament";
    case Picture::SmallOrnament:
        return "small-ornament";
    case Picture::AlertOrnament:
        return "alert-ornament";
    case Picture::WideOrnament:
        return "wide-ornament";
    case Picture::Fleuron:
        return "fleuron";
    case Picture::AboutInitial:
        return "about-initial";
    case Picture::Logos:
        return "logos";
    case Picture::WritingSheet:
        return "writing-sheet";
    case Picture::AlbumPage:
        return "album-page";
    case Picture::HelpSheet:
        return "help-sheet";
    case Picture::NotesSheet:
        return "notes-sheet";
    case Picture::MagnifierPage:
        return "magnifier-page";
    case Picture::HandCursor:
        return "hand-cursor";
    case Picture::AppIcon:
        return "app-icon";
    }
    return "";
}

QImage paint(Picture picture, qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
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
        return paintAppIcon(256, dpr);
    }
    return {};
}

QImage iconImage(int pixelSize)
{
    return paintAppIcon(pixelSize, 1.0);
}

namespace {

QHash<int, QPixmap>& cache()
{
    static QHash<int, QPixmap> pixmaps;
    return pixmaps;
}

void dropCache()
{
    cache().clear();
}

} // namespace

QPixmap pixmap(Picture picture)
{
    QHash<int, QPixmap>& pixmaps = cache();
    if (pixmaps.isEmpty()) {
        // Pixmaps must go before the application does: the application empties the cache as it ends.
        qRemovePostRoutine(dropCache);
        qAddPostRoutine(dropCache);
    }
    const int key = static_cast<int>(picture);
    auto it = pixmaps.find(key);
    if (it == pixmaps.end()) {
        const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        it = pixmaps.insert(key, QPixmap::fromImage(paint(picture, dpr)));
    }
    return *it;
}

void clearCache()
{
    cache().clear();
    clearImageCache();
    clearLeatherGrain();
}

void releasePaintingSources()
{
    pixmap(Picture::PageSpread);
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
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(iconImage(size)));
    return icon;
}

} // namespace Artwork
