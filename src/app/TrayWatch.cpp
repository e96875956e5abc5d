// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Watching for the notification area.
#include "app/TrayWatch.h"

TrayWatch::TrayWatch(Probe trayProbe, QObject* parent)
    : QObject(parent)
    , probe(std::move(trayProbe))
{
    if (!probe)
        probe = &Desktop::trayPresent;
    // What is there at start-up is taken as it is.
    tray = probe();
    timer.setInterval(2000);
    connect(&timer, &QTimer::timeout, this, &TrayWatch::check);
    lookWhileNone();
}

void TrayWatch::lookWhileNone()
{
    // Once a tray is there, Qt keeps the icon in it, also across a restart of the panel; whether it is
    // still there is asked when it matters (check), so an idle program does not poll the session.
    if (tray != Desktop::Tray::None)
        timer.stop();
    else if (!timer.isActive())
        timer.start();
}

void TrayWatch::check()
{
    const Desktop::Tray now = probe();
    if (now == Desktop::Tray::XEmbed && tray == Desktop::Tray::None && !xembedSeen) {
        xembedSeen = true;
        return;
    }
    xembedSeen = false;
    if (now == tray)
        return;
    tray = now;
    lookWhileNone();
    emit changed(tray);
}
