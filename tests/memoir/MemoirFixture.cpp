// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The diary page under test.
#include "MemoirFixture.h"

#include "PictureFixtures.h"
#include "ui/DialogAnswers.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"

#include <QDir>
#include <QTest>

// The data file's path is taken from the application's directory, so app must stay declared before
// file.
MemoirFixture::MemoirFixture(LocalDateTime now)
    : app(now)
    , file(app.dir.filePath(QStringLiteral("Virand.dat")))
{
    restart();
}

void MemoirFixture::restart(bool turnToDiary)
{
    // The old book goes before the new one is built; plain assignment would build the second while
    // the first still lives on the same context and cover. Until the lookup below, diary points to
    // a destroyed page.
    app.book.reset();
    app.book = std::make_unique<TForm2>(app.context, *app.cover);
    connectCoverAndBook(*app.cover, *app.book);
    diary = app.book->findChild<Diary*>();
    app.book->OpenBookAtContents();
    if (!turnToDiary)
        return;
    app.book->ShowPage(app.book->page(8));
    QVERIFY(settled());
}

void MemoirFixture::pickDate(const QString& year, int month, const QString& day)
{
    PageDriver driver(*app.book);
    QVERIFY(driver.pickInList(QStringLiteral("DiaryYearBox"), year));
    // The month is picked by index and the other two by text: May, 5, is entry 4.
    QVERIFY(driver.pickInList(QStringLiteral("DiaryMonthBox"), month - 1));
    QVERIFY(driver.pickInList(QStringLiteral("DiaryDayBox"), day));
}

bool MemoirFixture::settled() const
{
    // Events keep running while it waits, and after 20 seconds it gives up and returns false.
    return QTest::qWaitFor([this] { return !diary->album->isLoading(); }, 20000);
}

void MemoirFixture::insert(int number, const QString& path)
{
    // The answer must be in place before the click, which opens the dialog.
    DialogAnswers::setNextFileName(path);
    click(frame(number));
    QVERIFY(settled());
}

void MemoirFixture::click(QWidget* widget) const
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

QString MemoirFixture::picture(const QString& name, QSize size, QColor colour) const
{
    QDir(app.dir.path()).mkpath(QStringLiteral("pictures"));
    const QString path = app.dir.filePath(QStringLiteral("pictures/") + name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString type = QFileInfo(name).suffix().toLower();
    if (type == u"jpg" || type == u"jpeg")
        writeFile(path, jpegBytes(image));
    else
        image.save(path, type == u"ico" ? "ico" : "bmp");
    return path;
}
