// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Program entry of Virand: the command line, the data folder, one copy per folder, the cover window,
// then the book window, then the event loop.
#include "app/DataFolder.h"
#include "app/SingleInstance.h"
#include "app/StagedStart.h"
#include "app/StartOptions.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "app/TestHooks.h"
#include "common/BuildInfo.h"
#include "common/Clock.h"
#include "platform/Desktop.h"
#include "ui/BookLook.h"
#include "ui/ErrorBox.h"
#include "ui/QtCatalogue.h"
#include "ui/Style.h"
#include "ui/art/Artwork.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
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
    if (!options.dataFolder.isEmpty()) {
        const QString failure = enterDataFolder(options.nativeDataFolder, options.dataFolder);
        if (!failure.isEmpty()) {
            print(stderr, QStringLiteral("virand: %1\n").arg(failure));
            return 1;
        }
    }

    // The choice is taken back before any task starts another program.
    const bool choseWindowSystem = Desktop::chooseWindowSystem();
    QApplication app(argc, argv);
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

    // The cover shows first; the book is built while it shows, and the cover hands over when both its
    // three seconds are over and the book is complete.
    TForm1 cover(context);
    std::unique_ptr<TForm2> book;
    instance.onOpenRequest([&book] {
        if (book)
            book->OpenBookAtMainPage();
    });
    cover.showInPlace();
    new StagedStart(cover, {
                               [] { Artwork::pixmap(Picture::Book); },
                               [&] {
                                   book = std::make_unique<TForm2>(context, cover);
                                   cover.setBook(book.get());
                               },
                               [] { Artwork::releasePaintingSources(); },
                           });
    return QApplication::exec();
}
