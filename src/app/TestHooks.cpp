// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program-level hooks: the state report on stderr and the clicks from standard input.
#include "app/TestHooks.h"

#include "platform/StandardInput.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

// Hidden windows are found too, since topLevelWidgets lists windows whatever their visibility. The
// result is nullptr when no window has the name, so the caller has to test it.
QWidget* topLevelNamed(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

// Goes by the shape of the name: "P7_Feladatok" passes, "Form2" and "P7" do not. The length test
// comes first because it keeps the two index reads in range. StateReport::report casts a match to
// QWidget unchecked, so an object that is not a widget must not get such a name.
bool isPagePanel(const QObject* object)
{
    const QString name = object->objectName();
    return name.size() > 2 && name[0] == QLatin1Char('P') && name[1].isDigit() && name.contains(QLatin1Char('_'));
}

// The events go to the window's QWindow, not to a widget, so Qt itself finds the widget under the
// point. sendEvent returns once the event has been handled, so the press is done before the
// release is made.
void click(const QString& windowName, QPoint at)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != windowName || !window->isVisible() || !window->windowHandle())
            continue;
        QWindow* handle = window->windowHandle();
        const QPointF local(at);
        const QPointF global = handle->mapToGlobal(at);
        // The second button argument is the state after the event: the left button is still held
        // for the press, and none is for the release.
        QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &release);
        return;
    }
    std::fprintf(stderr, "input: no visible window %s\n", qPrintable(windowName));
}

// The report of VIRAND_REPORT_STATE.
class StateReport final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    // Set by the first window change and cleared by report, so the burst of events of one page
    // turn queues a single report.
    bool pending = false;
    bool painted = false;
    QString last;
};

// The clicks of VIRAND_INPUT_SCRIPT.
class InputScript final : public QObject {
public:
    InputScript();

private:
    void readLines();

    QSocketNotifier* notifier;
    QByteArray buffer;
};

// Installed on the application, so it sees events on their way to other objects; returning false
// lets them go on. The isWidgetType test must precede the cast, as windows and plain objects get
// events too.
bool StateReport::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && !painted && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        // The first picture on the screen, which start-up timings measure to.
        painted = true;
        std::fprintf(stderr, "painted %s\n", qPrintable(watched->objectName()));
        std::fflush(stderr);
    }
    if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::ZOrderChange ||
         type == QEvent::WindowStateChange) &&
        watched->isWidgetType() && !pending) {
        // Reported once the event loop is back, when a whole page turn has been done.
        pending = true;
        QTimer::singleShot(0, this, &StateReport::report);
    }
    return false;
}

void StateReport::report()
{
    pending = false;
    const QWidget* cover = topLevelNamed(QStringLiteral("Form1"));
    const QWidget* book = topLevelNamed(QStringLiteral("Form2"));
    QString page = QStringLiteral("-");
    if (book) {
        // Starts as the main page, and each visible panel overwrites it, so the highest one
        // remains. A child of a hidden book is not visible either, so the book's own name is then
        // reported.
        page = book->objectName();
        // Children are kept in stacking order, the highest last.
        for (const QObject* child : book->children())
            if (isPagePanel(child) && static_cast<const QWidget*>(child)->isVisible())
                page = child->objectName();
    }
    auto shown = [](const QWidget* window) {
        // Qt counts a minimised window as visible, so it passes this test and is told apart below.
        if (!window || !window->isVisible())
            return QLatin1String("hidden");
        return window->isMinimized() ? QLatin1String("minimized") : QLatin1String("shown");
    };
    // The window system's id of a shown window lets a script capture it without searching for it.
    auto id = [](const QWidget* window) {
        // winId would create a native window for a widget that has none, so it is asked of visible
        // windows only.
        return window && window->isVisible() ? QString::number(window->winId()) : QStringLiteral("0");
    };
    // A dialog or menu open over the windows (the picture dialog, the error box, a frame's menu), and whether
    // the magnifier lies over its page.
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* popup = QApplication::activePopupWidget();
    const auto name = [](const QWidget* window) {
        return !window                          ? QStringLiteral("-")
               : window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                : window->objectName();
    };
    const QWidget* magnifier = book ? book->findChild<QWidget*>(QStringLiteral("Nagyito")) : nullptr;
    const QString line =
        QStringLiteral("state cover=%1 book=%2 page=%3 cover-window=%4 book-window=%5 modal=%6 modal-window=%7 "
                       "popup=%8 popup-window=%9 magnifier=%10")
            .arg(shown(cover), shown(book), page, id(cover), id(book), name(modal), id(modal), name(popup), id(popup))
            .arg(magnifier && magnifier->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (line == last)
        return;
    last = line;
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

InputScript::InputScript()
    : notifier(new QSocketNotifier(standardInputHandle(), QSocketNotifier::Read, this))
{
    connect(notifier, &QSocketNotifier::activated, this, &InputScript::readLines);
}

// Takes up to 256 bytes per signal and runs the complete lines. The rest waits in the buffer, so
// "click Form1 10" followed by " 20\n" still makes one click.
void InputScript::readLines()
{
    char chunk[256];
    const qint64 got = readStandardInput(chunk, sizeof chunk);
    // At the end of input the notifier would go on firing, so it is turned off for good. A last
    // line without a line break is not run.
    if (got <= 0) {
        notifier->setEnabled(false);
        return;
    }
    buffer.append(chunk, static_cast<qsizetype>(got));
    qsizetype end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        const QList<QByteArray> words = buffer.left(end).simplified().split(' ');
        // The line is taken off before it is acted on: a click may open a dialog with its own
        // event loop, and readLines can then be entered again.
        buffer.remove(0, end + 1);
        bool xOk = false;
        bool yOk = false;
        if (words.size() == 4 && words[0] == "click") {
            const int x = words[2].toInt(&xOk);
            const int y = words[3].toInt(&yOk);
            if (xOk && yOk) {
                click(QString::fromLatin1(words[1]), {x, y});
                continue;
            }
        }
        std::fprintf(stderr, "input: cannot read \"%s\"\n", words.join(' ').constData());
    }
}

} // namespace

// Needs the application object, which becomes the parent of both hooks.
void TestHooks::installWhenAsked()
{
    if (qgetenv("VIRAND_REPORT_STATE") == "1") {
        auto* reporter = new StateReport;
        reporter->setParent(qApp);
        qApp->installEventFilter(reporter);
    }
    if (qgetenv("VIRAND_INPUT_SCRIPT") == "1" && standardInputHandle() >= 0) {
        auto* script = new InputScript;
        script->setParent(qApp);
    }
}
