// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The scale at which the book (741 x 536) fits a screen's available area: the screen's own when it fits,
// the largest in hundredths that fits otherwise, never below 1. Expected scales worked out by hand.
#include "app/ScreenFit.h"

#include <QTest>

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void fittingScale_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("screenScale");
        QTest::addColumn<qreal>("expected");
        // clang-format off
        QTest::newRow("fits at 1")                          << QSize(1280, 770)  << 1.0 << 1.0;
        QTest::newRow("fits at 2")                          << QSize(2560, 1400) << 2.0 << 2.0;
        QTest::newRow("fits at 1.5 to the pixel: 1112x804") << QSize(1112, 804)  << 1.5 << 1.5;
        QTest::newRow("150 %, 1280x800 less a 30 px panel") << QSize(1280, 770)  << 1.5 << 1.43; // 536 * 1.43 = 766
        QTest::newRow("150 %, 1280x800 whole")              << QSize(1280, 800)  << 1.5 << 1.49; // 536 * 1.49 = 799
        QTest::newRow("200 %, 1366x768")                    << QSize(1366, 768)  << 2.0 << 1.43;
        QTest::newRow("150 %, narrow: width decides")       << QSize(1100, 2000) << 1.5 << 1.48; // 741 * 1.48 = 1097
        QTest::newRow("too small even at 1: stays 1")       << QSize(640, 480)   << 1.5 << 1.0;
        QTest::newRow("too small at its own 1: stays 1")    << QSize(640, 480)   << 1.0 << 1.0;
        QTest::newRow("no area known: the screen's")        << QSize()           << 1.5 << 1.5;
        // clang-format on
    }
    void fittingScale()
    {
        QFETCH(QSize, available);
        QFETCH(qreal, screenScale);
        QFETCH(qreal, expected);
        QCOMPARE(::fittingScale(QSize(741, 536), available, screenScale), expected);
    }
};

QTEST_GUILESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
