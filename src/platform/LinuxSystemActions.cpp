// System actions on a Linux desktop: logind over D-Bus for power, a detached process for
// command lines, the desktop's URL opener for links.
#include "platform/SystemActions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

class LinuxSystemActions final : public SystemActions {
public:
    void powerOff() override { callLogind(QStringLiteral("PowerOff")); }
    void restart() override { callLogind(QStringLiteral("Reboot")); }

    bool startCommandLine(const QString& commandLine) override
    {
        QStringList args = QProcess::splitCommand(commandLine);
        if (args.isEmpty())
            return false;
        const QString program = args.takeFirst();
        return QProcess::startDetached(program, args);
    }

    void openLink(const QString& target, LinkWindow) override
    {
        // The desktop chooses the window; the mail link's blank in the subject is encoded by QUrl
        // as the opener requires.
        QDesktopServices::openUrl(QUrl(target));
    }

private:
    static void callLogind(const QString& method)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                           QStringLiteral("/org/freedesktop/login1"),
                                                           QStringLiteral("org.freedesktop.login1.Manager"), method);
        call << false; // interactive: no authentication prompt
        QDBusConnection::systemBus().call(call, QDBus::NoBlock);
    }
};

} // namespace

std::unique_ptr<SystemActions> createPlatformSystemActions()
{
    return std::make_unique<LinuxSystemActions>();
}
