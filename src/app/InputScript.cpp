// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Clicks from standard input, delivered to a window as the window system delivers real ones.
#include "app/InputScript.h"

#include "platform/StandardInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

// Takes the first top-level window that bears the name, is visible and has a native handle; with
// none, the click is dropped with a message.
void click(const QString& windowName, QPoint at)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != windowName || !window->isVisible() || !window->windowHandle())
            continue;
        // The events go to the native window, not the widget, so Qt itself picks the child under
        // the point. sendEvent returns only after the handlers have run.
        QWindow* handle = window->windowHandle();
        const QPointF local(at);
        const QPointF global = handle->mapToGlobal(at);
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

} // namespace

void InputScript::installWhenAsked()
{
    if (qgetenv("VIRAND_INPUT_SCRIPT") != "1" || standardInputHandle() < 0)
        return;
    auto* script = new InputScript;
    // Owned by the application object, which must therefore exist before this call.
    script->setParent(qApp);
}

InputScript::InputScript()
    : notifier(new QSocketNotifier(standardInputHandle(), QSocketNotifier::Read, this))
{
    connect(notifier, &QSocketNotifier::activated, this, &InputScript::readLines);
}

void InputScript::readLines()
{
    char chunk[256];
    const qint64 got = readStandardInput(chunk, sizeof chunk);
    // At end of input the descriptor stays readable, so the notifier would fire endlessly if left
    // on. A last line without a newline is not run.
    if (got <= 0) {
        notifier->setEnabled(false);
        return;
    }
    buffer.append(chunk, static_cast<qsizetype>(got));
    qsizetype end;
    // A chunk may end inside a line: "click Form1 10 20\ncli" runs one click and keeps "cli" for
    // the next read.
    while ((end = buffer.indexOf('\n')) >= 0) {
        const QList<QByteArray> words = buffer.left(end).simplified().split(' ');
        // Removed before the click runs: a handler with its own event loop, such as a modal
        // dialog, can re-enter this method, which must not find the same line again.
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
