// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The pages' texts in our font: no two texts overlap and every text stays inside its half of the book.
#include "AppFixture.h"
#include "LayoutCheck.h"
#include "ui/Page.h"
#include "ui/TextLabel.h"

#include <QTest>

namespace {

QString describe(const TextLabel* label)
{
    return QStringLiteral("'%1' at %2,%3 width %4")
        .arg(label->text())
        .arg(label->anchor().x())
        .arg(label->anchor().y())
        .arg(label->width());
}

} // namespace

class TestPageLayout : public QObject {
    Q_OBJECT
private slots:
    // Every page as it opens: texts, boxes and buttons inside their halves, apart from each other.
    void layoutHolds_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 1; page <= 9; ++page)
            QTest::addRow("page %d", page) << page;
    }
    void layoutHolds()
    {
        QFETCH(int, page);
        AppFixture app;
        app.book->AlmanacTimerTick(); // the second almanac page's values instead of its placeholders
        const QStringList problems = layoutProblems(*app.book->page(page));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Each entry row of the table of contents spans its half, from its first page number to its last.
    void contentsRowsSpanTheirHalf()
    {
        AppFixture app;
        Page* contents = app.book->page(1);
        int rows = 0;
        for (TextLabel* title : contents->findChildren<TextLabel*>()) {
            if (!title->isClickable())
                continue;
            ++rows;
            const bool left = title->x() < 340;
            QList<TextLabel*> row;
            for (TextLabel* label : contents->findChildren<TextLabel*>()) {
                if (label->anchor().y() == title->anchor().y() && (label->x() < 340) == left)
                    row << label;
            }
            QCOMPARE(row.size(), 3);
            int first = 1000, last = 0;
            for (TextLabel* label : row) {
                first = std::min(first, label->x());
                last = std::max(last, label->x() + label->width());
            }
            const QFontMetrics metrics(title->font());
            const int dot = metrics.horizontalAdvance(QLatin1Char('.'));
            QCOMPARE(first, left ? 41 : 378);
            QVERIFY2(last <= (left ? 300 : 638) && last > (left ? 300 : 638) - dot, qPrintable(describe(title)));
        }
        QCOMPARE(rows, 13);
    }
};

QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
