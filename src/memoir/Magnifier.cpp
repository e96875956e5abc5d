// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The picture magnifier.
#include "memoir/Magnifier.h"

#include "memoir/FittedPicture.h"
#include "memoir/PictureFit.h"
#include "platform/FreedMemory.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
const QString CloseTip = QStringLiteral("Kép nagyító bezárása");
} // namespace

Magnifier::Magnifier(QWidget& page)
    : Page(QStringLiteral("Nagyito"), &page, Picture::MagnifierPage)
    , MagnifierImage(new FittedPicture(this, QRect(QPoint(32, 80), MagnifierSize)))
{
    // Over the left page, as the other pages' headings: centred on the spread it would lie on the fold.
    centredHeading(LeftHalf.center().x(), 32, QStringLiteral("K"), QStringLiteral("ép nagyító"));
    setToolTip(CloseTip);
    setCursor(Artwork::handCursor());
    MagnifierImage->setObjectName(QStringLiteral("MagnifierImage"));
    MagnifierImage->setToolTip(CloseTip);
    MagnifierImage->setCursor(Artwork::handCursor());
    MagnifierImage->setContextMenuPolicy(Qt::NoContextMenu);
    MagnifierImage->setFocusPolicy(Qt::TabFocus);
    MagnifierImage->setAccessibleName(QStringLiteral("Kép nagyító"));
    MagnifierImage->setAccessibleDescription(CloseTip);
    setAccessibleName(QStringLiteral("Kép nagyító"));
    connect(MagnifierImage, &FittedPicture::clicked, this, &Magnifier::closeMagnifier);
}

void Magnifier::enlarge(const QImage& picture, QSize ownSize)
{
    MagnifierImage->setPicture(picture, ownSize);
    // Over everything of the page, its own buttons too.
    raise();
    show();
    // The keyboard's focus follows to the picture, where Enter, Space or Escape closes it again.
    QWidget* focused = window()->focusWidget();
    if (focused && parentWidget()->isAncestorOf(focused) && !isAncestorOf(focused)) {
        focusBefore = focused;
        MagnifierImage->setFocus(Qt::OtherFocusReason);
    }
}

void Magnifier::closeMagnifier()
{
    const bool hadFocus = isAncestorOf(window()->focusWidget());
    hide();
    MagnifierImage->setPicture(QImage());
    returnFreedMemory();
    if (hadFocus && focusBefore && focusBefore->isVisible())
        focusBefore->setFocus(Qt::OtherFocusReason);
    focusBefore = nullptr;
}

void Magnifier::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        closeMagnifier();
        return;
    }
    Page::keyPressEvent(event);
}

void Magnifier::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        closeMagnifier();
}
