// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The diary as the user drives it: the date boxes and the years they list, start-up loading against a date
// change, save, ask delete and confirm, the notice line and its timer, the text box's reactions (prompt,
// Enter, paste, scrolling) and texts the data file cannot hold.
#include "LayoutCheck.h"
#include "MemoirFixture.h"
#include "ReferenceTables.h"
#include "store/Sections.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString Saved = u"\"Emlékek\" elmentve..."_s;
const QString Deleted = u"\"Emlékek\" törölve..."_s;
const QString Asking = u"Valóban törli?"_s;

QString shown(const MemoirFixture& m)
{
    return m.diary->DiaryTextBox->toPlainText();
}

// Each character as a key of its own, accented letters too.
void keys(QWidget* box, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void typeText(MemoirFixture& m, const QString& text)
{
    m.click(m.diary->DiaryTextBox->viewport());
    keys(m.diary->DiaryTextBox, text);
}

// What the bottom row shows: the notice (or nothing), and whether the two question buttons are there.
struct BottomRow {
    QString notice;
    int left;
    bool asking;
};

// The lines of a box as it shows them: where each starts in the box's text, and its top.
struct ShownLine {
    qsizetype start;
    qreal top;
    bool operator==(const ShownLine&) const = default;
};

QList<ShownLine> linesOf(const QTextDocument& document)
{
    document.documentLayout()->documentSize(); // lays out every block (a long text's layout may go on later)
    QList<ShownLine> lines;
    qsizetype offset = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines << ShownLine{offset + line.textStart(), blockTop + line.y()};
        }
        offset += block.length() - 1;
    }
    return lines;
}

// The lines the box's text would show as one paragraph in a document set up as the box's own.
QList<ShownLine> linesAsOneParagraph(const DiaryTextEdit& box)
{
    QTextDocument whole;
    whole.setDefaultFont(box.document()->defaultFont());
    whole.setDefaultTextOption(box.document()->defaultTextOption());
    whole.setDocumentMargin(box.document()->documentMargin());
    whole.setTextWidth(box.document()->textWidth());
    whole.setPlainText(box.text());
    return linesOf(whole);
}

BottomRow bottomRow(const MemoirFixture& m)
{
    const Diary* d = m.diary;
    return {d->DiaryNoticeLabel->isHidden() ? QString() : d->DiaryNoticeLabel->text(),
            d->DiaryNoticeLabel->anchor().x(),
            !d->ConfirmDeleteButton->isHidden() && !d->CancelDeleteButton->isHidden()};
}

} // namespace

