// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The photo album and the magnifier as the user drives them: the frames and their menu, Insert, Enlarge,
// Remove, the day's pictures saved, loaded and deleted with the diary, pictures that cannot be loaded, the
// fit-and-centre rule in frame and magnifier, upright photos, and the picture dialog.
#include "MemoirFixture.h"
#include "PictureFixtures.h"
#include "memoir/FittedPicture.h"
#include "memoir/Magnifier.h"
#include "memoir/MetafileConverter.h"
#include "memoir/PictureDialog.h"
#include "memoir/PictureFit.h"
#include "memoir/PictureLoader.h"
#include "store/Sections.h"
#include "ui/DialogAnswers.h"
#include "ui/Page.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {

QString photoKey(const QString& day, int frame)
{
    return u"2013. Máj. %1. (%2)"_s.arg(day).arg(frame);
}

void rightClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, widget->rect().center());
}

// The menu's entries as the frame's right click opens it: text and whether it is enabled.
QStringList menuOf(PhotoFrame* frame)
{
    rightClick(frame);
    QStringList entries;
    if (!QTest::qWaitFor([frame] { return frame->FrameMenu->isVisible(); }))
        return {u"<no menu>"_s};
    for (const QAction* action : frame->FrameMenu->actions())
        entries << action->text() + (action->isEnabled() ? u""_s : u" (off)"_s);
    frame->FrameMenu->hide();
    return entries;
}

void choose(PhotoFrame* frame, QAction* action)
{
    rightClick(frame);
    QVERIFY(QTest::qWaitFor([frame] { return frame->FrameMenu->isVisible(); }));
    action->trigger();
    frame->FrameMenu->hide();
}

// A picture file with detail down to single pixels (shading and grain), so that any other way of scaling it
// shows; written as JPEG or bitmap by its extension.
QString detailedPicture(const MemoirFixture& m, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> grain(-40, 40);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int n = grain(random);
            image.setPixel(x, y,
                           qRgb(std::clamp(x * 255 / size.width() + n, 0, 255),
                                std::clamp(y * 255 / size.height() + n, 0, 255), ((x / 7 + y / 5) % 2) * 200));
        }
    QDir(m.app.dir.path()).mkpath(u"pictures"_s);
    const QString path = m.app.dir.filePath(u"pictures/"_s + name);
    if (name.endsWith(u".jpg"_s))
        writeFile(path, jpegBytes(image, 98));
    else
        image.save(path, "BMP");
    return path;
}

// How a FittedPicture of the frame's size shows the picture.
QImage shownInFrame(const QImage& picture, QSize ownSize)
{
    FittedPicture frame(nullptr, QRect(QPoint(), FrameSize));
    frame.setPicture(picture, ownSize);
    return frame.grab().toImage();
}

// Metafiles converted by the stand-in helper for one test; a metafile holding "gate" is held back until
// release() is called for it.
class HeldBackPictures {
public:
    HeldBackPictures()
        : previousHelper(MetafileConverter::helperPath())
        , previousLimits(MetafileConverter::limits())
    {
        MetafileConverter::setHelperPath(QStringLiteral(HOSTILE_METAFILE_HELPER));
        MetafileConverter::setLimits({512LL * 1024 * 1024, 10, 60000});
    }
    ~HeldBackPictures()
    {
        MetafileConverter::setHelperPath(previousHelper);
        MetafileConverter::setLimits(previousLimits);
    }
    static QString make(const QString& path)
    {
        writeFile(path, "gate");
        return path;
    }
    static void release(const QString& path) { writeFile(path + u".open"_s, "open"); }

private:
    QString previousHelper;
    MetafileLimits previousLimits;
};

} // namespace

class TestPhotoAlbum : public QObject {
    Q_OBJECT
private slots:
    void framesAndTheirMenu()
    {
        MemoirFixture m;
        const QPoint places[] = {{362, 76}, {516, 76}, {362, 196}, {516, 196}, {362, 316}, {516, 316}};
        for (int n = 1; n <= 6; ++n) {
            PhotoFrame* frame = m.frame(n);
            QCOMPARE(frame->objectName(), u"PhotoFrame%1"_s.arg(n));
            QCOMPARE(frame->geometry(), QRect(places[n - 1], QSize(142, 106)));
            QCOMPARE(frame->cursor().shape(), Qt::BitmapCursor);
            QVERIFY(frame->toolTip().isEmpty());
            QVERIFY(!frame->holdsPicture());
            QVERIFY(frame->FramePath.isEmpty());
        }
        QCOMPARE(menuOf(m.frame(3)),
                 QStringList({u"Kép beillesztése"_s, u"Kép nagyítása (off)"_s, u"Kép törlése (off)"_s}));
        m.insert(3, m.picture(u"a.jpg"_s, {80, 60}));
        QCOMPARE(menuOf(m.frame(3)), QStringList({u"Kép beillesztése"_s, u"Kép nagyítása"_s, u"Kép törlése"_s}));
        // The menu's Insert does what a click does.
        DialogAnswers::setNextFileName(m.picture(u"b.bmp"_s, {40, 30}));
        choose(m.frame(3), m.frame(3)->insertAction);
        QVERIFY(m.settled());
        QVERIFY(m.frame(3)->FramePath.endsWith(u"b.bmp"_s));
    }

