// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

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
    // Replaces the items with the numbers first..last (leading zeros to `digits` places), made when they
    // are shown, without running any reaction; the selection becomes `index`.
    void setNumbersQuietly(int first, int last, int digits, int index = -1);

    // The 21 x 31 drop-down picture laid over the box's right end; clicking it opens the list.
    PictureButton* attachDropDown(QPoint position);

    // The text the closed box shows for its entry: whole, or cut with "…" where it would reach under the
    // drop-down picture.
    QString shownText() const;
    // Opens the list, dressed in the book's look the first time.
    void showPopup() override;

signals:
    // The user picked an entry (mouse or keyboard), also the entry that was already selected.
    void userPicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Where the closed box writes its entry.
    QRect textField() const;

    // The width of the drop-down picture laid over the right end, once attached.
    int coveredRight = 0;
    PictureButton* dropDown = nullptr;
};
