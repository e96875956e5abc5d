// The book window: the main almanac page on its own surface, nine pages stacked over it, the
// navigation between them, the links, the timers and the creation step.
#pragma once

#include "app/AppContext.h"
#include "common/LocalDateTime.h"
#include "platform/SystemActions.h"
#include "ui/SkinnedWindow.h"

#include <array>

class ContentsPage;
class MainAlmanacPage;
class MovableFeastsPage;
class Page;
class PerpetualCalendarHalf;
class PictureButton;
class PrefacePage;
class SecondAlmanacPage;
class AboutPage;
class HelpPage;
class NameFinder;
class NoteEditor;
class QTimer;
class TForm1;

class TForm2 : public SkinnedWindow {
    Q_OBJECT
public:
    // Builds the window and its pages and runs the creation step.
    TForm2(AppContext& context, TForm1& cover);
    ~TForm2() override;

    void ShowPage(Page* page);
    void HidePage(Page* page);
    void HideBook();
    void OpenBookAtMainPage();
    void OpenBookAtContents();
    // The cover timer's way in: shows the book at whatever page it is at.
    void OpenBookAtCoverTimer();
    void OpenLink(const QString& target, LinkWindow window);

    // The page the user sees: the highest visible page, or nullptr for the main page.
    Page* seenPage() const;
    const std::array<Page*, 9>& pages() const { return allPages; }

    // Timer ticks, callable with any clock reading.
    void AlmanacTimerTick();
    void SchedulerTimerTick();

    Page* P1_Tartalomjegyzek;
    Page* P2_Eloszo_Koszonet;
    Page* P3_Nevnap_Feljegyzes;
    Page* P4_Nevjegy;
    Page* P5_Sugo;
    Page* P6_Kalen_2lap;
    Page* P7_Feladatok;
    Page* P8_Naplo;
    Page* P9_Mozgo_Unnepek;

    QTimer* AlmanacTimer;
    QTimer* SchedulerTimer;
    QTimer* ShutdownTimer;
    QTimer* RestartTimer;
    QTimer* NoticeTimer;

    AppContext& context;
    TForm1& cover;

    // What the pages hold, each part owning its controls and reactions.
    MainAlmanacPage* mainAlmanac = nullptr; // the window's own surface
    SecondAlmanacPage* secondAlmanac = nullptr;
    NameFinder* nameFinder = nullptr;
    NoteEditor* noteEditor = nullptr;
    HelpPage* helpPage = nullptr;
    PerpetualCalendarHalf* perpetualCalendar = nullptr;
    MovableFeastsPage* movableFeasts = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages();
    void buildNavigation();
    void FormCreate();
    void giveHandCursor();
    QTimer* makeTimer(const char* name, int interval);

    std::array<Page*, 9> allPages{};
    ContentsPage* contents = nullptr;
    PrefacePage* preface = nullptr;
    AboutPage* about = nullptr;
};
