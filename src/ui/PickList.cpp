// Pick-lists that react to the user only.
#include "ui/PickList.h"

#include "ui/FocusRing.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// The open list's rows are ListItemHeight high. Qt's menu-like combo delegate sizes rows by its own
// margins and ignores the style sheet's height, and a plain delegate centres the font's line, which
// clips the accents of capitals ("Á") in a row this low: here the row's text is set so its ink,
// accents and descenders, is centred in the row.
class ListRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Style::ListItemHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        const QString text = row.text;
        row.text.clear();
        const QStyle* style = row.widget ? row.widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        const QFontMetrics metrics(row.font);
        const QRect ink = metrics.tightBoundingRect(QStringLiteral("ÁÉŐŰgjpqy"));
        const int baseline = row.rect.top() + (row.rect.height() - ink.height()) / 2 - ink.top();
        const bool selected = row.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QPoint(row.rect.left() + 3, baseline), text);
        painter->restore();
    }
};

} // namespace

PickList::PickList(QWidget* parent, QRect geometry, int visibleItems)
    : QComboBox(parent)
{
    setEditable(false);
    setFrame(false);
    setMaxVisibleItems(visibleItems);
    Style::applyListBoxStyle(this);
    setItemDelegate(new ListRowDelegate(this));
    // The list drops down as a scrolling list of visibleItems rows (combobox-popup: 0 above); the view
    // took its scroll-bar policy from the menu-like popup of the style before the style sheet applied.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setGeometry(geometry);
    // activated() is emitted for the user's choices only (mouse, keyboard, wheel), never for
    // setCurrentIndex() from code.
    connect(this, &QComboBox::activated, this, &PickList::userPicked);
    // A reader reads the shown item as the list's value and description: tell it when that changes.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    });
}

void PickList::selectQuietly(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

void PickList::setItemsQuietly(const QStringList& items, int index)
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(items);
    setCurrentIndex(index);
}

PictureButton* PickList::attachDropDown(QPoint position)
{
    auto* picture = new PictureButton(Picture::DropDown, QString(), parentWidget());
    picture->makeDecoration(this);
    dropDown = picture;
    picture->move(position);
    picture->setObjectName(objectName() + QStringLiteral("DropDown"));
    connect(picture, &PictureButton::clicked, this, &QComboBox::showPopup);
    return picture;
}

void PickList::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (FocusRing::shows(this)) {
        QPainter painter(this);
        FocusRing::paint(painter, rect());
    }
}

void PickList::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    update();
    if (dropDown)
        dropDown->update();
}

void PickList::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    update();
    if (dropDown)
        dropDown->update();
}
