// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The note editor as the user drives it (keys on the boxes, typing, clicks on the pictures): saving, picking,
// deleting, the sorted list and its count, a refused write, hand-edited lines, and today's note on the second
// almanac page at the scheduler's tick.
#include "AppFixture.h"
#include "LayoutCheck.h"
#include "PageDriver.h"
#include "ReferenceTables.h"
#include "ScopedSettings.h"
#include "notes/NoteEditor.h"
#include "store/DataFile.h"
#include "store/Sections.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"
#include "ui/TransparentTextBox.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString NewNoteText = u"(Új feljegyzés)"_s;
using Reference::MonthAbbreviations;
using Reference::Months;

// The editor's controls, found by their names.
struct NoteControls {
    explicit NoteControls(const PageDriver& driver)
        : NoteMonthBox(driver.box(u"NoteMonthBox"_s))
        , NoteDayBox(driver.box(u"NoteDayBox"_s))
        , NoteTextBox(driver.textBox(u"NoteTextBox"_s))
        , NoteSaveButton(driver.button(u"NoteSaveButton"_s))
        , NotesBox(driver.box(u"NotesBox"_s))
        , NoteDeleteButton(driver.button(u"NoteDeleteButton"_s))
        , NoteCountLabel(driver.label(u"NoteCountLabel"_s))
        , TodayNotesBox(driver.find<TransparentTextBox>(u"TodayNotesBox"_s))
    {
    }
    PickList* NoteMonthBox;
    PickList* NoteDayBox;
    QLineEdit* NoteTextBox;
    PictureButton* NoteSaveButton;
    PickList* NotesBox;
    PictureButton* NoteDeleteButton;
    TextLabel* NoteCountLabel;
    TransparentTextBox* TodayNotesBox;
};

struct Editor {
    explicit Editor(AppFixture& fixture)
        : app(fixture)
        , driver(*fixture.book)
        , notes(driver)
        , file(fixture.dir.filePath(u"Virand.dat"_s))
    {
        // The book open at the name-day and notes page, as the user sees it.
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(3));
    }

    QStringList listed() const
    {
        QStringList lines;
        for (int i = 0; i < notes.NotesBox->count(); ++i)
            lines << notes.NotesBox->itemText(i);
        return lines;
    }
    QString todaysNote() const { return notes.TodayNotesBox->toPlainText(); }
    // What the creation step does: the list read from the file, here after the test has written it by hand.
    void reload() { app.book->findChild<NoteEditor*>()->reloadList(); }

    AppFixture& app;
    PageDriver driver;
    NoteControls notes;
    DataFile file;
};

void click(QWidget* picture)
{
    QTest::mouseClick(picture, Qt::LeftButton);
}

// Month 1..12, day 1..31, typed text, then the save picture.
void saveNote(Editor& e, int month, int day, const QString& text)
{
    QVERIFY(e.driver.pickByKeys(u"NoteMonthBox"_s, month - 1));
    QVERIFY(e.driver.pickByKeys(u"NoteDayBox"_s, day - 1));
    e.driver.type(u"NoteTextBox"_s, text);
    QCOMPARE(e.notes.NoteTextBox->text(), text);
    click(e.notes.NoteSaveButton);
}

void selectLine(Editor& e, const QString& line)
{
    const int index = e.notes.NotesBox->findText(line);
    QVERIFY2(index >= 0, qPrintable(line));
    QVERIFY(e.driver.pickInList(u"NotesBox"_s, index));
}

void checkReset(const Editor& e)
{
    QCOMPARE(e.notes.NoteMonthBox->currentText(), u"Január"_s);
    QCOMPARE(e.notes.NoteDayBox->currentText(), u"01"_s);
    QCOMPARE(e.notes.NoteTextBox->text(), NewNoteText);
    QCOMPARE(e.notes.NotesBox->currentIndex(), -1);
}

// The texts of a row of the right half, left to right, a blank where they stand apart.
QString row(const Page* page, int y)
{
    return rowText(*page, y, Page::RightHalf);
}

