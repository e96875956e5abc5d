// Pick-lists that react to the user only.
#include "ui/PickList.h"

#include "ui/PictureButton.h"
#include "ui/Style.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

PickList::PickList(QWidget* parent, QRect geometry, int visibleItems)
    : QComboBox(parent)
{
    setEditable(false);
    setFrame(false);
    setMaxVisibleItems(visibleItems);
    Style::applyListBoxStyle(this);
    setStyleSheet(QStringLiteral("QComboBox { background: rgb(255,251,240); color: rgb(0,0,128);"
                                 " border: 1px solid rgb(0,0,128); padding-left: 3px; combobox-popup: 0; }"
                                 "QComboBox QAbstractItemView { background: rgb(255,251,240); color: rgb(0,0,128);"
                                 " selection-background-color: rgb(0,0,128); selection-color: rgb(255,251,240);"
                                 " border: 1px solid rgb(0,0,128); outline: 0; }"
                                 "QComboBox QAbstractItemView::item { min-height: 23px; }"));
    view()->setFont(Style::pageFont());
    // The list drops down as a scrolling list of visibleItems rows (combobox-popup: 0 above); the view
    // took its scroll-bar policy from the menu-like popup of the style before the style sheet applied.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setGeometry(geometry);
    // activated() is emitted for the user's choices only (mouse, keyboard, wheel), never for
    // setCurrentIndex() from code.
    connect(this, &QComboBox::activated, this, &PickList::userPicked);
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
    picture->move(position);
    picture->setObjectName(objectName() + QStringLiteral("DropDown"));
    connect(picture, &PictureButton::clicked, this, &QComboBox::showPopup);
    return picture;
}
