// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The preface and the acknowledgements: fixed text only.
#pragma once

#include <QObject>

class Page;

class PrefacePage : public QObject {
    Q_OBJECT
public:
    explicit PrefacePage(Page& page);
};
