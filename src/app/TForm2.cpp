// The book window.
#include "app/TForm2.h"

#include "almanac/MainAlmanacPage.h"
#include "almanac/MovableFeastsPage.h"
#include "almanac/PerpetualCalendarHalf.h"
#include "almanac/SecondAlmanacPage.h"
#include "app/AboutPage.h"
#include "app/ContentsPage.h"
#include "app/PrefacePage.h"
#include "app/TForm1.h"
#include "common/TableText.h"
#include "help/HelpPage.h"
#include "names/NameFinder.h"
#include "notes/NoteEditor.h"
#include "ui/Page.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"

#include <QCloseEvent>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
const QString NextPageTip = QStringLiteral("Következő oldal");
const QString PreviousPageTip = QStringLiteral("Elöző oldal");
const QString ContentsTip = QStringLiteral("Tartalomjegyzék");
const QString HideTip = QStringLiteral("Virandol elrejtése");
} // namespace

TForm2::TForm2(AppContext& appContext, TForm1& coverWindow)
    : SkinnedWindow(Picture::Book, QSize(741, 536))
    , context(appContext)
    , cover(coverWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Virandol III."));
    AlmanacTimer = makeTimer("AlmanacTimer", 1000);
    SchedulerTimer = makeTimer("SchedulerTimer", 1000);
    ShutdownTimer = makeTimer("ShutdownTimer", 30000);
    RestartTimer = makeTimer("RestartTimer", 30000);
    NoticeTimer = makeTimer("NoticeTimer", 2000);
    connect(AlmanacTimer, &QTimer::timeout, this, &TForm2::AlmanacTimerTick);
    connect(SchedulerTimer, &QTimer::timeout, this, &TForm2::SchedulerTimerTick);
    buildPages();
    buildNavigation();
    // Whatever else lies on the window's own surface belongs to the main page, under every page.
    for (Page* page : allPages)
        page->raise();
    AlmanacTimer->start();
    FormCreate();
}

TForm2::~TForm2() = default;

QTimer* TForm2::makeTimer(const char* name, int interval)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

void TForm2::buildPages()
{
    const QPoint place(33, 24);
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

    contents = new ContentsPage(*P1_Tartalomjegyzek, *this);
    preface = new PrefacePage(*P2_Eloszo_Koszonet);
    about = new AboutPage(*P4_Nevjegy, *this);
    helpPage = new HelpPage(*P5_Sugo);
    mainAlmanac = new MainAlmanacPage(*this);
    secondAlmanac = new SecondAlmanacPage(*P6_Kalen_2lap);
    nameFinder = new NameFinder(*P3_Nevnap_Feljegyzes);
    noteEditor = new NoteEditor(*P3_Nevnap_Feljegyzes, *secondAlmanac->TodayNotesBox, DataFile::inWorkingDirectory(),
                                context.errors);
    perpetualCalendar = new PerpetualCalendarHalf(*P7_Feladatok, context.errors);
    movableFeasts = new MovableFeastsPage(*P9_Mozgo_Unnepek, context.errors);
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

void TForm2::FormCreate()
{
    // The order of these steps is binding: later steps read what earlier ones selected.
    const LocalDateTime created = context.clock.now(); // 1. one clock reading for the whole step
    giveHandCursor();                                  // 2.
    // 3. fill the year lists
    perpetualCalendar->fillYearBox();
    movableFeasts->fillYearBox();
    // 4. select the boxes' start entries, quietly
    perpetualCalendar->selectStart(created);
    movableFeasts->selectStart(created);
    nameFinder->selectFirstName();
    mainAlmanac->setAddressee(tableText(AlmanacAddressee)); // 7.
    SchedulerTimer->start();                                // 8.
    noteEditor->reloadList();                               // 9.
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
}

void TForm2::HidePage(Page* page)
{
    page->hide();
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
    if (QSystemTrayIcon::isSystemTrayAvailable())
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
        const DayModel model = computeDayModel(context.clock.now());
        mainAlmanac->render(model);
        secondAlmanac->render(model);
    });
}

void TForm2::SchedulerTimerTick()
{
    const LocalDateTime now = context.clock.now(); // 1. one reading for the whole tick
    guarded(context.errors, [&] {
        noteEditor->ShowTodaysNote(now); // 2. today's note comes before anything else
        // 3.-7. then at most one task due in this minute
    });
}

void TForm2::closeEvent(QCloseEvent* event)
{
    event->accept();
    cover.QuitProgram();
}
