// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The book window.
#include "app/TForm2.h"

#include "almanac/DayModel.h"
#include "almanac/MainAlmanacPage.h"
#include "almanac/MovableFeastsPage.h"
#include "almanac/PerpetualCalendarHalf.h"
#include "almanac/SecondAlmanacPage.h"
#include "app/AboutPage.h"
#include "app/ContentsPage.h"
#include "app/PrefacePage.h"
#include "help/HelpPage.h"
#include "memoir/Diary.h"
#include "names/NameFinder.h"
#include "notes/NoteEditor.h"
#include "tasks/Scheduler.h"
#include "tasks/TaskEditor.h"
#include "ui/BookAccessible.h"
#include "ui/BookPart.h"
#include "ui/FocusChain.h"
#include "ui/Page.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {
const QString NextPageTip = QStringLiteral("Következő oldal");
const QString PreviousPageTip = QStringLiteral("Elöző oldal");
const QString ContentsTip = QStringLiteral("Tartalomjegyzék");
const QString HideTip = QStringLiteral("Virandol elrejtése");
} // namespace

TForm2::TForm2(AppContext& appContext, Alerts& alerts)
    : SkinnedWindow(Picture::Book, BookWindowSize)
    , context(appContext)
    , AlmanacTimer(new QTimer(this))
    , scheduler(new Scheduler(appContext.clock, appContext.errors, alerts, this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Virandol III."));
    AlmanacTimer->setObjectName(QStringLiteral("AlmanacTimer"));
    AlmanacTimer->setInterval(1000);
    connect(AlmanacTimer, &QTimer::timeout, this, &TForm2::AlmanacTimerTick);
    installBookAccessibility();
    buildPages();
    buildNavigation();
    nameForReaders();
    // Whatever else lies on the window's own surface belongs to the main page, under every page.
    for (Page* page : allPages)
        page->raise();
    AlmanacTimer->start();
    FormCreate();
}

TForm2::~TForm2() = default;

template <typename Part> Part* TForm2::add(Part* part)
{
    parts.push_back(part);
    return part;
}

void TForm2::buildPages()
{
    const QPoint place = Artwork::SpreadInBook;
    const char* names[] = {
        "P1_Tartalomjegyzek", "P2_Eloszo_Koszonet", "P3_Nevnap_Feljegyzes", "P4_Nevjegy", "P5_Sugo", "P6_Kalen_2lap",
        "P7_Feladatok",       "P8_Naplo",           "P9_Mozgo_Unnepek"};
    // Created from the lowest to the highest, so the stacking order is the page order and never changes.
    for (std::size_t i = 0; i < allPages.size(); ++i) {
        allPages[i] = new Page(QString::fromLatin1(names[i]), this);
        allPages[i]->move(place);
    }
    P1_Tartalomjegyzek = allPages[0];
    P2_Eloszo_Koszonet = allPages[1];
    P3_Nevnap_Feljegyzes = allPages[2];
    P4_Nevjegy = allPages[3];
    P5_Sugo = allPages[4];
    P6_Kalen_2lap = allPages[5];
    P7_Feladatok = allPages[6];
    P8_Naplo = allPages[7];
    P9_Mozgo_Unnepek = allPages[8];

    ErrorReporter& errors = context.errors;
    auto* contents = new ContentsPage(*P1_Tartalomjegyzek);
    connect(contents, &ContentsPage::pageRequested, this, [this](int number) { ShowPage(page(number)); });
    connect(contents, &ContentsPage::contentsClosed, this, [this] { HidePage(P1_Tartalomjegyzek); });
    connect(contents, &ContentsPage::linkRequested, this, &TForm2::OpenLink);
    new PrefacePage(*P2_Eloszo_Koszonet);
    auto* about = new AboutPage(*P4_Nevjegy);
    connect(about, &AboutPage::linkRequested, this, &TForm2::OpenLink);
    new HelpPage(*P5_Sugo, errors);
    // Registered in the order the creation step's boxes are filled and selected.
    add(new PerpetualCalendarHalf(*P7_Feladatok, errors));
    add(new MovableFeastsPage(*P9_Mozgo_Unnepek, errors));
    add(new Diary(*P8_Naplo, DataFile::inWorkingDirectory(), errors));
    add(new NameFinder(*P3_Nevnap_Feljegyzes, errors));
    add(new MainAlmanacPage(*this));
    auto* secondAlmanac = add(new SecondAlmanacPage(*P6_Kalen_2lap));
    auto* notes = add(
        new NoteEditor(*P3_Nevnap_Feljegyzes, *secondAlmanac->TodayNotesBox, DataFile::inWorkingDirectory(), errors));
    // Today's note comes first in every tick of the scheduler.
    scheduler->addTickPart(notes);
    auto* tasks = add(new TaskEditor(*P7_Feladatok, DataFile::inWorkingDirectory(), errors));
    scheduler->carryOutTasks(DataFile::inWorkingDirectory(), *tasks, context.system);
}

void TForm2::buildNavigation()
{
    // The main page's buttons sit where the pages' buttons sit, one page-offset further.
    auto* next = new PictureButton(Picture::NextPageButton, NextPageTip, this);
    next->setObjectName(QStringLiteral("NextPageButton"));
    next->move(626, 472);
    auto* toContents = new PictureButton(Picture::ContentsButton, ContentsTip, this);
    toContents->setObjectName(QStringLiteral("ContentsButton"));
    toContents->move(650, 472);
    auto* hideBook = new PictureButton(Picture::HideButton, HideTip, this);
    hideBook->setObjectName(QStringLiteral("HideButton"));
    hideBook->move(674, 472);
    connect(next, &PictureButton::clicked, this, [this] { ShowPage(P6_Kalen_2lap); });
    connect(toContents, &PictureButton::clicked, this, [this] { ShowPage(P1_Tartalomjegyzek); });
    connect(hideBook, &PictureButton::clicked, this, &TForm2::HideBook);

    for (Page* page : allPages) {
        auto* pageHide = page->button(Picture::HideButton, HideTip, Page::HidePlace, QStringLiteral("HideButton"));
        connect(pageHide, &PictureButton::clicked, this, &TForm2::HideBook);
        if (page == P1_Tartalomjegyzek)
            continue;
        auto* pageContents =
            page->button(Picture::ContentsButton, ContentsTip, Page::ContentsPlace, QStringLiteral("ContentsButton"));
        if (page == P6_Kalen_2lap) {
            auto* previous = page->button(Picture::PreviousPageButton, PreviousPageTip, Page::PreviousPagePlace,
                                          QStringLiteral("PreviousPageButton"));
            connect(previous, &PictureButton::clicked, this, [this] { HidePage(P6_Kalen_2lap); });
            connect(pageContents, &PictureButton::clicked, this, [this] {
                HidePage(P6_Kalen_2lap);
                ShowPage(P1_Tartalomjegyzek);
            });
        } else {
            // Pages 2-5 and 7-9 are opened from the table of contents, which lies under them.
            connect(pageContents, &PictureButton::clicked, this, [this, page] { HidePage(page); });
        }
    }
}

void TForm2::nameForReaders()
{
    // Each page is named as the table of contents names it; the almanac's two pages by the one entry that
    // leads to both.
    const QString almanac = QStringLiteral("Kalendárium");
    const QString names[] = {
        QStringLiteral("Tartalomjegyzék"),
        QStringLiteral("Előszó, Köszönet"),
        QStringLiteral("Névnap kereső, Feljegyzés szerkesztő"),
        QStringLiteral("Névjegy"),
        QStringLiteral("Súgó"),
        almanac,
        QStringLiteral("Feladat szerkesztő, Öröknaptár"),
        QStringLiteral("Emlékirat, Fotóalbum"),
        QStringLiteral("\"Ballagő idő\""),
    };
    for (std::size_t i = 0; i < allPages.size(); ++i)
        allPages[i]->setAccessibleName(names[i]);
    P6_Kalen_2lap->setAccessibleDescription(QStringLiteral("2. lap"));
    auto* mainPage = new SurfacePane(*this, almanac);
    mainPage->setObjectName(QStringLiteral("MainPagePane"));
    mainPage->setDescription(QStringLiteral("1. lap"));
}

void TForm2::FormCreate()
{
    // The order of these steps is binding: later steps read what earlier ones selected. The numbers are
    // those of the creation step in docs/CONTRACT.md, which also says why steps 5 and 6 have no line here.
    const LocalDateTime created = context.clock.now(); // 1. one clock reading for the whole step
    giveHandCursor();                                  // 2.
    const auto step = [&](CreationStep which) {
        for (BookPart* part : parts)
            part->create(which, created);
    };
    step(CreationStep::FillLists);      // 3.
    step(CreationStep::SelectStart);    // 4.
    step(CreationStep::Greeting);       // 7.
    scheduler->SchedulerTimer->start(); // 8.
    step(CreationStep::LoadNotes);      // 9.
    step(CreationStep::LoadTasks);      // 10.
    step(CreationStep::LoadDiary);      // 11.
    step(CreationStep::LoadPictures);   // 12.
}

void TForm2::giveHandCursor()
{
    // Every clickable picture and label shows the hand; the about page's date line keeps the arrow.
    const QCursor hand = Artwork::handCursor();
    for (PictureButton* button : findChildren<PictureButton*>()) {
        if (!button->testAttribute(Qt::WA_TransparentForMouseEvents))
            button->setCursor(hand);
    }
    for (TextLabel* label : findChildren<TextLabel*>()) {
        if (label->isClickable() && label->objectName() != QLatin1String("DateLine"))
            label->setCursor(hand);
    }
}

void TForm2::ShowPage(Page* page)
{
    page->show();
    pageTurned();
}

void TForm2::HidePage(Page* page)
{
    page->hide();
    pageTurned();
}

void TForm2::ShowHelpPage()
{
    for (Page* page : allPages) {
        if (page != P1_Tartalomjegyzek && page != P5_Sugo)
            page->hide();
    }
    ShowPage(P1_Tartalomjegyzek);
    ShowPage(P5_Sugo);
}

void TForm2::pageTurned()
{
    // A mouse user who has not been in a box keeps the focus nowhere, as before.
    if (focusWidget() || testAttribute(Qt::WA_KeyboardFocusChange))
        FocusChain::settle(this);
}

bool TForm2::focusNextPrevChild(bool next)
{
    return FocusChain::move(this, next);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        setAttribute(Qt::WA_KeyboardFocusChange);
        ShowHelpPage();
        return;
    }
    // With the focus nowhere the keys come to the window: the page's first control takes them.
    if (!focusWidget() && event->key() == Qt::Key_Escape) {
        FocusChain::settle(this);
        if (QWidget* first = focusWidget()) {
            QCoreApplication::sendEvent(first, event);
            return;
        }
    }
    SkinnedWindow::keyPressEvent(event);
}

