// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The fit-and-centre rule of the album's frames and the magnifier.
#include "memoir/PictureFit.h"

#include <QTest>

// Runs fitAndCentre over a table of pictures and areas, expecting one that fits to keep its size,
// a larger one to shrink in proportion, and the result to be centred with fractions dropped.
class TestPictureFit : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with fit() by the _data suffix; column names and types must match the
    // QFETCH calls there.
    void fit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("placed");
        // Sizes worked out by hand from the rule; the first six are the album's own examples.
        // clang-format off
        QTest::newRow("small in frame")          << QSize(100, 50)   << FrameSize     << QRect(21, 28, 100, 50);
        // Odd margins round down: (615 - 100) / 2 = 257 and (375 - 50) / 2 = 162.
        QTest::newRow("small in magnifier")      << QSize(100, 50)   << MagnifierSize << QRect(257, 162, 100, 50);
        QTest::newRow("wide in frame")           << QSize(1200, 600) << FrameSize     << QRect(0, 17, 142, 71);
        QTest::newRow("wide in magnifier")       << QSize(1200, 600) << MagnifierSize << QRect(0, 34, 615, 307);
        QTest::newRow("tall in frame")           << QSize(300, 600)  << FrameSize     << QRect(44, 0, 53, 106);
        QTest::newRow("tall in magnifier")       << QSize(300, 600)  << MagnifierSize << QRect(214, 0, 187, 375);
        QTest::newRow("exactly the area")        << QSize(142, 106)  << FrameSize     << QRect(0, 0, 142, 106);
        QTest::newRow("only taller than area")   << QSize(100, 200)  << FrameSize     << QRect(44, 0, 53, 106);
        // Fitting the width alone would give 615 x 553, too high for 375, so height decides: 1000
        // * 375 / 900 = 416, left margin (615 - 416) / 2 = 99.
        QTest::newRow("wide, height overflows")  << QSize(1000, 900) << MagnifierSize << QRect(99, 0, 416, 375);
        QTest::newRow("square, width overflows") << QSize(300, 300)  << QSize(100, 400) << QRect(0, 150, 100, 100);
        QTest::newRow("photo 6000x4000")         << QSize(6000, 4000) << MagnifierSize << QRect(26, 0, 562, 375);
        // An empty picture gives a default QRect, not an empty one centred at (71, 53).
        QTest::newRow("empty picture")           << QSize(0, 0)      << FrameSize     << QRect();
        // clang-format on
    }
    void fit()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QRect, placed);
        QCOMPARE(fitAndCentre(picture, area), placed);
    }
};

QTEST_MAIN(TestPictureFit)
#include "tst_picturefit.moc"
