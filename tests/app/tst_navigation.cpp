// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Page navigation of the book window: every control from every state that shows it, the pages'
// invariants, and the ways the book is opened from the notification area.
#include "AppFixture.h"
#include "ui/Page.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"

#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// A state is the set of visible pages, by number; empty is the main page.
using State = QList<int>;

// Goes by each page's own hidden flag, not by whether it is on screen, so the answer is the same
// while the whole window is hidden; the tray test relies on this after HideBook. Numbers come out
// in ascending order, which lets a result be compared directly with a literal such as State{1, 8}.
State visiblePages(const TForm2& book)
{
    State state;
    for (std::size_t i = 0; i < book.pages().size(); ++i) {
        if (!book.pages()[i]->isHidden())
            state << static_cast<int>(i + 1);
    }
    return state;
}

// Sets the pages directly, without clicking through the book, and hides every page not listed, so
// nothing from an earlier state lingers. State{} therefore gives the main page.
void setState(TForm2& book, const State& state)
{
    for (std::size_t i = 0; i < book.pages().size(); ++i)
        book.pages()[i]->setVisible(state.contains(static_cast<int>(i + 1)));
}

// The widget that a control name points at on the page seen in the state: "Main:NextPageButton",
// "P6:PreviousPageButton", "Contents:Előszó".
QWidget* control(TForm2& book, const State& state, const QString& name)
{
    const QString where = name.section(QLatin1Char(':'), 0, 0);
    // Everything after the first colon is the object name, so spaces and quote marks in a contents
    // entry pass through unchanged.
    const QString what = name.section(QLatin1Char(':'), 1);
    if (where == QLatin1String("Main")) {
        // Only direct children are looked at, because pages carry controls of the same name:
        // ContentsButton is found on the main page and on others.
        for (QObject* child : book.children()) {
            if (child->objectName() == what)
                return qobject_cast<QWidget*>(child);
        }
        return nullptr;
    }
    // Contents entries are looked for at any depth of page 1, whichever state was given.
    if (where == QLatin1String("Contents"))
        return book.page(1)->findChild<TextLabel*>(what);
    // The last number in the state is the page on top: State{1, 8} gives index 7, page 8. Any
    // prefix other than Main and Contents ends up here, so plain "P" will do. An empty state falls
    // back to page 1, as there is no last number to take.
    Page* page = book.pages()[static_cast<std::size_t>(state.isEmpty() ? 0 : state.last() - 1)];
    return page->findChild<QWidget*>(what, Qt::FindDirectChildrenOnly);
}

} // namespace

