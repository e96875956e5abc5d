// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The photo album half-page.
#include "memoir/PhotoAlbum.h"

#include "common/ErrorReporter.h"
#include "editing/BoxDate.h"
#include "memoir/FittedPicture.h"
#include "memoir/Magnifier.h"
#include "memoir/PhotoFrame.h"
#include "memoir/PictureDialog.h"
#include "memoir/PictureLoader.h"
#include "store/Sections.h"
#include "ui/Page.h"

#include <QFutureWatcher>

namespace {

// Frames 1 to 6: left and right in three rows over the album page.
constexpr QPoint FramePlaces[PhotoAlbum::FrameCount] = {{362, 76},  {516, 76},  {362, 196},
                                                        {516, 196}, {362, 316}, {516, 316}};
constexpr QPoint AlbumPagePlace{359, 73};

} // namespace

PhotoAlbum::PhotoAlbum(Page& albumPage, DataFile dataFile, ErrorReporter& errorReporter)
    : QObject(&albumPage)
    , page(albumPage)
    , file(std::move(dataFile))
    , errors(errorReporter)
{
    page.centredHeading(AlbumPagePlace.x() + Artwork::sizeOf(Picture::AlbumPage).width() / 2, 32, QStringLiteral("F"),
                        QStringLiteral("otóalbum"));
    page.picture(Picture::AlbumPage, AlbumPagePlace);
    for (int i = 0; i < FrameCount; ++i) {
        auto* frame = new PhotoFrame(&page, i + 1, FramePlaces[i]);
        frames[std::size_t(i)] = frame;
        connect(frame, &PhotoFrame::insertWanted, this, [this, i] { Insert(i); });
        connect(frame, &PhotoFrame::enlargeWanted, this, [this, i] { Enlarge(i); });
        connect(frame, &PhotoFrame::removeWanted, this, [this, i] { Remove(i); });
    }
    Nagyito = new Magnifier(page);

    connect(&loader, &DayPictureLoader::pictureLoaded, this, &PhotoAlbum::pictureLoaded);
    connect(&loader, &DayPictureLoader::pictureFailed, this, &PhotoAlbum::pictureFailed);
    connect(&loader, &DayPictureLoader::finished, this, [this] {
        waiting.fill(false);
        finishIfIdle();
    });
}

void PhotoAlbum::loadFrames(const BoxDate& date, FrameLoad form)
{
    loadingPaths.clear();
    enlargeWhenLoaded = -1;
    for (int i = 0; i < FrameCount; ++i) {
        const QString path = file.ReadString(PhotoSection, photoKeyOf(date, i + 1));
        loadingPaths << path;
        PhotoFrame* frame = frames[std::size_t(i)];
        ++insertTicket[std::size_t(i)];
        fromLoad[std::size_t(i)] = true;
        waiting[std::size_t(i)] = !path.isEmpty();
        // A picture of the date shown before is no picture of this one, also while this one's is decoded.
        if (!path.isEmpty() || form == FrameLoad::DateChange)
            frame->takePictureOut();
        if (path.isEmpty())
            frame->stopLoading();
        else
            frame->startLoading(path);
    }
    // Decoded for the screen the book is on, so the frames show them sharp there.
    loader.start(loadingPaths, page.devicePixelRatioF());
}

void PhotoAlbum::pictureLoaded(int index, const QImage& picture, QSize ownSize)
{
    const auto i = std::size_t(index);
    if (picture.isNull() || !waiting[i])
        return;
    waiting[i] = false;
    frames[i]->hold(picture, ownSize, loadingPaths[index]);
    enlargeIfWanted(index);
}

void PhotoAlbum::pictureFailed(int index, const QString& text)
{
    // The frames are emptied before the error box opens: while it is open, nothing of this load is left
    // that a later load could be mistaken for.
    for (int i = index; i < FrameCount; ++i) {
        if (fromLoad[std::size_t(i)]) {
            frames[std::size_t(i)]->empty();
            if (enlargeWhenLoaded == i)
                enlargeWhenLoaded = -1;
        }
        waiting[std::size_t(i)] = false;
    }
    errors.report(text);
}

std::vector<std::pair<int, QString>> PhotoAlbum::pathsToStore() const
{
    std::vector<std::pair<int, QString>> paths;
    for (int i = 0; i < FrameCount; ++i) {
        const PhotoFrame* frame = frames[std::size_t(i)];
        if (frame->holdsChosenPicture())
            paths.emplace_back(i + 1, frame->FramePath);
    }
    return paths;
}

