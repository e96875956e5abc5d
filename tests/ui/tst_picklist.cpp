// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Pick-lists: the open list's rows are 23 pixels high, it shows as many rows as asked, and a row's
// text, accents and descenders, stays inside its row.
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Rows of the image that hold any ink.
std::pair<int, int> inkRows(const QImage& image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The rightmost column of the image, left of `before`, that holds dark ink (the page's navy text), between
// the rows `top` and `bottom`; -1 when none.
int lastInkColumn(const QImage& image, int before, int top, int bottom)
{
    for (int x = before - 1; x >= 0; --x)
        for (int y = top; y <= bottom; ++y)
            if (qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 100)
                return x;
    return -1;
}

} // namespace

class TestPickList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(Style::loadPageFonts()); }

    void openListShowsTheAskedRows_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("rowsInView");
        // clang-format off
        QTest::newRow("more items than rows")  << 624 << 15 << 15;
        QTest::newRow("fewer items than rows") << 12  << 14 << 12;
        // clang-format on
    }
    void openListShowsTheAskedRows()
    {
        QFETCH(int, items);
        QFETCH(int, visible);
        QFETCH(int, rowsInView);
        QWidget page;
        page.resize(680, 486);
        PickList box(&page, QRect(60, 77, 129, 31), visible);
        QStringList texts;
        for (int i = 0; i < items; ++i)
            texts << u"Ábel %1"_s.arg(i);
        box.setItemsQuietly(texts, 0);
        page.show();
        box.showPopup();
        QTRY_VERIFY(box.view()->isVisible());
        QCOMPARE(box.view()->visualRect(box.model()->index(1, 0)).height(), Style::ListItemHeight);
        QCOMPARE(box.view()->viewport()->height(), rowsInView * Style::ListItemHeight);
        box.hidePopup();
    }

    // Each row painted on a canvas with room above and below: its ink is whole and stays inside the row,
    // but for the tips of descenders, which may reach one pixel into the next row.
    void rowTextStaysInItsRow_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("accented capital")          << u"Ábel"_s;
        QTest::newRow("accented capital, descender") << u"Ágota"_s;
        QTest::newRow("double acute capital")      << u"Őrs"_s;
        QTest::newRow("descenders")                << u"Gyöngyvér"_s;
        // clang-format on
    }
    void rowTextStaysInItsRow()
    {
        QFETCH(QString, text);
        QWidget page;
        PickList box(&page, QRect(0, 0, 129, 31), 15);
        box.setItemsQuietly({text}, 0);
        constexpr int margin = 10;
        QImage canvas(129, Style::ListItemHeight + 2 * margin, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QStyleOptionViewItem row;
        row.initFrom(box.view());
        row.widget = box.view();
        row.font = box.view()->font();
        row.rect = QRect(0, margin, 129, Style::ListItemHeight);
        {
            QPainter painter(&canvas);
            box.itemDelegate()->paint(&painter, row, box.model()->index(0, 0));
        }
        const auto [first, last] = inkRows(canvas);
        QVERIFY(first >= 0);
        // Nothing is cut off: the painted ink is as tall as the text's ink.
        const int inkHeight = QFontMetrics(row.font).tightBoundingRect(text).height();
        QVERIFY2(last - first + 1 >= inkHeight - 1,
                 qPrintable(u"%1 of %2 px painted"_s.arg(last - first + 1).arg(inkHeight)));
        QVERIFY2(first >= margin, qPrintable(u"ink %1 px above the row"_s.arg(margin - first)));
        QVERIFY2(last <= margin + Style::ListItemHeight,
                 qPrintable(u"ink %1 px below the row"_s.arg(last - margin - Style::ListItemHeight + 1)));
    }

    // A line longer than the box: closed, the box shows its beginning cut with "…", all of it left of the
    // drop-down picture; a short line shows whole. The open list's row cuts it the same way at its own end.
    void longEntryCutWithEllipsis_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("cut");
        // clang-format off
        QTest::newRow("long task") << u"Dec. 24. - 22:00=Vége az ünnepeknek, ideje lefeküdni"_s << true;
        QTest::newRow("short")     << u"Jan. 01. - 00:00=Ébresztő"_s                           << false;
        // clang-format on
    }
    void longEntryCutWithEllipsis()
    {
        QFETCH(QString, line);
        QFETCH(bool, cut);
        QWidget page;
        page.resize(400, 100);
        PickList box(&page, QRect(10, 10, 271, 31), 8);
        const PictureButton* dropDown = box.attachDropDown({10 + 271 - 21, 10});
        box.setItemsQuietly({line}, 0);
        const QString shown = box.shownText();
        if (cut) {
            QVERIFY2(shown.endsWith(u'…'), qPrintable(shown));
            QVERIFY(line.startsWith(shown.chopped(1)));
        } else {
            QCOMPARE(shown, line);
        }
        const QImage closed = box.grab().toImage();
        const int pictureLeft = dropDown->x() - box.x();
        // Left of the picture, past the box's own border column.
        const int ink = lastInkColumn(closed.copy(0, 0, pictureLeft, closed.height()), pictureLeft, 4, 26);
        QVERIFY(ink > 0);
        QVERIFY2(ink < pictureLeft - Style::BoxGap,
                 qPrintable(u"ink up to %1, picture at %2"_s.arg(ink).arg(pictureLeft)));

        QImage canvas(271, Style::ListItemHeight, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QStyleOptionViewItem row;
        row.initFrom(box.view());
        row.widget = box.view();
        row.font = box.view()->font();
        row.rect = canvas.rect();
        {
            QPainter painter(&canvas);
            box.itemDelegate()->paint(&painter, row, box.model()->index(0, 0));
        }
        QVERIFY(lastInkColumn(canvas, canvas.width(), 0, canvas.height() - 1) < canvas.width() - Style::BoxGap);
    }
};

QTEST_MAIN(TestPickList)
#include "tst_picklist.moc"
