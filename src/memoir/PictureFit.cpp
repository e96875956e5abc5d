// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Fit-and-centre of a picture in a frame or the magnifier, in exact integer arithmetic.
#include "memoir/PictureFit.h"

#include <QtGlobal>

QRect fitAndCentre(QSize picture, QSize area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    const qint64 areaW = area.width();
    const qint64 areaH = area.height();
    qint64 width = w;
    qint64 height = h;
    if (w > areaW || h > areaH) {
        // W / r with r = w / h is W * h / w; integer division cuts the fraction off as the rule asks,
        // without the rounding of a floating-point ratio.
        if (w > h) {
            width = areaW;
            height = areaW * h / w;
            if (height > areaH) {
                height = areaH;
                width = areaH * w / h;
            }
        } else {
            height = areaH;
            width = areaH * w / h;
            if (width > areaW) {
                width = areaW;
                height = areaW * h / w;
            }
        }
    }
    const auto left = static_cast<int>((areaW - width) / 2);
    const auto top = static_cast<int>((areaH - height) / 2);
    return {left, top, static_cast<int>(width), static_cast<int>(height)};
}

QSize shownPixels(QSize picture, QSize area, qreal pixelRatio)
{
    return fitAndCentre(picture, area).size() * pixelRatio;
}
