// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Picture loading: every type and its letter case, the loader's error texts, JPEG scaling, orientation and
// colour spaces, damaged and hostile files, the metafile helper's limits, and loading in worker threads.
#include "PictureFixtures.h"
#include "ScopedSettings.h"

#include "common/AppError.h"
#include "memoir/DayPictureLoader.h"
#include "memoir/MetafileConverter.h"
#include "memoir/PictureLoader.h"
#include "platform/LocalChannel.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <jerror.h>
#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QString loadError(const QString& path)
{
    try {
        loadPicture(path);
    } catch (const AppError& error) {
        return error.text();
    }
    return QStringLiteral("(loaded)");
}

// The picture, or a null image with the loader's text in `error`, so that a load that throws fails its own
// test case with that text instead of ending the whole test program.
QImage tryLoad(const QString& path, QString& error, qreal pixelRatio = 1)
{
    try {
        return loadPicture(path, nullptr, pixelRatio);
    } catch (const AppError& failure) {
        error = failure.text();
    }
    return {};
}

QString jpegError(int code)
{
    return QStringLiteral("JPEG error #%1").arg(code);
}

// 100 x 50: left half red, right half blue.
QImage redBlue()
{
    QImage image(100, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 50, 50, Qt::red);
    painter.fillRect(50, 0, 50, 50, Qt::blue);
    return image;
}

// Quadrants red, green / blue, yellow, as stored in the file.
QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    painter.fillRect(width / 2, 0, width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width / 2, height / 2, Qt::yellow);
    return image;
}

QByteArray bitmapBytes(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray progressiveJpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

// One picture of an icon file: its directory entry (the offset filled in when the file is put together) and
// its data, a bitmap as Qt's icon writer stores it or a PNG.
struct IconPicture {
    QByteArray entry;
    QByteArray data;
};

IconPicture bitmapIconPicture(const QImage& image)
{
    const QByteArray icon = bitmapBytes(image, "ICO");
    return {icon.mid(6, 16), icon.mid(22)};
}

IconPicture pngIconPicture(const QImage& image)
{
    const QByteArray png = bitmapBytes(image, "PNG");
    QByteArray entry(16, '\0');
    entry[0] = char(image.width() >= 256 ? 0 : image.width());
    entry[1] = char(image.height() >= 256 ? 0 : image.height());
    entry[4] = 1;
    entry[6] = 32;
    for (int i = 0; i < 4; ++i)
        entry[8 + i] = char((png.size() >> (8 * i)) & 0xFF);
    return {entry, png};
}

// An icon file whose directory lists `listed` (indexes into `pictures`, a picture may be listed many times);
// each picture's data is stored once.
QByteArray iconFile(const QList<IconPicture>& pictures, const QList<int>& listed)
{
    QByteArray directory("\0\0\1\0", 4);
    directory.append(char(listed.size() & 0xFF)).append(char(listed.size() >> 8));
    QList<quint32> offsets;
    quint32 offset = quint32(6 + 16 * listed.size());
    QByteArray data;
    for (const IconPicture& picture : pictures) {
        offsets << offset + quint32(data.size());
        data += picture.data;
    }
    for (const int index : listed) {
        QByteArray entry = pictures[index].entry;
        for (int i = 0; i < 4; ++i)
            entry[12 + i] = char((offsets[index] >> (8 * i)) & 0xFF);
        directory += entry;
    }
    return directory + data;
}

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Something like a photo, so that a progressive stream carries many nonzero coefficients and refinements.
QImage grainy(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 27) - 16;
            line[x] = qRgb(qBound(0, x * 255 / size.width() + grain, 255), qBound(0, (x ^ y) % 256 + grain, 255),
                           qBound(0, y * 255 / size.height() - grain, 255));
        }
    }
    return image;
}

