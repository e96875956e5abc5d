// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The desktop session on Linux: X11 or Wayland, a StatusNotifierItem host on the session bus, and
// the user's runtime folder.
#include "platform/Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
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

// Qt's own X connection; none on Wayland.
xcb_connection_t* xcbConnection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* connection, const QByteArray& name, bool onlyIfExists)
{
    return xcb_intern_atom(connection, onlyIfExists, uint16_t(name.size()), name.constData());
}

// XCB_ATOM_NONE when the server has none of that name and it was asked only if it exists, or on an error.
xcb_atom_t atomAnswer(xcb_connection_t* connection, xcb_intern_atom_cookie_t question)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, question, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

QByteArray xembedSelectionName()
{
    return "_NET_SYSTEM_TRAY_S" + QByteArray::number(defaultScreenNumber());
}

// An XEmbed tray manager owns the selection _NET_SYSTEM_TRAY_S<screen number> on X11.
bool xembedTrayPresent()
{
    xcb_connection_t* connection = xcbConnection();
    if (!connection)
        return false;
    const xcb_atom_t selection = atomAnswer(connection, askAtom(connection, xembedSelectionName(), true));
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

namespace {

// Hands every sign of a notification area coming or going to one callback, always from the event loop.
class TrayAnnouncements final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    TrayAnnouncements(QObject* context, std::function<void()> callback)
        : QObject(context)
        , changed(std::move(callback))
    {
        watchBus();
        watchRootWindow();
    }

    // A tray manager that takes the selection tells every client with StructureNotify on the root window
    // in a MANAGER client message: data.l[1] is the selection it took.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        // The tray is asked about once Qt is done with the event.
        if (client->format == 32 && client->type == manager && client->data.data32[1] == selection)
            QMetaObject::invokeMethod(this, &TrayAnnouncements::announce, Qt::QueuedConnection);
        return false;
    }

public slots:
    void announce() { changed(); }

private:
    void watchBus()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
        auto* service = new QDBusServiceWatcher(watcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(service, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayAnnouncements::announce);
        // From any sender: the watcher's unique name changes with every start of the panel.
        for (const QString& signal :
             {QStringLiteral("StatusNotifierHostRegistered"), QStringLiteral("StatusNotifierHostUnregistered")})
            bus.connect(QString(), QStringLiteral("/StatusNotifierWatcher"), watcher, signal, this, SLOT(announce()));
    }

    void watchRootWindow()
    {
        xcb_connection_t* connection = xcbConnection();
        if (!connection)
            return;
        const int screenNumber = defaultScreenNumber();
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int n = 0; n < screenNumber && screen.rem > 0; ++n)
            xcb_screen_next(&screen);
        if (screen.rem <= 0)
            return;
        const xcb_window_t root = screen.data->root;
        // The three questions go out together, for one round trip at start-up.
        const xcb_intern_atom_cookie_t managerQuestion = askAtom(connection, "MANAGER", false);
        const xcb_intern_atom_cookie_t selectionQuestion = askAtom(connection, xembedSelectionName(), false);
        const xcb_get_window_attributes_cookie_t attributesQuestion = xcb_get_window_attributes(connection, root);
        manager = atomAnswer(connection, managerQuestion);
        selection = atomAnswer(connection, selectionQuestion);
        // Qt listens on the root window too: its event mask is added to, not replaced.
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, attributesQuestion, nullptr);
        if (!attributes || manager == XCB_ATOM_NONE || selection == XCB_ATOM_NONE) {
            std::free(attributes);
            return;
        }
        const uint32_t mask = attributes->your_event_mask;
        std::free(attributes);
        if (!(mask & XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
            const uint32_t wanted = mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &wanted);
            xcb_flush(connection);
        }
        qGuiApp->installNativeEventFilter(this);
    }

    std::function<void()> changed;
    xcb_atom_t manager = XCB_ATOM_NONE;
    xcb_atom_t selection = XCB_ATOM_NONE;
};

} // namespace

void watchTrayAnnouncements(QObject* context, std::function<void()> changed)
{
    new TrayAnnouncements(context, std::move(changed));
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

#include "LinuxDesktop.moc"
