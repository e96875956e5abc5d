// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A small framed picture that acts as a button: tooltip, hand cursor, clicked() on a left click.
#pragma once

#include "ui/art/Artwork.h"

#include <QAbstractButton>

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(Picture picture, const QString& toolTip, QWidget* parent);
    void setPicture(Picture picture);
    Picture picture() const { return shown; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture shown;
};

// A picture laid on a page that is only looked at: no cursor, no clicks (they reach what lies under it).
PictureButton* placeDecoration(Picture picture, QWidget* parent, QPoint position);
