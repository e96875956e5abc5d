// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The about page: title, author, homepage and mail address.
#pragma once

#include <QObject>

class Page;
class TForm2;

class AboutPage : public QObject {
    Q_OBJECT
public:
    AboutPage(Page& page, TForm2& book);
};
