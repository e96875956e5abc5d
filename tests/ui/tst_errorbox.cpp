// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The error box under a failure that repeats every second: one box for one text, however often it comes.
#include "ui/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

QList<QMessageBox*> openBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    // While a box is open, ticks keep coming (the box waits in its own event loop): the same failure is
    // not shown again, another one is, and once the box is closed the same text shows again.
    void sameTextIsNotStacked()
    {
        ErrorBox errors;
        QStringList seen;
        int ticks = 0;
        QTimer tick;
        tick.setInterval(20);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            if (ticks <= 3) {
                errors.report(QStringLiteral("Unable to write to /x/Virand.dat"));
                return;
            }
            for (QMessageBox* box : openBoxes())
                seen << box->text();
            tick.stop();
            for (QMessageBox* box : openBoxes())
                box->accept();
        });
        tick.start();
        errors.report(QStringLiteral("Unable to write to /x/Virand.dat"));
        QCOMPARE(seen, QStringList{QStringLiteral("Unable to write to /x/Virand.dat.")});

        // Closed, the same failure shows again; a different one shows beside it.
        seen.clear();
        QTimer::singleShot(20, [&] {
            QTimer::singleShot(20, [&] {
                for (QMessageBox* box : openBoxes())
                    seen << box->text();
                for (QMessageBox* box : openBoxes())
                    box->accept();
            });
            errors.report(QStringLiteral("Icon image is not valid"));
        });
        errors.report(QStringLiteral("Unable to write to /x/Virand.dat"));
        seen.sort();
        QCOMPARE(seen, (QStringList{QStringLiteral("Icon image is not valid."),
                                    QStringLiteral("Unable to write to /x/Virand.dat.")}));
    }
};

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
