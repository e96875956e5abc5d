// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The book window: the main almanac page on its own surface, nine pages stacked over it, the
// navigation between them, the links, the timers and the creation step.
#pragma once

#include "app/AppContext.h"
#include "common/LocalDateTime.h"
#include "platform/SystemActions.h"
#include "ui/SkinnedWindow.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class BookPart;
class Page;
class QTimer;
class Scheduler;
class Alerts;

// The book window's size in logical pixels; the cover is smaller in both directions.
inline constexpr QSize BookWindowSize{741, 536};

class TForm2 : public SkinnedWindow {
    Q_OBJECT
public:
    // Builds the window and its pages and runs the creation step; due tasks are announced on `alerts`.
    TForm2(AppContext& context, Alerts& alerts);
    ~TForm2() override;

    void ShowPage(Page* page);
    void HidePage(Page* page);
    void HideBook();
    void OpenBookAtMainPage();
    void OpenBookAtContents();
    // The cover timer's way in: shows the book at whatever page it is at.
    void OpenBookAtCoverTimer();
    void OpenLink(const QString& target, LinkWindow window);
    // F1: the help page over the table of contents, whatever page was open.
    void ShowHelpPage();

    // The page the user sees: the highest visible page, or nullptr for the main page.
    Page* seenPage() const;
    // The nine pages, lowest first.
    const std::array<Page*, 9>& pages() const { return allPages; }
    // Page 1..9 by its number: page(7) is P7_Feladatok.
    Page* page(int number) const { return allPages.at(static_cast<std::size_t>(number - 1)); }

    // Timer ticks, each taking its one clock reading. The almanac's pages change with the minute at
    // the finest, so a tick in the minute the pages already show does nothing more.
    void AlmanacTimerTick();
    void SchedulerTimerTick();

    // Tells whether a notification area shows the icon now; without one a hidden book could not be brought
    // back, so until this is set the book is minimised instead of hidden.
    void setTrayCheck(std::function<bool()> check) { trayAvailable = std::move(check); }

signals:
    // The window was closed: the program ends.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab go round the controls of the page the user sees only.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPages();
    void buildNavigation();
    void FormCreate();
    void giveHandCursor();
    void nameForReaders();
    // After a page turn the focus goes to the first control of the page turned to.
    void pageTurned();
    // A part of the book: its creation-step hooks run in the order parts are added.
    template <typename Part> Part* add(Part* part);

    AppContext& context;
    std::function<bool()> trayAvailable = [] { return false; };
    QTimer* AlmanacTimer;
    Scheduler* scheduler;

    Page* P1_Tartalomjegyzek = nullptr;
    Page* P2_Eloszo_Koszonet = nullptr;
    Page* P3_Nevnap_Feljegyzes = nullptr;
    Page* P4_Nevjegy = nullptr;
    Page* P5_Sugo = nullptr;
    Page* P6_Kalen_2lap = nullptr;
    Page* P7_Feladatok = nullptr;
    Page* P8_Naplo = nullptr;
    Page* P9_Mozgo_Unnepek = nullptr;
    std::array<Page*, 9> allPages{};
    std::vector<BookPart*> parts;
    // The minute the almanac's pages show (its second is 0), none before the first tick.
    std::optional<LocalDateTime> shownMinute;
};
