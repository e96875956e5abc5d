// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The table of contents: the hub from which every page is opened.
#pragma once

#include "platform/SystemActions.h"

#include <QObject>

class LabelChain;
class Page;
class TextLabel;

class ContentsPage : public QObject {
    Q_OBJECT
public:
    explicit ContentsPage(Page& page);

    // The clickable titles, by their text, for tests.
    TextLabel* entry(const QString& title) const;

signals:
    // A title was clicked: the book shows page `number` (1..9), leaves the contents for the main page, or
    // opens a link.
    void pageRequested(int number);
    void contentsClosed();
    void linkRequested(const QString& target, LinkWindow window);

private:
    void chapter(int left, int y, const QString& numeral, const QStringList& words);
    TextLabel* addEntry(int left, int right, int y, const QString& first, const QString& title, const QString& last);

    Page& page;
};