// The half's controls are all there, and the page's layout holds (texts and controls inside their halves,
// apart from each other).
void checkRightHalf(const Page* page)
{
    QList<const QWidget*> controls;
    for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The page's own picture buttons lie below the half's controls.
        if (w->isHidden() || !Page::RightHalf.contains(w->geometry()) || w->y() > 440 ||
            qobject_cast<const TextLabel*>(w))
            continue;
        if (!w->testAttribute(Qt::WA_TransparentForMouseEvents)) // ornaments are pictures only
            controls << w;
    }
    QCOMPARE(controls.size(), 9); // three boxes with their drop-downs, the text box, two buttons
    const QStringList problems = layoutProblems(*page);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

} // namespace

class TestNoteEditor : public QObject {
    Q_OBJECT
private slots:
    // The half-page as the book opens without a data file.
    void startState()
    {
        AppFixture app;
        Editor e(app);
        const Page* page = app.book->page(3);
        checkReset(e);
        QCOMPARE(e.listed(), QStringList());
        QCOMPARE(e.notes.NoteCountLabel->text(), u"0"_s);
        QCOMPARE(e.notes.NoteCountLabel->textStyle(), TextStyle::Value);
        QCOMPARE(e.todaysNote(), QString());

        QStringList months;
        for (int i = 0; i < e.notes.NoteMonthBox->count(); ++i)
            months << e.notes.NoteMonthBox->itemText(i);
        QCOMPARE(months, Months);
        QCOMPARE(e.notes.NoteDayBox->count(), 31);
        QCOMPARE(e.notes.NoteDayBox->itemText(30), u"31"_s);
        QCOMPARE(e.notes.NoteMonthBox->maxVisibleItems(), 15);
        QCOMPARE(e.notes.NoteDayBox->maxVisibleItems(), 14);
        QVERIFY(!e.notes.NoteTextBox->isReadOnly());
        QCOMPARE(e.notes.NoteSaveButton->toolTip(), u"Feljegyzés mentése"_s);
        QCOMPARE(e.notes.NoteDeleteButton->toolTip(), u"Feljegyzés törlése"_s);
        QCOMPARE(e.notes.NoteSaveButton->size(), QSize(21, 31));
        QCOMPARE(e.notes.NoteDeleteButton->geometry(), QRect(641, 255, 20, 20));
        QCOMPARE(e.notes.NoteTextBox->geometry(), QRect(362, 166, 297, 31));
        QCOMPARE(e.notes.NoteSaveButton->pos(), QPoint(640, 166));
        QCOMPARE(e.notes.NotesBox->geometry(), QRect(362, 250, 275, 31));
        for (const PickList* box : {e.notes.NoteMonthBox, e.notes.NoteDayBox, e.notes.NotesBox}) {
            QVERIFY(!box->isEditable());
            QCOMPARE(box->height(), 31);
            const auto* dropDown = page->findChild<PictureButton*>(box->objectName() + u"DropDown"_s);
            QVERIFY2(dropDown, qPrintable(box->objectName()));
            QCOMPARE(dropDown->geometry(), QRect(box->geometry().right() - 20, box->y(), 21, 31));
        }
        // Our font is wider than the room before the two date boxes: they move right, never left of their place.
        QCOMPARE(e.notes.NoteMonthBox->y(), 76);
        QCOMPARE(e.notes.NoteMonthBox->width(), 127);
        QVERIFY(e.notes.NoteMonthBox->x() >= 466);
        QCOMPARE(e.notes.NoteDayBox->y(), 105);
        QCOMPARE(e.notes.NoteDayBox->width(), 54);
        QVERIFY(e.notes.NoteDayBox->x() >= 397);

        QCOMPARE(row(page, 32), u"Feljegyzés szerkesztő"_s);
        QCOMPARE(row(page, 80), u"Az esztendő ' ' havá-"_s);
        QCOMPARE(row(page, 109), u"nak ' ' napján megjelenítendő"_s);
        QCOMPARE(row(page, 138), u"feljegyzés szövege:"_s);
        QCOMPARE(row(page, 222), u"Feljegyzés doboz:"_s);
        QCOMPARE(row(page, 292), u"A feljegyzés dobozban 0 feljegyzés"_s);
        QCOMPARE(row(page, 316), u"vagyon."_s);
        checkRightHalf(page);
    }