Page* TForm2::seenPage() const
{
    for (auto it = allPages.rbegin(); it != allPages.rend(); ++it) {
        if (!(*it)->isHidden())
            return *it;
    }
    return nullptr;
}

void TForm2::HideBook()
{
    // Without a notification area the icon cannot bring the book back: keep it on the taskbar instead.
    if (trayAvailable())
        hide();
    else
        showMinimized();
}

void TForm2::OpenBookAtMainPage()
{
    for (Page* page : allPages)
        HidePage(page);
    showInPlace();
}

void TForm2::OpenBookAtContents()
{
    for (Page* page : allPages)
        HidePage(page);
    ShowPage(P1_Tartalomjegyzek);
    showInPlace();
}

void TForm2::OpenBookAtCoverTimer()
{
    // Opened from the icon during the cover's first seconds, the book is already showing: leave it be.
    if (isVisible() && !isMinimized())
        return;
    showInPlace();
}

void TForm2::OpenLink(const QString& target, LinkWindow window)
{
    context.system.openLink(target, window);
}

void TForm2::AlmanacTimerTick()
{
    guarded(context.errors, [&] {
        LocalDateTime minute = context.clock.now();
        minute.second = 0;
        if (shownMinute == minute)
            return;
        const DayModel model = computeDayModel(minute);
        for (BookPart* part : parts)
            part->almanacTick(model);
        shownMinute = minute;
    });
}

void TForm2::SchedulerTimerTick()
{
    scheduler->SchedulerTimerTick();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit quitRequested();
}
