// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The help page: its start state, the user's picks, and the answers' hand layout in the real answer box.
#include "AppFixture.h"
#include "PageDriver.h"
#include "common/TableText.h"
#include "help/HelpTopics.h"
#include "ui/PickList.h"
#include "ui/TransparentTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// The lines of the box's text as the box wraps them.
QStringList wrappedLines(QTextEdit* box)
{
    // A line's start and length count from the beginning of its own block, so each piece is cut
    // from that block's text. The layout holds the wrapping of the box's present width, so the box
    // must have its final size first.
    QStringList lines;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

// The page's two controls, found by their names.
struct HelpControls {
    // The pointers are looked up in the book and not owned here, so this struct must not outlive
    // the book it was made from.
    explicit HelpControls(TForm2& book)
        : TopicBox(PageDriver(book).box(QStringLiteral("TopicBox")))
        , AnswerBox(PageDriver(book).find<TransparentTextBox>(QStringLiteral("AnswerBox")))
    {
    }
    PickList* TopicBox;
    TransparentTextBox* AnswerBox;
};

} // namespace

// Each test builds an application of its own, so no pick carries over from one test to the next.
class TestHelpPage : public QObject {
    Q_OBJECT
private slots:
    void startsAtTheFirstQuestion()
    {
        AppFixture app;
        const HelpControls controls(*app.book);
        const HelpControls* help = &controls;
        QCOMPARE(help->TopicBox->count(), 19);
        QCOMPARE(help->TopicBox->currentText(), QStringLiteral("...hogy mire jó a 'Feljegyzés szerkesztö'?"));
        QCOMPARE(help->TopicBox->toolTip(), help->TopicBox->currentText());
        // No topic has been picked yet: the first answer must already stand in the box beside the
        // first question.
        QCOMPARE(help->AnswerBox->toPlainText(), tableText(HelpTopics[0].Answer));
        QVERIFY(help->AnswerBox->isReadOnly());
        QCOMPARE(help->TopicBox->maxVisibleItems(), 14);
        QVERIFY(!help->TopicBox->isEditable());
    }

    void userPicksShowTheirAnswer()
    {
        AppFixture app;
        const HelpControls controls(*app.book);
        const HelpControls* help = &controls;
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(5));
        // The pick is a zero-based index: 8 is the ninth topic, whose answer has 409 characters.
        QVERIFY(PageDriver(*app.book).pickByKeys(QStringLiteral("TopicBox"), 8));
        QCOMPARE(help->TopicBox->toolTip(), QStringLiteral("...hogyan lehet programot futtatni?"));
        QCOMPARE(help->AnswerBox->toPlainText().size(), 409);
        // The pattern is anchored at the line start, so a step 2 that slips into the middle of a
        // line gives no match and the count falls to 0.
        QVERIFY(wrappedLines(help->AnswerBox).filter(QRegularExpression("^2, Kattintson a 'Tallózás' gombra")).size() ==
                1);
        QVERIFY(PageDriver(*app.book).pickByKeys(QStringLiteral("TopicBox"), 18));
        QCOMPARE(help->AnswerBox->toPlainText().size(), 91);
        // A selection made by the program runs no reaction.
        help->TopicBox->selectQuietly(3);
        // Index 3 has an answer of another length (about 166 characters), so 91 proves that the
        // nineteenth answer stayed. The tooltip below must stay behind in the same way.
        QCOMPARE(help->AnswerBox->toPlainText().size(), 91);
        QCOMPARE(help->TopicBox->toolTip(), QStringLiteral("...hogyan lehet képet törölni a fotóalbumból?"));
        // The user cannot type into the answer.
        help->AnswerBox->setFocus();
        // Three accepted characters would change the length of 91.
        QTest::keyClicks(help->AnswerBox, QStringLiteral("xyz"));
        QCOMPARE(help->AnswerBox->toPlainText().size(), 91);
    }

    void handLayoutHoldsInTheAnswerBox_data()
    {
        QTest::addColumn<int>("topic");
        // The index passed on is zero-based, while the row name counts from 1 as the help table
        // tests do.
        for (int i = 0; i < 19; ++i)
            QTest::addRow("topic %d", i + 1) << i;
    }
    void handLayoutHoldsInTheAnswerBox()
    {
        QFETCH(int, topic);
        AppFixture app;
        const HelpControls controls(*app.book);
        const HelpControls* help = &controls;
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(5));
        QVERIFY(PageDriver(*app.book).pickByKeys(QStringLiteral("TopicBox"), topic));
        const QStringList lines = wrappedLines(help->AnswerBox);
        const QString answer = help->AnswerBox->toPlainText();
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            // A hand hyphen ends its line; the second step starts one.
            const qsizetype hyphen = line.indexOf(QRegularExpression(QStringLiteral("\\w- ")));
            // The match begins at the letter before the hyphen, hence the + 1. "ab- " leaves "- ",
            // which trims to "-" and passes; "ab- cd" leaves "- cd" and fails.
            QVERIFY2(hyphen < 0 || line.mid(hyphen + 1).trimmed() == QLatin1String("-"), qPrintable(line));
            // Only a numbered answer is held to this, since "2, " elsewhere could be plain text.
            if (line.contains(QLatin1String("2, ")) && answer.startsWith(QLatin1String("1, ")))
                QVERIFY2(line.startsWith(QLatin1String("2, ")), qPrintable(line));
        }
        // The height comes from the live document of the box, so it includes the font and width
        // that the page really gave it.
        const qreal height = help->AnswerBox->document()->documentLayout()->documentSize().height();
        QVERIFY2(height <= 289, qPrintable(QString::number(height)));
    }
};

// The tests build real widgets, so they need the full application object.
QTEST_MAIN(TestHelpPage)
#include "tst_helppage.moc"
