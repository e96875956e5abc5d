// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Pick-lists that react to the user only.
#include "ui/PickList.h"

#include "ui/FocusRing.h"
#include "ui/NumberListModel.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

// Where a row's text starts in the open list, as far in as the closed box's text stands from its border.
constexpr int RowTextIndent = 4;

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

QString PickList::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style sets the text one pixel in from the field's edges.
    const int right = std::min(field.right() - 1, width() - 1 - coveredRight - Style::BoxGap);
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, right - (field.left() + 1) + 1);
}

void PickList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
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
