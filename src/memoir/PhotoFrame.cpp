// The album's picture frames.
#include "memoir/PhotoFrame.h"

#include "memoir/PictureFit.h"
#include "ui/art/Artwork.h"

#include <QMenu>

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
    loading = false;
}

void PhotoFrame::startLoading(const QString& path)
{
    FramePath = path;
    loading = true;
}

void PhotoFrame::empty()
{
    setPicture(QImage());
    FramePath.clear();
    loading = false;
}

void PhotoFrame::openMenu(QPoint globalPosition)
{
    // From the frame as it is when the menu opens.
    enlargeAction->setEnabled(holdsChosenPicture());
    removeAction->setEnabled(holdsChosenPicture());
    FrameMenu->popup(globalPosition);
}
