// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Alerts as desktop notifications.
#include "app/AlertNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QVariantMap>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString DefaultAction = QStringLiteral("default");
} // namespace

AlertNotifier::AlertNotifier(QObject* parent)
    : QObject(parent)
{
}

void AlertNotifier::notify(const QString& title, const QString& text)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the alert is dropped silently; the caller gets no error.
    if (!bus.isConnected())
        return;
    // Subscribes before the first notification goes out, so an early click is not missed. A failed
    // connect leaves the flag false and the next alert tries again.
    if (!listening)
        listening = bus.connect(Service, Path, Service, QStringLiteral("ActionInvoked"), this,
                                SLOT(actionInvoked(uint, QString)));
    const QString appId = QGuiApplication::desktopFileName();
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), appId);
    // The uchar makes this a D-Bus byte; a plain 1 would travel as a 32-bit integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    // Servers that take markup in the body would read the user's < and & as tags.
    call << QGuiApplication::applicationDisplayName() << lastId << appId << title << text.toHtmlEscaped()
         << QStringList{DefaultAction, QStringLiteral("Megnyitás")} << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<uint> reply = *done;
        // The id goes into the next call as the notification to replace: after a reply of 7, the
        // next alert takes the place of number 7. An error reply keeps the previous id.
        if (reply.isValid())
            lastId = reply.value();
        done->deleteLater();
    });
}

void AlertNotifier::actionInvoked(uint id, const QString& action)
{
    // The signal also reports clicks on other programs' notifications, so only the latest id
    // counts. The zero test keeps an unset id from matching.
    if (id == lastId && id != 0 && action == DefaultAction)
        emit opened();
}
