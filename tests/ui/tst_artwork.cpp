// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Tests of the painted pictures: sizes at every ratio, the same picture on every run, the window outlines
// of the cover and the book, the page spread meeting the book without a seam, the icon file.
#include "IcoFile.h"
#include "ui/art/Artwork.h"
#include "ui/art/Raster.h"

#include <QFile>
#include <QImageReader>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <vector>

namespace {

QRect opaqueBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Number of pixels whose "inside" (alpha at least half) equals inside and that a 4-connected flood from
// start reaches.
int floodCount(const QImage& image, QPoint start, bool inside)
{
    const int w = image.width();
    const int h = image.height();
    auto in = [&](int x, int y) { return (qAlpha(image.pixel(x, y)) >= 128) == inside; };
    std::vector<char> seen(static_cast<size_t>(w * h), 0);
    std::vector<QPoint> stack{start};
    int count = 0;
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        char& s = seen[static_cast<size_t>(p.y() * w + p.x())];
        if (s || !in(p.x(), p.y()))
            continue;
        s = 1;
        ++count;
        stack.insert(stack.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return count;
}

int countWhere(const QImage& image, bool inside)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (qAlpha(image.pixel(x, y)) >= 128) == inside;
    return count;
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void init() { Artwork::clearCache(); }

    void everyPicture_data();
    void everyPicture();
    void windowOutline_data();
    void windowOutline();
    void spreadMeetsBook_data();
    void spreadMeetsBook();
    void pagesAreOpaque_data();
    void pagesAreOpaque();
    void cursorPointsWithFingerTip();
    void iconFileHoldsEverySize();
    void rowsAreSharedOutOnceWhenThePoolIsBusy();
    void prepaintedCoverIsThePaintedOne_data();
    void prepaintedCoverIsThePaintedOne();
};

void TestArtwork::prepaintedCoverIsThePaintedOne_data()
{
    QTest::addColumn<int>("dpr");
    QTest::newRow("ratio 1") << 1;
    QTest::newRow("ratio 2") << 2;
}

// The program shows the cover the build painted: it must be the cover the artwork paints, pixel for pixel,
// after its trip through the raw file.
void TestArtwork::prepaintedCoverIsThePaintedOne()
{
    QFETCH(int, dpr);
    QFile file(QStringLiteral(PREPAINTED_DIR "/cover@%1.argb").arg(dpr));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QSize size = Artwork::sizeOf(Picture::Cover) * dpr;
    const QImage built = Artwork::fromRawPixels(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), size);
    QVERIFY(!built.isNull());
    QVERIFY(Artwork::fromRawPixels(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size() - 4, size).isNull());
    const QImage painted = Artwork::paint(Picture::Cover, dpr);
    QCOMPARE(built.size(), painted.size());
    QVERIFY(built.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
            painted.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestArtwork::everyPicture_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<qreal>("dpr");
    for (int i = 0; i < pictureCount; ++i)
        for (qreal dpr : {1.0, 2.0})
            QTest::addRow("%s at %g", Artwork::nameOf(static_cast<Picture>(i)), dpr) << i << dpr;
}

// Every picture has its size at the ratio, shows something, and is painted the same way every time.
void TestArtwork::everyPicture()
{
    QFETCH(int, picture);
    QFETCH(qreal, dpr);
    const auto p = static_cast<Picture>(picture);
    const QImage first = Artwork::paint(p, dpr);
    QCOMPARE(first.size(), Artwork::sizeOf(p) * dpr);
    QCOMPARE(first.devicePixelRatio(), dpr);
    QVERIFY2(!opaqueBounds(first).isEmpty(), "the picture is fully transparent");

    Artwork::clearCache();
    const QImage second = Artwork::paint(p, dpr);
    QVERIFY2(first == second, "painting the picture again gives another image");

    // Once the program lets go of what pictures are cut from, a picture is cut from a fresh source.
    Artwork::releasePaintingSources();
    QVERIFY2(Artwork::paint(p, dpr) == first, "painted after its sources were let go, the picture differs");
}

void TestArtwork::windowOutline_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QRect>("outline");
    // Bounding boxes of the window regions the windows are clipped to (inclusive pixel ranges).
    QTest::newRow("cover") << static_cast<int>(Picture::Cover) << QRect(QPoint(6, 5), QPoint(376, 523));
    QTest::newRow("book") << static_cast<int>(Picture::Book) << QRect(QPoint(10, 8), QPoint(738, 528));
}

