// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Loads a day's pictures in worker threads and hands them over in frame order, stopping at the first error.
#pragma once

#include "memoir/PictureLoader.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class DayPictureLoader : public QObject {
    Q_OBJECT
public:
    explicit DayPictureLoader(QObject* parent = nullptr);
    ~DayPictureLoader() override;

    // Starts loading paths[0..n-1] at once; an empty path is a frame without a picture. Results arrive
    // through the signals in index order, from the event loop of the thread this object lives in (never
    // from inside start). A load still running from an earlier start is dropped. The pictures are decoded
    // for the frames of a screen of the given device pixel ratio (see PictureUse::Frame).
    void start(const QStringList& paths, qreal pixelRatio = 1);
    // Drops the running load: no further signal of it arrives.
    void cancel();
    bool isRunning() const { return running; }

signals:
    // For each index in order up to the first failure, with the picture's own upright size (see
    // loadPicture); a null picture and an empty size for an empty path.
    void pictureLoaded(int index, const QImage& picture, QSize ownSize);
    // The first picture that could not be loaded; nothing of this load follows it but finished().
    void pictureFailed(int index, const QString& text);
    void finished();

private:
    void deliverReady();

    // Owned; deleted later, since one of them may be emitting when a load is dropped.
    std::vector<QFutureWatcher<LoadedPicture>*> watchers;
    QStringList loading;
    int next = 0;
    bool running = false;
};
