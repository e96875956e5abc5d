// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The picture magnifier: a panel over the whole diary page showing one framed picture large.
#pragma once

#include "ui/Page.h"

#include <QPointer>

class FittedPicture;
class QImage;
class QSize;

class Magnifier : public Page {
    Q_OBJECT
public:
    // Laid over `page`, hidden until a picture is enlarged.
    explicit Magnifier(QWidget& page);

    // Shows the picture, placed by its own size.
    void enlarge(const QImage& picture, QSize ownSize);
    // Hides the magnifier and lets its picture go.
    void closeMagnifier();

    FittedPicture* MagnifierImage;

private:
    // The control that had the keyboard's focus when the picture was enlarged; it gets it back on closing.
    QPointer<QWidget> focusBefore;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Escape closes it, as a click on it does.
    void keyPressEvent(QKeyEvent* event) override;
};
