// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Accessible interfaces of the book's widgets.
#include "ui/BookAccessible.h"

#include "ui/BoxSentence.h"
#include "ui/FocusChain.h"
#include "ui/FocusRing.h"
#include "ui/LabelChain.h"
#include "ui/Page.h"
#include "ui/PictureButton.h"
#include "ui/SkinnedWindow.h"
#include "ui/TextLabel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {

// The dynamic property through which readAsStatus marks a label and ControlAccessible::role
// recognises it; a label that was never marked reads as false.
const char* const StatusProperty = "virandReadAsStatus";

// Looks among direct children only, so that the pane of a page lying on a window is not taken for
// the window's own. It finds the pane because SurfacePane's constructor makes the surface its
// parent. Null when there is no surface or no pane.
SurfacePane* paneOf(const QWidget* surface)
{
    return surface ? surface->findChild<SurfacePane*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Whether a child of a surface is reported: decorations, the parts of a sentence (read as the sentence),
// texts without a letter or digit (the quote marks drawn around boxes) and continued sentences are not.
bool reported(QObject* object)
{
    if (auto* sentence = dynamic_cast<SentenceText*>(object)) {
        if (!sentence->isReadAlone())
            return false;
        // A contents row is read as its entry.
        const QList<QWidget*> parts = sentence->sentenceWidgets();
        // One clickable label is enough to drop the sentence: that label is reported by itself
        // further down, and its words would otherwise be read twice.
        return std::none_of(parts.begin(), parts.end(), [](const QWidget* w) {
            const auto* label = qobject_cast<const TextLabel*>(w);
            return label && label->isClickable();
        });
    }
    // A pane is a QObject but no widget, so it has to be accepted before the widget cast below,
    // which would turn it away.
    if (qobject_cast<SurfacePane*>(object))
        return true;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->isWindow() || qobject_cast<FocusHalo*>(widget))
        return false;
    if (const auto* button = qobject_cast<PictureButton*>(widget))
        return !button->isDecoration();
    if (const auto* label = qobject_cast<TextLabel*>(widget)) {
        // Asked before the sentence test: a clickable label inside a sentence stays in the tree as
        // a link while its plain neighbours are left out.
        if (label->isClickable())
            return true;
        if (label->sentence())
            return false;
        const QString text = label->text();
        // A label showing just "'" is skipped, while "' percet üt," passes because of its letters.
        // An empty text is skipped too.
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    }
    return true;
}

// Gives the place of a widget, sentence or pane in screen coordinates. A sentence covers the union
// of its parts, and a pane takes the rectangle of its surface. A sentence without parts, or an
// object of another type, gives an empty rectangle.
QRect screenRectOf(const QObject* object)
{
    if (const auto* w = qobject_cast<const QWidget*>(object))
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (const auto* sentence = dynamic_cast<const SentenceText*>(object)) {
        QRect r;
        for (const QWidget* w : sentence->sentenceWidgets()) {
            // A label is measured by its line, not its whole widget: the rectangle starts TopBleed
            // below the widget's top and has the size of lineRect.
            if (const auto* l = qobject_cast<const TextLabel*>(w))
                r |= QRect(l->mapToGlobal(QPoint(0, TextLabel::TopBleed)), l->lineRect().size());
            else
                r |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        }
        return r;
    }
    if (const auto* pane = qobject_cast<const SurfacePane*>(object))
        return screenRectOf(&pane->surface());
    return {};
}