class TestDiary : public QObject {
    Q_OBJECT
private slots:
    // The writing keeps inside the sheet's ruled frame.
    void writingStaysInsideTheSheet()
    {
        MemoirFixture m;
        const QWidget* box = m.diary->DiaryTextBox;
        const QString crossed = crossedRules(*box, Picture::WritingSheet);
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed));
    }

    void startState()
    {
        MemoirFixture m;
        const Diary* d = m.diary;
        const Page* page = m.app.book->page(8);
        QCOMPARE(DiaryPrompt.size(), 93);
        QCOMPARE(shown(m), DiaryPrompt);
        QCOMPARE(rowText(*page, 32, Page::LeftHalf), u"Emlékirat"_s);
        QCOMPARE(rowText(*page, 80, Page::LeftHalf), u"' '. ' ' ' '."_s);
        QCOMPARE(d->DiaryMonthBox->count(), 12);
        QCOMPARE(d->DiaryMonthBox->itemText(0), Reference::Months[0]);
        QCOMPARE(d->DiaryDayBox->count(), 31);
        QCOMPARE(d->DiaryYearBox->maxVisibleItems(), 14);
        QCOMPARE(d->DiaryMonthBox->maxVisibleItems(), 15);
        QCOMPARE(d->DiaryDayBox->maxVisibleItems(), 14);
        // Inside the sheet (20, 114, 302 x 311) within its ruled frame, not across it.
        QCOMPARE(d->DiaryTextBox->geometry(), QRect(32, 125, 278, 289));
        QCOMPARE(d->DiaryTextBox->contextMenuPolicy(), Qt::NoContextMenu);
        struct Button {
            const PictureButton* button;
            QPoint place;
            QString tip;
            bool hidden;
        };
        const Button buttons[] = {
            {d->ScrollDownButton, {20, 448}, u"Szöveg gördítése lefelé"_s, false},
            {d->ScrollUpButton, {44, 448}, u"Szöveg gördítése felfelé"_s, false},
            {d->ConfirmDeleteButton, {207, 448}, u"Valóban"_s, true},
            {d->CancelDeleteButton, {231, 448}, u"Mégsem"_s, true},
            {d->DiaryDeleteButton, {278, 448}, u"'Emlékeim' törlése"_s, false},
            {d->DiarySaveButton, {302, 448}, u"'Emlékeim' mentése"_s, false},
        };
        for (const Button& b : buttons) {
            QCOMPARE(b.button->geometry(), QRect(b.place, QSize(20, 20)));
            QCOMPARE(b.button->toolTip(), b.tip);
            QCOMPARE(b.button->isHidden(), b.hidden);
            QCOMPARE(b.button->cursor().shape(), Qt::BitmapCursor);
        }
        QVERIFY(d->DiaryNoticeLabel->isHidden());
        QCOMPARE(d->NoticeTimer->objectName(), u"NoticeTimer"_s);
        QCOMPARE(d->NoticeTimer->interval(), 2000);
        QVERIFY(d->NoticeTimer->isSingleShot());
        QVERIFY(!d->NoticeTimer->isActive());
        const QStringList problems = layoutProblems(*page);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The years run from 1900 to the clock's year, which is selected with today's month and day.
    void yearsFollowTheClock_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("items");
        QTest::newRow("2013") << 2013 << 114;
        QTest::newRow("2026") << 2026 << 127;
        QTest::newRow("1900") << 1900 << 1;
    }
    void yearsFollowTheClock()
    {
        QFETCH(int, year);
        QFETCH(int, items);
        MemoirFixture m({year, 12, 31, 8, 0, 0});
        const Diary* d = m.diary;
        QCOMPARE(d->DiaryYearBox->count(), items);
        QCOMPARE(d->DiaryYearBox->itemText(0), u"1900"_s);
        QCOMPARE(d->DiaryYearBox->currentText(), QString::number(year));
        QCOMPARE(d->DiaryMonthBox->currentText(), u"December"_s);
        QCOMPARE(d->DiaryDayBox->currentText(), u"31"_s);
    }

    // Start-up shows today's entry when it has a text; the boxes select the same date, so a Save right
    // away stores under today's key.
    void startUpLoadsToday()
    {
        MemoirFixture m({2026, 3, 7, 9, 0, 0});
        m.file.WriteString(DiarySection, u"2026. Már. 07."_s, u"Mai emlék"_s);
        m.restart();
        QCOMPARE(shown(m), u"Mai emlék"_s);
        typeText(m, u" és más"_s);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.file.ReadString(DiarySection, u"2026. Már. 07."_s), u"Mai emlék és más"_s);
    }

    // A stored empty entry: the prompt at start-up, an empty box after picking the date.
    void storedEmptyEntry()
    {
        MemoirFixture m;
        m.file.WriteString(DiarySection, u"2013. Máj. 05."_s, QString());
        m.restart();
        QCOMPARE(shown(m), DiaryPrompt);
        m.pickDate(u"2013"_s, 5, u"05"_s);
        QCOMPARE(shown(m), QString());
        m.pickDate(u"2013"_s, 5, u"06"_s);
        QCOMPARE(shown(m), DiaryPrompt);
    }

    void saveLoadAndDelete()
    {
        MemoirFixture m;
        m.pickDate(u"2012"_s, 2, u"29"_s);
        typeText(m, u"Szökőnap"_s);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.file.ReadString(DiarySection, u"2012. Feb. 29."_s), u"Szökőnap"_s);
        QVERIFY(m.app.errors.errors.isEmpty());

        m.pickDate(u"2012"_s, 3, u"01"_s);
        QCOMPARE(shown(m), DiaryPrompt);
        m.pickDate(u"2012"_s, 2, u"29"_s);
        QCOMPARE(shown(m), u"Szökőnap"_s);

        m.click(m.diary->DiaryDeleteButton);
        QVERIFY(m.file.ValueExists(DiarySection, u"2012. Feb. 29."_s)); // nothing goes before the confirmation
        m.click(m.diary->ConfirmDeleteButton);
        QVERIFY(!m.file.ValueExists(DiarySection, u"2012. Feb. 29."_s));
        QCOMPARE(shown(m), DiaryPrompt);
    }

    // Saved untouched, the prompt is the entry: it comes back, and a click still empties it.
    void promptSavedUntouched()
    {
        MemoirFixture m;
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.file.ReadString(DiarySection, u"2013. Máj. 05."_s), DiaryPrompt);
        m.pickDate(u"2013"_s, 5, u"06"_s);
        m.pickDate(u"2013"_s, 5, u"05"_s);
        QCOMPARE(shown(m), DiaryPrompt);
        m.click(m.diary->DiaryTextBox->viewport());
        QCOMPARE(shown(m), QString());
        // A click on any other text leaves it.
        keys(m.diary->DiaryTextBox, u"x"_s);
        m.click(m.diary->DiaryTextBox->viewport());
        QCOMPARE(shown(m), u"x"_s);
    }

    // Reached with the keyboard, typing adds to the prompt.
    void typingWithoutClickAddsToPrompt()
    {
        MemoirFixture m;
        m.diary->DiaryTextBox->setFocus();
        m.diary->DiaryTextBox->moveCursor(QTextCursor::End);
        keys(m.diary->DiaryTextBox, u"!"_s);
        QCOMPARE(shown(m), DiaryPrompt + u"!"_s);
    }

    void enterTypesBlank_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
    void enterTypesBlank()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        MemoirFixture m;
        typeText(m, u"első"_s);
        QTest::keyClick(m.diary->DiaryTextBox, Qt::Key(key), modifiers);
        keys(m.diary->DiaryTextBox, u"második"_s);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.file.ReadString(DiarySection, u"2013. Máj. 05."_s), u"első második"_s);
        QVERIFY(m.app.errors.errors.isEmpty());
    }

    // No paste inserts anything, and what the user copied stays on the clipboard.
    void pasteRefused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << (Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Alt+V") << int(Qt::Key_V) << (Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
    void pasteRefused()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        MemoirFixture m;
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText(u"máshonnan másolt"_s);
        typeText(m, u"saját"_s);
        QTest::keyClick(m.diary->DiaryTextBox, Qt::Key(key), modifiers);
        m.diary->DiaryTextBox->paste(); // the box's own paste command
        QCOMPARE(shown(m), u"saját"_s);
        QCOMPARE(clipboard->text(), u"máshonnan másolt"_s);
    }

    // The bottom row's three states: quiet, notice, asking.
    void noticeStates()
    {
        MemoirFixture m;
        Diary* d = m.diary;
        const auto check = [&](const QString& notice, int left, bool asking) {
            const BottomRow row = bottomRow(m);
            QCOMPARE(row.notice, notice);
            if (!notice.isEmpty())
                QCOMPARE(row.left, left);
            QCOMPARE(row.asking, asking);
        };
        m.click(d->DiarySaveButton);
        check(Saved, 88, false);
        QVERIFY(d->NoticeTimer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(d->DiaryNoticeLabel->isHidden(), 5000);
        QVERIFY(!d->NoticeTimer->isActive());

        m.click(d->DiaryDeleteButton);
        check(Asking, 89, true);
        QVERIFY(!d->NoticeTimer->isActive()); // the question stays until it is answered
        // The question keeps clear of its two buttons.
        const QStringList problems = layoutProblems(*m.app.book->page(8));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        m.click(d->CancelDeleteButton);
        check(QString(), 0, false);

        m.click(d->DiaryDeleteButton);
        m.click(d->DiarySaveButton);
        check(Saved, 88, false);
        QTRY_VERIFY_WITH_TIMEOUT(d->DiaryNoticeLabel->isHidden(), 5000);

        m.click(d->DiaryDeleteButton);
        m.click(d->ConfirmDeleteButton);
        check(Deleted, 97, false);
        QVERIFY(d->NoticeTimer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(d->DiaryNoticeLabel->isHidden(), 5000);
        QVERIFY(m.app.errors.errors.isEmpty());
    }

    // A second save does not restart the timer; a timer still running hides the question, the buttons stay.
    void timerNotRestarted()
    {
        MemoirFixture m;
        Diary* d = m.diary;
        m.click(d->DiarySaveButton);
        QTest::qWait(400);
        m.click(d->DiarySaveButton);
        QVERIFY(d->NoticeTimer->isActive());
        QVERIFY2(d->NoticeTimer->remainingTime() <= 1700, qPrintable(QString::number(d->NoticeTimer->remainingTime())));

        m.click(d->DiaryDeleteButton);
        QTRY_VERIFY_WITH_TIMEOUT(d->DiaryNoticeLabel->isHidden(), 5000);
        QVERIFY(!d->ConfirmDeleteButton->isHidden());
        QVERIFY(!d->CancelDeleteButton->isHidden());
    }

    // The date selected when the confirmation is clicked is the one deleted.
    void askDeleteThenPickAnotherDate()
    {
        MemoirFixture m;
        m.file.WriteString(DiarySection, u"2013. Máj. 05."_s, u"ötödike"_s);
        m.file.WriteString(DiarySection, u"2013. Máj. 06."_s, u"hatodika"_s);
        m.click(m.diary->DiaryDeleteButton);
        m.pickDate(u"2013"_s, 5, u"06"_s);
        QCOMPARE(shown(m), u"hatodika"_s);
        QVERIFY(bottomRow(m).asking); // a date change leaves the question
        m.click(m.diary->ConfirmDeleteButton);
        QVERIFY(!m.file.ValueExists(DiarySection, u"2013. Máj. 06."_s));
        QCOMPARE(m.file.ReadString(DiarySection, u"2013. Máj. 05."_s), u"ötödike"_s);
    }

    // The 31st of a 30-day month is a date like any other.
    void dayThatNeverOccurs()
    {
        MemoirFixture m;
        m.pickDate(u"2013"_s, 4, u"31"_s);
        typeText(m, u"sosem volt"_s);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.file.ReadString(DiarySection, u"2013. Ápr. 31."_s), u"sosem volt"_s);
    }

    // Characters outside the data file's code page: all of them and their places (counted in characters, an
    // emoji is one) are reported, one without ink by its code too; nothing is written, the text stays.
    void unstorableText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::newRow("several") << u"Жаль 😀 ő"_s
            << u"A napló szövegében ezek a betűk nem tárolhatók: 'Ж' (1. betű), 'а' (2. betű), 'л' (3. betű), 'ь' (4. betű), '😀' (6. betű)"_s;
        QTest::newRow("one")     << u"Szép nap С"_s
            << u"A napló szövegében ez a betű nem tárolható: 'С' (10. betű)"_s;
        QTest::newRow("no ink")  << u"a\u200Bb"_s
            << u"A napló szövegében ez a betű nem tárolható: '\u200B', U+200B (2. betű)"_s;
        // clang-format on
    }
    void unstorableText()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        MemoirFixture m;
        m.click(m.diary->DiaryTextBox->viewport());
        m.diary->DiaryTextBox->insertPlainText(text);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.app.errors.errors, QStringList{error});
        QVERIFY(!m.file.ValueExists(DiarySection, u"2013. Máj. 05."_s));
        QCOMPARE(shown(m), text);
        QVERIFY(m.diary->DiaryNoticeLabel->isHidden());
    }

    // A refused write ends the Save: no notice.
    void refusedWrite()
    {
        MemoirFixture m;
        QVERIFY(QDir(m.app.dir.path()).mkdir(u"Virand.dat"_s));
        typeText(m, u"elveszne"_s);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.app.errors.errors.size(), 1);
        QVERIFY2(m.app.errors.errors.first().startsWith(u"Unable to write to"_s),
                 qPrintable(m.app.errors.errors.first()));
        QVERIFY(m.diary->DiaryNoticeLabel->isHidden());
        QCOMPARE(shown(m), u"elveszne"_s);
    }

    // A long entry is held in pieces so that a key costs what it costs in a short one; it shows exactly as
    // one paragraph, before and after changes that move the lines' starts, and comes back as one line. The
    // text edit lays a long text out bit by bit from its event loop: the lines are compared once it is done.
    void longEntryShowsAsOneParagraph()
    {
        MemoirFixture m;
        QString text;
        for (int i = 0; text.size() < 30000; ++i)
            text += QStringLiteral("%1 %2 ").arg(i).arg(QString(i % 13 + 1, QChar(u'a' + i % 26)));
        text.chop(1); // the data file keeps no blanks at a value's ends
        DiaryTextEdit* box = m.diary->DiaryTextBox;
        box->setPlainText(text);
        QVERIFY(box->document()->blockCount() > 5);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->toPlainText(), text);
        QTRY_COMPARE(linesOf(*box->document()), linesAsOneParagraph(*box));
        // Also when loaded at start-up, before the box is first laid out.
        m.file.WriteString(DiarySection, u"2013. Máj. 05."_s, text);
        m.restart();
        box = m.diary->DiaryTextBox;
        QCOMPARE(box->text(), text);
        QVERIFY(box->document()->blockCount() > 5);
        QTRY_COMPARE(linesOf(*box->document()), linesAsOneParagraph(*box));
        // A box of another width cuts its text again.
        const QSize boxSize = box->size();
        box->resize(boxSize.width() - 40, boxSize.height());
        QCOMPARE(box->text(), text);
        QTRY_COMPARE(linesOf(*box->document()), linesAsOneParagraph(*box));
        box->resize(boxSize);

        // Typed near a piece's end: the words after it move down a line, also into the next piece.
        const int secondPiece = box->document()->begin().next().position();
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(secondPiece - 3);
        box->setTextCursor(cursor);
        keys(box, QStringLiteral("hosszabbszó "));
        text.insert(secondPiece - 3, QStringLiteral("hosszabbszó "));
        QCOMPARE(box->text(), text);
        QTRY_COMPARE(linesOf(*box->document()), linesAsOneParagraph(*box));

        // Backspace at a piece's start and Delete at a piece's end take the character beyond it; an arrow
        // steps over the place between two pieces as between any two characters.
        const auto at = [&](int position) {
            QTextCursor c = box->textCursor();
            c.setPosition(position);
            box->setTextCursor(c);
        };
        const QTextBlock second = box->document()->begin().next();
        const qsizetype joined = second.position() - 1; // the piece's start in the text
        at(second.position());
        QTest::keyClick(box, Qt::Key_Backspace);
        text.remove(joined - 1, 1);
        QCOMPARE(box->text(), text);
        const QTextBlock third = box->document()->begin().next().next();
        at(third.position() - 1);
        const qsizetype thirdStart = third.position() - 2;
        QTest::keyClick(box, Qt::Key_Delete);
        text.remove(thirdStart, 1);
        QCOMPARE(box->text(), text);
        QTRY_COMPARE(linesOf(*box->document()), linesAsOneParagraph(*box));
        const QTextBlock piece = box->document()->begin().next();
        at(piece.position() - 2);
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_Right);
        QCOMPARE(box->textCursor().position(), piece.position() + 1);

        // All of it typed over.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        keys(box, QStringLiteral("új"));
        QCOMPARE(box->text(), QStringLiteral("új"));
        QCOMPARE(box->document()->blockCount(), 1);
        m.click(m.diary->DiarySaveButton);
        QCOMPARE(m.file.ReadString(DiarySection, u"2013. Máj. 05."_s), u"új"_s);
    }

    // Twelve lines a click, stopping at the text's ends, and never a line cut at the top of the box: the lines
    // are read off the box's own layout. Also run at another screen scale, where a line is no whole number
    // of pixels.
    void scrolling()
    {
        MemoirFixture m;
        QStringList words;
        for (int i = 1; i <= 400; ++i)
            words << QString::number(i);
        DiaryTextEdit* box = m.diary->DiaryTextBox;
        box->setPlainText(words.join(u' '));
        QScrollBar* bar = box->verticalScrollBar();
        std::vector<qreal> tops;
        for (const ShownLine& shown : linesOf(*box->document()))
            tops.push_back(shown.top);
        QVERIFY(tops.size() > 40);
        const qreal line = tops[1] - tops[0];
        // The box shows whole lines, no less than it has room for.
        const qreal shownLines = box->viewport()->height() / line;
        QVERIFY2(qAbs(shownLines - std::round(shownLines)) < 0.05, qPrintable(QString::number(shownLines)));
        QVERIFY(box->height() - box->viewport()->height() < line);

        const auto topLine = [&] {
            const auto at =
                std::find_if(tops.begin(), tops.end(), [&](qreal top) { return qAbs(top - bar->value()) < 0.5; });
            return at == tops.end() ? -1 : int(at - tops.begin());
        };
        m.click(m.diary->ScrollDownButton);
        QCOMPARE(topLine(), 12);
        m.click(m.diary->ScrollDownButton);
        QCOMPARE(topLine(), 24);
        m.click(m.diary->ScrollUpButton);
        QCOMPARE(topLine(), 12);
        m.click(m.diary->ScrollUpButton);
        m.click(m.diary->ScrollUpButton);
        QCOMPARE(bar->value(), 0);
        int clicks = 0;
        for (; clicks < 100 && bar->value() < bar->maximum(); ++clicks) {
            m.click(m.diary->ScrollDownButton);
            QVERIFY2(topLine() >= 0, qPrintable(QString::number(bar->value())));
        }
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(clicks, int(tops.size() - std::lround(shownLines) + 11) / 12);
    }
};

QTEST_MAIN(TestDiary)
#include "tst_diary.moc"
