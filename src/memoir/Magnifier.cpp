// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The picture magnifier.
#include "memoir/Magnifier.h"

#include "memoir/FittedPicture.h"
#include "memoir/PictureFit.h"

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
    connect(MagnifierImage, &FittedPicture::clicked, this, &Magnifier::closeMagnifier);
}

void Magnifier::enlarge(const QImage& picture, QSize ownSize)
{
    MagnifierImage->setPicture(picture, ownSize);
    // Over everything of the page, its own buttons too.
    raise();
    show();
}

void Magnifier::closeMagnifier()
{
    hide();
}

void Magnifier::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        closeMagnifier();
}
