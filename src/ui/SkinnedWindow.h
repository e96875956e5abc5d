// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A borderless, always-on-top window painted with one picture and clipped to the picture's outline;
// dragging the picture moves the window.
#pragma once

#include "ui/art/Artwork.h"

#include <QPoint>
#include <QWidget>

class SkinnedWindow : public QWidget {
    Q_OBJECT
public:
    // clientSize may be smaller than the picture: what falls outside is cut off.
    SkinnedWindow(Picture skin, QSize clientSize, QWidget* parent = nullptr);

    // Centres the window in its screen's available area the first time it is shown; afterwards only
    // dragging moves it.
    void showInPlace();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture skin;
    bool placed = false;
    bool pressed = false;
    bool dragging = false;
    QPoint pressGlobal;
    QPoint pressWindowPos;
};