// The reported children of a surface in reading order; the pages laid on it are listed after its own.
QList<QObject*> reportedChildren(QWidget* surface, bool ownControls, bool pages)
{
    // Two lists, because only the surface's own children are sorted by place; the pages keep the
    // order in which the surface holds them.
    QList<QObject*> own;
    QList<QObject*> pageList;
    for (QObject* child : surface->children()) {
        if (!reported(child))
            continue;
        if (qobject_cast<Page*>(child)) {
            if (pages)
                pageList << child;
        } else if (qobject_cast<SurfacePane*>(child)) {
            // The pane is itself a child of the surface. It is listed only together with the
            // pages, so that the pane's own list, asked for without pages, never contains the pane
            // and the tree cannot loop.
            if (pages)
                own << child;
        } else if (ownControls) {
            own << child;
        }
    }
    const QPoint origin = surface->mapToGlobal(QPoint(0, 0));
    const int fold = surface->width() / 2;
    const auto key = [&](QObject* o) {
        const QRect r = screenRectOf(o).translated(-origin);
        // The left half is read to its bottom before the right half begins. On a surface 800 wide
        // the fold is 400: a control centred at x 390 with top 500 gets (0, 500, ...) and comes
        // before one centred at x 410 with top 20, which gets (1, 20, ...). Name and the stable
        // sort settle what the geometry leaves equal.
        return std::make_tuple(r.center().x() < fold ? 0 : 1, r.top(), r.left(), r.width(), r.height(),
                               o->objectName());
    };
    std::stable_sort(own.begin(), own.end(), [&](QObject* a, QObject* b) { return key(a) < key(b); });
    return own + pageList;
}

// Must agree with WindowAccessible::listed: when a surface has a pane, its controls are listed
// under the pane, so the pane has to be named as their parent as well.
QAccessibleInterface* interfaceOfSurface(QWidget* surface)
{
    if (SurfacePane* pane = paneOf(surface))
        return QAccessible::queryAccessibleInterface(pane);
    return QAccessible::queryAccessibleInterface(surface);
}

// The parent a reader sees: the widget the object lies on, or the pane standing for a window's own surface.
QAccessibleInterface* readerParent(QObject* object)
{
    // Null when the object has no parent or its parent is not a widget.
    auto* on = qobject_cast<QWidget*>(object->parent());
    return on ? interfaceOfSurface(on) : nullptr;
}

// Adds the two flags and never clears them, so it is called after the base class has filled in the
// state.
void hideWhenCovered(QAccessible::State& state, const QWidget* widget)
{
    if (FocusChain::hiddenFromView(widget)) {
        state.invisible = true;
        state.offscreen = true;
    }
}

// A list of children computed on each question, so it follows the pages' showing and hiding.
template <typename Base> class ListedChildren : public Base {
public:
    using Base::Base;

    // The one thing a subclass supplies; count, child, index and hit test below are all derived
    // from it, so they agree with one another as long as the surface's children do not change
    // between the questions.
    virtual QList<QObject*> listed() const = 0;

    int childCount() const override { return int(listed().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QObject*> all = listed();
        // An index can be out of date by the time it is used, so one outside the present list
        // gives null.
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface whose object is not listed gives -1, through indexOf.
        return child ? int(listed().indexOf(child->object())) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The first match in list order wins, and a surface's own controls come before its pages.
        // Skipping invisible children is therefore what lets a page be found where it covers a
        // control at the same point (screen coordinates).
        for (QObject* o : listed()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
            if (iface && !iface->state().invisible && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }
};

class WindowAccessible : public ListedChildren<QAccessibleWidget> {
public:
    explicit WindowAccessible(QWidget* w)
        : ListedChildren(w, QAccessible::Window)
    {
    }
    // With a pane, the window lists the pane and its pages, and the controls lying on the window
    // are found below the pane. Without one, the controls are listed here directly.
    QList<QObject*> listed() const override { return reportedChildren(widget(), paneOf(widget()) == nullptr, true); }
};

class PageAccessible : public ListedChildren<QAccessibleWidget> {
public:
    explicit PageAccessible(QWidget* w)
        : ListedChildren(w, QAccessible::Pane)
    {
    }
    QList<QObject*> listed() const override { return reportedChildren(widget(), true, true); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        hideWhenCovered(s, widget());
        return s;
    }
    QAccessibleInterface* parent() const override
    {
        // The page's parent is the widget it lies on, not that widget's pane: pages are listed
        // beside the pane, not under it.
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    }
};

class SurfacePaneAccessible : public ListedChildren<QAccessibleObject> {
public:
    explicit SurfacePaneAccessible(SurfacePane* surfacePane)
        : ListedChildren(surfacePane)
        , pane(surfacePane)
    {
    }
    // Without pages, which also leaves out the pane itself.
    QList<QObject*> listed() const override { return reportedChildren(&pane->surface(), true, false); }
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return pane->name();
        if (t == QAccessible::Description)
            return pane->description();
        return {};
    }
    QRect rect() const override { return screenRectOf(pane); }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QWidget& surface = pane->surface();
        // A surface can be visible to Qt and still not be the one seen, so both are asked. The
        // const_cast is there because seenSurface takes a non-const pointer; the result is only
        // compared.
        if (!surface.isVisible() || FocusChain::seenSurface(const_cast<QWidget*>(&surface)) != &surface) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }
    // Asked of the surface directly: interfaceOfSurface would find this very pane and make it its
    // own parent.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&pane->surface()); }

private:
    // Not owned here; the pane is a child object of its surface and is deleted with it.
    SurfacePane* pane;
};

// A sentence: its labels read as one text.
class SentenceAccessible : public QAccessibleObject {
public:
    // Both arguments are the same object seen through two types: the base class needs the QObject,
    // the text and parts come from the SentenceText.
    SentenceAccessible(QObject* object, SentenceText* sentence)
        : QAccessibleObject(object)
        , chain(sentence)
    {
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? chain->readSentence() : QString();
    }
    QRect rect() const override { return screenRectOf(object()); }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        const QList<QWidget*> parts = chain->sentenceWidgets();
        // One part in view keeps the whole sentence showing. A sentence with no parts counts as
        // hidden.
        const bool anyShown =
            std::any_of(parts.begin(), parts.end(), [](const QWidget* w) { return !FocusChain::hiddenFromView(w); });
        if (!anyShown) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }
    QAccessibleInterface* parent() const override { return readerParent(object()); }
    // A leaf: the words of its labels are already in its name, and reported leaves those labels
    // out of the tree.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    SentenceText* chain;
};

