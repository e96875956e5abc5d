// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The name-day finder on its page: the start state, the user's picks, quiet selections from code,
// and every name's values laid out in the page font within the left half.
#include "AppFixture.h"
#include "LayoutCheck.h"
#include "PageDriver.h"
#include "names/NameDatabase.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"

#include <QAbstractItemView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Shown {
    QString origin, meaning, nameDays;
};

// The finder's controls, found by their names as a user's tools find them.
struct Finder {
    explicit Finder(TForm2& book)
        : driver(book)
        , NameBox(driver.box(u"NameBox"_s))
        , OriginLabel(driver.label(u"OriginLabel"_s))
        , MeaningLabel(driver.label(u"MeaningLabel"_s))
        , NameDaysLabel(driver.label(u"NameDaysLabel"_s))
    {
    }
    PageDriver driver;
    PickList* NameBox;
    TextLabel* OriginLabel;
    TextLabel* MeaningLabel;
    TextLabel* NameDaysLabel;
};

Shown shown(const Finder* finder)
{
    return {finder->OriginLabel->text(), finder->MeaningLabel->text(), finder->NameDaysLabel->text()};
}

// The texts of a row of the left half, left to right, a blank where they stand apart.
QString row(const Page* page, int y)
{
    return rowText(*page, y, Page::LeftHalf);
}

} // namespace

class TestNameFinder : public QObject {
    Q_OBJECT
private slots:
    void startsAtTheFirstName()
    {
        AppFixture app;
        const Finder found(*app.book);
        const Finder* finder = &found;
        PickList* box = finder->NameBox;
        QCOMPARE(box->objectName(), u"NameBox"_s);
        QCOMPARE(box->count(), 624);
        QCOMPARE(box->itemText(623), u"Zsuzsanna"_s);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentText(), u"Abigél"_s);
        QCOMPARE(shown(finder).origin, u"Héber"_s);
        QCOMPARE(shown(finder).meaning, u"Az apa öröme"_s);
        QCOMPARE(shown(finder).nameDays, u"Február 9."_s);