// The window is the picture's opaque part: its box is the window region's box, and it is one piece
// without holes (the transparent part is all connected to the picture's border).
void TestArtwork::windowOutline()
{
    QFETCH(int, picture);
    QFETCH(QRect, outline);
    const QImage image = Artwork::paint(static_cast<Picture>(picture), 1.0);
    const QRect bounds = opaqueBounds(image);
    QVERIFY2(std::abs(bounds.left() - outline.left()) <= 2 && std::abs(bounds.top() - outline.top()) <= 2 &&
                 std::abs(bounds.right() - outline.right()) <= 2 && std::abs(bounds.bottom() - outline.bottom()) <= 2,
             qPrintable(QStringLiteral("outline box %1,%2 - %3,%4")
                            .arg(bounds.left())
                            .arg(bounds.top())
                            .arg(bounds.right())
                            .arg(bounds.bottom())));
    QCOMPARE(floodCount(image, bounds.center(), true), countWhere(image, true));
    QCOMPARE(floodCount(image, QPoint(0, 0), false), countWhere(image, false));
}

void TestArtwork::spreadMeetsBook_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// The page panels lie over the book picture where it holds the spread, and paint that part of it: the spread
// must be there pixel for pixel, so that turning to a page shows no seam.
void TestArtwork::spreadMeetsBook()
{
    QFETCH(qreal, dpr);
    const QImage book = Artwork::paint(Picture::Book, dpr);
    Artwork::clearCache();
    const QImage spread = Artwork::paint(Picture::PageSpread, dpr);
    const QRect under(QPoint(qRound(Artwork::SpreadInBook.x() * dpr), qRound(Artwork::SpreadInBook.y() * dpr)),
                      spread.size());
    QVERIFY(book.copy(under).convertToFormat(QImage::Format_ARGB32) == spread.convertToFormat(QImage::Format_ARGB32));
}

void TestArtwork::pagesAreOpaque_data()
{
    QTest::addColumn<int>("picture");
    for (Picture p : {Picture::PageSpread, Picture::MagnifierPage, Picture::AlertPage})
        QTest::newRow(Artwork::nameOf(p)) << static_cast<int>(p);
}

// A page hides what lies under it, the main page's texts included.
void TestArtwork::pagesAreOpaque()
{
    QFETCH(int, picture);
    const QImage image = Artwork::paint(static_cast<Picture>(picture), 1.0);
    QCOMPARE(countWhere(image, false), 0);
    QVERIFY(image.convertToFormat(QImage::Format_ARGB32).pixel(image.width() / 2, image.height() / 2) >> 24 == 255);
}

// The hot spot is the tip of the pointing finger: the topmost point of the hand.
void TestArtwork::cursorPointsWithFingerTip()
{
    const QCursor cursor = Artwork::handCursor();
    const QImage hand = Artwork::paint(Picture::HandCursor, 1.0);
    int top = -1;
    for (int y = 0; y < hand.height() && top < 0; ++y)
        for (int x = 0; x < hand.width(); ++x)
            if (qAlpha(hand.pixel(x, y)) >= 128) {
                top = y;
                QVERIFY2(std::abs(x - cursor.hotSpot().x()) <= 3, "hot spot not over the finger");
                break;
            }
    QVERIFY(std::abs(top - cursor.hotSpot().y()) <= 1);
}

// The build writes Virand.ico with the art tool; the program reads it back through Qt's icon reader.
void TestArtwork::iconFileHoldsEverySize()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Virand.ico"));
    const QList<int> sizes{16, 24, 32, 48, 64, 256};
    QList<QImage> images;
    for (int size : sizes)
        images << Artwork::iconImage(size);
    QCOMPARE(writeIcoFile(file, images), QString());

    QImageReader reader(file);
    QCOMPARE(reader.imageCount(), sizes.size());
    QList<int> read;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        QVERIFY(!opaqueBounds(image).isEmpty());
        read << image.width();
    }
    std::sort(read.begin(), read.end());
    QCOMPARE(read, sizes);
    QVERIFY(!writeIcoFile(dir.filePath(QStringLiteral("missing/Virand.ico")), images).isEmpty());
}

// Painting shares pixel rows with the global thread pool. With every pool thread busy elsewhere the painting
// must still finish on its own thread, and no row may be done twice or left out.
void TestArtwork::rowsAreSharedOutOnceWhenThePoolIsBusy()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore release;
    QSemaphore started;
    for (int i = 0; i < pool->maxThreadCount(); ++i)
        pool->start([&] {
            started.release();
            release.acquire();
        });
    started.acquire(pool->maxThreadCount());

    std::vector<std::atomic<int>> visits(1000);
    parallelRows(0, 1000, 1000, [&](int y) { visits[static_cast<size_t>(y)].fetch_add(1); });
    release.release(pool->maxThreadCount());
    pool->waitForDone();
    for (const std::atomic<int>& v : visits)
        QCOMPARE(v.load(), 1);

    // With the pool free again, helpers join in and the rows are still done once each.
    std::vector<std::atomic<int>> again(1000);
    parallelRows(0, 1000, 1000, [&](int y) { again[static_cast<size_t>(y)].fetch_add(1); });
    for (const std::atomic<int>& v : again)
        QCOMPARE(v.load(), 1);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
