// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One page of the book: a 680 x 486 two-page parchment spread laid over the book window, with
// helpers for the things every page has (headings with drop caps, ornaments, picture buttons).
#pragma once

#include "ui/LabelChain.h"
#include "ui/PictureButton.h"

#include <QWidget>

class Page : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize PageSize{680, 486};
    // Where a page's picture buttons sit, relative to the page.
    static constexpr QPoint PreviousPagePlace{593, 448};
    static constexpr QPoint ContentsPlace{617, 448};
    static constexpr QPoint HidePlace{641, 448};
    // Where each half's texts, boxes and pictures lie, with the fold and the page edges left free.
    static constexpr QRect LeftHalf{QPoint(18, 0), QPoint(331, 485)};
    static constexpr QRect RightHalf{QPoint(343, 0), QPoint(661, 485)};

    Page(const QString& name, QWidget* parent, Picture background = Picture::PageSpread);

    // A picture laid on the page.
    QWidget* picture(Picture picture, QPoint position);
    // A one-colour label at a fixed place.
    TextLabel* label(QPoint position, const QString& text, TextStyle style = TextStyle::Body);
    // A new chain of labels on this page.
    LabelChain* chain();
    // A heading made of a drop cap and the rest of its word, with an ornament on either side when
    // their places are given (each 19 x 9, on the heading's middle line).
    LabelChain* heading(QPoint position, const QString& dropCap, const QString& rest, int leftOrnamentX = -1,
                        int rightOrnamentX = -1);
    // The same heading centred on a column, its ornaments 6 pixels away on either side.
    LabelChain* centredHeading(int centreX, int y, const QString& dropCap, const QString& rest);
    // A picture button at a place, named for tests and accessibility.
    PictureButton* button(Picture picture, const QString& toolTip, QPoint position, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture background;
};
