// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What a screen reader sees of the book: each page a named pane, each sentence one text with its drop cap
// joined, picture buttons, entries and frames as named controls, decorations not at all, and nothing of a
// page that is hidden or covered by another reported as showing.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Installs the interfaces for the book's own widgets; once per program, before the first window is made.
void installBookAccessibility();

// The pane of the page that is a window's own surface, under the pages laid over it (the main almanac page).
class SurfacePane : public QObject {
    Q_OBJECT
public:
    SurfacePane(QWidget& surface, const QString& name);

    QWidget& surface() const { return onSurface; }
    QString name() const { return paneName; }
    QString description() const { return paneDescription; }
    void setDescription(const QString& text) { paneDescription = text; }

private:
    QWidget& onSurface;
    QString paneName;
    QString paneDescription;
};

// A label a reader announces when its text changes, as a status line.
void readAsStatus(QWidget* label);
