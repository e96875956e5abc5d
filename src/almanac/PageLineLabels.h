// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The labels of an almanac page, made once from the page's line descriptions: one label chain per
// line, whose value parts take the texts of each new description of the same lines.
#pragma once

#include "almanac/AlmanacPageText.h"

#include <QObject>

#include <vector>

class LabelChain;
class QWidget;

class PageLineLabels : public QObject {
    Q_OBJECT
public:
    // Creates the labels on the surface at the lines' places (in the surface's coordinates). Each
    // value label is named after the field it shows: "GreetingLabel", "SayingLines2Label".
    PageLineLabels(QWidget& surface, const std::vector<PageLine>& lines, QObject* parent);

    // Sets the texts of the value parts from lines of the same shape; the wording stays as made.
    void show(const std::vector<PageLine>& lines);

private:
    std::vector<LabelChain*> chains;
};
