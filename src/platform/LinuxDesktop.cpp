// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The desktop session on Linux: X11 or Wayland, a StatusNotifierItem host on the session bus, and
// the user's runtime folder.
#include "platform/Desktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QGuiApplication>

#include <cerrno>
#include <cstdlib>

#include <xcb/xcb.h>

#include <sys/stat.h>
#include <unistd.h>

namespace Desktop {

// Borderless positioned windows, self-moving and window shapes work fully only on X11. When the
// session offers both Wayland and X11 and the user chose no platform, run on X11.
bool chooseWindowSystem()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || !qEnvironmentVariableIsSet("DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void releaseWindowSystemChoice()
{
    qunsetenv("QT_QPA_PLATFORM");
}

// Asked as Qt asks before it puts an icon on the bus: the watcher runs and says a host is registered.
bool trayHostPresent()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(watcher).value())
        return false;
    QDBusMessage get =
        QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    // A watcher that hangs must not hold the program up for D-Bus's default 25 seconds.
    const QDBusMessage reply = bus.call(get, QDBus::Block, 1000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

namespace {

// The screen of DISPLAY (host:display.screen), 0 when it names none.
int defaultScreenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

// An XEmbed tray manager owns the selection _NET_SYSTEM_TRAY_S<screen number> on X11.
bool xembedTrayPresent()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(defaultScreenNumber());
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

} // namespace

Tray trayPresent()
{
    if (trayHostPresent())
        return Tray::StatusNotifierHost;
    return xembedTrayPresent() ? Tray::XEmbed : Tray::None;
}

bool coverMayStayBehind()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool compositorMovesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool windowsAreCutToTheirMask()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

namespace {

// Ours alone: a real folder (not a link) owned by this user that nobody else may enter.
bool ownedPrivately(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

} // namespace

// $XDG_RUNTIME_DIR when the session provides it; otherwise a folder of our own under /tmp, made
// with no rights for others. A folder someone else made or opened up is refused, never used.
QString privateRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return ownedPrivately(runtime) ? QString::fromLocal8Bit(runtime) : QString();
    const QByteArray own = QDir::tempPath().toLocal8Bit() + "/virand-" + QByteArray::number(::getuid());
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return ownedPrivately(own) ? QString::fromLocal8Bit(own) : QString();
}

QString noDisplayText()
{
    return QStringLiteral("virand: nem található grafikus kijelző; állítsa be a DISPLAY (X11) vagy a "
                          "WAYLAND_DISPLAY (Wayland) környezeti változót");
}

} // namespace Desktop
