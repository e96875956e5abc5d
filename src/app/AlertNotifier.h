// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The alert also as a desktop notification, for sessions where the cover may come up behind the
// active window (native Wayland, where a program cannot raise its own window).
#pragma once

#include <QObject>
#include <QString>

class AlertNotifier : public QObject {
    Q_OBJECT
public:
    explicit AlertNotifier(QObject* parent = nullptr);

    // Sends title and text to org.freedesktop.Notifications on the session bus, with the program's icon
    // and desktop entry; a later alert replaces the earlier notification. Nothing happens without a bus
    // or a notification server: the cover still shows the alert.
    void notify(const QString& title, const QString& text);

signals:
    // The user clicked the notification.
    void opened();

private slots:
    // A D-Bus signal's slot: QDBusConnection::connect takes no member-function pointers.
    void actionInvoked(uint id, const QString& action);

private:
    uint lastId = 0;
    bool listening = false;
};