    // Cancelled, nothing changes; a file that cannot be loaded is reported and the frame keeps its picture.
    // Nothing is written and the working directory stays.
    void insertCancelledOrFailing()
    {
        MemoirFixture m;
        const QString first = m.picture(u"first.jpg"_s, {80, 60});
        m.insert(1, first);
        const QString workingDirectory = QDir::currentPath();
        m.insert(1, QString());
        QCOMPARE(m.frame(1)->FramePath, first);
        QVERIFY(m.frame(1)->holdsPicture());

        const QString text = m.app.dir.filePath(u"pictures/notes.txt"_s);
        QVERIFY(writeFile(text, "text"));
        m.insert(1, text);
        QCOMPARE(m.app.errors.errors, QStringList{u"Unknown picture file extension (.txt)"_s});
        QCOMPARE(m.frame(1)->FramePath, first);
        QVERIFY(m.frame(1)->holdsPicture());
        QCOMPARE(QDir::currentPath(), workingDirectory);
        QVERIFY(!QFile::exists(m.file.path()));
    }

    void picturesSavedAndLoadedWithTheDay()
    {
        MemoirFixture m;
        const QString one = m.picture(u"one.jpg"_s, {200, 100}, Qt::red);
        const QString four = m.picture(u"four.bmp"_s, {50, 80}, Qt::blue);
        m.insert(1, one);
        m.insert(4, four);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.file.ReadSection(PhotoSection), QStringList({photoKey(u"05"_s, 1), photoKey(u"05"_s, 4)}));
        QCOMPARE(m.file.ReadString(PhotoSection, photoKey(u"05"_s, 1)), one);
        QCOMPARE(m.file.ReadString(PhotoSection, photoKey(u"05"_s, 4)), four);

        m.pickDate(u"2013"_s, 5, u"06"_s);
        QVERIFY(m.settled());
        for (int n = 1; n <= 6; ++n)
            QVERIFY(!m.frame(n)->holdsPicture());
        // A date without a picture for a frame takes the picture out and leaves its path.
        QCOMPARE(m.frame(1)->FramePath, one);

        m.pickDate(u"2013"_s, 5, u"05"_s);
        QVERIFY(m.settled());
        QCOMPARE(m.frame(1)->FramePath, one);
        QCOMPARE(m.frame(4)->FramePath, four);
        // Each kept as large as the frame shows it.
        QCOMPARE(m.frame(1)->picture().size(), QSize(142, 71));
        QCOMPARE(m.frame(4)->picture().size(), QSize(50, 80));
        QVERIFY(near(m.frame(1)->picture().pixel(71, 35), Qt::red));

