// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Pick-lists that react to the user only.
#include "ui/PickList.h"

#include "ui/BookLook.h"
#include "ui/FocusRing.h"
#include "ui/NumberListModel.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// The closed box's text stands this far in from its border; a row's text in the open list starts as far in
// as the closed box's.
constexpr int TextPadding = 3;
constexpr int RowTextIndent = 1 + TextPadding;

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
        // The selection alone marks the row the list stands on: no focus frame of the style's over it.
        row.state &= ~QStyle::State_HasFocus;
        const QFontMetrics metrics(row.font);
        const int room = row.rect.width() - RowTextIndent - Style::BoxGap;
        const QString text = metrics.elidedText(row.text, Qt::ElideRight, room);
        row.text.clear();
        const QStyle* style = row.widget ? row.widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        const QRect ink = metrics.tightBoundingRect(QStringLiteral("ÁÉŐŰgjpqy"));
        const int baseline = row.rect.top() + (row.rect.height() - ink.height()) / 2 - ink.top();
        const bool selected = row.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QPoint(row.rect.left() + RowTextIndent, baseline), text);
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

void PickList::setNumbersQuietly(int first, int last, int digits, int index)
{
    const QSignalBlocker quiet(this);
    // The combo box deletes the model it owned before; the new one is its child in turn.
    setModel(new NumberListModel(first, last, digits, this));
    // Every row is one line high: the open list need not measure thousands of rows.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    setCurrentIndex(index);
}

PictureButton* PickList::attachDropDown(QPoint position)
{
    auto* picture = new PictureButton(Picture::DropDown, QString(), parentWidget());
    picture->makeDecoration(this);
    dropDown = picture;
    picture->move(position);
    coveredRight = std::max(0, geometry().right() + 1 - position.x());
    update();
    picture->setObjectName(objectName() + QStringLiteral("DropDown"));
    connect(picture, &PictureButton::clicked, this, &QComboBox::showPopup);
    return picture;
}

QRect PickList::textField() const
{
    // Inside the one-pixel border, three pixels in from its left; the text stops short of the drop-down
    // picture.
    QRect field = rect().adjusted(1 + TextPadding, 1, -1, -1);
    field.setRight(std::min(field.right(), width() - 1 - coveredRight - Style::BoxGap));
    return field;
}

QString PickList::shownText() const
{
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, textField().width());
}

void PickList::showPopup()
{
    // The open list is dressed when it first opens, before it is measured: a sheet on every box would
    // cost each of them its rules from the start.
    QWidget* list = view()->window();
    if (list != window() && list->styleSheet().isEmpty())
        list->setStyleSheet(BookLook::openListSheet());
    QComboBox::showPopup();
}

void PickList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font());
    painter.drawText(textField(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
    if (FocusRing::shows(this))
        FocusRing::paint(painter, rect());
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
