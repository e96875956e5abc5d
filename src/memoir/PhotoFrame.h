// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One of the album's six picture frames: its picture, the path it came from, and its menu.
#pragma once

#include "memoir/FittedPicture.h"

#include <QString>

class QAction;
class QMenu;

class PhotoFrame : public FittedPicture {
    Q_OBJECT
public:
    // Frame `number` (1 to 6) at its place on the page.
    PhotoFrame(QWidget* page, int number, QPoint place);

    int number() const { return frameNumber; }
    // The picture, the size it is shown by (see FittedPicture) and the full path of its file; the path may outlive the
    // picture (a date without a picture for this frame takes the picture out and leaves the path).
    void hold(const QImage& picture, QSize ownSize, const QString& path);
    // The frame is the picture's from the moment its path is chosen: while the picture is decoded it holds the path
    // (a Save stores it), and the menu offers what it offers for a picture.
    void startLoading(const QString& path);
    void stopLoading() { loading = false; }
    bool isLoading() const { return loading; }
    // A picture, or one on its way.
    bool holdsChosenPicture() const { return holdsPicture() || loading; }
    void takePictureOut() { setPicture(QImage()); }
    void empty();

    QString FramePath;
    QMenu* FrameMenu;
    QAction* insertAction;
    QAction* enlargeAction;
    QAction* removeAction;

signals:
    void insertWanted();
    void enlargeWanted();
    void removeWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter, Space, the Menu key and Shift+F10 open the frame's menu, its first usable entry chosen.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void openMenu(QPoint globalPosition);
    void openMenuFromKeyboard();

    int frameNumber;
    bool loading = false;
};
