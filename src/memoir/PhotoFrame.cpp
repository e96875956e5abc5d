// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The album's picture frames.
#include "memoir/PhotoFrame.h"

#include "memoir/PictureFit.h"
#include "ui/art/Artwork.h"

#include <QMenu>
#include <QPainter>

PhotoFrame::PhotoFrame(QWidget* page, int number, QPoint place)
    : FittedPicture(page, QRect(place, FrameSize))
    , FrameMenu(new QMenu(this))
    , frameNumber(number)
{
    setObjectName(QStringLiteral("PhotoFrame%1").arg(number));
    setCursor(Artwork::handCursor());
    FrameMenu->setObjectName(QStringLiteral("FrameMenu"));
    insertAction = FrameMenu->addAction(QStringLiteral("Kép beillesztése"));
    enlargeAction = FrameMenu->addAction(QStringLiteral("Kép nagyítása"));
    removeAction = FrameMenu->addAction(QStringLiteral("Kép törlése"));
    connect(insertAction, &QAction::triggered, this, &PhotoFrame::insertWanted);
    connect(enlargeAction, &QAction::triggered, this, &PhotoFrame::enlargeWanted);
    connect(removeAction, &QAction::triggered, this, &PhotoFrame::removeWanted);
    connect(this, &FittedPicture::clicked, this, &PhotoFrame::insertWanted);
    connect(this, &FittedPicture::rightClicked, this, &PhotoFrame::openMenu);
}

void PhotoFrame::hold(const QImage& picture, QSize ownSize, const QString& path)
{
    setPicture(picture, ownSize);
    FramePath = path;
}

void PhotoFrame::empty()
{
    setPicture(QImage());
    FramePath.clear();
}

void PhotoFrame::openMenu(QPoint globalPosition)
{
    // From the frame as it is when the menu opens.
    enlargeAction->setEnabled(holdsPicture());
    removeAction->setEnabled(holdsPicture());
    FrameMenu->popup(globalPosition);
}

void PhotoFrame::paintEvent(QPaintEvent* event)
{
    FittedPicture::paintEvent(event);
    // The album page's photo corners lie under the frame: where a picture reaches them (one as wide as the
    // frame), they are laid over it again, so every picture is held by the corners it reaches.
    if (!holdsPicture())
        return;
    QPainter painter(this);
    painter.setClipRect(pictureRect());
    Artwork::paintPhotoCorners(painter, rect());
}