void PhotoAlbum::storeFrames(const BoxDate& date)
{
    for (const auto& [number, path] : pathsToStore())
        file.WriteString(PhotoSection, photoKeyOf(date, number), path);
}

void PhotoAlbum::emptyFrames()
{
    loader.cancel();
    for (int i = 0; i < FrameCount; ++i) {
        takeOver(i);
        frames[std::size_t(i)]->empty();
    }
    finishIfIdle();
}

bool PhotoAlbum::isLoading() const
{
    return loader.isRunning() || insertsRunning > 0 || enlargesRunning > 0;
}

void PhotoAlbum::takeOver(int index)
{
    const auto i = std::size_t(index);
    waiting[i] = false;
    fromLoad[i] = false;
    ++insertTicket[i];
    if (enlargeWhenLoaded == index)
        enlargeWhenLoaded = -1;
}

void PhotoAlbum::enlargeIfWanted(int index)
{
    if (enlargeWhenLoaded != index)
        return;
    enlargeWhenLoaded = -1;
    Enlarge(index);
}

void PhotoAlbum::finishIfIdle()
{
    if (!isLoading())
        emit loadingFinished();
}

void PhotoAlbum::Insert(int index)
{
    PhotoFrame* frame = frames[std::size_t(index)];
    const QString path = PictureDialog::pickPicture(&page, frame->FramePath);
    if (path.isEmpty())
        return;
    // Nothing is written: the picture becomes part of the day when the diary is saved. The frame holds the
    // chosen path at once, so a Save before the picture arrives stores it; a picture that cannot be loaded
    // gives the frame back its path (and its picture, which stays on show meanwhile).
    const QString previousPath = frame->FramePath;
    takeOver(index);
    const int ticket = insertTicket[std::size_t(index)];
    frame->startLoading(path);
    ++insertsRunning;
    auto* watcher = new QFutureWatcher<LoadedPicture>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, index, ticket, path, previousPath] {
        watcher->deleteLater();
        --insertsRunning;
        const LoadedPicture loaded = watcher->result();
        // A later insert, a Remove or another date has taken the frame over meanwhile.
        if (ticket == insertTicket[std::size_t(index)]) {
            PhotoFrame* target = frames[std::size_t(index)];
            if (loaded.ok()) {
                target->hold(loaded.picture, loaded.ownSize, path);
                enlargeIfWanted(index);
            } else {
                takeOver(index);
                target->stopLoading();
                target->FramePath = previousPath;
                errors.report(loaded.error);
            }
        }
        finishIfIdle();
    });
    watcher->setFuture(loadPictureAsync(path, page.devicePixelRatioF(), PictureUse::Frame));
}

void PhotoAlbum::Enlarge(int index)
{
    const PhotoFrame* frame = frames[std::size_t(index)];
    if (frame->isLoading()) {
        enlargeWhenLoaded = index;
        return;
    }
    if (!frame->holdsPicture())
        return;
    // The frame holds its picture at the frame's size. The magnifier shows that at once, and the picture decoded
    // again from its file at the magnifier's size as soon as it comes; a file that can no longer be loaded is
    // reported, and the frame's picture stays on show.
    Nagyito->enlarge(frame->picture(), frame->ownSize());
    const int ticket = ++enlargeTicket;
    const int frameTicket = insertTicket[std::size_t(index)];
    ++enlargesRunning;
    auto* watcher = new QFutureWatcher<LoadedPicture>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, index, ticket, frameTicket] {
        watcher->deleteLater();
        --enlargesRunning;
        const LoadedPicture loaded = watcher->result();
        // Closed, another Enlarge, an insert, a Remove or another date meanwhile: the picture is not wanted.
        if (ticket == enlargeTicket && frameTicket == insertTicket[std::size_t(index)] && !Nagyito->isHidden()) {
            if (loaded.ok())
                Nagyito->MagnifierImage->setPicture(loaded.picture, loaded.ownSize);
            else
                errors.report(loaded.error);
        }
        finishIfIdle();
    });
    watcher->setFuture(loadPictureAsync(frame->FramePath, page.devicePixelRatioF(), PictureUse::Magnifier));
}

void PhotoAlbum::Remove(int index)
{
    // The data file is not touched: the stored key stays until the day is deleted.
    takeOver(index);
    frames[std::size_t(index)]->empty();
}
