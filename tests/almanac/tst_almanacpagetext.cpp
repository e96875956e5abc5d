// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The almanac pages' lines as words and places: their shape, the words before the first tick, and
// how a line reads.
#include "almanac/AlmanacPageText.h"
#include "common/TableText.h"

#include <QTest>

using namespace Qt::StringLiterals;

static std::vector<PageLine> mainLinesAt(const LocalDateTime& t)
{
    return mainPageLines(mainPageValues(computeDayModel(t), tableText(AlmanacAddressee)));
}

static std::vector<PageLine> secondLinesAt(const LocalDateTime& t)
{
    return secondPageLines(secondPageValues(computeDayModel(t)));
}

// A line's parts with their texts left out: what a page lays out once and keeps.
static QStringList shapeOf(const std::vector<PageLine>& lines)
{
    QStringList shape;
    for (const PageLine& line : lines) {
        QString row;
        for (const PagePart& p : line.parts)
            row += u"[%1 %2 %3,%4 %5 %6 %7 %8]"_s.arg(int(p.style))
                       .arg(p.fixed)
                       .arg(p.at.x())
                       .arg(p.at.y())
                       .arg(p.gap)
                       .arg(p.blankBefore)
                       .arg(p.field)
                       .arg(p.fieldIndex);
        shape << row;
    }
    return shape;
}

static QStringList valueFields(const std::vector<PageLine>& lines)
{
    QStringList fields;
    for (const PageLine& line : lines) {
        for (const PagePart& p : line.parts) {
            if (!p.field.isEmpty())
                fields << (p.fieldIndex < 0 ? p.field : u"%1[%2]"_s.arg(p.field).arg(p.fieldIndex));
        }
    }
    return fields;
}

class TestAlmanacPageText : public QObject {
    Q_OBJECT
private slots:
    // 22 values and the addressee on the main page, 9 values on the second page's left half.
    void valueParts()
    {
        const LocalDateTime t{2013, 5, 5, 14, 5, 0};
        QStringList main = valueFields(mainLinesAt(t));
        QCOMPARE(main.size(), 23);
        QVERIFY(main.removeOne(u"addressee"_s));
        main.removeDuplicates();
        QCOMPARE(main.size(), 22);
        QStringList second = valueFields(secondLinesAt(t));
        QCOMPARE(second,
                 (QStringList{u"zodiacSign"_s, u"namesToday"_s, u"namesNext[0]"_s, u"namesNext[1]"_s, u"namesNext[2]"_s,
                              u"sayingLines[0]"_s, u"sayingLines[1]"_s, u"sayingLines[2]"_s, u"sayingLines[3]"_s}));
    }

    // The pages lay their labels out once: the parts, places and styles are the same before the
    // first tick and on any day, only the texts change.
    void sameShapeWhateverTheValues()
    {
        const QString addressee = tableText(AlmanacAddressee);
        const QStringList mainShape = shapeOf(mainPageLines(mainPagePlaceholders(addressee)));
        const QStringList secondShape = shapeOf(secondPageLines(secondPagePlaceholders()));
        for (const LocalDateTime& t : {LocalDateTime{2013, 5, 5, 14, 5, 0}, LocalDateTime{2012, 2, 29, 0, 0, 0},
                                       LocalDateTime{2013, 12, 31, 23, 59, 0}}) {
            QCOMPARE(shapeOf(mainLinesAt(t)), mainShape);
            QCOMPARE(shapeOf(secondLinesAt(t)), secondShape);
        }
    }

    // Every line starts at a fixed place, chained parts keep the gaps a page uses, drop caps are one
    // letter, and the lines come in reading order: the left half top to bottom, then the right half.
    void layoutRules()
    {
        for (const auto& lines : {mainLinesAt({2013, 5, 5, 14, 5, 0}), secondLinesAt({2013, 5, 5, 14, 5, 0})}) {
            QPoint previous(0, 0);
            for (const PageLine& line : lines) {
                QVERIFY(!line.parts.empty());
                const PagePart& first = line.parts.front();
                QVERIFY(first.fixed);
                const bool sameHalf = (first.at.x() < 300) == (previous.x() < 300);
                QVERIFY(sameHalf ? first.at.y() > previous.y() : first.at.x() > previous.x());
                previous = first.at;
                for (const PagePart& p : line.parts) {
                    if (p.fixed)
                        QCOMPARE(p.at.y(), first.at.y());
                    else
                        QVERIFY(p.gap == 0 || p.gap == 6 || p.gap == 8);
                    if (p.style == PartStyle::DropCap)
                        QCOMPARE(p.text.size(), 1);
                }
            }
        }
    }

