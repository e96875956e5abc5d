// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Pictures that other pictures are cut from or laid over, painted once per device pixel ratio.
#pragma once

#include <QImage>

#include <functional>

enum class CachedImage { Cover, Spread, SpreadWithArms, Paper };

// The image for key at dpr, painted by paint the first time it is asked for.
QImage cachedImage(CachedImage key, qreal dpr, const std::function<QImage()>& paint);

// Forgets every kept image; images asked for after this are kept again.
void clearImageCache();
// Forgets every kept image and keeps none from now on (until clearImageCache): once the windows'
// pictures are made, a picture asked for later paints what it is cut from afresh and lets it go.
void releaseImageCache();
