// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The book with the keyboard alone: Tab's way round each page, the keys that press, open and close, and
// what a screen reader is told of the controls.
#include "AppFixture.h"
#include "PageDriver.h"
#include "memoir/Magnifier.h"
#include "memoir/PhotoFrame.h"
#include "ui/FocusChain.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

// The pages shown, by number; the table of contents lies under every page opened from it.
void openAt(TForm2& book, int page)
{
    for (Page* p : book.pages())
        p->hide();
    if (page > 0) {
        book.page(1)->show();
        book.page(page)->show();
    }
}

QWidget* focused(TForm2& book)
{
    return book.focusWidget();
}

QString focusedName(TForm2& book)
{
    const QWidget* w = focused(book);
    return w ? w->objectName() : QStringLiteral("<none>");
}

// A key as the user presses it: to the focused control, or to the window when nothing has the focus.
void press(TForm2& book, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &book;
    QTest::keyClick(target, key, modifiers);
}

void typeText(TForm2& book, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    Q_UNUSED(book);
}

// Tab until the named control has the focus; false when a whole round does not reach it.
bool tabTo(TForm2& book, const QString& name)
{
    for (int i = 0; i < 40; ++i) {
        if (focusedName(book) == name)
            return true;
        press(book, Qt::Key_Tab);
    }
    return false;
}

