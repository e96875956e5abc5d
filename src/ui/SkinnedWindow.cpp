// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Skinned windows.
#include "ui/SkinnedWindow.h"

#include "platform/Desktop.h"

#include <QApplication>
#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

SkinnedWindow::SkinnedWindow(Picture picture, QSize clientSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , skin(picture)
{
    setFixedSize(clientSize);
    setAttribute(Qt::WA_TranslucentBackground);
    // The outline is the picture's alpha; the mask keeps clicks and drawing inside it where the
    // window system honours shapes (X11). Elsewhere the transparent pixels still show the desktop.
    // The outline is read from the pixmap the window paints anyway, at its logical size.
    QImage drawn = Artwork::pixmap(skin).toImage();
    if (drawn.size() != Artwork::sizeOf(skin))
        drawn = drawn.scaled(Artwork::sizeOf(skin));
    const QBitmap mask = QBitmap::fromImage(drawn.createAlphaMask().copy(QRect(QPoint(0, 0), clientSize)));
    setMask(mask);
}

void SkinnedWindow::showInPlace()
{
    if (!placed) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen) {
            // Centred in the area the panels leave; a window larger than the area keeps its top left corner
            // in it, where the title and the buttons that hide it are.
            const QRect area = screen->availableGeometry();
            const QPoint centred = area.center() - QPoint(width() / 2, height() / 2);
            move(qMax(area.left(), centred.x()), qMax(area.top(), centred.y()));
        }
        placed = true;
    }
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void SkinnedWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(0, 0, Artwork::pixmap(skin));
}

void SkinnedWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // A hidden window may stay hidden for hours, as the cover does while the book is open: it lets go of the
    // memory its window is drawn in, and of its picture where the program holds that ready-made. Both are
    // made again when it shows.
    Artwork::releaseIfPrepainted(skin);
    QTimer::singleShot(0, this, [this] {
        if (isVisible() || !testAttribute(Qt::WA_WState_Created))
            return;
        // A window of its own still open over it (a dialog, a menu) keeps it, as it would go with it.
        const QList<QWidget*> children = findChildren<QWidget*>();
        if (std::any_of(children.begin(), children.end(),
                        [](const QWidget* w) { return w->isWindow() && w->isVisible(); }))
            return;
        destroy();
    });
}

void SkinnedWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed = true;
    dragging = false;
    pressGlobal = event->globalPosition().toPoint();
    pressWindowPos = pos();
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed)
        return;
    const QPoint delta = event->globalPosition().toPoint() - pressGlobal;
    if (!dragging && delta.manhattanLength() < QApplication::startDragDistance())
        return;
    if (!dragging) {
        dragging = true;
        if (Desktop::compositorMovesWindows() && windowHandle()) {
            pressed = false;
            windowHandle()->startSystemMove();
            return;
        }
    }
    move(pressWindowPos + delta);
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent* event)
{
    pressed = false;
    dragging = false;
    QWidget::mouseReleaseEvent(event);
}