// Whether a widget of ours is a decoration or a part of a sentence: asked on each question, since an
// interface can be made before the widget is told what it is.
bool silent(const QWidget* w)
{
    if (const auto* button = qobject_cast<const PictureButton*>(w))
        return button->isDecoration();
    if (const auto* label = qobject_cast<const TextLabel*>(w))
        return label->sentence() && !label->isClickable();
    return false;
}

// Picture buttons, contents entries, frames and lone texts: named, pressed by the reader's action;
// decorations and the parts of a sentence have no role, are never showing and stay outside the tree.
class ControlAccessible : public QAccessibleWidget {
public:
    // NoRole is just the starting value handed to the base; role() works out the answer anew each
    // time, so a label made clickable or marked as status later is still described rightly.
    explicit ControlAccessible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::NoRole)
    {
    }
    QAccessible::Role role() const override
    {
        const QWidget* w = widget();
        // Comes first, since a decoration is a PictureButton too and would otherwise be announced
        // as a button.
        if (silent(w))
            return QAccessible::NoRole;
        if (qobject_cast<const PictureButton*>(w))
            return QAccessible::Button;
        if (const auto* label = qobject_cast<const TextLabel*>(w)) {
            if (label->isClickable())
                return QAccessible::Link;
            return w->property(StatusProperty).toBool() ? QAccessible::StatusBar : QAccessible::StaticText;
        }
        // What is left is a widget that is neither button nor label, such as a FittedPicture.
        return QAccessible::Graphic;
    }
    QString text(QAccessible::Text t) const override
    {
        if (silent(widget()))
            return {};
        if (t == QAccessible::Name) {
            // A name set on the widget wins over a label's own text. A button or picture without a
            // name falls through to the base class's answer.
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (const auto* label = qobject_cast<const TextLabel*>(widget()))
                return label->text();
        }
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        hideWhenCovered(s, widget());
        if (silent(widget()))
            s.invisible = true;
        // A control that Tab does not reach is not offered as focusable, even if the base class
        // says it is.
        if (!(widget()->focusPolicy() & Qt::TabFocus))
            s.focusable = false;
        return s;
    }
    QAccessibleInterface* parent() const override { return readerParent(widget()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QStringList actionNames() const override
    {
        const QAccessible::Role r = role();
        // Plain texts, status texts and silent widgets offer no action.
        if (r != QAccessible::Button && r != QAccessible::Link && r != QAccessible::Graphic)
            return {};
        QStringList names{pressAction()};
        // Matched by class name, so this code needs no header of that class; its frames alone
        // offer a menu besides the press.
        if (widget()->inherits("PhotoFrame"))
            names << showMenuAction();
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == showMenuAction()) {
            // A button has no menu here, so either action is a click.
            if (auto* button = qobject_cast<PictureButton*>(widget())) {
                button->click();
                return;
            }
            // Entries and frames react to the key they take from the keyboard: the same reaction as a click.
            QKeyEvent press(QEvent::KeyPress, action == showMenuAction() ? Qt::Key_Menu : Qt::Key_Space,
                            Qt::NoModifier);
            // Sent straight to the widget, so it works without the keyboard focus. sendEvent
            // returns after the event is handled, which is why the event may live on the stack.
            QCoreApplication::sendEvent(widget(), &press);
            return;
        }
        // Other actions, such as setting the focus, are left to the base class.
        QAccessibleWidget::doAction(action);
    }
};