// libjpeg's own decode of the stream at scale n/8, with its whole coefficient arrays: the reference.
QImage libjpegDecode(const QByteArray& bytes, int eighths)
{
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = unsigned(eighths);
    cinfo.scale_denom = 8;
    const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    QImage image(int(cinfo.output_width), int(cinfo.output_height),
                 grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

long maxResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestPictureLoader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        MetafileConverter::setHelperPath(QStringLiteral(VIRAND_METAFILE_HELPER));
    }

    void loadsEachType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = jpegBytes(redBlue());
        const QByteArray bmp = bitmapBytes(redBlue(), "BMP");
        const QByteArray ico = bitmapBytes(redBlue().scaled(64, 32), "ICO");
        // clang-format off
        QTest::newRow("jpg")            << "a.jpg"  << jpeg;
        QTest::newRow("JPG capitals")   << "b.JPG"  << jpeg;
        QTest::newRow("jpeg")           << "c.jpeg" << jpeg;
        QTest::newRow("JpEg mixed")     << "d.JpEg" << jpeg;
        QTest::newRow("bmp")            << "e.bmp"  << bmp;
        QTest::newRow("BMP capitals")   << "f.BMP"  << bmp;
        QTest::newRow("ico")            << "g.ico"  << ico;
        QTest::newRow("ICO capitals")   << "h.ICO"  << ico;
        QTest::newRow("emf")            << "i.emf"  << enhancedMetafile();
        QTest::newRow("EMF capitals")   << "j.EMF"  << enhancedMetafile();
        QTest::newRow("wmf")            << "k.wmf"  << windowsMetafile();
        QTest::newRow("WMF capitals")   << "l.WMF"  << windowsMetafile();
        QTest::newRow("dots in name")   << "m.2024.05.jpg" << jpeg;
        QTest::newRow("progressive jpg") << "n.jpg" << progressiveJpegBytes(redBlue());
        // clang-format on
    }
    void loadsEachType()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = dir.filePath(name);
        QVERIFY(writeFile(path, bytes));
        QString error;
        const QImage picture = tryLoad(path, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Every fixture is twice as wide as high, red on the left, blue on the right, and smaller than the
        // magnifier, so it keeps its own size (metafiles: 100 x 50 at 96 dpi, give or take a rounding).
        QVERIFY2(qAbs(picture.width() - 2 * picture.height()) <= 2, qPrintable(QDebug::toString(picture.size())));
        QVERIFY(picture.width() >= 62 && picture.width() <= 101);
        const int y = picture.height() / 2;
        QVERIFY2(near(picture.pixel(picture.width() / 4, y), Qt::red),
                 qPrintable(QColor(picture.pixel(picture.width() / 4, y)).name()));
        QVERIFY2(near(picture.pixel(picture.width() * 3 / 4, y), Qt::blue),
                 qPrintable(QColor(picture.pixel(picture.width() * 3 / 4, y)).name()));
    }

    // Ellipses, pies and chords of a Windows metafile are filled with their brush, inside their outline only,
    // and a pie or chord runs counter-clockwise from its first radial point to its second. Points are given
    // in the 100 x 50 picture: the shape lies in the left 50 x 50 square, a blue rectangle in the right one.
    void windowsShapesFilled_data()
    {
        QTest::addColumn<WindowsShape>("shape");
        QTest::addColumn<QList<QPoint>>("red");
        QTest::addColumn<QList<QPoint>>("notRed");
        const QPoint centre(25, 25), left(12, 25), right(38, 25), top(37, 13), nearCentre(33, 33), lowRight(40, 40);
        const QPoint corner(3, 3), blue(75, 25);
        // clang-format off
        QTest::newRow("rectangle") << WindowsShape::Rectangle << QList{centre, corner, lowRight} << QList{blue};
        QTest::newRow("ellipse")   << WindowsShape::Ellipse   << QList{centre, left, right}      << QList{corner, blue};
        QTest::newRow("pie")       << WindowsShape::Pie       << QList{left, top}                << QList{nearCentre, lowRight, corner, blue};
        QTest::newRow("chord")     << WindowsShape::Chord     << QList{left, top, nearCentre}    << QList{lowRight, corner, blue};
        // clang-format on
    }
    void windowsShapesFilled()
    {
        QFETCH(WindowsShape, shape);
        QFETCH(QList<QPoint>, red);
        QFETCH(QList<QPoint>, notRed);
        const QString path = dir.filePath(QStringLiteral("shape.wmf"));
        QVERIFY(writeFile(path, windowsMetafile(shape)));
        QString error;
        const QImage picture = tryLoad(path, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(picture.size(), QSize(100, 50));
        for (const QPoint point : red)
            QVERIFY2(near(picture.pixel(point), Qt::red), qPrintable(QDebug::toString(point)));
        for (const QPoint point : notRed)
            QVERIFY2(!near(picture.pixel(point), Qt::red), qPrintable(QDebug::toString(point)));
    }

    void errorTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray garbage = QByteArray("This is not a picture at all.\n").repeated(40);
        const QByteArray jpeg = jpegBytes(redBlue());
        const QByteArray png = bitmapBytes(redBlue(), "PNG");
        const QString missing = dir.filePath(QStringLiteral("nincs.jpg"));
        // clang-format off
        QTest::newRow("png not loadable")  << "a.png"   << png     << "Unknown picture file extension (.png)";
        QTest::newRow("extension as typed")<< "b.Gif"   << png     << "Unknown picture file extension (.Gif)";
        QTest::newRow("no extension")      << "kep"     << jpeg    << "Unknown picture file extension (.)";
        QTest::newRow("name ends in dot")  << "kep."    << jpeg    << "Unknown picture file extension (.)";
        QTest::newRow("jpg before dot")    << "kep.jpg.txt" << jpeg << "Unknown picture file extension (.txt)";
        QTest::newRow("missing file")      << ""        << QByteArray() << QString("Cannot open file \"%1\". No such file or directory").arg(QDir::toNativeSeparators(missing));
        QTest::newRow("garbage bmp")       << "c.bmp"   << garbage << "Bitmap image is not valid";
        QTest::newRow("png named bmp")     << "d.bmp"   << png     << "Bitmap image is not valid";
        QTest::newRow("empty bmp")         << "e.bmp"   << QByteArray() << "Bitmap image is not valid";
        QTest::newRow("garbage ico")       << "f.ico"   << garbage << "Icon image is not valid";
        QTest::newRow("garbage emf")       << "g.emf"   << garbage << "Metafile is not valid";
        QTest::newRow("garbage wmf")       << "h.wmf"   << garbage << "Metafile is not valid";
        QTest::newRow("emf given wmf")     << "i.emf"   << windowsMetafile() << "Metafile is not valid";
        QTest::newRow("empty emf")         << "j.emf"   << QByteArray() << "Metafile is not valid";
        QTest::newRow("garbage jpg")       << "k.jpg"   << garbage << jpegError(JERR_NO_SOI);
        QTest::newRow("empty jpg")         << "l.jpg"   << QByteArray() << jpegError(JERR_INPUT_EMPTY);
        QTest::newRow("cut in header")     << "m.jpg"   << jpeg.left(jpeg.indexOf("\xFF\xDB")) << jpegError(JERR_NO_IMAGE);
        QTest::newRow("60000 x 60000")     << "n.jpg"   << withDeclaredSize(jpeg, 60000, 60000) << jpegError(JERR_IMAGE_TOO_BIG);
        QTest::newRow("201 megapixels")    << "o.jpg"   << withDeclaredSize(jpeg, 20100, 10000) << jpegError(JERR_IMAGE_TOO_BIG);
        // clang-format on
    }
    void errorTexts()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QString path;
        if (name.isEmpty()) {
            path = dir.filePath(QStringLiteral("nincs.jpg"));
        } else {
            path = dir.filePath(name);
            QVERIFY(writeFile(path, bytes));
        }
        QCOMPARE(loadError(path), error);
    }

    void directoryNamedLikePicture()
    {
        const QString path = dir.filePath(QStringLiteral("album.jpg"));
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(loadError(path),
                 QStringLiteral("Cannot open file \"%1\". Is a directory").arg(QDir::toNativeSeparators(path)));
        const QString metafile = dir.filePath(QStringLiteral("album.wmf"));
        QVERIFY(QDir().mkpath(metafile));
        QVERIFY(loadError(metafile).startsWith(QStringLiteral("Cannot open file")));
    }

    // Only regular files are read: a pipe would make the open wait for a writer for ever, a device would
    // read without end. Each is refused with the open error at once.
    void notRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << QStringLiteral("fifo");
        QTest::newRow("pipe as metafile") << QStringLiteral("fifo wmf");
        QTest::newRow("socket") << QStringLiteral("socket");
        QTest::newRow("link to a device") << QStringLiteral("device");
    }
    void notRegularFiles()
    {
        QFETCH(QString, kind);
        const QString path = dir.filePath(
            QStringLiteral("odd-%1.%2").arg(QTest::currentDataTag(), kind.endsWith(u"wmf") ? "wmf" : "jpg"));
        std::unique_ptr<LocalListener> socket;
        QString error;
        if (kind.startsWith(u"fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"socket")
            QVERIFY2((socket = LocalListener::listen(path, {}, error)), qPrintable(error));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        QCOMPARE(loadError(path),
                 QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(QDir::toNativeSeparators(path)));
    }

    // A load that runs past its deadline (its worker stuck, as in an open on a share that no longer answers)
    // gets an error; loads after it still get workers, however many are stuck.
    void overdueLoadsGiveWayToLaterOnes()
    {
        const HelperScope scope(QStringLiteral(HOSTILE_METAFILE_HELPER), {512LL * 1024 * 1024, 60, 60000});
        const int previousDeadline = pictureDeadline();
        setPictureDeadline(300);
        QStringList stuck;
        std::vector<QFuture<LoadedPicture>> overdue;
        for (int i = 0; i < 8; ++i) {
            stuck << dir.filePath(QStringLiteral("stuck%1.emf").arg(i));
            QVERIFY(writeFile(stuck.last(), "gate"));
            overdue.push_back(loadPictureAsync(stuck.last()));
        }
        const QString good = dir.filePath(QStringLiteral("after.jpg"));
        QVERIFY(writeFile(good, jpegBytes(redBlue())));
        QFuture<LoadedPicture> later = loadPictureAsync(good);
        const bool laterLoaded = QTest::qWaitFor([&] { return later.isFinished(); }, 20000);
        const bool allOverdue = QTest::qWaitFor(
            [&] { return std::all_of(overdue.begin(), overdue.end(), [](const auto& f) { return f.isFinished(); }); },
            20000);
        for (const QString& path : stuck)
            writeFile(path + QStringLiteral(".open"), "open");
        setPictureDeadline(previousDeadline);
        QVERIFY(laterLoaded);
        QVERIFY(later.result().ok());
        QVERIFY(allOverdue);
        for (std::size_t i = 0; i < overdue.size(); ++i)
            QCOMPARE(overdue[i].result().error,
                     QStringLiteral("Cannot open file \"%1\". The picture did not load in 0.3 seconds")
                         .arg(QDir::toNativeSeparators(stuck[int(i)])));

        // In a day's load the overdue picture is the frame's error, as any other.
        setPictureDeadline(300);
        const QString held = dir.filePath(QStringLiteral("held.emf"));
        QVERIFY(writeFile(held, "gate"));
        DayPictureLoader loader;
        QSignalSpy failed(&loader, &DayPictureLoader::pictureFailed);
        QSignalSpy finished(&loader, &DayPictureLoader::finished);
        loader.start({good, held, good});
        const bool dayFinished = finished.wait(20000);
        writeFile(held + QStringLiteral(".open"), "open");
        setPictureDeadline(previousDeadline);
        QVERIFY(dayFinished);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), 1);
    }

    // Of an icon's pictures only the one that shows best is decoded: the largest in the magnifier, and of
    // those the one with the fewest pixels. The own size is the chosen picture's.
    void iconPicksOnePicture_data()
    {
        QTest::addColumn<QByteArray>("icon");
        QTest::addColumn<QSize>("own");
        QTest::addColumn<QColor>("colour");
        const IconPicture small = bitmapIconPicture(filled({16, 16}, Qt::red));
        const IconPicture middle = bitmapIconPicture(filled({48, 48}, Qt::green));
        const IconPicture large = pngIconPicture(filled({256, 256}, Qt::blue));
        const IconPicture huge = pngIconPicture(filled({1024, 1024}, Qt::yellow));
        const IconPicture enough = pngIconPicture(filled({400, 400}, Qt::magenta));
        // clang-format off
        QTest::newRow("largest, listed between")   << iconFile({small, large, middle}, {0, 1, 2}) << QSize(256, 256) << QColor(Qt::blue);
        QTest::newRow("bitmaps only")              << iconFile({small, middle}, {1, 0})          << QSize(48, 48)   << QColor(Qt::green);
        QTest::newRow("fills the magnifier: fewest pixels") << iconFile({huge, enough}, {0, 1}) << QSize(400, 400) << QColor(Qt::magenta);
        QTest::newRow("entry past the end skipped") << iconFile({middle, large}, {0, 1}).chopped(10) << QSize(48, 48) << QColor(Qt::green);
        // clang-format on
    }
    void iconPicksOnePicture()
    {
        QFETCH(QByteArray, icon);
        QFETCH(QSize, own);
        QFETCH(QColor, colour);
        const QString path = dir.filePath(QStringLiteral("picks.ico"));
        QVERIFY(writeFile(path, icon));
        QSize ownSize;
        QString error;
        QImage picture;
        try {
            picture = loadPicture(path, &ownSize);
        } catch (const AppError& failure) {
            error = failure.text();
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(ownSize, own);
        QVERIFY2(near(picture.pixel(picture.width() / 2, picture.height() / 2), colour),
                 qPrintable(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)).name()));
    }

    // A damaged icon whose 100 entries all point at one 4096 x 4096 PNG costs one decode of it, not a hundred:
    // its processor time is compared with that of an icon listing the PNG once.
    void iconOfManyEntriesDecodesOne()
    {
        const IconPicture png = pngIconPicture(filled({4096, 4096}, Qt::darkCyan));
        const QString once = dir.filePath(QStringLiteral("once.ico"));
        const QString hundred = dir.filePath(QStringLiteral("hundred.ico"));
        QVERIFY(writeFile(once, iconFile({png}, {0})));
        QVERIFY(writeFile(hundred, iconFile({png}, QList<int>(100, 0))));
        const auto cpuOf = [](const QString& path, QSize& own) {
            const double start = threadCpuSeconds();
            loadPicture(path, &own);
            return threadCpuSeconds() - start;
        };
        QSize ownOnce, ownHundred;
        const double one = cpuOf(once, ownOnce);
        const double many = cpuOf(hundred, ownHundred);
        QCOMPARE(ownOnce, QSize(4096, 4096));
        QCOMPARE(ownHundred, QSize(4096, 4096));
        QVERIFY2(many < 4 * one + 0.5, qPrintable(QStringLiteral("%1 s against %2 s").arg(many).arg(one)));
    }

    // A picture declaring 60000 x 60000 is refused before its 3.6 billion pixels get any memory.
    void absurdSizeAllocatesNothing()
    {
        const QString path = dir.filePath(QStringLiteral("huge.jpg"));
        QVERIFY(writeFile(path, withDeclaredSize(jpegBytes(redBlue()), 60000, 60000)));
        const long before = maxResidentKilobytes();
        QCOMPARE(loadError(path), jpegError(JERR_IMAGE_TOO_BIG));
        QVERIFY(maxResidentKilobytes() - before < 64 * 1024);
    }

    // A progressive picture is decoded keeping only the coefficients its scaled output is made from: the
    // result is libjpeg's own decode with all of them, pixel for pixel, at 1/8 (the DC alone for full-size
    // samples, more for colour sampled at half resolution) and at 2/8.
    void progressiveKeepsWhatItShows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("sampling");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("eighths");
        // clang-format off
        QTest::newRow("1/8, colour at half resolution") << QSize(4800, 3200) << 2 << false << 1;
        QTest::newRow("1/8, full colour samples")      << QSize(4800, 3200) << 1 << false << 1;
        QTest::newRow("1/8, grey, odd size")           << QSize(4801, 3203) << 1 << true  << 1;
        QTest::newRow("2/8, colour at half resolution") << QSize(2400, 1600) << 2 << false << 2;
        QTest::newRow("2/8, full colour samples")      << QSize(2400, 1600) << 1 << false << 2;
        // clang-format on
    }
    void progressiveKeepsWhatItShows()
    {
        QFETCH(QSize, size);
        QFETCH(int, sampling);
        QFETCH(bool, grey);
        QFETCH(int, eighths);
        const QByteArray bytes = progressiveJpegBytes(grainy(size), 92, sampling, grey);
        const QString path = dir.filePath(QStringLiteral("lean.jpg"));
        QVERIFY(writeFile(path, bytes));
        QString error;
        const QImage picture = tryLoad(path, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QImage reference = libjpegDecode(bytes, eighths);
        QCOMPARE(picture.size(), reference.size());
        QCOMPARE(picture.format(), reference.format());
        QVERIFY(picture == reference);
    }

    // libjpeg would keep all of a progressive JPEG's coefficients at once, about 2 bytes a sample. Six crafted
    // files of a few hundred bytes declaring 14000 x 14000 (600 MB to 1.2 GB of coefficients each) are refused
    // before they get any memory; six declaring 6000 x 4000 (72 to 144 MB each) are decoded (grey where data is
    // missing) keeping only what their scaled output needs, one at a time.
    void progressiveMemoryBounded_data()
    {
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<QString>("error");
        QTest::newRow("14000 x 14000") << QSize(14000, 14000) << jpegError(JERR_OUT_OF_MEMORY);
        QTest::newRow("6000 x 4000") << QSize(6000, 4000) << QString();
    }
    void progressiveMemoryBounded()
    {
        QFETCH(QSize, declared);
        QFETCH(QString, error);
        const QByteArray crafted =
            withDeclaredSize(progressiveJpegBytes(redBlue()), declared.width(), declared.height());
        QVERIFY(crafted.size() < 1000);
        const long before = maxResidentKilobytes();
        std::vector<QFuture<LoadedPicture>> loads;
        for (int i = 0; i < 6; ++i) {
            const QString path = dir.filePath(QStringLiteral("crafted%1.jpg").arg(i));
            QVERIFY(writeFile(path, crafted));
            loads.push_back(loadPictureAsync(path));
        }
        QVERIFY(QTest::qWaitFor(
            [&] { return std::all_of(loads.begin(), loads.end(), [](const auto& f) { return f.isFinished(); }); },
            60000));
        for (const auto& load : loads)
            QCOMPARE(load.result().error, error);
        const long grownMegabytes = (maxResidentKilobytes() - before) / 1024;
        QVERIFY2(grownMegabytes < 100, qPrintable(QString::number(grownMegabytes)));
    }

    // The decoder's own scale: the smallest n/8 that still covers the picture's place in the magnifier
    // (615 x 375) in device pixels, sizes rounded up as libjpeg does. Expected sizes worked out by hand.
    void jpegDecodedScaled_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("loaded");
        // clang-format off
        QTest::newRow("2400x1600: shows 562x375, 2/8")   << QSize(2400, 1600) << 1 << 1.0 << QSize(600, 400);
        QTest::newRow("1000x800: shows 468x375, 4/8")    << QSize(1000, 800)  << 1 << 1.0 << QSize(500, 400);
        QTest::newRow("4000x1000: shows 615x153, 2/8")   << QSize(4000, 1000) << 1 << 1.0 << QSize(1000, 250);
        QTest::newRow("4800x3200: shows 562x375, 1/8")   << QSize(4800, 3200) << 1 << 1.0 << QSize(600, 400);
        QTest::newRow("615x375 fits: whole")             << QSize(615, 375)   << 1 << 1.0 << QSize(615, 375);
        QTest::newRow("500x300 smaller: whole")          << QSize(500, 300)   << 1 << 1.0 << QSize(500, 300);
        QTest::newRow("700x300: shows 615x263, 8/8")     << QSize(700, 300)   << 1 << 1.0 << QSize(700, 300);
        QTest::newRow("3000x1000 turned: shows 125x375") << QSize(3000, 1000) << 6 << 1.0 << QSize(125, 375);
        // On a screen at twice the scale the area is 1230 x 750 device pixels.
        QTest::newRow("ratio 2, 2400x1600: 1125x750, 4/8") << QSize(2400, 1600) << 1 << 2.0 << QSize(1200, 800);
        QTest::newRow("ratio 2, 4800x3200: 1125x750, 2/8") << QSize(4800, 3200) << 1 << 2.0 << QSize(1200, 800);
        QTest::newRow("ratio 1.5, 4800x3200: 844x563, 2/8") << QSize(4800, 3200) << 1 << 1.5 << QSize(1200, 800);
        QTest::newRow("ratio 2, 1000x800: whole")          << QSize(1000, 800)  << 1 << 2.0 << QSize(1000, 800);
        QTest::newRow("ratio 5 as 3, 8000x4000: 1845x922, 2/8") << QSize(8000, 4000) << 1 << 5.0 << QSize(2000, 1000);
        // clang-format on
    }
    void jpegDecodedScaled()
    {
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(qreal, ratio);
        QFETCH(QSize, loaded);
        const QString path = dir.filePath(QStringLiteral("scaled.jpg"));
        QByteArray bytes = jpegBytes(quadrants(stored.width(), stored.height()), 80);
        if (orientation != 1)
            bytes = withExifOrientation(bytes, orientation, true);
        QVERIFY(writeFile(path, bytes));
        QString error;
        const QImage picture = tryLoad(path, error, ratio);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(picture.size(), loaded);
        // The picture's own size, upright, whatever scale it was decoded at.
        QSize own;
        loadPicture(path, &own);
        QCOMPARE(own, orientation >= 5 ? stored.transposed() : stored);
    }

    // Quadrants stored red, green / blue, yellow; the expected upright layout for each Exif orientation is
    // read off the Exif definition of where the stored first row and first column go.
    void orientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<QList<QColor>>("upright"); // top left, top right, bottom left, bottom right
        const QColor r = Qt::red, g = Qt::green, b = Qt::blue, y = Qt::yellow;
        // clang-format off
        QTest::newRow("1 as stored")               << 1 << true  << QList<QColor>{r, g, b, y};
        QTest::newRow("2 mirrored")                << 2 << true  << QList<QColor>{g, r, y, b};
        QTest::newRow("3 upside down")             << 3 << true  << QList<QColor>{y, b, g, r};
        QTest::newRow("4 flipped")                 << 4 << true  << QList<QColor>{b, y, r, g};
        QTest::newRow("5 transposed")              << 5 << true  << QList<QColor>{r, b, g, y};
        QTest::newRow("6 phone held upright")      << 6 << true  << QList<QColor>{b, r, y, g};
        QTest::newRow("7 transversed")             << 7 << true  << QList<QColor>{y, g, b, r};
        QTest::newRow("8 phone turned left")       << 8 << true  << QList<QColor>{g, y, r, b};
        QTest::newRow("6 little-endian Exif")      << 6 << false << QList<QColor>{b, r, y, g};
        QTest::newRow("9 out of range: as stored") << 9 << true  << QList<QColor>{r, g, b, y};
        // clang-format on
    }
    void orientation()
    {
        QFETCH(int, orientation);
        QFETCH(bool, bigEndian);
        QFETCH(QList<QColor>, upright);
        const QString path = dir.filePath(QStringLiteral("oriented.jpg"));
        QVERIFY(writeFile(path, withExifOrientation(jpegBytes(quadrants(64, 32)), orientation, bigEndian)));
        QString error;
        const QImage picture = tryLoad(path, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const bool sideways = orientation >= 5 && orientation <= 8;
        QCOMPARE(picture.size(), sideways ? QSize(32, 64) : QSize(64, 32));
        const int w = picture.width(), h = picture.height();
        const QList<QPoint> centres{{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(
                near(picture.pixel(centres[i]), upright[i]),
                qPrintable(QStringLiteral("quadrant %1: %2").arg(i).arg(QColor(picture.pixel(centres[i])).name())));
    }

    void colourSpaces_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        // Inks to RGB: red = magenta + yellow; half black alone = mid grey (255 * (1 - 128 / 255) = 127).
        const Inks red{0, 255, 255, 0}, grey{0, 0, 0, 128};
        QImage greyImage(64, 32, QImage::Format_Grayscale8);
        QPainter painter(&greyImage);
        painter.fillRect(0, 0, 32, 32, QColor(40, 40, 40));
        painter.fillRect(32, 0, 32, 32, QColor(200, 200, 200));
        painter.end();
        // clang-format off
        QTest::newRow("grey")                << jpegBytes(greyImage) << QColor(40, 40, 40) << QColor(200, 200, 200);
        QTest::newRow("CMYK plain")          << cmykJpegBytes(64, 32, red, grey, InkStorage::Plain)         << QColor(255, 0, 0) << QColor(127, 127, 127);
        QTest::newRow("CMYK Adobe inverted") << cmykJpegBytes(64, 32, red, grey, InkStorage::AdobeInverted) << QColor(255, 0, 0) << QColor(127, 127, 127);
        QTest::newRow("YCCK Adobe inverted") << cmykJpegBytes(64, 32, red, grey, InkStorage::AdobeYcck)     << QColor(255, 0, 0) << QColor(127, 127, 127);
        // clang-format on
    }
    void colourSpaces()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        const QString path = dir.filePath(QStringLiteral("colours.jpg"));
        QVERIFY(writeFile(path, bytes));
        QString error;
        const QImage picture = tryLoad(path, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(picture.size(), QSize(64, 32));
        QVERIFY2(near(picture.pixel(12, 16), left), qPrintable(QColor(picture.pixel(12, 16)).name()));
        QVERIFY2(near(picture.pixel(52, 16), right), qPrintable(QColor(picture.pixel(52, 16)).name()));
    }

    // A photo cut short (an interrupted copy) still shows what it holds; libjpeg greys the rest.
    void truncatedJpegShowsWhatItHas()
    {
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QByteArray jpeg = jpegBytes(image);
        const QString path = dir.filePath(QStringLiteral("cut.jpg"));
        QVERIFY(writeFile(path, jpeg.left(jpeg.size() / 2)));
        QString error;
        const QImage picture = tryLoad(path, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(picture.size(), QSize(256, 256));
        QVERIFY(near(picture.pixel(10, 5), Qt::red));
        QVERIFY(near(picture.pixel(10, 250), QColor(128, 128, 128)));
    }

    // The stand-in helper misbehaves and would then answer with a valid picture: only the limits stop it.
    void metafileHelperLimits_data()
    {
        QTest::addColumn<QByteArray>("act");
        QTest::newRow("endless loop: CPU time") << QByteArray("loop");
        QTest::newRow("hangs: wall clock") << QByteArray("sleep");
        QTest::newRow("eats memory: address space") << QByteArray("eat");
        QTest::newRow("floods its output") << QByteArray("flood");
        QTest::newRow("behaves") << QByteArray("nothing");
    }
    void metafileHelperLimits()
    {
        QFETCH(QByteArray, act);
        const QString path = dir.filePath(QStringLiteral("hostile.emf"));
        QVERIFY(writeFile(path, act));
        const HelperScope scope(QStringLiteral(HOSTILE_METAFILE_HELPER), {512LL * 1024 * 1024, 1, 3000});
        if (act == "nothing") {
            QString error;
            const QImage picture = tryLoad(path, error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(picture.size(), QSize(10, 10));
        } else {
            QCOMPARE(loadError(path), QStringLiteral("Metafile is not valid"));
        }
    }

    // fontconfig rewrites a font cache it finds missing or out of date, also in the helper, whose file-size
    // limit is zero. A cache directory of its own, empty, makes that happen on every run: the good metafile
    // must still load, not die with the write.
    void metafileLoadsWhileFontCacheIsRewritten()
    {
        const QString path = dir.filePath(QStringLiteral("fonts.emf"));
        QVERIFY(writeFile(path, enhancedMetafile()));
        QTemporaryDir fonts;
        QVERIFY(fonts.isValid());
        QVERIFY(QDir(fonts.path()).mkpath(QStringLiteral("fonts")) &&
                QDir(fonts.path()).mkpath(QStringLiteral("cache")));
        const QString config = fonts.filePath(QStringLiteral("fonts.conf"));
        QVERIFY(
            writeFile(config, QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir><cachedir>%2</cachedir>"
                                             "</fontconfig>\n")
                                  .arg(fonts.filePath(QStringLiteral("fonts")), fonts.filePath(QStringLiteral("cache")))
                                  .toUtf8()));
        QString error;
        QImage picture;
        {
            const ScopedEnvironment fontConfig("FONTCONFIG_FILE", QFile::encodeName(config));
            picture = tryLoad(path, error);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!picture.isNull());
    }

    void missingHelperReported()
    {
        const QString path = dir.filePath(QStringLiteral("a.wmf"));
        QVERIFY(writeFile(path, windowsMetafile()));
        const QString helper = dir.filePath(QStringLiteral("no-such-helper"));
        const HelperScope scope(helper, MetafileLimits{});
        QCOMPARE(
            loadError(path),
            QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(QDir::toNativeSeparators(helper)));
    }

    void asyncGivesResultOrText()
    {
        const QString good = dir.filePath(QStringLiteral("async.jpg"));
        QVERIFY(writeFile(good, jpegBytes(redBlue())));
        QFuture<LoadedPicture> loaded = loadPictureAsync(good);
        QFuture<LoadedPicture> failed = loadPictureAsync(dir.filePath(QStringLiteral("async.png")));
        loaded.waitForFinished();
        failed.waitForFinished();
        QVERIFY(loaded.result().ok());
        QCOMPARE(loaded.result().picture.size(), QSize(100, 50));
        QCOMPARE(loaded.result().ownSize, QSize(100, 50));
        QCOMPARE(failed.result().error, QStringLiteral("Unknown picture file extension (.png)"));
    }

    // Pictures come in frame order although a slow metafile first finishes last; the first failure ends
    // the day's loading and nothing after it arrives.
    void dayLoaderKeepsOrderAndStopsAtFailure()
    {
        const QString slow = dir.filePath(QStringLiteral("day1.emf"));
        const QString jpeg = dir.filePath(QStringLiteral("day.jpg"));
        QVERIFY(writeFile(slow, "slow"));
        QVERIFY(writeFile(jpeg, jpegBytes(redBlue())));
        const HelperScope scope(QStringLiteral(HOSTILE_METAFILE_HELPER), {512LL * 1024 * 1024, 1, 5000});
        const QString missing = dir.filePath(QStringLiteral("gone.jpg"));

        DayPictureLoader loader;
        QList<int> order;
        QStringList failures;
        connect(&loader, &DayPictureLoader::pictureLoaded, this,
                [&](int index, const QImage& picture) { order << (picture.isNull() ? -index : index); });
        connect(&loader, &DayPictureLoader::pictureFailed, this,
                [&](int index, const QString& text) { failures << QString::number(index) + u' ' + text; });
        QSignalSpy finished(&loader, &DayPictureLoader::finished);
        loader.start({slow, jpeg, QString(), missing, jpeg, jpeg});
        QVERIFY(loader.isRunning());
        QVERIFY(finished.wait(10000));
        QCOMPARE(order, (QList<int>{0, 1, -2}));
        QCOMPARE(failures, QStringList{QStringLiteral("3 Cannot open file \"%1\". No such file or directory")
                                           .arg(QDir::toNativeSeparators(missing))});
        QCOMPARE(finished.count(), 1);
        QVERIFY(!loader.isRunning());
    }

    // The window's thread is not held while a metafile converts: start returns at once and the event loop
    // runs until the helper is stopped by its clock.
    void dayLoaderLeavesEventLoopFree()
    {
        const QString path = dir.filePath(QStringLiteral("hang.wmf"));
        QVERIFY(writeFile(path, "sleep"));
        const HelperScope scope(QStringLiteral(HOSTILE_METAFILE_HELPER), {512LL * 1024 * 1024, 1, 2000});
        DayPictureLoader loader;
        QSignalSpy failed(&loader, &DayPictureLoader::pictureFailed);
        QSignalSpy finished(&loader, &DayPictureLoader::finished);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(10);
        loader.start({path});
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(10000));
        QVERIFY(ticks > 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Metafile is not valid"));
    }

    void dayLoaderCancelDropsResults()
    {
        const QString jpeg = dir.filePath(QStringLiteral("cancel.jpg"));
        QVERIFY(writeFile(jpeg, jpegBytes(redBlue())));
        DayPictureLoader loader;
        QSignalSpy loaded(&loader, &DayPictureLoader::pictureLoaded);
        QSignalSpy finished(&loader, &DayPictureLoader::finished);
        loader.start({jpeg, jpeg});
        loader.start({jpeg}); // a new date picked before the first one's pictures came
        QVERIFY(finished.wait(10000));
        QCOMPARE(loaded.count(), 1);
        QTest::qWait(100);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(finished.count(), 1);
    }

private:
    // Points the converter at another helper with other limits for one test.
    class HelperScope {
    public:
        HelperScope(const QString& helper, const MetafileLimits& limits)
            : previousHelper(MetafileConverter::helperPath())
            , previousLimits(MetafileConverter::limits())
        {
            MetafileConverter::setHelperPath(helper);
            MetafileConverter::setLimits(limits);
        }
        ~HelperScope()
        {
            MetafileConverter::setHelperPath(previousHelper);
            MetafileConverter::setLimits(previousLimits);
        }

    private:
        QString previousHelper;
        MetafileLimits previousLimits;
    };

    QTemporaryDir dir;
};

QTEST_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