QString fileText(const AppFixture& app)
{
    QFile file(app.dir.filePath(QStringLiteral("Virand.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

struct ActiveBook : AppFixture {
    ActiveBook()
    {
        book->show();
        book->activateWindow();
    }
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void focusChainPerPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("chain");
        const QString frames =
            QStringLiteral("PhotoFrame1 PhotoFrame2 PhotoFrame3 PhotoFrame4 PhotoFrame5 PhotoFrame6");
        // clang-format off
        QTest::newRow("main page") << 0 << QStringList{"NextPageButton", "ContentsButton", "HideButton"};
        QTest::newRow("P1 contents") << 1 << QStringList{"Előszó", "Köszönet", "Kalendárium", "Névnap kereső",
            "Feljegyzés szerkesztő", "Feladat szerkesztő", "Öröknaptár", "\"Ballagő idő\"", "Emlékirat", "Fotóalbum",
            "Vendégkönyv", "Súgó", "Névjegy", "HideButton"};
        QTest::newRow("P2 preface") << 2 << QStringList{"ContentsButton", "HideButton"};
        QTest::newRow("P3 names and notes") << 3 << QStringList{"NameBox", "NoteMonthBox", "NoteDayBox", "NoteTextBox",
            "NoteSaveButton", "NotesBox", "NoteDeleteButton", "ContentsButton", "HideButton"};
        QTest::newRow("P4 about") << 4 << QStringList{"HomepageLine", "MailLine", "DateLine", "ContentsButton",
            "HideButton"};
        QTest::newRow("P5 help") << 5 << QStringList{"TopicBox", "ContentsButton", "HideButton"};
        QTest::newRow("P6 second almanac") << 6 << QStringList{"PreviousPageButton", "ContentsButton", "HideButton"};
        QTest::newRow("P7 tasks and calendar") << 7 << QStringList{"TaskMonthBox", "TaskDayBox", "TaskHourBox",
            "TaskMinuteBox", "TaskKindBox", "TaskTextBox", "TaskSaveButton", "TaskListKindBox", "TasksBox",
            "TaskDeleteButton", "YearBox", "MonthBox", "DayBox", "ContentsButton", "HideButton"};
        QTest::newRow("P8 diary and album") << 8 << (QStringList{"DiaryYearBox", "DiaryMonthBox", "DiaryDayBox",
            "DiaryTextBox", "ScrollDownButton", "ScrollUpButton", "DiaryDeleteButton", "DiarySaveButton"}
            + frames.split(' ') + QStringList{"ContentsButton", "HideButton"});
        QTest::newRow("P9 movable feasts") << 9 << QStringList{"FeastYearBox", "ContentsButton", "HideButton"};
        // clang-format on
    }

    // From nothing focused, Tab goes through the page's controls and back to the first; Shift+Tab the other way.
    void focusChainPerPage()
    {
        QFETCH(int, page);
        QFETCH(QStringList, chain);
        ActiveBook app;
        QVERIFY(QTest::qWaitForWindowActive(app.book.get()));
        openAt(*app.book, page);
        app.book->setFocus();
        app.book->clearFocus();
        QStringList forward;
        for (qsizetype i = 0; i <= chain.size(); ++i) {
            press(*app.book, Qt::Key_Tab);
            forward << focusedName(*app.book);
        }
        QCOMPARE(forward, chain + QStringList{chain.first()});
        QStringList backward;
        for (qsizetype i = 0; i < chain.size(); ++i) {
            press(*app.book, Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(focusedName(*app.book));
        }
        QCOMPARE(backward, chain);
    }

    void mainPageTabAndEnterTurnToContents()
    {
        ActiveBook app;
        QVERIFY(QTest::qWaitForWindowActive(app.book.get()));
        QVERIFY(tabTo(*app.book, QStringLiteral("ContentsButton")));
        press(*app.book, Qt::Key_Return);
        QCOMPARE(app.book->seenPage(), app.book->page(1));
        // The turned-to page has the focus on its first control, not the covered main page.
        QCOMPARE(focusedName(*app.book), QStringLiteral("Előszó"));
        // Space on an entry turns as a click does.
        QVERIFY(tabTo(*app.book, QStringLiteral("Súgó")));
        press(*app.book, Qt::Key_Space);
        QCOMPARE(app.book->seenPage(), app.book->page(5));
        QCOMPARE(focusedName(*app.book), QStringLiteral("TopicBox"));
        QCOMPARE(focused(*app.book)->parentWidget(), app.book->page(5));
    }

    void helpKeyTurnsToHelp()
    {
        ActiveBook app;
        QVERIFY(QTest::qWaitForWindowActive(app.book.get()));
        openAt(*app.book, 6);
        press(*app.book, Qt::Key_F1);
        QCOMPARE(app.book->seenPage(), app.book->page(5));
        // Its contents picture goes back to the table of contents, as on a help page opened from there.
        QVERIFY(tabTo(*app.book, QStringLiteral("ContentsButton")));
        press(*app.book, Qt::Key_Return);
        QCOMPARE(app.book->seenPage(), app.book->page(1));
    }

    void noteSavedWithTheKeyboard()
    {
        ActiveBook app;
        QVERIFY(QTest::qWaitForWindowActive(app.book.get()));
        openAt(*app.book, 3);
        QVERIFY(tabTo(*app.book, QStringLiteral("NoteMonthBox")));
        press(*app.book, Qt::Key_Down); // Február
        press(*app.book, Qt::Key_Tab);
        press(*app.book, Qt::Key_Down); // 02
        press(*app.book, Qt::Key_Tab);
        QCOMPARE(focusedName(*app.book), QStringLiteral("NoteTextBox"));
        qobject_cast<QLineEdit*>(focused(*app.book))->selectAll();
        typeText(*app.book, QStringLiteral("Kenyersutes"));
        // Tab leaves the one-line box for the save picture; Enter saves.
        press(*app.book, Qt::Key_Tab);
        QCOMPARE(focusedName(*app.book), QStringLiteral("NoteSaveButton"));
        press(*app.book, Qt::Key_Return);
        QVERIFY2(fileText(app).contains(QStringLiteral("Feb. 02.=Kenyersutes")), qPrintable(fileText(app)));
        QVERIFY(app.errors.errors.isEmpty());
    }

    void taskSavedWithTheKeyboard()
    {
        ActiveBook app;
        QVERIFY(QTest::qWaitForWindowActive(app.book.get()));
        openAt(*app.book, 7);
        QVERIFY(tabTo(*app.book, QStringLiteral("TaskKindBox")));
        press(*app.book, Qt::Key_Down);
        press(*app.book, Qt::Key_Down); // the message
        press(*app.book, Qt::Key_Tab);
        QCOMPARE(focusedName(*app.book), QStringLiteral("TaskTextBox"));
        qobject_cast<QLineEdit*>(focused(*app.book))->selectAll();
        typeText(*app.book, QStringLiteral("Ebed"));
        press(*app.book, Qt::Key_Tab);
        QCOMPARE(focusedName(*app.book), QStringLiteral("TaskSaveButton"));
        press(*app.book, Qt::Key_Space);
        const QString text = fileText(app);
        QVERIFY2(text.contains(QStringLiteral("=Ebed")), qPrintable(text));
        QVERIFY(app.errors.errors.isEmpty());
    }

    void diaryDeleteQuestionCancelledWithEscape()
    {
        ActiveBook app;
        QVERIFY(QTest::qWaitForWindowActive(app.book.get()));
        openAt(*app.book, 8);
        PageDriver page(*app.book->page(8));
        QVERIFY(tabTo(*app.book, QStringLiteral("DiaryDeleteButton")));
        press(*app.book, Qt::Key_Return);
        QVERIFY(page.button(QStringLiteral("ConfirmDeleteButton"))->isVisible());
        press(*app.book, Qt::Key_Escape);
        QVERIFY(page.button(QStringLiteral("ConfirmDeleteButton"))->isHidden());
        QVERIFY(page.button(QStringLiteral("CancelDeleteButton"))->isHidden());
        QVERIFY(page.label(QStringLiteral("DiaryNoticeLabel"))->isHidden());
    }

    void frameMenuFromTheKeyboardAndMagnifierClosedWithEscape()
    {
        ActiveBook app;
        QVERIFY(QTest::qWaitForWindowActive(app.book.get()));
        openAt(*app.book, 8);
        auto* frame = app.book->page(8)->findChild<PhotoFrame*>(QStringLiteral("PhotoFrame1"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // On disk too: Enlarge reads the picture again at the magnifier's size.
        const QString path = app.dir.filePath(QStringLiteral("kert.jpg"));
        QVERIFY(picture.save(path, "JPG"));
        frame->hold(picture, picture.size(), path);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(frame);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Kép 1"));
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("kert.jpg"));
        QVERIFY(tabTo(*app.book, QStringLiteral("PhotoFrame1")));
        press(*app.book, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(frame->FrameMenu->isVisible());
        QCOMPARE(frame->FrameMenu->activeAction(), frame->insertAction);
        QTest::keyClick(frame->FrameMenu, Qt::Key_Down);
        QCOMPARE(frame->FrameMenu->activeAction(), frame->enlargeAction);
        QTest::keyClick(frame->FrameMenu, Qt::Key_Return);
        auto* magnifier = app.book->page(8)->findChild<Magnifier*>(QStringLiteral("Nagyito"));
        QTRY_VERIFY(magnifier->isVisible());
        QTRY_COMPARE(focusedName(*app.book), QStringLiteral("MagnifierImage"));
        // Tab stays on the magnifier, which covers the page.
        press(*app.book, Qt::Key_Tab);
        QCOMPARE(focusedName(*app.book), QStringLiteral("MagnifierImage"));
        press(*app.book, Qt::Key_Escape);
        QVERIFY(magnifier->isHidden());
        // The focus goes back to the frame the picture came from.
        QCOMPARE(focusedName(*app.book), QStringLiteral("PhotoFrame1"));
        QCOMPARE(app.errors.errors, QStringList());
        // The other keys that open the menu.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Menu}) {
            frame->setFocus(Qt::TabFocusReason);
            press(*app.book, key);
            QTRY_VERIFY2(frame->FrameMenu->isVisible(), qPrintable(QString::number(key, 16)));
            frame->FrameMenu->hide();
        }
    }

    void alertClosedWithEscape()
    {
        AppFixture app;
        app.cover->ShowAlert(QStringLiteral("Felhasználói üzenet..."), QStringLiteral("Ebéd"));
        QVERIFY(app.cover->isVisible());
        QTest::keyClick(app.cover.get(), Qt::Key_Escape);
        QVERIFY(!app.cover->isVisible());
    }

    // The ring shows on a control that Tab reached, and not on one that a click focused.
    void focusRingOnlyFromTheKeyboard()
    {
        ActiveBook app;
        QVERIFY(QTest::qWaitForWindowActive(app.book.get()));
        openAt(*app.book, 7);
        auto* box = app.book->page(7)->findChild<PickList*>(QStringLiteral("TaskMonthBox"));
        const QImage plain = box->grab().toImage();
        QTest::mouseClick(box->window(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        box->setFocus(Qt::MouseFocusReason);
        app.book->setAttribute(Qt::WA_KeyboardFocusChange, false);
        QCOMPARE(box->grab().toImage(), plain);
        QVERIFY(tabTo(*app.book, QStringLiteral("TaskDayBox")));
        press(*app.book, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(*app.book), QStringLiteral("TaskMonthBox"));
        QVERIFY(box->grab().toImage() != plain);
    }

    // What the reader is told, as Qt's accessibility tree holds it: the AT-SPI run checks it from outside.
    void readerNames()
    {
        ActiveBook app;
        app.book->AlmanacTimerTick();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(app.book.get());
        QAccessibleInterface* mainPane = window->child(0);
        QCOMPARE(mainPane->role(), QAccessible::Pane);
        QCOMPARE(mainPane->text(QAccessible::Name), QStringLiteral("Kalendárium"));
        QCOMPARE(mainPane->child(0)->text(QAccessible::Name), QStringLiteral("Jó napot, Gazdám!"));
        QCOMPARE(mainPane->child(1)->text(QAccessible::Name),
                 QStringLiteral("Ma vagyon az Úr 2013. esztendejének, Május havának 5. napja."));
        // The time's sentence follows the almanac's minute.
        QAccessibleInterface* time = mainPane->child(4);
        QCOMPARE(time->text(QAccessible::Name), QStringLiteral("Az idő 14 óra 5 perc."));
        app.clock.set({2013, 5, 5, 14, 6, 0});
        app.book->AlmanacTimerTick();
        QCOMPARE(time->text(QAccessible::Name), QStringLiteral("Az idő 14 óra 6 perc."));
        // A sentence with boxes in it reads what the boxes show, without the quote marks drawn around them,
        // over its rows, the caption that ends it included.
        QAccessibleInterface* tasks = QAccessible::queryAccessibleInterface(app.book->page(7));
        QCOMPARE(tasks->child(1)->text(QAccessible::Name),
                 QStringLiteral("Az esztendő Január havának 01. napján, mikoron az óra 00. óra 00 percet üt, "
                                "számítógép kikapcsolás lészen, melynek figyelmeztető szövege:"));
        // A sentence over rows of chains and single texts.
        QStringList texts;
        for (int i = 0; i < tasks->childCount(); ++i) {
            if (tasks->child(i)->role() == QAccessible::StaticText)
                texts << tasks->child(i)->text(QAccessible::Name);
        }
        QVERIFY2(texts.contains(QStringLiteral("A(z) Úr 2013. esztendejének, Január havának, 01. napja a Gregorián "
                                               "naptár szerint: Kedd")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        for (int page = 0; page <= 9; ++page) {
            openAt(*app.book, page);
            QWidget* surface = page ? static_cast<QWidget*>(app.book->page(page)) : app.book.get();
            QCOMPARE(FocusChain::seenSurface(app.book.get()), surface);
            for (QWidget* w : FocusChain::controls(surface)) {
                QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
                QVERIFY2(!control->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
                if (auto* button = qobject_cast<PictureButton*>(w))
                    QCOMPARE(control->text(QAccessible::Name), button->toolTip());
            }
        }
        openAt(*app.book, 1);
        QVERIFY(mainPane->state().invisible);
        QVERIFY(QAccessible::queryAccessibleInterface(
                    app.book->findChild<PictureButton*>(QStringLiteral("NextPageButton"), Qt::FindDirectChildrenOnly))
                    ->state()
                    .invisible);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
