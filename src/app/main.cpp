// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Program entry of Virand: the command line, the data folder, one copy per folder, the cover window,
// then the book window, then the event loop.
#include "app/CoverAndBook.h"
#include "app/DataFolder.h"
#include "app/ScreenFit.h"
#include "app/SingleInstance.h"
#include "app/StagedStart.h"
#include "app/StartOptions.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "app/TestHooks.h"
#include "common/BuildInfo.h"
#include "common/Clock.h"
#include "platform/Desktop.h"
#include "platform/FreedMemory.h"
#include "ui/BookLook.h"
#include "ui/ErrorBox.h"
#include "ui/QtCatalogue.h"
#include "ui/Style.h"
#include "ui/art/Artwork.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Qt aborts the process when no window system can be reached, after a few lines about its platform
// plugins ("Reinstalling the application may fix this problem"). While the application object is
// built, Qt's messages are held back: the fatal one becomes one line of ours and exit status 1, the
// others are passed on once the application stands.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::mutex heldMessagesLock;
std::vector<HeldMessage> heldMessages;
QtMessageHandler passMessagesOn = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        print(stderr, Desktop::noDisplayText() + QLatin1Char('\n'));
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(heldMessagesLock);
    heldMessages.push_back({type, QByteArray(context.category), text});
}

void passOnHeldMessages()
{
    qInstallMessageHandler(passMessagesOn);
    const std::lock_guard<std::mutex> lock(heldMessagesLock);
    for (const HeldMessage& message : heldMessages)
        passMessagesOn(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                       message.text);
    heldMessages.clear();
}

} // namespace

int main(int argc, char** argv)
{
    // Read before the application object, which needs a display that --help and --version do not.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const StartOptions options = parseStartOptions(arguments);
    switch (options.action) {
    case StartOptions::Action::Help:
        print(stdout, startOptionsHelp());
        return 0;
    case StartOptions::Action::Version:
        print(stdout, versionText());
        return 0;
    case StartOptions::Action::Error:
        print(stderr, options.error + QLatin1Char('\n'));
        return 2;
    case StartOptions::Action::Run:
        break;
    }
    bool builtInIcon = false;
    if (!options.dataFolder.isEmpty()) {
        const EnteredDataFolder entered = enterDataFolder(options.nativeDataFolder, options.dataFolder);
        if (!entered.failure.isEmpty()) {
            print(stderr, QStringLiteral("virand: %1\n").arg(entered.failure));
            return 1;
        }
        if (!entered.iconNotWritten.isEmpty()) {
            print(stderr, QStringLiteral("virand: %1; the built-in icon is used\n").arg(entered.iconNotWritten));
            builtInIcon = true;
        }
    }

    // The choice is taken back before any task starts another program.
    const bool choseWindowSystem = Desktop::chooseWindowSystem();
    passMessagesOn = qInstallMessageHandler(holdMessage);
    // The first application object takes Qt's own options (-platform ...) out of a copy of the argument
    // list, so that a second one still finds them in the list itself.
    int firstArgc = argc;
    std::vector<char*> firstArgv(argv, argv + argc + 1);
    std::optional<QApplication> app(std::in_place, firstArgc, firstArgv.data());
    // A book larger than a screen's available area at the screen's scale (a 150 % laptop screen): the
    // application starts again at the largest scale that fits, before any window exists. Qt reads screen
    // factors only when it starts; a factor the user set stands.
    if (!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        bool global = false;
        const qreal globalFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&global);
        const QByteArray factors = screenFactorsToFit(BookWindowSize, global ? globalFactor : 1);
        if (!factors.isEmpty()) {
            app.reset();
            qputenv("QT_SCREEN_SCALE_FACTORS", factors);
            app.emplace(argc, argv);
            // Programs that tasks start get the session's own scale.
            qunsetenv("QT_SCREEN_SCALE_FACTORS");
        }
    }
    passOnHeldMessages();
    if (choseWindowSystem)
        Desktop::releaseWindowSystemChoice();
    QApplication::setApplicationName(QStringLiteral("Virand"));
    QApplication::setApplicationVersion(QStringLiteral(VIRAND_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Virandol III."));
    QGuiApplication::setDesktopFileName(QStringLiteral(VIRAND_APP_ID));

    // Two copies on one folder would both fire every due task and both show an icon.
    SingleInstance instance(QStringLiteral("."), Desktop::privateRuntimeFolder());
    switch (instance.claim()) {
    case SingleInstance::Claim::HandedOver:
        return 0;
    case SingleInstance::Claim::NoAnswer:
        print(stderr, QStringLiteral("virand: another copy runs in %1 but does not answer\n")
                          .arg(QDir::toNativeSeparators(QDir::currentPath())));
        return 1;
    case SingleInstance::Claim::Unguarded:
        print(stderr, QStringLiteral("virand: no private runtime folder; other copies on this folder are not "
                                     "noticed\n"));
        break;
    case SingleInstance::Claim::Running:
        break;
    }

    // Hiding both windows leaves only the notification-area icon; only the program's ways out end it.
    QApplication::setQuitOnLastWindowClosed(false);
    Style::loadPageFonts();
    QtCatalogue::install();
    BookLook::install();
    TestHooks::installWhenAsked();

    SystemClock clock;
    ErrorBox errors;
    const auto system = createPlatformSystemActions();
    AppContext context{clock, errors, *system};
    context.builtInIcon = builtInIcon;

    // The cover shows first; the book is built while it shows, and the cover hands over when both its
    // three seconds are over and the book is complete.
    TForm1 cover(context);
    std::unique_ptr<TForm2> book;
    instance.onOpenRequest([&book] {
        if (book)
            book->OpenBookAtMainPage();
    });
    cover.showInPlace();
    // Qt's StatusNotifierItem gives the application's name as the item's title and id. The window class
    // (StartupWMClass=Virand) was taken from the name when the first window was made, just before.
    QApplication::setApplicationName(QStringLiteral("Virandol III."));
    new StagedStart(cover, {
                               [] { Artwork::pixmap(Picture::Book); },
                               [&] {
                                   book = std::make_unique<TForm2>(context, cover);
                                   connectCoverAndBook(cover, *book);
                               },
                               [] { Artwork::releasePaintingSources(); },
                           });
    // Building and first painting the book freed much of what it took: hand that back once the book shows.
    QObject::connect(
        &cover, &TForm1::coverTimeOver, &cover, [] { QTimer::singleShot(1000, [] { returnFreedMemory(); }); },
        Qt::SingleShotConnection);
    return QApplication::exec();
}
