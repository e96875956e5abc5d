// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The alert on a real X server: fired while the book is open, it is what the screen shows at its place.
#include "AppFixture.h"
#include "store/DataFile.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The share of pixels that agree within a few steps of each channel.
double agreement(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 same = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            same += std::abs(qRed(p) - qRed(q)) <= 2 && std::abs(qGreen(p) - qGreen(q)) <= 2 &&
                    std::abs(qBlue(p) - qBlue(q)) <= 2;
        }
    }
    return double(same) / (double(x.width()) * x.height());
}

// What the X server's screen shows at a place, read by another client as a screenshot tool reads it: a grab
// through Qt copies the root with its children included, which composes translucent windows afresh and can
// show what the screen does not.
QImage screenAt(const QRect& place)
{
    QProcess capture;
    capture.start(u"sh"_s,
                  {u"-c"_s, u"xwd -root -silent | convert xwd:- -crop %1x%2+%3+%4 +repage png:-"_s.arg(place.width())
                                .arg(place.height())
                                .arg(place.x())
                                .arg(place.y())});
    if (!capture.waitForFinished(30000))
        return {};
    return QImage::fromData(capture.readAllStandardOutput(), "PNG");
}

} // namespace

class TestAlertWindow : public QObject {
    Q_OBJECT
private slots:
    // With the book open over the place of the cover, a due message brings the alert; a capture of the screen
    // at the alert panel's place shows the panel's own picture, not the book's page.
    void theAlertStandsAboveTheOpenBook()
    {
        AppFixture app({2013, 5, 5, 14, 29, 58});
        DataFile(app.dir.filePath(u"Virand.dat"_s)).WriteString(u"Üzenet"_s, u"Máj. 05. - 14:30"_s, u"Anyák napja"_s);
        // As the program starts: the cover for its three seconds, then the book.
        app.cover->showInPlace();
        QVERIFY(QTest::qWaitForWindowExposed(app.cover.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!app.cover->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(app.book.get()));
        QTest::qWait(300); // the book's first paint reaches the screen
        const QRect panel(app.cover->AlertPanel->mapToGlobal(QPoint(0, 0)), app.cover->AlertPanel->size());
        QVERIFY(app.book->frameGeometry().contains(panel));
        const QImage before = screenAt(panel);
        QCOMPARE(before.size(), panel.size());

        // The book's own scheduler timer finds the task, as in the running program.
        app.clock.set({2013, 5, 5, 14, 30, 0});
        QTRY_VERIFY_WITH_TIMEOUT(app.cover->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(app.cover.get()));
        QVERIFY(app.book->isVisible());
        const QImage own = app.cover->AlertPanel->grab().toImage();
        QVERIFY2(agreement(before, own) < 0.5, "the book's page looks like the alert: the test sees nothing");
        double seen = 0;
        for (int attempt = 0; attempt < 30 && seen < 0.97; ++attempt) {
            QTest::qWait(100);
            seen = agreement(screenAt(panel), own);
        }
        QVERIFY2(seen >= 0.97, qPrintable(u"only %1 of the alert's place shows the alert"_s.arg(seen)));
    }
};

QTEST_MAIN(TestAlertWindow)
#include "tst_alertwindow.moc"
