// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The album's picture frames.
#include "memoir/PhotoFrame.h"

#include "memoir/PictureFit.h"
#include "ui/art/Artwork.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

PhotoFrame::PhotoFrame(QWidget* page, int number, QPoint place)
    : FittedPicture(page, QRect(place, FrameSize))
    , FrameMenu(new QMenu(this))
    , frameNumber(number)
{
    setObjectName(QStringLiteral("PhotoFrame%1").arg(number));
    setCursor(Artwork::handCursor());
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Kép %1").arg(number));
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
    setAccessibleDescription(QFileInfo(path).fileName());
    loading = false;
}

void PhotoFrame::startLoading(const QString& path)
{
    FramePath = path;
    setAccessibleDescription(QFileInfo(path).fileName());
    loading = true;
}

void PhotoFrame::empty()
{
    setPicture(QImage());
    FramePath.clear();
    setAccessibleDescription(QString());
    loading = false;
}

void PhotoFrame::openMenu(QPoint globalPosition)
{
    // From the frame as it is when the menu opens.
    enlargeAction->setEnabled(holdsChosenPicture());
    removeAction->setEnabled(holdsChosenPicture());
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

void PhotoFrame::openMenuFromKeyboard()
{
    openMenu(mapToGlobal(rect().center()));
    for (QAction* action : FrameMenu->actions()) {
        if (action->isEnabled()) {
            FrameMenu->setActiveAction(action);
            break;
        }
    }
}

void PhotoFrame::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = event->modifiers() == Qt::NoModifier;
    if ((plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Menu)) ||
        (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        event->accept();
        openMenuFromKeyboard();
        return;
    }
    FittedPicture::keyPressEvent(event);
}

void PhotoFrame::contextMenuEvent(QContextMenuEvent* event)
{
    // The desktop turns the Menu key into this as well; a right click opens the menu on its release.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        if (!FrameMenu->isVisible())
            openMenuFromKeyboard();
        return;
    }
    FittedPicture::contextMenuEvent(event);
}
