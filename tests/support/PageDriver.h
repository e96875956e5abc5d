// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Drives the book's pages as the user does: finds controls by their names, picks entries with the keyboard
// or in the open list, types into text boxes, clicks pictures and labels, and reads what labels show.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class Page;
class PickList;
class PictureButton;
class QLineEdit;
class TextLabel;

class PageDriver {
public:
    // Controls are looked up under `root` (a window or a page).
    explicit PageDriver(QWidget& root);

    // The control named `name` under the root, or nullptr; a test checks it with QVERIFY.
    template <typename T> T* find(const QString& name) const { return root.findChild<T*>(name); }
    PickList* box(const QString& name) const;
    QLineEdit* textBox(const QString& name) const;
    TextLabel* label(const QString& name) const;
    PictureButton* button(const QString& name) const;
    Page* page(const QString& name) const;

    // Moves a box to an entry with the keyboard on the focused box: Home and End for the ends, the arrow
    // keys step by step otherwise, each step a pick of its own. False when the entry cannot be reached.
    bool pickByKeys(const QString& box, int entry) const;
    bool pickByKeys(const QString& box, const QString& item) const;
    // Picks an entry in the open list: the arrow keys to it, then Return; only that entry is picked.
    bool pickInList(const QString& box, int entry) const;
    bool pickInList(const QString& box, const QString& item) const;
    // Replaces a one-line box's text by typing: a click into it, select all, erase, then each character.
    void type(const QString& textBox, const QString& text) const;
    // A left click in the middle of a picture, label or any named control.
    void click(const QString& name) const;
    // type() and click() fail the running test when the control is not there under the root, is not of
    // the kind the action needs, or is hidden (on a page not shown): a misspelled name must not turn a
    // "nothing changes" test into one that tests nothing.

    // What a label shows, or "<no NAME>" when there is no such label.
    QString text(const QString& label) const;
    // The entries of a box, in order.
    QStringList items(const QString& box) const;
    QString current(const QString& box) const;

private:
    template <typename T> T* reachable(const QString& name, const char* action) const;

    QWidget& root;
};
