// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// How a page's rows are read as sentences: which rows go on with the sentence before them.
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/SentenceText.h"
#include "ui/Style.h"
#include "ui/TextRow.h"

#include <QTest>

namespace {

// A page written row by row: "H:Cím" a heading, "L:text" a single text, "R:a|[item]|b" a row of texts and
// pick-lists (a part "^X" is a drop cap).
void write(Page& page, const QStringList& rows)
{
    // Rows stand 24 pixels apart whatever their kind, so three rows lie at 20, 44 and 68.
    int y = 20;
    for (const QString& row : rows) {
        const QString what = row.mid(2);
        if (row.startsWith(QLatin1String("H:"))) {
            // The heading takes its first letter apart from the rest: "Emlékirat" goes in as "E"
            // and "mlékirat", and the test expects it read back as one word.
            page.heading({20, y}, what.left(1), what.mid(1));
        } else if (row.startsWith(QLatin1String("L:"))) {
            page.label({20, y}, what);
        } else {
            TextRow line(page, y);
            // Counted afresh in each row, so the first box of every row is named "Box1".
            int box = 0;
            for (const QString& part : what.split(QLatin1Char('|'))) {
                if (part.startsWith(QLatin1Char('['))) {
                    PickList* list = line.pickList(0, 60, 5, QStringLiteral("Box%1").arg(++box));
                    // Drops both brackets: "[2013]" has six characters, so the four from index 1,
                    // "2013", become the list's only and chosen item.
                    list->setItemsQuietly({part.mid(1, part.size() - 2)}, 0);
                } else if (part.startsWith(QLatin1Char('^'))) {
                    line.text(0, part.mid(1), TextStyle::DropCap);
                } else {
                    line.text(0, part);
                }
            }
        }
        y += 24;
    }
}

// The sentences in the order the page holds its children, which for QObject is the order they were
// added. A text that goes on with an earlier one adds no entry of its own; its words come out
// through readSentence() of the text that began the sentence.
QStringList sentences(const Page& page)
{
    QStringList read;
    for (QObject* child : page.children()) {
        const auto* sentence = dynamic_cast<const SentenceText*>(child);
        if (sentence && sentence->isReadAlone())
            read << sentence->readSentence();
    }
    return read;
}

} // namespace

class TestSentences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Style::loadPageFonts(); }

    void rowsGoOn_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("read");
        // clang-format off
        QTest::newRow("a heading ends its sentence")
            << QStringList{"H:Emlékirat", "R:'|[2013]|'."} << QStringList{"Emlékirat", "2013."};
        // The hyphen of "havá-" is dropped and "nak" joined without a space, giving "havának"; the
        // drop cap "A" joins "z esztendő" in the same way.
        QTest::newRow("a broken word and a small letter go on, boxes read by their item, quote marks left out")
            << QStringList{"R:^A|z esztendő '|[Január]|' havá-", "R:nak '|[01]|' napján"}
            << QStringList{"Az esztendő Január havának 01 napján"};
        QTest::newRow("the ordinal mark after a number does not end it")
            << QStringList{"R:^A|(z) Úr '|[2013]|'.", "L:esztendejének"} << QStringList{"A(z) Úr 2013. esztendejének"};
        // Counterpart of the ordinal case above: here the full stop follows a word, and the next
        // row begins with a capital.
        QTest::newRow("a full stop ends it")
            << QStringList{"L:Vége.", "L:Új mondat"} << QStringList{"Vége.", "Új mondat"};
        QTest::newRow("a comma goes on, also before a capital")
            << QStringList{"L:Hétfő,", "L:Kedd"} << QStringList{"Hétfő, Kedd"};
        // The comma alone would carry the sentence on, as in the case before, so this pins down
        // that the drop cap outweighs it.
        QTest::newRow("a drop cap starts a new one, even after a comma")
            << QStringList{"L:Egy,", "R:^K|ettő"} << QStringList{"Egy,", "Kettő"};
        QTest::newRow("a row starting with a quote mark goes on with an unfinished one")
            << QStringList{"R:^M|ikoron az óra", "R:'|[00]|' órát üt,"} << QStringList{"Mikoron az óra 00 órát üt,"};
        // The item "Ebéd" must appear in neither sentence, and "Kész." must not be drawn into the
        // one before the box.
        QTest::newRow("a row of a box alone is no sentence, and does not go on after a colon")
            << QStringList{"L:szövege:", "R:[Ebéd]", "L:Kész."} << QStringList{"szövege:", "Kész."};
        // clang-format on
    }

    // Compares the whole list, so a sentence wrongly split or joined fails by the count as well as
    // by its words.
    void rowsGoOn()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, read);
        Page page(QStringLiteral("P"), nullptr);
        write(page, rows);
        QCOMPARE(sentences(page), read);
    }
};

QTEST_MAIN(TestSentences)
#include "tst_sentences.moc"
