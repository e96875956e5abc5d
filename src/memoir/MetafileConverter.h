// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Metafile pictures (EMF, WMF), converted to pixels by our helper program under memory and time limits.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

enum class MetafileKind { Enhanced, Windows };

// What the helper process may use before it is stopped.
struct MetafileLimits {
    qint64 memoryBytes = 512LL * 1024 * 1024; // address space; the helper runs in under 200 MB
    int cpuSeconds = 10;
    int wallMilliseconds = 15000;
};

// The helper's program file and its limits. By default the helper is `virand-metafile` next to the running
// program; tests point it at the build tree's copy or at a stand-in.
class MetafileConverter {
public:
    static QString helperPath();
    static void setHelperPath(const QString& path);
    static MetafileLimits limits();
    static void setLimits(const MetafileLimits& limits);

    // Converts the metafile at `path` (already known to be readable) to a picture no larger than what it
    // shows in an area of `fillSize`. Blocks the calling thread while the helper runs.
    // `ownSize`, when given, receives the metafile's own size in pixels.
    // Throws AppError("Metafile is not valid") for anything the helper does not turn into a picture
    // within its limits, and "Cannot open file ..." when the helper itself cannot be started.
    static QImage convert(const QString& path, MetafileKind kind, QSize fillSize, QSize* ownSize = nullptr);
};
