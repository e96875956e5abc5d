// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Writes a Windows icon file holding several sizes of one picture.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes the images (square, at most 256 pixels) into one .ico file: 32-bit bitmaps for the small sizes,
// PNG for 256 as Windows expects it. Returns an empty string on success, else the reason it failed.
QString writeIcoFile(const QString& fileName, const QList<QImage>& images);