// A pick-list: named by the words that ask for it, its value the item it shows. The open list is its child
// while it is open only, so that the items of a closed list are never reported.
class PickListAccessible : public QAccessibleWidget {
public:
    explicit PickListAccessible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::ComboBox)
    {
    }
    // The cast is unchecked: it holds because bookFactory makes this interface for the PickList
    // class alone.
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        if (t == QAccessible::Value)
            return box()->currentText();
        if (t == QAccessible::Description)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        hideWhenCovered(s, widget());
        s.expandable = true;
        // expanded, collapsed and the child functions below all follow the view's visibility, so a
        // list said to be expanded has exactly one child and a collapsed one has none.
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    QAccessibleInterface* parent() const override { return readerParent(widget()); }
    int childCount() const override { return box()->view()->isVisible() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // childCount is asked first, so a closed list's view is no child even if a reader still
        // holds its interface.
        return child && childCount() == 1 && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Qt calls this with an object's class name and then with those of its base classes until a
// factory answers. Comparing names thus serves subclasses too, and null for a name not known here
// lets the search go on. The interface returned belongs to Qt from then on.
QAccessibleInterface* bookFactory(const QString& className, QObject* object)
{
    // Sentences and panes are settled before the widget cast, because an object that is no widget
    // gets null there.
    if (className == QLatin1String("LabelChain") || className == QLatin1String("BoxSentence"))
        return new SentenceAccessible(object, dynamic_cast<SentenceText*>(object));
    if (className == QLatin1String("SurfacePane"))
        return new SurfacePaneAccessible(static_cast<SurfacePane*>(object));
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("Page"))
        return new PageAccessible(widget);
    if (className == QLatin1String("SkinnedWindow"))
        return new WindowAccessible(widget);
    if (className == QLatin1String("PickList"))
        return new PickListAccessible(widget);
    if (className == QLatin1String("PictureButton") || className == QLatin1String("TextLabel") ||
        className == QLatin1String("FittedPicture"))
        return new ControlAccessible(widget);
    return nullptr;
}

} // namespace

void installBookAccessibility()
{
    // The static's initializer runs once, so further calls do not install the factory a second
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(bookFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Being the surface's child is what lets paneOf find the pane, and it also ends the pane's life
// with the surface, so the kept reference does not outlast it. paneOf gives one pane, so a surface
// should have no second.
SurfacePane::SurfacePane(QWidget& surface, const QString& name)
    : QObject(&surface)
    , onSurface(surface)
    , paneName(name)
{
}

// Takes effect for a TextLabel that is neither clickable nor part of a sentence, since role()
// tests those first. It may be called before or after the label's interface is made, as the
// property is read at each question.
void readAsStatus(QWidget* label)
{
    label->setProperty(StatusProperty, true);
}
