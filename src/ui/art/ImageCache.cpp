// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The kept images, under one lock; painting one may ask for another, hence the recursive lock.
#include "ui/art/ImageCache.h"

#include <QHash>
#include <QRecursiveMutex>

namespace {

QRecursiveMutex mutex;
bool keeping = true;

QHash<QPair<int, qreal>, QImage>& store()
{
    static QHash<QPair<int, qreal>, QImage> images;
    return images;
}

} // namespace

QImage cachedImage(CachedImage key, qreal dpr, const std::function<QImage()>& paint)
{
    QMutexLocker lock(&mutex);
    const QPair<int, qreal> k(static_cast<int>(key), dpr);
    auto it = store().constFind(k);
    if (it != store().constEnd())
        return *it;
    QImage image = paint();
    if (keeping)
        store().insert(k, image);
    return image;
}

void clearImageCache()
{
    QMutexLocker lock(&mutex);
    store().clear();
    keeping = true;
}

void releaseImageCache()
{
    QMutexLocker lock(&mutex);
    store().clear();
    keeping = false;
}
