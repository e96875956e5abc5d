// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A small framed picture that acts as a button: tooltip, hand cursor, clicked() on a left click, and on
// Enter or Space when Tab has brought the focus to it; a screen reader names it by its tooltip.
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

    // A picture that is only looked at, or that belongs to a box (`box`, whose focus ring it continues): the
    // keyboard never reaches it and a screen reader does not see it.
    void makeDecoration(QWidget* box = nullptr);
    bool isDecoration() const { return decoration; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Picture shown;
    bool decoration = false;
    QWidget* ringOwner = nullptr;
};

// A picture laid on a page that is only looked at: no cursor, no clicks (they reach what lies under it).
PictureButton* placeDecoration(Picture picture, QWidget* parent, QPoint position);
