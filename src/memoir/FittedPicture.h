// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A picture shown centred in its area: scaled down to fit when larger, never enlarged. One that Tab
// reaches is clicked with Enter or Space as well and shows the book's focus ring.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class FittedPicture : public QWidget {
    Q_OBJECT
public:
    explicit FittedPicture(QWidget* parent, QRect geometry);

    // A null image shows nothing. The picture is placed by `ownSize`, the size of the picture it stands
    // for (it may have been decoded smaller); an empty one means the image's own size.
    void setPicture(const QImage& picture, QSize ownSize = {});
    const QImage& picture() const { return shown; }
    QSize ownSize() const { return own; }
    bool holdsPicture() const { return !shown.isNull(); }
    // Where the picture lies in the area, relative to its top left corner; empty without a picture.
    QRect pictureRect() const;

signals:
    void clicked();
    void rightClicked(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage shown;
    QSize own;
    // The picture at its shown size, made once per picture and screen ratio.
    QPixmap scaled;
};