        QVERIFY(!box->isEditable());
        QCOMPARE(box->maxVisibleItems(), 15);
        QCOMPARE(box->height(), 31);
        QCOMPARE(box->width(), 129);
        QCOMPARE(box->y(), 77);
        auto* dropDown = app.book->page(3)->findChild<PictureButton*>(u"NameBoxDropDown"_s);
        QVERIFY(dropDown);
        QCOMPARE(dropDown->geometry(), QRect(box->x() + 110, 77, 21, 31));
        const Page* page = app.book->page(3);
        QCOMPARE(row(page, 32), u"Névnap kereső"_s);
        QCOMPARE(row(page, 80), u"A(z) ' ' név..."_s);
        QCOMPARE(row(page, 112), u"...Eredete:"_s);
        QCOMPARE(row(page, 168), u"...Jelentése:"_s);
        QCOMPARE(row(page, 224), u"...Névnapja(i):"_s);
        // The sentence reads around the box: its parts neither run under the box nor leave the half.
        QList<const TextLabel*> sentence;
        for (const TextLabel* label : page->findChildren<TextLabel*>()) {
            if (label->anchor().y() == 80 && Page::LeftHalf.contains(label->anchor()))
                sentence << label;
        }
        QCOMPARE(sentence.size(), 3);
        for (const TextLabel* part : sentence) {
            QVERIFY2(!part->lineRect().intersects(box->geometry().united(dropDown->geometry())),
                     qPrintable(part->text()));
            QVERIFY(part->lineRect().right() <= Page::LeftHalf.right());
        }
        QVERIFY(box->x() >= 60);
        for (const TextLabel* line : {finder->OriginLabel, finder->MeaningLabel, finder->NameDaysLabel}) {
            QCOMPARE(line->textStyle(), TextStyle::Value);
            QCOMPARE(line->anchor().x(), 23);
        }
        QCOMPARE(finder->OriginLabel->anchor().y(), 136);
        QCOMPARE(finder->MeaningLabel->anchor().y(), 192);
        QCOMPARE(finder->NameDaysLabel->anchor().y(), 248);
    }

    // The open list: rows of 23 pixels, fifteen of them in view, accented capitals drawn whole.
    void openListShowsFifteenRows()
    {
        AppFixture app;
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(3));
        PickList* box = PageDriver(*app.book).box(u"NameBox"_s);
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QAbstractItemView* list = box->view();
        QCOMPARE(list->visualRect(box->model()->index(0, 0)).height(), 23);
        QCOMPARE(list->viewport()->height(), 15 * 23);
        box->hidePopup();
        QCOMPARE(box->currentIndex(), 0);
    }

    // The user's picks, by keyboard on the focused box, from the first name.
    void userPickShowsItsValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("nameDays");
        // clang-format off
        QTest::newRow("shares a meaning") << u"Gyöngyvér"_s << u"Magyar"_s             << u"Gyöngytestvér"_s     << u"Január 8."_s;
        QTest::newRow("empty meaning")    << u"Manna"_s     << u"Héber-Német-Magyar"_s << QString()              << u"Április 7."_s;
        QTest::newRow("no blank in date") << u"Mária"_s     << u"Héber-Görög-Latin"_s  << u"Ellenálló, Lázadó"_s << u"Aug.15., Szept.8., Szept.12., Dec.8."_s;
        QTest::newRow("remark as origin") << u"Lívia"_s     << u"'A Líviusz férfinév női párja'"_s << u"Ólomszürke, Kékes"_s << u"Február 12."_s;
        QTest::newRow("last item")        << u"Zsuzsanna"_s << u"Héber"_s              << u"Liliom"_s            << u"Február 19., Augusztus 11."_s;
        // clang-format on
    }
    void userPickShowsItsValues()
    {
        QFETCH(QString, name);
        QFETCH(QString, origin);
        QFETCH(QString, meaning);
        QFETCH(QString, nameDays);
        AppFixture app;
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(3));
        const Finder found(*app.book);
        const Finder* finder = &found;
        QVERIFY(finder->driver.pickByKeys(u"NameBox"_s, name));
        QCOMPARE(finder->NameBox->currentText(), name);
        QCOMPARE(shown(finder).origin, origin);
        QCOMPARE(shown(finder).meaning, meaning);
        QCOMPARE(shown(finder).nameDays, nameDays);
        // An empty meaning empties its line; its heading stays.
        QCOMPARE(finder->MeaningLabel->width() == 0, meaning.isEmpty());
        QCOMPARE(row(app.book->page(3), 168), u"...Jelentése:"_s);
    }

    // A selection from code runs no reaction; the user's pick of the selected item runs it, each time.
    void onlyTheUsersPickReacts()
    {
        AppFixture app;
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(3));
        Finder found(*app.book);
        Finder* finder = &found;
        QVERIFY(finder->driver.pickByKeys(u"NameBox"_s, u"Manna"_s));
        finder->NameBox->selectQuietly(finder->NameBox->findText(u"Mária"_s));
        QCOMPARE(shown(finder).origin, u"Héber-Német-Magyar"_s);
        QCOMPARE(shown(finder).meaning, QString());

        for (int again = 0; again < 2; ++again) {
            // The item that is already selected, picked again in the open list.
            QVERIFY(finder->driver.pickInList(u"NameBox"_s, finder->NameBox->currentIndex()));
            QCOMPARE(finder->NameBox->currentText(), u"Mária"_s);
            QCOMPARE(shown(finder).origin, u"Héber-Görög-Latin"_s);
            QCOMPARE(shown(finder).meaning, u"Ellenálló, Lázadó"_s);
            QCOMPARE(shown(finder).nameDays, u"Aug.15., Szept.8., Szept.12., Dec.8."_s);
        }
    }

    // Every name's three lines, one line each in the page font, stay in the left half; every name
    // is readable in the box, left of its drop-down picture.
    void everyNameFitsTheLeftHalf()
    {
        AppFixture app;
        Finder found(*app.book);
        Finder* finder = &found;
        PickList* box = finder->NameBox;
        const QFontMetrics boxFont(box->font());
        const int boxTextRoom = 170 - 60 - 4; // from inside the border and padding to the drop-down picture
        QStringList tooWide;
        // Each name in turn, as the user steps down the focused box.
        box->setFocus();
        for (int i = 0; i < box->count(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Down);
            QCOMPARE(box->currentIndex(), i);
            QCOMPARE(shown(finder).nameDays, nameText(NameDatabase()[static_cast<std::size_t>(i)].NameDays));
            for (const TextLabel* line : {finder->OriginLabel, finder->MeaningLabel, finder->NameDaysLabel}) {
                if (line->lineRect().right() > Page::LeftHalf.right())
                    tooWide
                        << u"%1: '%2' ends at %3"_s.arg(box->currentText(), line->text()).arg(line->lineRect().right());
            }
            if (boxFont.horizontalAdvance(box->currentText()) > boxTextRoom)
                tooWide << u"%1: too wide for the box"_s.arg(box->currentText());
        }
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(u'\n')));
    }
};

QTEST_MAIN(TestNameFinder)
#include "tst_namefinder.moc"
