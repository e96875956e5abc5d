// Program entry of Virand: the cover window, then the book window, then the event loop.
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "common/Clock.h"
#include "platform/Desktop.h"
#include "ui/ErrorBox.h"
#include "ui/Style.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The choice is taken back before any task starts another program.
    const bool choseWindowSystem = Desktop::chooseWindowSystem();
    QApplication app(argc, argv);
    if (choseWindowSystem)
        Desktop::releaseWindowSystemChoice();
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
