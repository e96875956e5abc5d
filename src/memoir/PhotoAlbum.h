// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The photo album: the right half of the diary page, six picture frames of the date the diary shows, and
// the magnifier.
#pragma once

#include "memoir/DayPictureLoader.h"
#include "store/DataFile.h"

#include <QObject>

#include <array>
#include <utility>
#include <vector>

class ErrorReporter;
class Magnifier;
class Page;
class PhotoFrame;
struct BoxDate;

// How a day's frames are loaded: at start-up a frame without a stored picture is left alone; on a date
// change it loses its picture (and keeps its path).
enum class FrameLoad { StartUp, DateChange };

// The album keeps only paths in the data file; the pictures stay where the user keeps them. Pictures are
// decoded in worker threads and shown frame by frame in frame order, so a day of large photos does not
// stop the window. A frame waiting for its picture already holds its path: a Save in the meantime stores it.
// A frame keeps its picture only at the size it shows it; the magnifier shows that at once, then the picture
// decoded again from its file at the magnifier's size, and lets it go when it closes.
class PhotoAlbum : public QObject {
    Q_OBJECT
public:
    static constexpr int FrameCount = 6;

    PhotoAlbum(Page& page, DataFile dataFile, ErrorReporter& errors);

    // The frame steps of the diary's day operations, for frames 1 to 6 in order.
    // Reads the date's paths and loads their pictures. The first picture that cannot be loaded is reported
    // when its turn comes; it and the frames after it are emptied (picture and path), so that no picture
    // of the date shown before stays to be saved under this one.
    void loadFrames(const BoxDate& date, FrameLoad form);
    // The paths storeFrames writes, by frame number (1 to 6): those of frames holding a picture or waiting for one.
    std::vector<std::pair<int, QString>> pathsToStore() const;
    // Writes the path of every frame that holds a picture or waits for one; a refused write throws AppError and
    // the frames after it are not stored.
    void storeFrames(const BoxDate& date);
    // Takes every picture out and empties every path.
    void emptyFrames();

    // Whether pictures are still being decoded (a day's load, an insert, or the picture being enlarged).
    bool isLoading() const;

    std::array<PhotoFrame*, FrameCount> frames{};
    Magnifier* Nagyito;

signals:
    // Nothing is being decoded any more.
    void loadingFinished();

private:
    void Insert(int index);
    void Enlarge(int index);
    void Remove(int index);

    void pictureLoaded(int index, const QImage& picture, QSize ownSize);
    void pictureFailed(int index, const QString& text);
    // The frame is the user's from now on: the day's load and earlier inserts leave it alone.
    void takeOver(int index);
    void finishIfIdle();
    // Shows the frame's picture in the magnifier once it arrives (Enlarge on a frame still loading).
    void enlargeIfWanted(int index);

    Page& page;
    DataFile file;
    ErrorReporter& errors;
    DayPictureLoader loader;
    QStringList loadingPaths;
    // Frames still waiting for the day's picture, and frames whose state is the day's load's doing.
    std::array<bool, FrameCount> waiting{};
    std::array<bool, FrameCount> fromLoad{};
    // Each insert carries its frame's ticket; a later insert, a Remove or a new day makes it stale.
    std::array<int, FrameCount> insertTicket{};
    int insertsRunning = 0;
    // The frame whose picture goes to the magnifier when it arrives, or -1.
    int enlargeWhenLoaded = -1;
    // Each Enlarge's magnifier-size load carries a ticket; a later Enlarge makes it stale (the frame's insertTicket
    // tells whether the frame has changed meanwhile).
    int enlargeTicket = 0;
    int enlargesRunning = 0;
};
