// The desktop session on Linux: X11 or Wayland, a StatusNotifierItem host on the session bus, and
// the user's runtime folder.
#include "platform/Desktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QGuiApplication>

#include <cerrno>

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

bool trayHostPresent()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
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

} // namespace Desktop