        // Started again on that day, the pictures are there.
        m.restart();
        QCOMPARE(m.frame(4)->FramePath, four);
        QVERIFY(m.frame(4)->holdsPicture());
        QVERIFY(m.app.errors.errors.isEmpty());
    }

    // The day's pictures are decoded when the diary page is first turned to, not for a book that stays on
    // other pages: until then no frame holds or loads a picture and nothing is reported; then they come in
    // frame order, with the error of a missing one.
    void picturesWaitForTheirPage()
    {
        MemoirFixture m;
        const QString first = m.picture(u"first.jpg"_s, {40, 40});
        const QString missing = m.app.dir.filePath(u"missing.jpg"_s);
        m.file.WriteString(PhotoSection, photoKey(u"05"_s, 1), first);
        m.file.WriteString(PhotoSection, photoKey(u"05"_s, 2), missing);
        m.app.errors.errors.clear();
        m.restart(false);
        QTest::qWait(300);
        QVERIFY(!m.diary->album->isLoading());
        QVERIFY(!m.frame(1)->holdsPicture());
        QVERIFY(m.frame(1)->FramePath.isEmpty());
        QVERIFY(m.app.errors.errors.isEmpty());

        m.app.book->ShowPage(m.app.book->page(8));
        QVERIFY(m.settled());
        QVERIFY(m.frame(1)->holdsPicture());
        QCOMPARE(m.frame(1)->FramePath, first);
        QCOMPARE(m.app.errors.errors.size(), 1);
        QVERIFY2(m.app.errors.errors.first().contains(QDir::toNativeSeparators(missing)),
                 qPrintable(m.app.errors.errors.first()));

        // Turned to again, the page loads nothing more.
        m.app.book->HidePage(m.app.book->page(8));
        m.app.book->ShowPage(m.app.book->page(8));
        QVERIFY(!m.diary->album->isLoading());
        QCOMPARE(m.app.errors.errors.size(), 1);
    }

    // Remove leaves the stored key: after a Save the picture comes back; deleting the day removes it.
    void removeThenSaveBringsItBack()
    {
        MemoirFixture m;
        const QString path = m.picture(u"kept.jpg"_s, {60, 60});
        m.insert(2, path);
        m.click(m.diary->DiarySaveButton);
        choose(m.frame(2), m.frame(2)->removeAction);
        QVERIFY(!m.frame(2)->holdsPicture());
        QVERIFY(m.frame(2)->FramePath.isEmpty());
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.file.ReadString(PhotoSection, photoKey(u"05"_s, 2)), path);

        m.pickDate(u"2013"_s, 5, u"06"_s);
        m.pickDate(u"2013"_s, 5, u"05"_s);
        QVERIFY(m.settled());
        QCOMPARE(m.frame(2)->FramePath, path);

        m.click(m.diary->DiaryDeleteButton);
        m.click(m.diary->ConfirmDeleteButton);
        QVERIFY(!m.frame(2)->holdsPicture());
        QVERIFY(m.frame(2)->FramePath.isEmpty());
        QVERIFY(m.file.ReadSection(PhotoSection).isEmpty());
        m.pickDate(u"2013"_s, 5, u"06"_s);
        m.pickDate(u"2013"_s, 5, u"05"_s);
        QVERIFY(m.settled());
        QVERIFY(!m.frame(2)->holdsPicture());
    }

    // A stored picture moved away: reported, and it and the frames after it are emptied, so a Save does not
    // store the pictures of the date shown before under this one.
    void movedAwayPicture()
    {
        MemoirFixture m;
        QStringList fifth, sixth;
        for (int n = 1; n <= 3; ++n) {
            fifth << m.picture(u"fifth%1.jpg"_s.arg(n), {40, 40});
            sixth << m.picture(u"sixth%1.jpg"_s.arg(n), {40, 40});
            m.file.WriteString(PhotoSection, photoKey(u"06"_s, n), sixth.last());
            m.insert(n, fifth.last());
        }
        QVERIFY(QFile::remove(sixth[1]));
        m.pickDate(u"2013"_s, 5, u"06"_s);
        QVERIFY(m.settled());
        QCOMPARE(m.app.errors.errors, QStringList{u"Cannot open file \"%1\". No such file or directory"_s.arg(
                                          QDir::toNativeSeparators(sixth[1]))});
        QCOMPARE(m.frame(1)->FramePath, sixth[0]);
        QVERIFY(m.frame(1)->holdsPicture());
        for (int n = 2; n <= 6; ++n) {
            QVERIFY(!m.frame(n)->holdsPicture());
            QVERIFY(m.frame(n)->FramePath.isEmpty());
        }
        m.click(m.diary->DiarySaveButton);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(m.file.ReadString(PhotoSection, photoKey(u"06"_s, n)), sixth[n - 1]);

        // At start-up on that day: reported, the frames after it stay empty, the keys stay.
        m.app.errors.errors.clear();
        m.app.clock.set({2013, 5, 6, 9, 0, 0});
        m.restart();
        QCOMPARE(m.app.errors.errors.size(), 1);
        QVERIFY(m.frame(1)->holdsPicture());
        QVERIFY(!m.frame(2)->holdsPicture());
        QVERIFY(!m.frame(3)->holdsPicture());
        QCOMPARE(m.file.ReadSection(PhotoSection).size(), 3);
    }

    // A pipe saved as a frame's picture (a file that never opens) is reported at once when its turn comes, and
    // the album goes on loading: another date's pictures show.
    void pictureOnAPipe()
    {
        MemoirFixture m;
        const QString pipe = m.app.dir.filePath(u"pipe.jpg"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString good = m.picture(u"good.jpg"_s, {40, 40});
        for (int n = 1; n <= 6; ++n)
            m.file.WriteString(PhotoSection, photoKey(u"06"_s, n), n == 1 ? good : pipe);
        m.file.WriteString(PhotoSection, photoKey(u"07"_s, 3), good);
        m.pickDate(u"2013"_s, 5, u"06"_s);
        QVERIFY(m.settled());
        QCOMPARE(m.app.errors.errors,
                 QStringList{u"Cannot open file \"%1\". Not a regular file"_s.arg(QDir::toNativeSeparators(pipe))});
        QVERIFY(m.frame(1)->holdsPicture());
        QVERIFY(!m.frame(2)->holdsPicture());
        m.pickDate(u"2013"_s, 5, u"07"_s);
        QVERIFY(m.settled());
        QVERIFY(m.frame(3)->holdsPicture());
        QCOMPARE(m.app.errors.errors.size(), 1);
    }

    // Picking a date while the pictures of another are still decoded, and saving before they arrive: only
    // the last date's pictures show, and nothing of another date is stored.
    void dateChangesWhileLoading()
    {
        MemoirFixture m;
        const QString fifth = m.picture(u"fifth.jpg"_s, {1600, 1200});
        const QString sixth = m.picture(u"sixth.jpg"_s, {1600, 1200});
        m.file.WriteString(PhotoSection, photoKey(u"05"_s, 1), fifth);
        m.file.WriteString(PhotoSection, photoKey(u"06"_s, 1), sixth);
        m.pickDate(u"2013"_s, 5, u"05"_s);
        m.pickDate(u"2013"_s, 5, u"07"_s);
        m.click(m.diary->DiarySaveButton);
        QVERIFY(!m.file.ValueExists(PhotoSection, photoKey(u"07"_s, 1)));
        m.pickDate(u"2013"_s, 5, u"06"_s);
        QVERIFY(m.settled());
        QCOMPARE(m.frame(1)->FramePath, sixth);
        QVERIFY(m.frame(1)->holdsPicture());
        QVERIFY(m.app.errors.errors.isEmpty());
    }

    // A picture still decoded when Save is clicked is the frame's already: its path is stored, and after
    // another date and back it shows. The menu offers Enlarge, which waits for the picture, and Remove.
    void quickSaveStoresPictureStillLoading()
    {
        MemoirFixture m;
        const HeldBackPictures held;
        QDir(m.app.dir.path()).mkpath(u"pictures"_s);
        const QString slow = HeldBackPictures::make(m.app.dir.filePath(u"pictures/slow.emf"_s));
        const QString removed = HeldBackPictures::make(m.app.dir.filePath(u"pictures/removed.emf"_s));
        DialogAnswers::setNextFileName(slow);
        m.click(m.frame(2));
        DialogAnswers::setNextFileName(removed);
        m.click(m.frame(5));
        QVERIFY(m.frame(2)->isLoading());
        QCOMPARE(menuOf(m.frame(2)), QStringList({u"Kép beillesztése"_s, u"Kép nagyítása"_s, u"Kép törlése"_s}));
        choose(m.frame(2), m.frame(2)->enlargeAction);
        const Magnifier* magnifier = m.diary->album->Nagyito;
        QVERIFY(magnifier->isHidden());
        choose(m.frame(5), m.frame(5)->removeAction);
        QVERIFY(m.frame(5)->FramePath.isEmpty());

        m.click(m.diary->DiarySaveButton);
        QVERIFY(m.app.errors.errors.isEmpty());
        QCOMPARE(m.diary->DiaryNoticeLabel->text(), u"\"Emlékek\" elmentve..."_s);
        QCOMPARE(m.file.ReadSection(PhotoSection), QStringList{photoKey(u"05"_s, 2)});
        QCOMPARE(m.file.ReadString(PhotoSection, photoKey(u"05"_s, 2)), slow);

        HeldBackPictures::release(slow);
        HeldBackPictures::release(removed);
        QVERIFY(m.settled());
        QVERIFY(m.frame(2)->holdsPicture());
        QVERIFY(!magnifier->isHidden());
        QVERIFY(magnifier->MagnifierImage->holdsPicture());
        QCOMPARE(magnifier->MagnifierImage->ownSize(), m.frame(2)->ownSize());
        QVERIFY(!m.frame(5)->holdsPicture());
        m.click(magnifier->MagnifierImage);

        m.pickDate(u"2013"_s, 5, u"06"_s);
        QVERIFY(m.settled());
        QVERIFY(!m.frame(2)->holdsPicture());
        m.pickDate(u"2013"_s, 5, u"05"_s);
        QVERIFY(m.settled());
        QVERIFY(m.frame(2)->holdsPicture());
        QCOMPARE(m.frame(2)->FramePath, slow);
        QVERIFY(m.app.errors.errors.isEmpty());
    }

    // A picture inserted over another that then cannot be loaded gives the frame back its picture and path.
    void failedInsertOverPictureKeepsIt()
    {
        MemoirFixture m;
        const QString first = m.picture(u"first.bmp"_s, {40, 30});
        m.insert(4, first);
        const QString broken = m.app.dir.filePath(u"pictures/broken.bmp"_s);
        QVERIFY(writeFile(broken, "not a bitmap"));
        m.insert(4, broken);
        QCOMPARE(m.app.errors.errors, QStringList{u"Bitmap image is not valid"_s});
        QCOMPARE(m.frame(4)->FramePath, first);
        QVERIFY(m.frame(4)->holdsPicture());
        QVERIFY(!m.frame(4)->isLoading());
    }

    // Save checks every value before it writes any: a picture whose file name the data file cannot hold is
    // named, and neither the text nor the other frames are written.
    void unstorablePictureNameStoresNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("line break") << u"két\nsor.bmp"_s << u"két\\nsor.bmp"_s << u"a fájl nevében sortörés van"_s;
        QTest::newRow("carriage return") << u"két\rsor.bmp"_s << u"két\\rsor.bmp"_s << u"a fájl nevében sortörés van"_s;
        QTest::newRow("outside code page 1250")
            << u"Жук.bmp"_s << u"Жук.bmp"_s << u"a fájl nevében ezek a betűk nem tárolhatók: 'Ж' ("_s;
    }
    void unstorablePictureNameStoresNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        QFETCH(QString, reason);
        MemoirFixture m;
        m.file.WriteString(u"Other"_s, u"kept"_s, u"1"_s);
        const QByteArray before = [&] {
            QFile data(m.file.path());
            return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
        }();
        m.insert(1, m.picture(u"good.bmp"_s, {40, 30}));
        const QString bad = m.picture(name, {40, 30});
        m.insert(3, bad);
        QVERIFY2(m.frame(3)->holdsPicture(), qPrintable(m.app.errors.errors.join(u'\n')));
        m.diary->DiaryTextBox->setPlainText(u"a mai nap"_s);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.app.errors.errors.size(), 1);
        const QString error = m.app.errors.errors.first();
        const QString picture = QDir::toNativeSeparators(m.app.dir.filePath(u"pictures/"_s)) + shownName;
        QVERIFY2(error.startsWith(u"A(z) 3. keret képe (\"%1\") nem tárolható: %2"_s.arg(picture, reason)),
                 qPrintable(error));
        QFile data(m.file.path());
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll(), before);
        QVERIFY(m.diary->DiaryNoticeLabel->isHidden());
    }

    // The error box runs an event loop of its own: while it is open, the loading of the day has stopped at
    // the first picture that could not be loaded, and it and the frames after it are empty. Two missing
    // pictures give one error and one end of loading.
    void errorBoxWithItsOwnEventLoop()
    {
        MemoirFixture m;
        QStringList shown;
        for (int n = 1; n <= 6; ++n) {
            shown << m.picture(u"shown%1.bmp"_s.arg(n), {40, 30});
            m.insert(n, shown.last());
        }
        const QString kept = m.picture(u"kept.bmp"_s, {40, 30});
        m.file.WriteString(PhotoSection, photoKey(u"06"_s, 1), kept);
        m.file.WriteString(PhotoSection, photoKey(u"06"_s, 2), m.app.dir.filePath(u"pictures/gone2.bmp"_s));
        m.file.WriteString(PhotoSection, photoKey(u"06"_s, 4), m.app.dir.filePath(u"pictures/gone4.bmp"_s));

        int finished = 0;
        connect(m.diary->album, &PhotoAlbum::loadingFinished, this, [&] { ++finished; });
        QStringList whileOpen;
        int boxesOpen = 0;
        int mostBoxesOpen = 0;
        m.app.errors.onReport = [&](const QString&) {
            mostBoxesOpen = std::max(mostBoxesOpen, ++boxesOpen);
            for (int n = 1; n <= 6; ++n)
                whileOpen << u"%1 %2 %3"_s.arg(n)
                                 .arg(m.frame(n)->holdsPicture())
                                 .arg(QFileInfo(m.frame(n)->FramePath).fileName());
            // As a modal box does: events go on while the user reads it. Another error or the end of the
            // loading would come in this time if the loading went on.
            [[maybe_unused]] const bool more =
                QTest::qWaitFor([&] { return m.app.errors.errors.size() > 1 || finished > 0; }, 1000);
            --boxesOpen;
        };
        m.pickDate(u"2013"_s, 5, u"06"_s);
        QVERIFY(m.settled());
        QTRY_COMPARE(finished, 1);
        m.app.errors.onReport = nullptr;
        QCOMPARE(m.app.errors.errors.size(), 1);
        QVERIFY(m.app.errors.errors.first().contains(u"gone2.bmp"_s));
        QCOMPARE(mostBoxesOpen, 1);
        QCOMPARE(whileOpen, QStringList({u"1 1 kept.bmp"_s, u"2 0 "_s, u"3 0 "_s, u"4 0 "_s, u"5 0 "_s, u"6 0 "_s}));
        QTest::qWait(200);
        QCOMPARE(finished, 1);
        QCOMPARE(m.app.errors.errors.size(), 1);
    }

    void capitalExtensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("JPG") << u"PHOTO.JPG"_s;
        QTest::newRow("Jpeg") << u"photo.Jpeg"_s;
        QTest::newRow("BMP") << u"KEP.BMP"_s;
        QTest::newRow("ICO") << u"IKON.ICO"_s;
    }
    void capitalExtensions()
    {
        QFETCH(QString, name);
        MemoirFixture m;
        const QString path = m.picture(name, {32, 32});
        m.insert(5, path);
        QVERIFY2(m.app.errors.errors.isEmpty(), qPrintable(m.app.errors.errors.join(u'\n')));
        QCOMPARE(m.frame(5)->FramePath, path);
        QCOMPARE(m.frame(5)->picture().size(), QSize(32, 32));
    }

    // The three examples of the fit-and-centre rule, in the frame and in the magnifier. The frame keeps the
    // picture only as large as it shows it, and shows it as it would from the magnifier's picture; the
    // magnifier gets the picture decoded again at its own size, and lets it go when it closes. Also run at a
    // device pixel ratio of 2 (the test's second run, at QT_SCALE_FACTOR=2).
    void scaling_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("inFrame");
        QTest::addColumn<QRect>("inMagnifier");
        // clang-format off
        QTest::newRow("100 x 50 jpg")   << u"small.jpg"_s << QSize(100, 50)   << QRect(21, 28, 100, 50) << QRect(257, 162, 100, 50);
        QTest::newRow("1200 x 600 jpg") << u"wide.jpg"_s  << QSize(1200, 600) << QRect(0, 17, 142, 71)  << QRect(0, 34, 615, 307);
        QTest::newRow("300 x 600 jpg")  << u"tall.jpg"_s  << QSize(300, 600)  << QRect(44, 0, 53, 106)  << QRect(214, 0, 187, 375);
        QTest::newRow("100 x 50 bmp")   << u"small.bmp"_s << QSize(100, 50)   << QRect(21, 28, 100, 50) << QRect(257, 162, 100, 50);
        QTest::newRow("1200 x 600 bmp") << u"wide.bmp"_s  << QSize(1200, 600) << QRect(0, 17, 142, 71)  << QRect(0, 34, 615, 307);
        QTest::newRow("300 x 600 bmp")  << u"tall.bmp"_s  << QSize(300, 600)  << QRect(44, 0, 53, 106)  << QRect(214, 0, 187, 375);
        // clang-format on
    }
    void scaling()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QRect, inFrame);
        QFETCH(QRect, inMagnifier);
        MemoirFixture m;
        const qreal ratio = m.app.book->devicePixelRatioF();
        const QString path = detailedPicture(m, name, size);
        m.insert(6, path);
        QVERIFY2(m.app.errors.errors.isEmpty(), qPrintable(m.app.errors.errors.join(u'\n')));
        PhotoFrame* frame = m.frame(6);
        QCOMPARE(frame->pictureRect(), inFrame);
        QCOMPARE(frame->picture().size(), inFrame.size() * ratio);
        QSize own;
        const QImage magnifierPicture = loadPicture(path, &own, ratio);
        QCOMPARE(frame->ownSize(), own);
        QCOMPARE(shownInFrame(frame->picture(), frame->ownSize()), shownInFrame(magnifierPicture, own));

        choose(frame, frame->enlargeAction);
        Magnifier* magnifier = m.diary->album->Nagyito;
        // At once the frame's picture, in the place of the magnifier's own, which replaces it.
        QVERIFY(!magnifier->isHidden());
        QCOMPARE(magnifier->MagnifierImage->pictureRect(), inMagnifier);
        QVERIFY(m.settled());
        QCOMPARE(magnifier->MagnifierImage->pictureRect(), inMagnifier);
        QCOMPARE(magnifier->MagnifierImage->picture(), magnifierPicture);
        m.click(magnifier->MagnifierImage);
        QVERIFY(magnifier->isHidden());
        QVERIFY(!magnifier->MagnifierImage->holdsPicture());
        QCOMPARE(frame->picture().size(), inFrame.size() * ratio);
    }

    // A picture whose file is gone or damaged since it was loaded: Enlarge reports it as a picture that cannot
    // be loaded and shows the frame's picture enlarged, in the place the picture takes there. The frame keeps
    // its picture and path, and Save stores the path.
    void enlargeWhenTheFileIsNoLongerThere_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("error");
        QTest::newRow("deleted") << true << u"Cannot open file \"%1\". No such file or directory"_s;
        QTest::newRow("damaged") << false << u"Bitmap image is not valid"_s;
    }
    void enlargeWhenTheFileIsNoLongerThere()
    {
        QFETCH(bool, deleted);
        QFETCH(QString, error);
        MemoirFixture m;
        const QString path = m.picture(u"gone.bmp"_s, {1200, 600}, Qt::darkCyan);
        m.insert(3, path);
        PhotoFrame* frame = m.frame(3);
        QVERIFY(deleted ? QFile::remove(path) : writeFile(path, "BM damaged"));
        choose(frame, frame->enlargeAction);
        Magnifier* magnifier = m.diary->album->Nagyito;
        QVERIFY(!magnifier->isHidden());
        QVERIFY(m.settled());
        QCOMPARE(m.app.errors.errors, QStringList{deleted ? error.arg(QDir::toNativeSeparators(path)) : error});
        QCOMPARE(magnifier->MagnifierImage->picture(), frame->picture());
        QCOMPARE(magnifier->MagnifierImage->pictureRect(), QRect(0, 34, 615, 307));
        QVERIFY(near(magnifier->grab().toImage().pixel(magnifier->MagnifierImage->geometry().center()), Qt::darkCyan));
        QVERIFY(frame->holdsPicture());
        QCOMPARE(frame->FramePath, path);
        m.click(magnifier->MagnifierImage);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.file.ReadString(PhotoSection, photoKey(u"05"_s, 3)), path);
    }

    // The magnifier closed before its own picture arrives stays closed and holds nothing.
    void magnifierClosedBeforeItsPictureArrives()
    {
        MemoirFixture m;
        const HeldBackPictures held;
        QDir(m.app.dir.path()).mkpath(u"pictures"_s);
        const QString slow = HeldBackPictures::make(m.app.dir.filePath(u"pictures/slow.emf"_s));
        HeldBackPictures::release(slow);
        m.insert(1, slow);
        QVERIFY(m.frame(1)->holdsPicture());
        // Held back again for the magnifier's load.
        QVERIFY(QFile::remove(slow + u".open"_s));
        choose(m.frame(1), m.frame(1)->enlargeAction);
        Magnifier* magnifier = m.diary->album->Nagyito;
        QVERIFY(!magnifier->isHidden());
        QCOMPARE(magnifier->MagnifierImage->picture(), m.frame(1)->picture());
        QVERIFY(m.diary->album->isLoading());
        m.click(magnifier->MagnifierImage);
        HeldBackPictures::release(slow);
        QVERIFY(m.settled());
        QVERIFY(magnifier->isHidden());
        QVERIFY(!magnifier->MagnifierImage->holdsPicture());
        QVERIFY(m.app.errors.errors.isEmpty());
    }

    // A phone photo stored sideways with its orientation tag shows upright: what was its left edge is on top.
    void orientationTaggedPhotoUpright()
    {
        MemoirFixture m;
        QImage stored(120, 60, QImage::Format_RGB32);
        stored.fill(Qt::blue);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                stored.setPixel(x, y, qRgb(255, 0, 0));
        const QString path = m.app.dir.filePath(u"phone.jpg"_s);
        QVERIFY(writeFile(path, withExifOrientation(jpegBytes(stored), 6, true)));
        m.insert(1, path);
        const QImage shown = m.frame(1)->picture();
        QCOMPARE(shown.size(), QSize(53, 106));
        QVERIFY(near(shown.pixel(26, 18), Qt::red));
        QVERIFY(near(shown.pixel(26, 88), Qt::blue));
        QCOMPARE(m.frame(1)->pictureRect(), QRect(44, 0, 53, 106));
    }

    // The album's photo corners stand over the picture in every frame: over a 4:3 photo that fills the
    // frame as over a narrow one that leaves them on the album page.
    void photoCornersOverPictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("4:3 photo") << QSize(400, 300);
        QTest::newRow("wide photo") << QSize(600, 300);
        QTest::newRow("narrow photo") << QSize(300, 600);
    }
    void photoCornersOverPictures()
    {
        QFETCH(QSize, size);
        MemoirFixture m;
        m.insert(1, m.picture(u"yellow.jpg"_s, size, Qt::yellow));
        PhotoFrame* frame = m.frame(1);
        QVERIFY(frame->holdsPicture());
        const QImage shown = m.app.book->page(8)->grab(frame->geometry()).toImage();
        for (const QPoint corner : {QPoint(2, 2), QPoint(139, 2), QPoint(2, 103), QPoint(139, 103)})
            QVERIFY2(qGray(shown.pixel(corner)) < 90,
                     qPrintable(QDebug::toString(corner) + u" "_s + QColor(shown.pixel(corner)).name()));
    }

    void magnifier()
    {
        MemoirFixture m;
        m.insert(2, m.picture(u"big.jpg"_s, {1200, 600}, Qt::darkCyan));
        Magnifier* magnifier = m.diary->album->Nagyito;
        QVERIFY(magnifier->isHidden());
        QCOMPARE(magnifier->objectName(), u"Nagyito"_s);
        choose(m.frame(2), m.frame(2)->enlargeAction);
        QVERIFY(!magnifier->isHidden());
        QCOMPARE(magnifier->geometry(), QRect(0, 0, 680, 486));
        // Over everything of the page, its own buttons too.
        const Page* page = m.app.book->page(8);
        QCOMPARE(page->childAt(m.diary->DiarySaveButton->geometry().center()), static_cast<QWidget*>(magnifier));
        const FittedPicture* image = magnifier->MagnifierImage;
        // Its heading "Kép nagyító" with its ornaments above the picture area, on the left page, clear of the
        // fold in the middle of the spread.
        QString heading;
        QRect headingArea;
        for (const TextLabel* label : magnifier->findChildren<TextLabel*>()) {
            heading += label->text();
            headingArea |= label->lineRect();
        }
        QCOMPARE(heading, u"Kép nagyító"_s);
        for (const PictureButton* ornament : magnifier->findChildren<PictureButton*>())
            headingArea |= ornament->geometry();
        QVERIFY(headingArea.bottom() < 80);
        QVERIFY2(Page::LeftHalf.contains(headingArea), qPrintable(QDebug::toString(headingArea)));
        QCOMPARE(image->geometry(), QRect(32, 80, 615, 375));
        QCOMPARE(image->toolTip(), u"Kép nagyító bezárása"_s);
        QCOMPARE(magnifier->toolTip(), u"Kép nagyító bezárása"_s);
        QCOMPARE(image->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(image->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(image->ownSize(), m.frame(2)->ownSize());
        QVERIFY(near(image->picture().pixel(image->picture().rect().center()), Qt::darkCyan));

        m.click(magnifier->MagnifierImage);
        QVERIFY(magnifier->isHidden());
        choose(m.frame(2), m.frame(2)->enlargeAction);
        QVERIFY(!magnifier->isHidden());
        QTest::mouseClick(magnifier, Qt::LeftButton, Qt::NoModifier, QPoint(10, 470));
        QVERIFY(magnifier->isHidden());
        QVERIFY(!image->holdsPicture());
    }

    // At a device pixel ratio of 2 the magnifier and the frame show the picture decoded for their device
    // pixels, scaled once: each captured picture is closer to the picture scaled straight to device pixels
    // than to the picture scaled to the logical size and then doubled. Runs only where the screen's ratio is 2 (the
    // test's second run, at QT_SCALE_FACTOR=2).
    void picturesSharpAtDeviceRatio_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpg at device size") << u"grain.jpg"_s << QSize(1230, 750);
        QTest::newRow("jpg twice device size") << u"grain2.jpg"_s << QSize(2460, 1500);
        QTest::newRow("bmp larger than device size") << u"grain.bmp"_s << QSize(1600, 976);
    }
    void picturesSharpAtDeviceRatio()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        MemoirFixture m;
        if (m.app.book->devicePixelRatioF() != 2)
            QSKIP("needs a screen at device pixel ratio 2");
        // Fine grain: what a logical-size decode loses, a device-size one keeps.
        QImage grain(size, QImage::Format_RGB32);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> level(0, 255);
        for (int y = 0; y < size.height(); y += 2)
            for (int x = 0; x < size.width(); x += 2) {
                // Grey: the JPEG writer keeps colour at half resolution, brightness at full.
                const int grey = level(random);
                const QRgb colour = qRgb(grey, grey, grey);
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        grain.setPixel(x + dx, y + dy, colour);
            }
        const QString path = m.app.dir.filePath(name);
        QVERIFY(name.endsWith(u".bmp"_s) ? grain.save(path, "BMP") : writeFile(path, jpegBytes(grain, 98)));
        m.insert(1, path);
        choose(m.frame(1), m.frame(1)->enlargeAction);
        QVERIFY(m.settled());
        for (FittedPicture* image : {static_cast<FittedPicture*>(m.diary->album->Nagyito->MagnifierImage),
                                     static_cast<FittedPicture*>(m.frame(1))}) {
            const QRect place = image->pictureRect();
            const QImage shown = image->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
            const QSize pixels = place.size() * 2;
            QCOMPARE(shown.size(), pixels);
            const QImage sharp = grain.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage doubled = grain.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                       .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const auto distance = [&shown](const QImage& reference) {
                qint64 sum = 0;
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x) {
                        const QRgb a = shown.pixel(x, y), b = reference.pixel(x, y);
                        sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                    }
                return double(sum) / (3.0 * shown.width() * shown.height());
            };
            const double toSharp = distance(sharp);
            const double toDoubled = distance(doubled);
            qInfo("%s: mean difference to the sharp picture %.1f, to the doubled one %.1f",
                  image == m.frame(1) ? "frame" : "magnifier", toSharp, toDoubled);
            QVERIFY2(toSharp * 1.5 < toDoubled, "the picture is stretched from its logical size");
        }
    }

    // Our dialog: the loadable types, one entry for all first; it starts in the frame's picture's folder with
    // that picture previewed at once; the picked file shows in the preview.
    void pictureDialog()
    {
        MemoirFixture m;
        const QString path = m.picture(u"preview.jpg"_s, {400, 300}, Qt::magenta);
        PictureDialog dialog(nullptr, path);
        QVERIFY(QTest::qWaitFor([&] { return dialog.preview()->holdsPicture(); }, 10000));
        QCOMPARE(dialog.nameFilters(),
                 QStringList({u"Minden kép (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"_s, u"JPEG kép (*.jpg *.jpeg)"_s,
                              u"Bitkép (*.bmp)"_s, u"Ikon (*.ico)"_s, u"Bővített metafájl (*.emf)"_s,
                              u"Metafájl (*.wmf)"_s}));
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(m.app.dir.filePath(u"pictures"_s)).canonicalPath());
        QVERIFY(!(dialog.filter() & QDir::CaseSensitive));
        QCOMPARE(dialog.preview()->pictureRect().size(), QSize(200, 150));
        emit dialog.currentChanged(m.app.dir.path());
        QVERIFY(!dialog.preview()->holdsPicture());
        emit dialog.currentChanged(path);
        QVERIFY(QTest::qWaitFor([&] { return dialog.preview()->holdsPicture(); }, 10000));
    }

    // The dialog's list shows each file's whole name, size and date side by side, without scrolling sideways,
    // also on the small screen of the offscreen platform (800 x 600).
    void pictureDialogListFits()
    {
        MemoirFixture m;
        const QString path = m.picture(u"nyaralás a tónál.jpg"_s, {400, 300});
        m.picture(u"b.bmp"_s, {40, 30});
        PictureDialog dialog(nullptr, path);
        dialog.show();
        const auto* list = dialog.findChild<QTreeView*>(u"treeView"_s);
        QVERIFY(list);
        QVERIFY(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 2; }, 10000));
        QCoreApplication::processEvents();
        const QHeaderView* header = list->header();
        const QAbstractItemView* view = list; // where the widest cell of a column is public
        int widths = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            widths += header->sectionSize(column);
            QVERIFY2(header->sectionSize(column) >= view->sizeHintForColumn(column),
                     qPrintable(u"column %1: %2 < %3"_s.arg(column)
                                    .arg(header->sectionSize(column))
                                    .arg(view->sizeHintForColumn(column))));
        }
        QVERIFY2(widths <= list->viewport()->width(),
                 qPrintable(u"%1 > %2"_s.arg(widths).arg(list->viewport()->width())));
        for (int column : {0, 1, 3})
            QVERIFY(!header->isSectionHidden(column));
    }
};

QTEST_MAIN(TestPhotoAlbum)
#include "tst_photoalbum.moc"
