// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Watching for the notification area.
#include "app/TrayWatch.h"

TrayWatch::TrayWatch(Probe trayProbe, QObject* parent)
    : QObject(parent)
    , probe(std::move(trayProbe))
{
    nextLook.setSingleShot(true);
    nextLook.setInterval(2000);
    connect(&nextLook, &QTimer::timeout, this, &TrayWatch::check);
    if (!probe) {
        probe = &Desktop::trayPresent;
        // Listening starts before the first look, so that a tray arriving in between is not missed.
        Desktop::watchTrayAnnouncements(this, [this] { check(); });
    }
    // What is there at start-up is taken as it is.
    tray = probe();
}

void TrayWatch::check()
{
    const Desktop::Tray now = probe();
    if (now == Desktop::Tray::XEmbed && tray == Desktop::Tray::None && !xembedSeen) {
        xembedSeen = true;
        nextLook.start();
        return;
    }
    xembedSeen = false;
    nextLook.stop();
    if (now == tray)
        return;
    tray = now;
    emit changed(tray);
}