// Each test builds its own AppFixture, so pages turned or hidden in one test do not carry over to
// the next.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void clicks_data()
    {
        QTest::addColumn<State>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<State>("to");
        const State main{};
        // clang-format off
        QTest::newRow("main: next page")           << main << "Main:NextPageButton"    << State{6};
        QTest::newRow("main: contents")            << main << "Main:ContentsButton"    << State{1};
        QTest::newRow("second: previous page")     << State{6} << "P:PreviousPageButton" << main;
        QTest::newRow("second: contents")          << State{6} << "P:ContentsButton"     << State{1};
        QTest::newRow("contents: Előszó")          << State{1} << "Contents:Előszó"      << State{1, 2};
        // Two entries may lead to one page: this and the entry above both open page 2, as the next
        // pairs do with pages 3, 7 and 8.
        QTest::newRow("contents: Köszönet")        << State{1} << "Contents:Köszönet"    << State{1, 2};
        // The main page is the empty state, so this entry must close the contents page as well as
        // open nothing over it.
        QTest::newRow("contents: Kalendárium")     << State{1} << "Contents:Kalendárium" << main;
        QTest::newRow("contents: Névnap kereső")   << State{1} << "Contents:Névnap kereső" << State{1, 3};
        QTest::newRow("contents: Feljegyzés szerkesztő") << State{1} << "Contents:Feljegyzés szerkesztő" << State{1, 3};
        QTest::newRow("contents: Feladat szerkesztő") << State{1} << "Contents:Feladat szerkesztő" << State{1, 7};
        QTest::newRow("contents: Öröknaptár")      << State{1} << "Contents:Öröknaptár"  << State{1, 7};
        QTest::newRow("contents: Ballagő idő")     << State{1} << "Contents:\"Ballagő idő\"" << State{1, 9};
        QTest::newRow("contents: Emlékirat")       << State{1} << "Contents:Emlékirat"   << State{1, 8};
        QTest::newRow("contents: Fotóalbum")       << State{1} << "Contents:Fotóalbum"   << State{1, 8};
        // This entry is clickable but turns no page: the state before and after is the same.
        QTest::newRow("contents: Vendégkönyv")     << State{1} << "Contents:Vendégkönyv" << State{1};
        QTest::newRow("contents: Súgó")            << State{1} << "Contents:Súgó"        << State{1, 5};
        QTest::newRow("contents: Névjegy")         << State{1} << "Contents:Névjegy"     << State{1, 4};
        // clang-format on
        for (int page : {2, 3, 4, 5, 7, 8, 9}) {
            // Pages 1 and 6 are left out: the contents page is the target itself, and page 6 has
            // its own row because it lies alone, without page 1 beneath it.
            QTest::addRow("page %d: contents", page) << State{1, page} << "P:ContentsButton" << State{1};
        }
    }
    void clicks()
    {
        QFETCH(State, from);
        QFETCH(QString, control);
        QFETCH(State, to);
        AppFixture app;
        app.book->OpenBookAtMainPage();
        setState(*app.book, from);
        // The leading :: is needed, since the fetched string named control hides the function of
        // that name.
        QWidget* widget = ::control(*app.book, from, control);
        QVERIFY2(widget, qPrintable(control));
        QVERIFY2(widget->isVisibleTo(app.book.get()), "the control is on the page seen");
        // Nothing lies over it: a click at its place reaches it.
        QCOMPARE(app.book->childAt(widget->mapTo(app.book.get(), widget->rect().center())), widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QCOMPARE(visiblePages(*app.book), to);
        QVERIFY(app.book->isVisible());
    }

    // Walks every control of every reachable state and checks the pages' invariants after each click.
    void invariantsHoldEverywhere()
    {
        AppFixture app;
        app.book->OpenBookAtMainPage();
        QList<State> todo{State{}};
        QList<State> seen;
        while (!todo.isEmpty()) {
            const State state = todo.takeFirst();
            if (seen.contains(state))
                continue;
            seen << state;
            setState(*app.book, state);
            QWidget* surface = app.book->seenPage() ? static_cast<QWidget*>(app.book->seenPage()) : app.book.get();
            QList<QWidget*> clickables;
            // Buttons are taken from direct children only, labels from any depth. When the surface
            // is the book itself, the labels of hidden pages are found too, and the visibility
            // test below drops them.
            for (auto* button : surface->findChildren<PictureButton*>(Qt::FindDirectChildrenOnly))
                clickables << button;
            for (auto* label : surface->findChildren<TextLabel*>())
                if (label->isClickable())
                    clickables << label;
            for (QWidget* widget : clickables) {
                // The click before this one may have turned the page, so the state is put back
                // before each control is tried.
                setState(*app.book, state);
                if (!widget->isVisibleTo(app.book.get()))
                    continue; // on a page that is not seen
                // A previous click may have hidden the window, and setState touches only the
                // pages.
                app.book->show();
                QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
                const State after = visiblePages(*app.book);
                // At most the contents page and one page over it are open, never contents together
                // with page 6, and the seven other pages never without contents.
                QVERIFY(after.size() <= 2);
                QVERIFY(!(after.contains(1) && after.contains(6)));
                for (int page : {2, 3, 4, 5, 7, 8, 9})
                    QVERIFY(!after.contains(page) || after.contains(1));
                todo << after;
            }
        }
        QCOMPARE(seen.size(), 10); // main, second almanac page, contents, and the seven pages under it
    }

    void hideKeepsPagesAndTrayReopens_data()
    {
        QTest::addColumn<State>("from");
        QTest::addColumn<bool>("atContents");
        QTest::addColumn<State>("to");
        QTest::newRow("diary, double click") << State{1, 8} << false << State{};
        QTest::newRow("diary, menu contents") << State{1, 8} << true << State{1};
        QTest::newRow("second page, double click") << State{6} << false << State{};
        QTest::newRow("second page, menu contents") << State{6} << true << State{1};
    }
    void hideKeepsPagesAndTrayReopens()
    {
        QFETCH(State, from);
        QFETCH(bool, atContents);
        QFETCH(State, to);
        AppFixture app;
        app.book->OpenBookAtMainPage();
        setState(*app.book, from);
        app.book->HideBook();
        // Hiding the window leaves the page flags alone; it is the way of reopening that decides
        // which page is seen.
        QCOMPARE(visiblePages(*app.book), from);
        // The menu entry is picked by position, the third action, so reordering TrayMenu changes
        // what this test triggers.
        if (atContents)
            app.cover->TrayMenu->actions().at(2)->trigger();
        else
            app.cover->TrayIconActivated(QSystemTrayIcon::DoubleClick);
        QVERIFY(app.book->isVisible());
        QCOMPARE(visiblePages(*app.book), to);
    }

    void pagesAreNamedAndStacked()
    {
        AppFixture app;
        const QStringList names{"P1_Tartalomjegyzek",
                                "P2_Eloszo_Koszonet",
                                "P3_Nevnap_Feljegyzes",
                                "P4_Nevjegy",
                                "P5_Sugo",
                                "P6_Kalen_2lap",
                                "P7_Feladatok",
                                "P8_Naplo",
                                "P9_Mozgo_Unnepek"};
        QStringList actual;
        for (Page* page : app.book->pages()) {
            actual << page->objectName();
            // All pages share one rectangle, so whichever is higher in the stack fully covers
            // those below.
            QCOMPARE(page->geometry(), QRect(33, 24, 680, 486));
            QVERIFY(page->isHidden());
        }
        QCOMPARE(actual, names);
        // Later children are drawn over earlier ones: the page order is the stacking order.
        const QObjectList children = app.book->children();
        for (int i = 1; i < 9; ++i)
            QVERIFY(children.indexOf(app.book->pages()[i - 1]) < children.indexOf(app.book->pages()[i]));
    }

    void timers()
    {
        AppFixture app;
        struct Expected {
            QTimer* timer;
            const char* name;
            int interval;
            bool running;
        };
        // Intervals are in milliseconds. The running column is the state straight after the
        // fixture is built, before the book is opened: the 30-second timers and NoticeTimer are
        // idle then.
        const Expected expected[] = {
            {app.book->findChild<QTimer*>(QStringLiteral("AlmanacTimer")), "AlmanacTimer", 1000, true},
            {app.book->findChild<QTimer*>(QStringLiteral("SchedulerTimer")), "SchedulerTimer", 1000, true},
            {app.book->findChild<QTimer*>(QStringLiteral("ShutdownTimer")), "ShutdownTimer", 30000, false},
            {app.book->findChild<QTimer*>(QStringLiteral("RestartTimer")), "RestartTimer", 30000, false},
            {app.book->findChild<QTimer*>(QStringLiteral("NoticeTimer")), "NoticeTimer", 2000, false},
            {app.cover->CoverTimer, "CoverTimer", 3000, true},
        };
        for (const Expected& e : expected) {
            QCOMPARE(e.timer->objectName(), QString::fromLatin1(e.name));
            QCOMPARE(e.timer->interval(), e.interval);
            QCOMPARE(e.timer->isActive(), e.running);
        }
    }

    void handCursorOnClickablesButTheDateLine()
    {
        AppFixture app;
        for (auto* label : app.book->findChildren<TextLabel*>()) {
            if (!label->isClickable())
                continue;
            // Qt reports BitmapCursor for a cursor made from a picture, so this tells the drawn
            // hand from the standard shapes. DateLine is clickable yet must not have it.
            const bool hand = label->cursor().shape() == Qt::BitmapCursor;
            QCOMPARE(hand, label->objectName() != QLatin1String("DateLine"));
        }
        for (auto* button : app.book->findChildren<PictureButton*>()) {
            // Buttons that let mouse events through take no clicks themselves, so their cursor is
            // not checked.
            if (!button->testAttribute(Qt::WA_TransparentForMouseEvents))
                QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
        }
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
