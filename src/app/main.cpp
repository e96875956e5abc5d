// Program entry of Virand: the cover window, then the book window, then the event loop.
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "common/Clock.h"
#include "ui/ErrorBox.h"
#include "ui/Style.h"

#include <QApplication>

namespace {

// Borderless positioned windows, self-moving and window shapes work fully only on X11. When the
// session offers both Wayland and X11 and the user chose no platform, run on X11; the choice is
// taken back before any task starts another program, so those inherit the session's own setting.
bool preferX11()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || !qEnvironmentVariableIsSet("DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const bool choseX11 = preferX11();
    QApplication app(argc, argv);
    if (choseX11)
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setApplicationName(QStringLiteral("Virand"));
    QApplication::setApplicationDisplayName(QStringLiteral("Virandol III."));
    // Hiding both windows leaves only the notification-area icon; only the program's ways out end it.
    QApplication::setQuitOnLastWindowClosed(false);
    Style::loadPageFonts();

    SystemClock clock;
    ErrorBox errors;
    const auto system = createPlatformSystemActions();
    AppContext context{clock, errors, *system};

    TForm1 cover(context);
    TForm2 book(context, cover);
    cover.setBook(&book);
    cover.showInPlace();
    return QApplication::exec();
}
