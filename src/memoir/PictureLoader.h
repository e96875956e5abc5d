// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Loading the album's pictures from their files, by file extension, in the calling thread or in workers.
#pragma once

#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

// A picture as the magnifier shows it: at most about as large as it shows there in device pixels (a JPEG
// may come a little larger, at the decoder's nearest scale), so the magnifier scales it down from there,
// once. `pixelRatio` is the device pixel ratio of the screen the book shows on (1 to
// MaxPictureRatio; beyond that the picture is kept at MaxPictureRatio and stretched, to bound the memory).
// `ownSize`, when given, receives the size of the picture itself, upright (a JPEG's stored size turned by
// its orientation tag, a metafile's size at 96 dpi): the frames and the magnifier place the picture by that
// size, since fitting by the decoded size can be a pixel off.
// The type comes from the extension (the text after the file name's last full stop), letter case ignored:
// jpg, jpeg, bmp, ico, emf, wmf. Throws AppError with the loader's text when the file cannot be loaded.
// Only a regular file is opened, and never in a way that waits on a pipe ("Cannot open file" otherwise).
// A metafile is converted by the helper process, which may take seconds: call this from a worker thread
// (loadPictureAsync) when the window must stay responsive. `abandoned`, once set, ends a JPEG decode early.
QImage loadPicture(const QString& path, QSize* ownSize = nullptr, qreal pixelRatio = 1,
                   const std::atomic<bool>* abandoned = nullptr);
inline constexpr qreal MaxPictureRatio = 3;
// The magnifier's picture area in device pixels at that ratio.
QSize magnifierPixels(qreal pixelRatio);

// What a picture is loaded for: the magnifier (loadPicture's picture), or a frame, which keeps it only at the
// size it shows it in device pixels (scaled down from the magnifier's picture as a frame would paint it).
enum class PictureUse { Magnifier, Frame };
// The magnifier's picture at the size a frame shows it on a screen of the given ratio.
QImage framePicture(const QImage& picture, QSize ownSize, qreal pixelRatio);

// The outcome of one load in a worker: the picture, or the error text.
struct LoadedPicture {
    QImage picture;
    QSize ownSize;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// loadPicture in the album's worker threads, for `use`; the future never carries an exception. A load still running
// pictureDeadline() after its worker took it up gets the error "Cannot open file "<path>". The picture did
// not load in <n> seconds" (given by the event loop of the thread that made the first asynchronous load), and
// what its worker finds later is dropped.
QFuture<LoadedPicture> loadPictureAsync(const QString& path, qreal pixelRatio = 1,
                                        PictureUse use = PictureUse::Magnifier);

// Milliseconds; tests shorten it.
int pictureDeadline();
void setPictureDeadline(int milliseconds);