    // A note of every month is stored under the month's abbreviation, listed, read back into the boxes when
    // picked, and deleted. The text holds accents and an "=", which belongs to the text.
    void noteOfEachMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("key");
        // clang-format off
        QTest::newRow("January")   << 1  << 1  << u"Jan. 01."_s;
        QTest::newRow("February")  << 2  << 29 << u"Feb. 29."_s;
        QTest::newRow("March")     << 3  << 15 << u"Már. 15."_s;
        QTest::newRow("April")     << 4  << 31 << u"Ápr. 31."_s; // a day the month lacks is kept as chosen
        QTest::newRow("May")       << 5  << 5  << u"Máj. 05."_s;
        QTest::newRow("June")      << 6  << 9  << u"Jún. 09."_s;
        QTest::newRow("July")      << 7  << 10 << u"Júl. 10."_s;
        QTest::newRow("August")    << 8  << 20 << u"Aug. 20."_s;
        QTest::newRow("September") << 9  << 30 << u"Sze. 30."_s;
        QTest::newRow("October")   << 10 << 23 << u"Okt. 23."_s;
        QTest::newRow("November")  << 11 << 2  << u"Nov. 02."_s;
        QTest::newRow("December")  << 12 << 31 << u"Dec. 31."_s;
        // clang-format on
    }
    void noteOfEachMonth()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, key);
        const QString text = u"Őszi szüret = ünnep"_s;
        AppFixture app;
        Editor e(app);
        saveNote(e, month, day, text);
        QCOMPARE(app.errors.errors, QStringList());
        QCOMPARE(e.file.ReadString(NoteSection, key), text);
        QCOMPARE(e.listed(), QStringList{key + u'=' + text});
        QCOMPARE(e.notes.NoteCountLabel->text(), u"1"_s);
        checkReset(e);

        selectLine(e, key + u'=' + text);
        QCOMPARE(e.notes.NoteMonthBox->currentText(), Months[month - 1]);
        QCOMPARE(e.notes.NoteDayBox->currentText(), key.mid(5, 2));
        QCOMPARE(e.notes.NoteTextBox->text(), text);
        QCOMPARE(app.book->focusWidget(), e.notes.NoteTextBox);

        click(e.notes.NoteDeleteButton);
        QVERIFY(!e.file.ValueExists(NoteSection, key));
        QCOMPARE(e.listed(), QStringList());
        QCOMPARE(e.notes.NoteCountLabel->text(), u"0"_s);
        checkReset(e);
        QCOMPARE(app.errors.errors, QStringList());
    }

    void savingADateAgainReplacesItsNote()
    {
        AppFixture app;
        Editor e(app);
        saveNote(e, 5, 5, u"első"_s);
        saveNote(e, 3, 1, u"más nap"_s);
        saveNote(e, 5, 5, u"második"_s);
        QCOMPARE(e.listed(), (QStringList{u"Máj. 05.=második"_s, u"Már. 01.=más nap"_s}));
        QCOMPARE(e.file.ReadSection(NoteSection), (QStringList{u"Máj. 05."_s, u"Már. 01."_s}));
        QCOMPARE(e.notes.NoteCountLabel->text(), u"2"_s);
    }

    // A picked line is read by character position: month letters 1-3, day 6-7, text from 10 on. Lines a
    // person wrote into the file may break those rules.
    void pickedLineIsReadByPosition_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("month"); // the month box before and after the pick
        QTest::addColumn<QString>("monthAfter");
        QTest::addColumn<QString>("dayAfter"); // empty: no day selected
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::newRow("a note's line")       << u"Okt. 23."_s << u"Nemzeti ünnep"_s << u"Június"_s << u"Október"_s << u"23"_s << u"Nemzeti ünnep"_s << QString();
        QTest::newRow("unknown month")       << u"Xyz. 07."_s << u"szöveg"_s        << u"Június"_s << u"Június"_s  << u"07"_s << u"szöveg"_s        << QString();
        QTest::newRow("blank before digit")  << u"Ápr.  7."_s << u"Hét"_s           << u"Június"_s << u"Április"_s << u"07"_s << u"Hét"_s           << QString();
        QTest::newRow("day beyond 31")       << u"Jan. 45."_s << u"Túl nagy"_s      << u"Június"_s << u"Január"_s  << QString() << u"Túl nagy"_s    << QString();
        QTest::newRow("day zero")            << u"Feb. 00."_s << u"Nulla"_s         << u"Június"_s << u"Február"_s << QString() << u"Nulla"_s       << QString();
        QTest::newRow("day not a number")    << u"Már. ab."_s << u"Hibás"_s         << u"Június"_s << u"Március"_s << u"01"_s << u"Már. ab.=Hibás"_s << u"'ab' is not a valid integer value"_s;
        QTest::newRow("day of one digit")    << u"Máj. 5."_s  << u"Öt"_s            << u"Június"_s << u"Május"_s   << u"01"_s << u"Máj. 5.=Öt"_s    << u"'5.' is not a valid integer value"_s;
        // clang-format on
    }
    void pickedLineIsReadByPosition()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, month);
        QFETCH(QString, monthAfter);
        QFETCH(QString, dayAfter);
        QFETCH(QString, textAfter);
        QFETCH(QString, error);
        AppFixture app;
        Editor e(app);
        e.file.WriteString(NoteSection, key, value);
        e.reload();
        QVERIFY(e.driver.pickByKeys(u"NoteMonthBox"_s, static_cast<int>(Months.indexOf(month))));
        selectLine(e, key + u'=' + value);
        QCOMPARE(e.notes.NoteMonthBox->currentText(), monthAfter);
        QCOMPARE(e.notes.NoteDayBox->currentIndex() < 0, dayAfter.isEmpty());
        QCOMPARE(e.notes.NoteDayBox->currentText(), dayAfter);
        QCOMPARE(e.notes.NoteTextBox->text(), textAfter);
        QCOMPARE(app.errors.errors, error.isEmpty() ? QStringList() : QStringList{error});
    }

    // With no day shown there is no date to save under or to delete: a save is refused and changes nothing,
    // a delete deletes nothing and the picked line comes back with the list.
    void noDayShownNoDate()
    {
        AppFixture app;
        Editor e(app);
        e.file.WriteString(NoteSection, u"Jan. 45."_s, u"Túl nagy"_s);
        e.reload();
        selectLine(e, u"Jan. 45.=Túl nagy"_s);
        QCOMPARE(e.notes.NoteDayBox->currentIndex(), -1);
        click(e.notes.NoteSaveButton);
        QCOMPARE(app.errors.errors, QStringList{u"Nincs kiválasztva a feljegyzés napja"_s});
        QCOMPARE(e.file.ReadSection(NoteSection), QStringList{u"Jan. 45."_s});
        QCOMPARE(e.notes.NoteTextBox->text(), u"Túl nagy"_s);
        QCOMPARE(e.notes.NotesBox->currentIndex(), 0);

        click(e.notes.NoteDeleteButton);
        QCOMPARE(e.file.ReadSection(NoteSection), QStringList{u"Jan. 45."_s});
        QCOMPARE(e.listed(), QStringList{u"Jan. 45.=Túl nagy"_s});
        checkReset(e);
        QCOMPARE(app.errors.errors.size(), 1);
    }

    // Delete takes the date the boxes show. After picking a line and choosing another month it deletes the
    // note of that other date, if there is one; the picked line leaves the box and comes back with the list,
    // its note being still in the file.
    void deleteTakesTheDateTheBoxesShow_data()
    {
        QTest::addColumn<QStringList>("others"); // notes besides the picked "Aug. 05.=Nyár", as key=value
        QTest::addColumn<QStringList>("listedAfter");
        // clang-format off
        QTest::newRow("the chosen date has a note") << QStringList{u"Sze. 05.=Szüret"_s, u"Sze. 06.=Marad"_s}
                                                    << QStringList{u"Aug. 05.=Nyár"_s, u"Sze. 06.=Marad"_s};
        QTest::newRow("the chosen date has none")   << QStringList{u"Sze. 06.=Marad"_s}
                                                    << QStringList{u"Aug. 05.=Nyár"_s, u"Sze. 06.=Marad"_s};
        // clang-format on
    }
    void deleteTakesTheDateTheBoxesShow()
    {
        QFETCH(QStringList, others);
        QFETCH(QStringList, listedAfter);
        AppFixture app;
        Editor e(app);
        e.file.WriteString(NoteSection, u"Aug. 05."_s, u"Nyár"_s);
        for (const QString& note : others)
            e.file.WriteString(NoteSection, note.section(u'=', 0, 0), note.section(u'=', 1));
        e.reload();
        selectLine(e, u"Aug. 05.=Nyár"_s);
        QVERIFY(e.driver.pickByKeys(u"NoteMonthBox"_s, 8)); // Szeptember
        click(e.notes.NoteDeleteButton);
        QVERIFY(!e.file.ValueExists(NoteSection, u"Sze. 05."_s));
        QCOMPARE(e.file.ReadString(NoteSection, u"Aug. 05."_s), u"Nyár"_s);
        QCOMPARE(e.listed(), listedAfter);
        checkReset(e);
    }

    // Without a picked line the delete picture does nothing, whatever the boxes show.
    void deleteWithoutAPickedLineDoesNothing()
    {
        AppFixture app;
        Editor e(app);
        saveNote(e, 6, 4, u"Nyár"_s);
        QVERIFY(e.driver.pickByKeys(u"NoteMonthBox"_s, 5));
        QVERIFY(e.driver.pickByKeys(u"NoteDayBox"_s, 3));
        click(e.notes.NoteDeleteButton);
        QCOMPARE(e.file.ReadString(NoteSection, u"Jún. 04."_s), u"Nyár"_s);
        QCOMPARE(e.notes.NoteMonthBox->currentText(), u"Június"_s);
        QCOMPARE(e.notes.NoteDayBox->currentText(), u"04"_s);
        QCOMPARE(e.listed(), QStringList{u"Jún. 04.=Nyár"_s});
    }

    // The count sentence reflows with its number and keeps inside the half, up to a note on every date.
    void countSentence_data()
    {
        QTest::addColumn<int>("notes");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("every date") << 12 * 31;
    }
    void countSentence()
    {
        QFETCH(int, notes);
        AppFixture app;
        Editor e(app);
        for (int i = 0; i < notes; ++i) {
            const QString key = MonthAbbreviations[i / 31] + u" %1."_s.arg(i % 31 + 1, 2, 10, QLatin1Char('0'));
            e.file.WriteString(NoteSection, key, u"jegyzet"_s);
        }
        e.reload();
        QCOMPARE(e.notes.NotesBox->count(), notes);
        QCOMPARE(row(app.book->page(3), 292), u"A feljegyzés dobozban %1 feljegyzés"_s.arg(notes));
        checkRightHalf(app.book->page(3));
    }

    // A data file that refuses writes: the save reports the file's full path and stops there, so the boxes
    // keep what the user chose and typed and the list keeps its picked line. A delete reports nothing.
    void refusedWriteKeepsTheBoxes()
    {
        AppFixture app;
        Editor e(app);
        saveNote(e, 5, 5, u"régi"_s);
        QVERIFY(QFile::setPermissions(e.file.path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                         QFileDevice::ReadOther)); // 0444
        selectLine(e, u"Máj. 05.=régi"_s);
        QVERIFY(e.driver.pickByKeys(u"NoteDayBox"_s, 5));
        e.driver.type(u"NoteTextBox"_s, u"új"_s);
        click(e.notes.NoteSaveButton);
        QCOMPARE(app.errors.errors, QStringList{u"Unable to write to "_s + app.dir.filePath(u"Virand.dat"_s)});
        QCOMPARE(e.notes.NoteMonthBox->currentText(), u"Május"_s);
        QCOMPARE(e.notes.NoteDayBox->currentText(), u"06"_s);
        QCOMPARE(e.notes.NoteTextBox->text(), u"új"_s);
        QCOMPARE(e.notes.NotesBox->currentText(), u"Máj. 05.=régi"_s);
        QCOMPARE(e.file.ReadSection(NoteSection), QStringList{u"Máj. 05."_s});

        selectLine(e, u"Máj. 05.=régi"_s);
        click(e.notes.NoteDeleteButton);
        QCOMPARE(app.errors.errors.size(), 1);
        QCOMPARE(e.file.ReadString(NoteSection, u"Máj. 05."_s), u"régi"_s);
        QCOMPARE(e.listed(), QStringList{u"Máj. 05.=régi"_s});
    }

    // Today's note reaches the second almanac page at the next tick of the running scheduler timer, stays
    // when the date moves on to a day without a note, and follows edits; deleting it leaves its text.
    void todaysNoteAtTheTick()
    {
        AppFixture app({2013, 5, 5, 14, 5, 0});
        Editor e(app);
        app.book->SchedulerTimerTick();
        QCOMPARE(e.todaysNote(), QString());

        saveNote(e, 5, 5, u"Anyák napja"_s);
        QVERIFY(app.book->findChild<QTimer*>(QStringLiteral("SchedulerTimer"))->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(e.todaysNote(), u"Anyák napja"_s, 2500);

        app.clock.set({2013, 5, 6, 0, 0, 0});
        app.book->SchedulerTimerTick();
        QCOMPARE(e.todaysNote(), u"Anyák napja"_s);

        app.clock.set({2014, 5, 5, 0, 0, 0}); // a note comes back every year
        saveNote(e, 5, 5, u"Anyák napja, újra"_s);
        app.book->SchedulerTimerTick();
        QCOMPARE(e.todaysNote(), u"Anyák napja, újra"_s);

        selectLine(e, u"Máj. 05.=Anyák napja, újra"_s);
        click(e.notes.NoteDeleteButton);
        QVERIFY(!e.file.ValueExists(NoteSection, u"Máj. 05."_s));
        app.book->SchedulerTimerTick();
        QCOMPARE(e.todaysNote(), u"Anyák napja, újra"_s);
        QCOMPARE(app.errors.errors, QStringList());
    }

    // A note whose text reads as empty is listed but never shown: the box keeps yesterday's note.
    void emptyNoteIsListedButNeverShown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing") << QString();
        QTest::newRow("blanks") << u"   "_s;
        QTest::newRow("empty quotes") << u"\"\""_s;
    }
    void emptyNoteIsListedButNeverShown()
    {
        QFETCH(QString, typed);
        AppFixture app({2013, 5, 4, 23, 59, 0});
        Editor e(app);
        saveNote(e, 5, 4, u"Tegnapi"_s);
        app.book->SchedulerTimerTick();
        saveNote(e, 5, 5, typed);
        QVERIFY(e.file.ValueExists(NoteSection, u"Máj. 05."_s));
        QCOMPARE(e.listed(), (QStringList{u"Máj. 04.=Tegnapi"_s, u"Máj. 05.="_s}));

        app.clock.set({2013, 5, 5, 0, 0, 0});
        app.book->SchedulerTimerTick();
        QCOMPARE(e.todaysNote(), u"Tegnapi"_s);
    }

    // In a Hungarian locale the lines go in the order of the Hungarian alphabet, letter case ignored, by the
    // whole line: "Ápr." before "Aug.", "Dec." before "Feb.", a hand-written "dec." among the "Dec." lines.
    void hungarianOrder()
    {
        const ScopedDefaultLocale hungarian(QLocale(QLocale::Hungarian, QLocale::Hungary));
        AppFixture app;
        Editor e(app);
        // clang-format off
        const QStringList inFile = {
            u"Sze. 01.=x"_s, u"Feb. 14.=x"_s, u"dec. 25.=x"_s, u"Aug. 20.=x"_s, u"Ápr. 11.=x"_s, u"Jan. 01.=x"_s,
            u"Dec. 24.=x"_s, u"Már. 15.=x"_s, u"Máj. 01.=x"_s, u"Jún. 04.=x"_s, u"Júl. 01.=x"_s, u"Okt. 23.=x"_s,
            u"Nov. 01.=x"_s, u"Aug. 01.=x"_s};
        for (const QString& note : inFile)
            e.file.WriteString(NoteSection, note.section(u'=', 0, 0), note.section(u'=', 1));
        e.reload();
        saveNote(e, 4, 30, u"x"_s);
        const QStringList sorted = {
            u"Ápr. 11.=x"_s, u"Ápr. 30.=x"_s, u"Aug. 01.=x"_s, u"Aug. 20.=x"_s, u"Dec. 24.=x"_s, u"dec. 25.=x"_s,
            u"Feb. 14.=x"_s, u"Jan. 01.=x"_s, u"Júl. 01.=x"_s, u"Jún. 04.=x"_s, u"Máj. 01.=x"_s, u"Már. 15.=x"_s,
            u"Nov. 01.=x"_s, u"Okt. 23.=x"_s, u"Sze. 01.=x"_s};
        // clang-format on
        QCOMPARE(e.listed(), sorted);
        QCOMPARE(e.notes.NoteCountLabel->text(), u"15"_s);
    }
};

QTEST_MAIN(TestNoteEditor)
#include "tst_noteeditor.moc"
