// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Fitting the book on small screens.
#include "app/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

qreal fittingScale(QSize logicalSize, QSize availablePixels, qreal screenScale)
{
    // Also keeps the divisions below from a zero side.
    if (logicalSize.isEmpty() || availablePixels.isEmpty() || screenScale < 1)
        return screenScale;
    const auto fits = [&](qreal scale) {
        return qRound(logicalSize.width() * scale) <= availablePixels.width() &&
               qRound(logicalSize.height() * scale) <= availablePixels.height();
    };
    if (fits(screenScale))
        return screenScale;
    const qreal largest = qMin(qreal(availablePixels.width()) / logicalSize.width(),
                               qreal(availablePixels.height()) / logicalSize.height());
    // For 700x500 on 1366x768 at scale 2, the height limits: 768 / 500 = 1.536, so 153 hundredths,
    // giving 1071x765. The loop steps down further if a rounded side is still too long.
    int hundredths = qFloor(largest * 100);
    while (hundredths > 100 && !fits(hundredths / 100.0))
        --hundredths;
    return qMax(100, hundredths) / 100.0;
}

QByteArray screenFactorsToFit(QSize logicalSize, qreal globalFactor)
{
    if (globalFactor <= 0)
        globalFactor = 1;
    QByteArrayList factors;
    bool changed = false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal scale = screen->devicePixelRatio();
        // Qt gives the geometry in logical pixels; the ratio turns it into device pixels. The 0.01
        // below keeps a product such as 1365.9999 from losing a pixel.
        const QSizeF available = QSizeF(screen->availableGeometry().size()) * scale;
        const qreal fitting = fittingScale(
            logicalSize, QSize(qFloor(available.width() + 0.01), qFloor(available.height() + 0.01)), scale);
        changed = changed || fitting < scale;
        // Qt multiplies the global factor in again, so it is divided out: a fitting scale of 1.5
        // under a global 1.25 is written as 1.2.
        factors << QByteArray::number(fitting / globalFactor, 'g', 6);
    }
    return changed ? factors.join(';') : QByteArray();
}
