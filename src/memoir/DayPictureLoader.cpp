// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Ordered hand-over of pictures decoded in parallel.
#include "memoir/DayPictureLoader.h"

#include "common/Logging.h"

DayPictureLoader::DayPictureLoader(QObject* parent)
    : QObject(parent)
{
}

DayPictureLoader::~DayPictureLoader()
{
    cancel();
}

void DayPictureLoader::start(const QStringList& paths, qreal pixelRatio)
{
    cancel();
    running = true;
    loading = paths;
    for (const QString& path : paths) {
        auto* watcher = new QFutureWatcher<LoadedPicture>;
        // Connected before the future is set, so that a picture that finishes at once is still
        // noticed.
        connect(watcher, &QFutureWatcherBase::finished, this, &DayPictureLoader::deliverReady);
        // An empty path keeps its watcher without a future, so that watchers and paths share one
        // index; with no signal of its own, it is handed over by the queued call below or after an
        // earlier picture.
        if (!path.isEmpty())
            watcher->setFuture(loadPictureAsync(path, pixelRatio, PictureUse::Frame));
        watchers.push_back(watcher);
    }
    // Never from inside start: the caller is still in the middle of its own reaction.
    QMetaObject::invokeMethod(this, &DayPictureLoader::deliverReady, Qt::QueuedConnection);
}

void DayPictureLoader::cancel()
{
    // The workers finish on their own; their results are simply not looked at.
    if (running && next < int(watchers.size()))
        qCInfo(lcPictures) << "picture loading cancelled after" << next << "of" << watchers.size() << "pictures";
    for (auto* watcher : watchers) {
        watcher->disconnect(this);
        watcher->deleteLater();
    }
    watchers.clear();
    loading.clear();
    next = 0;
    running = false;
}

void DayPictureLoader::deliverReady()
{
    while (running && next < int(watchers.size())) {
        const bool empty = loading[next].isEmpty();
        const QFuture<LoadedPicture> future = watchers[std::size_t(next)]->future();
        // If picture 2 finishes first, it waits here; once 0 finishes, 0 goes out, and when 1
        // finishes, 1 and 2 follow together.
        if (!empty && !future.isFinished())
            return;
        // Advanced before the signal, since a slot may call cancel or start, which set next back
        // to 0.
        const int index = next++;
        if (empty) {
            emit pictureLoaded(index, QImage(), QSize());
            continue;
        }
        const LoadedPicture loaded = future.result();
        if (!loaded.ok()) {
            qCInfo(lcPictures) << "picture" << loading[index] << "failed:" << loaded.error;
            // The path is logged first because this clears the list; the error text lives on in
            // the local copy.
            cancel();
            emit pictureFailed(index, loaded.error);
            emit finished();
            return;
        }
        emit pictureLoaded(index, loaded.picture, loaded.ownSize);
    }
    // Not running here means a slot cancelled the load, which then ends without finished().
    if (running) {
        cancel();
        emit finished();
    }
}
