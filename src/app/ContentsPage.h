// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The table of contents: the hub from which every page is opened.
#pragma once

#include <QObject>

class LabelChain;
class Page;
class TForm2;
class TextLabel;

class ContentsPage : public QObject {
    Q_OBJECT
public:
    ContentsPage(Page& page, TForm2& book);

    // The clickable titles, by their text, for tests.
    TextLabel* entry(const QString& title) const;

private:
    void chapter(int left, int y, const QString& numeral, const QStringList& words);
    TextLabel* addEntry(int left, int right, int y, const QString& first, const QString& title, const QString& last);

    Page& page;
    TForm2& book;
};
