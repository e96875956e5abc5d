// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The about page: title, author, homepage and mail address.
#pragma once

#include "platform/SystemActions.h"

#include <QObject>

class Page;

class AboutPage : public QObject {
    Q_OBJECT
public:
    explicit AboutPage(Page& page);

signals:
    // The homepage, mail or date line was clicked.
    void linkRequested(const QString& target, LinkWindow window);
};
