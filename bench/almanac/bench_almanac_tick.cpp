// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Prints what the one-second almanac tick costs: the day model alone, and the whole tick that refreshes
// both almanac pages of the book window (offscreen, nothing drawn to a screen).
#include "almanac/DayModel.h"
#include "app/CoverAndBook.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "common/Clock.h"
#include "platform/SystemActions.h"
#include "ui/Style.h"
#include "ui/art/Artwork.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Writes to stderr, so a reported error stays out of the timing rows that measure prints to
// stdout.
class SilentReporter final : public ErrorReporter {
public:
    void report(const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

// The bodies are empty, so a tick that asks for a power-off or restart leaves the machine running
// the benchmark alone.
class NoSystem final : public SystemActions {
public:
    void powerOff() override {}
    void restart() override {}
    QString startCommandLine(const QString&) override { return {}; }
    void openLink(const QString&, LinkWindow) override {}
};

// The n-th minute of 2013, so every run walks the same dates and times.
LocalDateTime minuteOf2013(int n)
{
    // 525600 is 365 * 1440, the minutes of a year without a leap day, so n wraps round to 1
    // January instead of reaching 2014.
    const QDateTime t = QDateTime(QDate(2013, 1, 1), QTime(0, 0)).addSecs(60LL * (n % 525600));
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), 0};
}

// Reports the mean over all rounds, loop overhead included; rounds must be above zero because it
// is the divisor.
template <typename Step> void measure(const char* what, int rounds, Step&& step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        step(i);
    const double micro = static_cast<double>(timer.nsecsElapsed()) / 1000.0 / rounds;
    std::printf("%-42s %10.2f us per call (%d calls)\n", what, micro, rounds);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication constructor, which picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Style::loadPageFonts();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QImageWriter(QStringLiteral("Virand.ico"), "ico").write(Artwork::iconImage(32));

    // Volatile forces each result to be stored, so the optimiser cannot drop the calls being
    // timed.
    volatile int sink = 0;
    measure("computeDayModel", 200000, [&](int i) { sink = sink + computeDayModel(minuteOf2013(i * 7)).dayOfYear; });

    FixedClock clock(minuteOf2013(0));
    SilentReporter errors;
    NoSystem system;
    AppContext context{clock, errors, system};
    TForm1 cover(context, [] {});
    TForm2 book(context, cover);
    connectCoverAndBook(cover, book);
    // With both timers stopped, ticks come from the direct calls below. The lookups go by object
    // name, so the names must match those in the book window.
    book.findChild<QTimer*>(QStringLiteral("AlmanacTimer"))->stop();
    book.findChild<QTimer*>(QStringLiteral("SchedulerTimer"))->stop();

    measure("almanac tick, same minute", 5000, [&](int) { book.AlmanacTimerTick(); });
    measure("almanac tick, a new minute each time", 5000, [&](int i) {
        clock.set(minuteOf2013(i));
        book.AlmanacTimerTick();
    });
    // i * 1440 + 1439 is 23:59 of day i: round 0 gives 1 January, round 1 gives 2 January, and
    // round 365 wraps to 1 January again.
    measure("almanac tick, a new day each time", 2000, [&](int i) {
        clock.set(minuteOf2013(i * 1440 + 1439));
        book.AlmanacTimerTick();
    });
    measure("scheduler tick (today's note), no data file", 5000, [&](int) { book.SchedulerTimerTick(); });
    return 0;
}
