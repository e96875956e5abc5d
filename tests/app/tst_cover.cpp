// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The cover window: start-up with and without a good icon file, the notification-area icon and its
// menu, the alert panel, the cover timer and every way out.
#include "AppFixture.h"
#include "app/Links.h"
#include "app/TrayWatch.h"
#include "ui/Page.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"
#include "ui/TransparentTextBox.h"

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

class TestCover : public QObject {
    Q_OBJECT
private slots:
    void startsWithIconTimerAndMenu()
    {
        AppFixture app;
        QVERIFY(app.errors.errors.isEmpty());
        QVERIFY(app.cover->TrayIcon->isVisible());
        QCOMPARE(app.cover->TrayIcon->toolTip(), QStringLiteral("Virandol III."));
        QCOMPARE(app.cover->TrayIcon->contextMenu(), app.cover->TrayMenu);
        QVERIFY(app.cover->CoverTimer->isActive());
        QVERIFY(!app.cover->AlertPanel->isVisibleTo(app.cover.get()));
        QCOMPARE(app.cover->AlertTitleLabel->text(), QStringLiteral("Funkció"));

        const QList<QAction*> items = app.cover->TrayMenu->actions();
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[0]->text(), QStringLiteral("Virandol"));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->text(), QStringLiteral("Tartalomjegyzék"));
        QVERIFY(items[3]->isSeparator());
        QCOMPARE(items[4]->text(), QStringLiteral("Virandol bezárása"));
        QCOMPARE(app.cover->TrayMenu->defaultAction(), items[0]);
        QVERIFY(items[0]->font().bold());
        for (QAction* item : items)
            QVERIFY(item->isEnabled());
    }

    void brokenIconIsReportedAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QByteArray>("content");    // empty: no file at all
        QTest::addColumn<QString>("expectedStart"); // empty: no error box at all
        QTest::addColumn<bool>("saidBefore");       // the data folder could not be given the icon, as said on stderr
        // clang-format off
        QTest::newRow("missing")                    << QByteArray()                            << QStringLiteral("Cannot open file \"")      << false;
        QTest::newRow("not an icon")                << QByteArray("this is no icon")           << QStringLiteral("Icon image is not valid") << false;
        QTest::newRow("truncated icon")             << QByteArray::fromHex("0000010001002020") << QStringLiteral("Icon image is not valid") << false;
        QTest::newRow("missing, said at the start") << QByteArray()                            << QString()                                 << true;
        // clang-format on
    }
    void brokenIconIsReportedAndTheProgramGoesOn()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expectedStart);
        QFETCH(bool, saidBefore);
        AppFixture app({2013, 5, 5, 14, 5, 0}, false);
        const QString path = app.dir.filePath(QStringLiteral("Virand.ico"));
        if (!content.isEmpty() || saidBefore) {
            // Rebuild the windows over a damaged icon file.
            app.book.reset();
            app.cover.reset();
            app.errors.errors.clear();
            if (!content.isEmpty()) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(content);
                file.close();
            }
            app.context.builtInIcon = saidBefore;
            app.cover = std::make_unique<TForm1>(
                app.context, [&app] { ++app.quits; }, app.trayProbe());
            app.book = std::make_unique<TForm2>(app.context, *app.cover);
            connectCoverAndBook(*app.cover, *app.book);
        }
        QCOMPARE(app.errors.errors.size(), expectedStart.isEmpty() ? 0 : 1);
        if (!expectedStart.isEmpty())
            QVERIFY2(app.errors.errors[0].startsWith(expectedStart), qPrintable(app.errors.errors[0]));
        if (content.isEmpty() && !saidBefore) {
            QVERIFY(app.errors.errors[0].contains(path));
            QVERIFY(app.errors.errors[0].contains(QStringLiteral("No such file")));
        }
        // The built-in icon stands in: the icon shows, the cover timer runs, the book can be reached.
        QVERIFY(!app.cover->applicationIcon().isNull());
        QVERIFY(app.cover->TrayIcon->isVisible());
        QVERIFY(app.cover->CoverTimer->isActive());
        app.cover->CoverTimerTick();
        QVERIFY(app.book->isVisible());
    }

    void coverTimerHidesCoverAndOpensBookOnce()
    {
        AppFixture app;
        app.cover->showInPlace();
        app.book->ShowPage(app.book->page(1)); // the book opens at whatever page it has
        app.cover->CoverTimerTick();
        QVERIFY(!app.cover->isVisible());
        QVERIFY(!app.cover->CoverTimer->isActive());
        QVERIFY(app.book->isVisible());
        QCOMPARE(app.book->seenPage(), app.book->page(1));
    }

    // The book is built while the cover shows: a cover timer that runs out before the book is complete
    // leaves the cover up until the book is there, then hands over once.
    void coverWaitsForAnUnfinishedBook()
    {
        AppFixture app;
        app.book.reset();
        app.cover->showInPlace();
        app.cover->CoverTimerTick();
        QVERIFY(app.cover->isVisible());
        QVERIFY(!app.cover->CoverTimer->isActive());
        app.book = std::make_unique<TForm2>(app.context, *app.cover);
        QVERIFY(!app.book->isVisible());
        connectCoverAndBook(*app.cover, *app.book);
        QVERIFY(!app.cover->isVisible());
        QVERIFY(app.book->isVisible());
        app.book->hide();
        app.cover->bookReady(app.book.get());
        QVERIFY2(!app.book->isVisible(), "the cover handed over a second time");
    }

    void bookOpenedFromTheIconBeforeTheCoverTimerStaysOpen()
    {
        AppFixture app;
        app.cover->showInPlace();
        app.cover->TrayIconActivated(QSystemTrayIcon::DoubleClick);
        app.book->ShowPage(app.book->page(6));
        app.cover->CoverTimerTick();
        QVERIFY(!app.cover->isVisible());
        QVERIFY(app.book->isVisible());
        QCOMPARE(app.book->seenPage(), app.book->page(6));
    }

    void trayMouse_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("hostActivates");
        QTest::addColumn<bool>("opens");
        // clang-format off
        QTest::newRow("double click")              << int(QSystemTrayIcon::DoubleClick) << false << true;
        QTest::newRow("single click, XEmbed tray") << int(QSystemTrayIcon::Trigger)     << false << false;
        QTest::newRow("activation, SNI host")      << int(QSystemTrayIcon::Trigger)     << true  << true;
        QTest::newRow("right button")              << int(QSystemTrayIcon::Context)     << false << false;
        QTest::newRow("middle button")             << int(QSystemTrayIcon::MiddleClick) << false << false;
        QTest::newRow("unknown")                   << int(QSystemTrayIcon::Unknown)     << false << false;
        // clang-format on
    }
    void trayMouse()
    {
        QFETCH(int, reason);
        QFETCH(bool, hostActivates);
        QFETCH(bool, opens);
        AppFixture app;
        app.cover->CoverTimerTick();
        app.book->ShowPage(app.book->page(1));
        app.book->ShowPage(app.book->page(8));
        app.book->HideBook();
        app.cover->setTrayHostActivates(hostActivates);
        app.cover->TrayIconActivated(static_cast<QSystemTrayIcon::ActivationReason>(reason));
        if (opens) {
            QVERIFY(app.book->isVisible());
            QCOMPARE(app.book->seenPage(), nullptr);
        } else {
            QCOMPARE(app.book->seenPage(), app.book->page(8));
        }
    }

    // At login the panel often starts after the program: until a notification area is there the book
    // minimises when hidden; once one comes the icon shows in it and the book hides again; when it goes,
    // the book minimises again. A single activation opens the book where the icon lives in a
    // StatusNotifierItem host; in an XEmbed tray it takes a double click. The desktop announces a change
    // once (check); an XEmbed tray is taken at the next look, two seconds on, unless the host of the same
    // panel has come by then.
    void trayComingLate_data()
    {
        QTest::addColumn<Desktop::Tray>("tray");
        QTest::addColumn<bool>("hostFollows");
        QTest::addColumn<bool>("singleOpens");
        QTest::newRow("StatusNotifierItem host") << Desktop::Tray::StatusNotifierHost << false << true;
        QTest::newRow("XEmbed tray") << Desktop::Tray::XEmbed << false << false;
        QTest::newRow("XEmbed tray, then its panel's host") << Desktop::Tray::XEmbed << true << true;
    }
    void trayComingLate()
    {
        QFETCH(Desktop::Tray, tray);
        QFETCH(bool, hostFollows);
        QFETCH(bool, singleOpens);
        AppFixture app;
        app.book.reset();
        app.cover.reset();
        app.tray = Desktop::Tray::None;
        app.cover = std::make_unique<TForm1>(
            app.context, [&app] { ++app.quits; }, app.trayProbe());
        app.book = std::make_unique<TForm2>(app.context, *app.cover);
        connectCoverAndBook(*app.cover, *app.book);
        app.cover->CoverTimerTick();
        QVERIFY(!app.cover->TrayIcon);
        QVERIFY(!app.cover->trayAvailable());
        app.book->HideBook();
        QVERIFY(app.book->isMinimized());
        app.book->OpenBookAtMainPage();

        app.tray = tray;
        app.cover->trayWatch->check();
        QCOMPARE(bool(app.cover->TrayIcon), tray == Desktop::Tray::StatusNotifierHost);
        if (hostFollows) {
            app.tray = Desktop::Tray::StatusNotifierHost;
            app.cover->trayWatch->check();
        }
        QTRY_VERIFY_WITH_TIMEOUT(app.cover->TrayIcon, 30000);
        QVERIFY(app.cover->TrayIcon->isVisible());
        QCOMPARE(app.cover->TrayIcon->contextMenu(), app.cover->TrayMenu);
        app.book->HideBook();
        QVERIFY(!app.book->isVisible());
        app.cover->TrayIconActivated(QSystemTrayIcon::Trigger);
        QCOMPARE(app.book->isVisible(), singleOpens);
        app.cover->TrayIconActivated(QSystemTrayIcon::DoubleClick);
        QVERIFY(app.book->isVisible());

        app.tray = Desktop::Tray::None;
        app.cover->trayWatch->check();
        QVERIFY(!app.cover->trayAvailable());
        app.book->HideBook();
        QVERIFY(app.book->isMinimized());
    }

    void showAlert()
    {
        AppFixture app;
        app.cover->CoverTimerTick();
        app.book->HideBook();
        app.cover->ShowAlert(QStringLiteral("Felhasználói üzenet..."), QStringLiteral("Hívd fel anyát!"));
        QVERIFY(app.cover->isVisible());
        QVERIFY(app.cover->AlertPanel->isVisible());
        QCOMPARE(app.cover->AlertTitleLabel->text(), QStringLiteral("Felhasználói üzenet..."));
        QCOMPARE(app.cover->AlertTextBox->toPlainText(), QStringLiteral("Hívd fel anyát!"));
        // A second alert replaces title and text.
        app.cover->ShowAlert(QStringLiteral("A számítógép kikapcsolása..."), QStringLiteral("Viszlát"));
        QCOMPARE(app.cover->AlertTitleLabel->text(), QStringLiteral("A számítógép kikapcsolása..."));
        QCOMPARE(app.cover->AlertTextBox->toPlainText(), QStringLiteral("Viszlát"));
        QCOMPARE(app.cover->AlertCloseButton->toolTip(), QStringLiteral("Bezár"));
        QTest::mouseClick(app.cover->AlertCloseButton, Qt::LeftButton);
        QVERIFY(!app.cover->isVisible());
        QVERIFY(!app.book->isVisible() || app.book->isMinimized()); // the book stays hidden
        QVERIFY(app.cover->AlertPanel->isVisibleTo(app.cover.get()));
    }

    // Once it has handed over, the cover lets go of its window for as long as it is hidden; an alert makes it
    // again, in its place and cut to its outline.
    void aHiddenCoverLetsGoOfItsWindow()
    {
        AppFixture app;
        app.cover->showInPlace();
        QVERIFY(QTest::qWaitForWindowExposed(app.cover.get()));
        const QPoint place = app.cover->pos();
        app.cover->CoverTimerTick();
        QVERIFY(!app.cover->isVisible());
        QTRY_VERIFY(app.cover->windowHandle() == nullptr);
        app.book->HideBook();
        app.cover->ShowAlert(QStringLiteral("Felhasználói üzenet..."), QStringLiteral("Hívd fel anyát!"));
        QVERIFY(QTest::qWaitForWindowExposed(app.cover.get()));
        QCOMPARE(app.cover->pos(), place);
        QVERIFY(!app.cover->mask().isEmpty());
        QCOMPARE(app.cover->windowHandle()->mask(), app.cover->mask());
        const QImage shown = app.cover->grab().toImage();
        QCOMPARE(shown.size(), app.cover->size() * shown.devicePixelRatio());
        QVERIFY(app.cover->AlertPanel->isVisible());
    }

    // A window of its own still open over it (an error box, say) keeps a hidden window's own.
    void aHiddenWindowWithAnOpenDialogKeepsItsWindow()
    {
        AppFixture app;
        app.cover->showInPlace();
        QVERIFY(QTest::qWaitForWindowExposed(app.cover.get()));
        auto* box = new QDialog(app.cover.get());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        app.cover->hide();
        QTest::qWait(50);
        QVERIFY(app.cover->windowHandle() != nullptr);
        QVERIFY(box->isVisible());
        delete box;
    }

    // A stored text is plain: what looks like markup shows as typed, and a long text opens at its first line.
    void alertShowsTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QStringList words;
        for (int i = 0; i < 600; ++i)
            words << QStringLiteral("szó%1").arg(i);
        QTest::newRow("bold tags") << QStringLiteral("<b>Fontos:</b> a gyógyszer");
        QTest::newRow("unclosed paragraph") << QStringLiteral("<p>Anyák napja");
        QTest::newRow("entities and ampersands") << QStringLiteral("Tom &amp; Jerry & &lt;3");
        QTest::newRow("600 words") << words.join(QLatin1Char(' '));
    }
    void alertShowsTheTextAsTyped()
    {
        QFETCH(QString, text);
        AppFixture app;
        app.cover->CoverTimerTick();
        app.cover->ShowAlert(QStringLiteral("Felhasználói üzenet..."),
                             QStringLiteral("Előbb egy hosszú\n\n\n\n\n\n\n\n\n\n\n\nszöveg"));
        app.cover->ShowAlert(QStringLiteral("Felhasználói üzenet..."), text);
        QCOMPARE(app.cover->AlertTextBox->toPlainText(), text);
        QCOMPARE(app.cover->AlertTextBox->verticalScrollBar()->value(), 0);
        QCOMPARE(app.cover->AlertTextBox->cursorForPosition(QPoint(2, 2)).position(), 0);
    }

    void waysOut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu") << "menu";
        QTest::newRow("close the book") << "book";
        QTest::newRow("close the cover") << "cover";
    }
    void waysOut()
    {
        QFETCH(QString, way);
        AppFixture app;
        app.cover->CoverTimerTick();
        // The quit seam records whether the icon was gone when the program was told to end.
        bool iconGoneFirst = false;
        // The book goes first, as in the program: it holds on to the cover.
        app.book.reset();
        app.cover.reset();
        app.cover = std::make_unique<TForm1>(
            app.context,
            [&] {
                ++app.quits;
                iconGoneFirst = !app.cover->TrayIcon->isVisible();
            },
            app.trayProbe());
        app.book = std::make_unique<TForm2>(app.context, *app.cover);
        connectCoverAndBook(*app.cover, *app.book);
        app.cover->CoverTimerTick();
        if (way == QLatin1String("menu"))
            app.cover->TrayMenu->actions().at(4)->trigger();
        else if (way == QLatin1String("book"))
            app.book->close();
        else
            app.cover->close();
        QCOMPARE(app.quits, 1);
        QVERIFY(iconGoneFirst);
    }

    // The addresses are the build's settings, handed to this test as they stand in the build; the mail
    // link's subject keeps its blank unescaped and the body stays empty.
    void linkTexts()
    {
        AppFixture app;
        const QString homepage = QStringLiteral(BUILD_HOMEPAGE);
        const QString guestbook = homepage + QStringLiteral("/vendegkonyv.php");
        const QString mail = QStringLiteral("mailto:" BUILD_CONTACT_ADDRESS "?subject=Virandol III.&body=");
        QVERIFY2(QUrl(homepage).isValid() && QUrl(homepage).path().isEmpty(), qPrintable(homepage));
        QCOMPARE(homepageAddress(), homepage);
        QCOMPARE(guestbookAddress(), guestbook);
        QCOMPARE(contactAddress(), QStringLiteral(BUILD_CONTACT_ADDRESS));
        QCOMPARE(mailLink(), mail);

        app.book->OpenBookAtContents();
        auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
        click(app.book->page(1)->findChild<TextLabel*>(QStringLiteral("Vendégkönyv")));
        app.book->ShowPage(app.book->page(4));
        click(app.book->page(4)->findChild<TextLabel*>(QStringLiteral("HomepageLine")));
        click(app.book->page(4)->findChild<TextLabel*>(QStringLiteral("MailLine")));
        click(app.book->page(4)->findChild<TextLabel*>(QStringLiteral("DateLine")));
        QCOMPARE(app.system.links.size(), std::size_t{4});
        QCOMPARE(app.system.links[0].target, guestbook);
        QCOMPARE(app.system.links[0].window, LinkWindow::Maximised);
        QCOMPARE(app.system.links[1].target, homepage);
        QCOMPARE(app.system.links[1].window, LinkWindow::Maximised);
        for (std::size_t i : {std::size_t{2}, std::size_t{3}}) {
            QCOMPARE(app.system.links[i].target, mail);
            QCOMPARE(app.system.links[i].window, LinkWindow::Normal);
        }
    }
};

QTEST_MAIN(TestCover)
#include "tst_cover.moc"
