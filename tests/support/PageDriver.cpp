// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The page driver.
#include "PageDriver.h"

#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

// Finds controls by object name under one root widget and sends them simulated key and mouse
// events. The lookups quietly give nullptr and the pick methods give false, leaving the verdict to
// the test, whereas type() and click() go through reachable(), which fails the test itself. The
// driver keeps only a reference to the root, so the root must outlive it; controls are looked up
// afresh on every call.
PageDriver::PageDriver(QWidget& rootWidget)
    : root(rootWidget)
{
}

PickList* PageDriver::box(const QString& name) const
{
    return find<PickList>(name);
}

QLineEdit* PageDriver::textBox(const QString& name) const
{
    return find<QLineEdit>(name);
}

TextLabel* PageDriver::label(const QString& name) const
{
    return find<TextLabel>(name);
}

PictureButton* PageDriver::button(const QString& name) const
{
    return find<PictureButton>(name);
}

Page* PageDriver::page(const QString& name) const
{
    return find<Page>(name);
}

bool PageDriver::pickByKeys(const QString& name, int target) const
{
    PickList* list = box(name);
    if (!list || target < 0 || target >= list->count())
        return false;
    list->setFocus();
    // Home and End jump to the ends in one key; the loop below then has nothing to do unless the
    // jump fell short.
    if (target == 0)
        QTest::keyClick(list, Qt::Key_Home);
    else if (target == list->count() - 1)
        QTest::keyClick(list, Qt::Key_End);
    // The step limit ends the loop when the keys do not move the box: with 5 entries, at most 6
    // arrow keys are sent.
    for (int steps = 0; list->currentIndex() != target && steps <= list->count(); ++steps)
        QTest::keyClick(list, list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    return list->currentIndex() == target;
}

bool PageDriver::pickByKeys(const QString& name, const QString& item) const
{
    const PickList* list = box(name);
    // findText() gives -1 for an unknown item, which the range check of the other overload turns
    // into false.
    return list && pickByKeys(name, list->findText(item));
}

bool PageDriver::pickInList(const QString& name, int target) const
{
    PickList* list = box(name);
    if (!list || target < 0 || target >= list->count())
        return false;
    list->showPopup();
    QAbstractItemView* view = list->view();
    // The list opens through the event loop, so keys are sent only once its view is visible.
    if (!QTest::qWaitFor([&] { return view->isVisible(); }))
        return false;
    // Steps the open view's own row, not the box's index; the box is compared only after Return
    // has closed the list.
    for (int steps = 0; view->currentIndex().row() != target && steps <= list->count(); ++steps)
        QTest::keyClick(view, view->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    return QTest::qWaitFor([&] { return !view->isVisible(); }) && list->currentIndex() == target;
}

bool PageDriver::pickInList(const QString& name, const QString& item) const
{
    const PickList* list = box(name);
    return list && pickInList(name, list->findText(item));
}

template <typename T> T* PageDriver::reachable(const QString& name, const char* action) const
{
    T* control = find<T>(name);
    QString fault;
    // A second lookup as a plain QWidget tells a control of the wrong kind from a name that is not
    // there at all.
    if (!control && find<QWidget>(name))
        fault = QStringLiteral("%1: %2 is not a control that takes this").arg(QLatin1String(action), name);
    else if (!control)
        fault = QStringLiteral("%1: no control named %2").arg(QLatin1String(action), name);
    else if (!control->isVisibleTo(&root))
        fault = QStringLiteral("%1: %2 is hidden").arg(QLatin1String(action), name);
    if (fault.isEmpty())
        return control;
    // qFail() does not stop the test function, so the nullptr is what keeps type() and click()
    // from going on.
    QTest::qFail(qPrintable(fault), __FILE__, __LINE__);
    return nullptr;
}

void PageDriver::type(const QString& name, const QString& text) const
{
    QLineEdit* line = reachable<QLineEdit>(name, "type");
    if (!line)
        return;
    QTest::mouseClick(line, Qt::LeftButton);
    // Selecting everything first lets one Backspace clear the box; without it only a single
    // character would go.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Backspace);
    // Each character is sent as the event's text without a key code, so accented letters such as
    // "ő" can be typed too. An empty text leaves the box cleared.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void PageDriver::click(const QString& name) const
{
    if (QWidget* control = reachable<QWidget>(name, "click"))
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

QString PageDriver::text(const QString& name) const
{
    const TextLabel* shown = label(name);
    return shown ? shown->text() : QStringLiteral("<no %1>").arg(name);
}

QStringList PageDriver::items(const QString& name) const
{
    // A missing box and a box without entries both give an empty list.
    QStringList entries;
    if (const PickList* list = box(name)) {
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
    }
    return entries;
}

QString PageDriver::current(const QString& name) const
{
    const PickList* list = box(name);
    return list ? list->currentText() : QStringLiteral("<no %1>").arg(name);
}
