// A pick-list: cream and navy, flat, no typing. Its reaction runs only on the user's choice
// (userPicked); a selection made by the program is quiet.
#pragma once

#include <QComboBox>

class PictureButton;

class PickList : public QComboBox {
    Q_OBJECT
public:
    // visibleItems: how many items the open list shows.
    PickList(QWidget* parent, QRect geometry, int visibleItems);

    // Selects an entry without running any reaction.
    void selectQuietly(int index);
    // Replaces the items without running any reaction; the selection becomes `index`.
    void setItemsQuietly(const QStringList& items, int index = -1);

    // The 21 x 31 drop-down picture laid over the box's right end; clicking it opens the list.
    PictureButton* attachDropDown(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

signals:
    // The user picked an entry (mouse or keyboard), also the entry that was already selected.
    void userPicked(int index);

private:
    PictureButton* dropDown = nullptr;
};