    // The greeting word is the one value drawn like the wording around it.
    void greetingIsBody()
    {
        for (const PageLine& line : mainLinesAt({2013, 5, 5, 14, 5, 0})) {
            for (const PagePart& p : line.parts) {
                if (!p.field.isEmpty())
                    QCOMPARE(p.style, p.field == u"greeting"_s ? PartStyle::Body : PartStyle::Value);
            }
        }
    }

    void placeholders()
    {
        const QStringList mainStart = {
            u"Jó NAPSZAK Gazdám!"_s,
            u"Ma vagyon az Úr ÉV esztendejé-"_s,
            u"nek, HÓNAP havának NAP napja."_s,
            u"Az esztendő HÉT hete, valamint"_s,
            u"NAPSZÁM napja vagyon."_s,
            u"Az esztendőből még hátra vagyon"_s,
            u"HÓNAPOK hónap és NAPOK nap."_s,
            u"Az idő ÓRA óra PERC perc."_s,
            u"A nap PERCSZÁM perce vagyon."_s,
            u"A napból még hátra vagyon"_s,
            u"ÓRÁK óra és PERCEK perc."_s,
        };
        const QStringList second = {
            u"A Nap a(z) CSILLAGKÉP csillagképében"_s,
            u"mozog."_s,
            u"Boldog névnapot:"_s,
            u"NÉVNAPOS"_s,
            u"Elkövetkezendő névnapok:"_s,
            u"HOLNAPI NÉVNAP,"_s,
            u"HOLNAPUTÁNI NÉVNAP,"_s,
            u"AZUTÁNI NÉVNAP"_s,
            u"Üzenet:"_s,
            QString(),
            QString(),
            QString(),
            QString(),
        };
        const QStringList main = readLines(mainPageLines(mainPagePlaceholders(u"Gazdám"_s)));
        QCOMPARE(main.mid(0, mainStart.size()), mainStart);
        QCOMPARE(main.last(), u"FORRADALMI hava vagyon."_s);
        QCOMPARE(readLines(secondPageLines(secondPagePlaceholders())), second);
    }

    void notesHeading() { QCOMPARE(readLine(notesHeadingLine()), u"Feljegyzéseim:"_s); }

    // How parts join into what a reader reads.
    void reading_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("blanks");
        QTest::addColumn<QString>("read");
        using Texts = QStringList;
        using Blanks = QList<bool>;
        // clang-format off
        QTest::newRow("touching")          << Texts{u"J"_s, u"ó "_s, u"napot,"_s}  << Blanks{0, 0, 0} << u"Jó napot,"_s;
        QTest::newRow("gap")               << Texts{u"napot,"_s, u"Gazdám"_s}      << Blanks{0, 1}    << u"napot, Gazdám"_s;
        QTest::newRow("gap after a blank") << Texts{u"nek, "_s, u"Május"_s}        << Blanks{0, 1}    << u"nek, Május"_s;
        QTest::newRow("trailing blank")    << Texts{u"B"_s, u"oldog névnapot: "_s} << Blanks{0, 0}    << u"Boldog névnapot:"_s;
        QTest::newRow("empty")             << Texts{QString()}                     << Blanks{0}       << QString();
        // clang-format on
    }
    void reading()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, blanks);
        QFETCH(QString, read);
        PageLine line;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            PagePart p;
            p.text = texts[i];
            p.blankBefore = blanks[i];
            line.parts.push_back(p);
        }
        QCOMPARE(readLine(line), read);
    }
};

QTEST_GUILESS_MAIN(TestAlmanacPageText)
#include "tst_almanacpagetext.moc"
