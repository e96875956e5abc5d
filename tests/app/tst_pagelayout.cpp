// The pages' texts in our font: no two texts overlap and every text stays inside its half of the book.
#include "AppFixture.h"
#include "ui/Page.h"
#include "ui/TextLabel.h"

#include <QTest>

namespace {

// Halves of a page, in page coordinates.
constexpr int LeftHalfStart = 18, LeftHalfEnd = 332, RightHalfStart = 343, RightHalfEnd = 662;

QString describe(const TextLabel* label)
{
    return QStringLiteral("'%1' at %2,%3 width %4")
        .arg(label->text())
        .arg(label->anchor().x())
        .arg(label->anchor().y())
        .arg(label->width());
}

// The area a text really covers: its advance box, less the line's leading.
QRect inkBox(const TextLabel* label)
{
    return label->lineRect().adjusted(0, 0, 0, -2);
}

} // namespace

class TestPageLayout : public QObject {
    Q_OBJECT
private slots:
    void textsStayInTheirHalfAndApart_data()
    {
        QTest::addColumn<int>("page");
        for (int page : {1, 2, 4})
            QTest::addRow("page %d", page) << page;
    }
    void textsStayInTheirHalfAndApart()
    {
        QFETCH(int, page);
        AppFixture app;
        Page* shown = app.book->pages()[static_cast<std::size_t>(page - 1)];
        QList<TextLabel*> labels;
        for (TextLabel* label : shown->findChildren<TextLabel*>()) {
            if (!label->isHidden() && !label->text().isEmpty())
                labels << label;
        }
        QVERIFY(!labels.isEmpty());
        for (const TextLabel* label : labels) {
            const bool left = label->x() < (LeftHalfEnd + RightHalfStart) / 2;
            const int start = left ? LeftHalfStart : RightHalfStart;
            const int end = left ? LeftHalfEnd : RightHalfEnd;
            QVERIFY2(label->x() >= start && label->x() + label->width() <= end, qPrintable(describe(label)));
        }
        for (int i = 0; i < labels.size(); ++i) {
            for (int j = i + 1; j < labels.size(); ++j) {
                QVERIFY2(!inkBox(labels[i]).intersects(inkBox(labels[j])),
                         qPrintable(describe(labels[i]) + QStringLiteral(" overlaps ") + describe(labels[j])));
            }
        }
    }

    // Each entry row of the table of contents spans its half, from its first page number to its last.
    void contentsRowsSpanTheirHalf()
    {
        AppFixture app;
        Page* contents = app.book->P1_Tartalomjegyzek;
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
