// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Watches the session for a notification area coming and going: at login the program often starts
// before the panel, and panels are restarted.
#pragma once

#include "platform/Desktop.h"

#include <QObject>
#include <QTimer>

#include <functional>

class TrayWatch : public QObject {
    Q_OBJECT
public:
    using Probe = std::function<Desktop::Tray()>;
    // `probe` tells which tray the session offers now. When empty, Desktop::trayPresent is asked at once
    // and again whenever the desktop announces a change (Desktop::watchTrayAnnouncements); nothing is
    // polled. Tests give their own probe and announce a change by calling check.
    explicit TrayWatch(Probe probe = {}, QObject* parent = nullptr);

    Desktop::Tray current() const { return tray; }
    // Asks now; emits changed when the answer differs from the last one.
    void check();

signals:
    void changed(Desktop::Tray tray);

private:
    Probe probe;
    Desktop::Tray tray = Desktop::Tray::None;
    // A panel that starts offers its XEmbed tray and its StatusNotifierItem host one after the other; an
    // XEmbed tray that appears is taken only when it is still the only one at the next look, two seconds
    // later, so that the host, where a single click opens the book, wins.
    bool xembedSeen = false;
    QTimer nextLook;
};
