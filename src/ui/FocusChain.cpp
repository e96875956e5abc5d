// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Focus order over the pages of the book.
#include "ui/FocusChain.h"

#include "ui/Page.h"

#include <QWidget>

#include <algorithm>

namespace FocusChain {

namespace {

bool isPage(const QObject* object)
{
    return qobject_cast<const Page*>(object) != nullptr;
}

// The highest shown page directly on a surface, or nullptr.
QWidget* shownPageOn(const QWidget* surface)
{
    const QObjectList& children = surface->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* page = qobject_cast<Page*>(*it);
        if (page && !page->isHidden())
            return page;
    }
    return nullptr;
}

// Where the fold of the book lies on a surface: a page's own, or that of the pages laid on a window.
int foldOf(const QWidget* surface)
{
    constexpr int fold = (Page::LeftHalf.right() + Page::RightHalf.left()) / 2;
    if (isPage(surface))
        return fold;
    for (const QObject* child : surface->children()) {
        if (const auto* page = qobject_cast<const Page*>(child))
            return page->x() + fold;
    }
    return surface->width() / 2;
}

bool takesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->isHidden() && w->isEnabled() && !isPage(w);
}

} // namespace

QWidget* seenSurface(QWidget* window)
{
    QWidget* surface = window;
    while (QWidget* page = shownPageOn(surface))
        surface = page;
    return surface;
}

QList<QWidget*> controls(QWidget* surface)
{
    QList<QWidget*> found;
    for (QObject* child : surface->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && takesTab(w))
            found << w;
    }
    const int fold = foldOf(surface);
    const auto half = [fold](const QWidget* w) { return w->geometry().center().x() < fold ? 0 : 1; };
    // Within a half: rows top to bottom, a row being the controls whose middles lie within 12 pixels of the
    // row's first one (a picture button stands a little lower than the boxes of its row).
    std::stable_sort(found.begin(), found.end(), [&](const QWidget* a, const QWidget* b) {
        if (half(a) != half(b))
            return half(a) < half(b);
        return a->geometry().center().y() < b->geometry().center().y();
    });
    QList<QWidget*> ordered;
    for (qsizetype start = 0; start < found.size();) {
        qsizetype end = start + 1;
        const int rowMiddle = found[start]->geometry().center().y();
        while (end < found.size() && half(found[end]) == half(found[start]) &&
               found[end]->geometry().center().y() - rowMiddle <= 12)
            ++end;
        QList<QWidget*> row = found.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        ordered << row;
        start = end;
    }
    return ordered;
}

bool move(QWidget* window, bool next)
{
    const QList<QWidget*> chain = controls(seenSurface(window));
    if (chain.isEmpty())
        return false;
    QWidget* current = window->focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        if (current && (chain[i] == current || chain[i]->isAncestorOf(current)))
            at = i;
    }
    qsizetype to = 0;
    if (at < 0)
        to = next ? 0 : chain.size() - 1;
    else
        to = (at + (next ? 1 : chain.size() - 1)) % chain.size();
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void settle(QWidget* window)
{
    QWidget* surface = seenSurface(window);
    const QWidget* current = window->focusWidget();
    if (current && !current->isHidden() && surfaceOf(current) == surface)
        return;
    const QList<QWidget*> chain = controls(surface);
    if (!chain.isEmpty())
        chain.first()->setFocus(Qt::OtherFocusReason);
}

QWidget* surfaceOf(const QWidget* widget)
{
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (isPage(w) || w->isWindow())
            return w;
    }
    return const_cast<QWidget*>(widget);
}

bool hiddenFromView(const QWidget* widget)
{
    if (!widget->isVisible())
        return true;
    // Each surface from the widget's own outwards: a shown page laid on it other than the one the widget
    // lies in, or a shown page stacked above it, covers it.
    const QWidget* inner = widget;
    for (const QWidget* s = surfaceOf(widget); s; s = s->parentWidget()) {
        if (!isPage(s) && !s->isWindow())
            continue;
        const QWidget* top = shownPageOn(s);
        if (top && top != inner && !top->isAncestorOf(inner))
            return true;
        if (s->isWindow())
            break;
        inner = s;
    }
    return false;
}

} // namespace FocusChain
