// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The task editor as the user drives it (keys on the boxes, typing, clicks on the pictures): the kinds and
// their texts, saving and replacing, the list and its kind, picking a line by character positions, deleting
// the picked task, the file dialog of a run task, a refused write and hand-edited lines.
#include "AppFixture.h"
#include "LayoutCheck.h"
#include "PageDriver.h"
#include "ReferenceTables.h"
#include "platform/SystemActions.h"
#include "store/DataFile.h"
#include "store/Sections.h"
#include "tasks/TaskEditor.h"
#include "ui/DialogAnswers.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Reference::Months;

const QStringList KindBoxItems = {u"számítógép kikapcsolás"_s, u"számítógép újraindítás"_s, u"üzenet megjelenítés"_s,
                                  u"program futtatás"_s};
const QStringList ListKindBoxItems = {u"Számítógép kikapcsolás"_s, u"Számítógép újraindítás"_s,
                                      u"Üzenet megjelenítés"_s, u"Program futtatás"_s};
const QStringList Sections = {u"Kikapcsolás"_s, u"Újraindítás"_s, u"Üzenet"_s, u"Futtatás"_s};
const QStringList Captions = {u"melynek figyelmeztető szövege:"_s, u"melynek figyelmeztető szövege:"_s,
                              u"melynek szövege:"_s, u"s a futtatandó program:"_s};
const QStringList DefaultTexts = {u"A számítógép 30 másodperc múlva kikapcsol."_s,
                                  u"A számítógép 30 másodperc múlva újraindul."_s, u"(Új üzenet)"_s, QString()};
const QStringList TextsAfterSave = {u"A számítógép 30 másodperc múlva kikapcsol."_s,
                                    u"A számítógép 30 másodperc múlva újraindúl."_s, u"(Új üzenet)"_s, QString()};

// Answers the file dialog for a scope, so that no modal dialog opens.
class ScopedDialogAnswer {
public:
    explicit ScopedDialogAnswer(DialogAnswers::Answer answer) { DialogAnswers::answerWith(std::move(answer)); }
    ~ScopedDialogAnswer() { DialogAnswers::answerWith({}); }
    ScopedDialogAnswer(const ScopedDialogAnswer&) = delete;
    ScopedDialogAnswer& operator=(const ScopedDialogAnswer&) = delete;
};

struct Editor {
    explicit Editor(AppFixture& fixture)
        : app(fixture)
        , driver(*fixture.book)
        , tasks(*fixture.book->findChild<TaskEditor*>())
        , file(fixture.dir.filePath(u"Virand.dat"_s))
    {
        // The book open at the tasks page, as the user sees it.
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(7));
    }

    QStringList listed() const { return driver.items(u"TasksBox"_s); }
    // A task written into the file by hand, then the list read again as the creation step reads it.
    void store(int kind, const QString& key, const QString& text)
    {
        file.WriteString(Sections[kind], key, text);
        tasks.loadList(static_cast<TaskKind>(tasks.TaskListKindBox->currentIndex()));
    }
    void chooseKind(int kind) { QVERIFY(driver.pickInList(u"TaskKindBox"_s, kind)); }
    void chooseListKind(int kind) { QVERIFY(driver.pickInList(u"TaskListKindBox"_s, kind)); }
    // Month 1..12, then the day, hour and minute as the boxes show them.
    void chooseMinute(int month, const QString& day, const QString& hour, const QString& minute)
    {
        QVERIFY(driver.pickByKeys(u"TaskMonthBox"_s, month - 1));
        QVERIFY(driver.pickByKeys(u"TaskDayBox"_s, day));
        QVERIFY(driver.pickByKeys(u"TaskHourBox"_s, hour));
        QVERIFY(driver.pickByKeys(u"TaskMinuteBox"_s, minute));
    }
    void save(int kind, int month, const QString& day, const QString& hour, const QString& minute, const QString& text)
    {
        chooseKind(kind);
        chooseMinute(month, day, hour, minute);
        driver.type(u"TaskTextBox"_s, text);
        QCOMPARE(tasks.TaskTextBox->text(), text);
        driver.click(u"TaskSaveButton"_s);
    }
    void select(const QString& line)
    {
        const int index = tasks.TasksBox->findText(line);
        QVERIFY2(index >= 0, qPrintable(line));
        QVERIFY(driver.pickInList(u"TasksBox"_s, index));
    }
    QStringList dateBoxes() const
    {
        return {tasks.TaskMonthBox->currentText(), tasks.TaskDayBox->currentText(), tasks.TaskHourBox->currentText(),
                tasks.TaskMinuteBox->currentText()};
    }
    bool browseShown() const { return tasks.BrowseButton->isVisibleTo(app.book->page(7)); }
    bool inactiveShown() const { return tasks.browseInactivePicture->isVisibleTo(app.book->page(7)); }

    AppFixture& app;
    PageDriver driver;
    TaskEditor& tasks;
    DataFile file;
};

const QStringList FirstEntries = {u"Január"_s, u"01"_s, u"00"_s, u"00"_s};

QString row(const Page* page, int y)
{
    return rowText(*page, y, Page::LeftHalf);
}

// The room between the first two texts of a row: after a drop cap, the room before the rest of the sentence.
int gapAfterFirst(const Page* page, int y, const QRect& half)
{
    QList<const TextLabel*> labels;
    for (const TextLabel* label : page->findChildren<TextLabel*>())
        if (label->anchor().y() == y && half.contains(label->anchor()) && label->isVisibleTo(page))
            labels << label;
    std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return labels.size() < 2 ? -1 : labels[1]->x() - (labels[0]->x() + labels[0]->width());
}

} // namespace

class TestTaskEditor : public QObject {
    Q_OBJECT
private slots:
    // The half-page as the book opens without a data file.
    void startState()
    {
        AppFixture app;
        Editor e(app);
        const Page* page = app.book->page(7);
        TaskEditor& t = e.tasks;

        QCOMPARE(e.dateBoxes(), FirstEntries);
        QCOMPARE(e.driver.items(u"TaskMonthBox"_s), Months);
        QCOMPARE(e.driver.items(u"TaskDayBox"_s).size(), 31);
        QCOMPARE(e.driver.items(u"TaskHourBox"_s).first(), u"00"_s);
        QCOMPARE(e.driver.items(u"TaskHourBox"_s).last(), u"23"_s);
        QCOMPARE(e.driver.items(u"TaskHourBox"_s).size(), 24);
        QCOMPARE(e.driver.items(u"TaskMinuteBox"_s).size(), 60);
        QCOMPARE(e.driver.items(u"TaskMinuteBox"_s).last(), u"59"_s);
        QCOMPARE(e.driver.items(u"TaskKindBox"_s), KindBoxItems);
        QCOMPARE(e.driver.items(u"TaskListKindBox"_s), ListKindBoxItems);
        QCOMPARE(t.TaskKindBox->currentIndex(), 0);
        QCOMPARE(t.TaskListKindBox->currentIndex(), 0);
        QCOMPARE(t.TaskTextCaption->text(), Captions[0]);
        QCOMPARE(t.TaskTextBox->text(), DefaultTexts[0]);
        QCOMPARE(t.TasksBox->currentIndex(), -1);
        QCOMPARE(e.listed(), QStringList());
        QCOMPARE(t.TaskCountLabel->text(), u"0"_s);
        QCOMPARE(t.TaskCountLabel->textStyle(), TextStyle::Value);
        QVERIFY(t.selectedTaskKey().isEmpty());
        QVERIFY(!e.browseShown());
        QVERIFY(e.inactiveShown());

        QCOMPARE(t.BrowseButton->toolTip(), u"Tallózás"_s);
        QCOMPARE(t.TaskSaveButton->toolTip(), u"Feladat mentése"_s);
        QCOMPARE(t.TaskDeleteButton->toolTip(), u"Feladat törlése"_s);
        QCOMPARE(t.TaskTextBox->geometry(), QRect(22, 234, 271, 31));
        QCOMPARE(t.BrowseButton->geometry(), QRect(273, 234, 21, 31));
        QCOMPARE(t.browseInactivePicture->geometry(), QRect(273, 234, 21, 31));
        QCOMPARE(t.TaskSaveButton->geometry(), QRect(297, 234, 21, 31));
        QCOMPARE(t.TasksBox->geometry(), QRect(22, 337, 271, 31));
        QCOMPARE(t.TaskDeleteButton->geometry(), QRect(297, 342, 20, 20));
        QCOMPARE(t.TaskListKindBox->geometry().topLeft(), QPoint(24, 301));
        QCOMPARE(t.TaskListKindBox->width(), 220);
        QCOMPARE(t.TaskMonthBox->maxVisibleItems(), 15);
        for (const PickList* box : {t.TaskDayBox, t.TaskHourBox, t.TaskMinuteBox, t.TaskKindBox, t.TaskListKindBox})
            QCOMPARE(box->maxVisibleItems(), 14);
        // Our font may be wider than the room before a box: the box then moves right, never left. The hour and
        // kind rows stand lower than the text has them, so that their boxes keep apart from the boxes above.
        const struct {
            const PickList* box;
            QPoint place;
            int width;
        } boxes[] = {{t.TaskMonthBox, {126, 76}, 127},
                     {t.TaskDayBox, {57, 105}, 54},
                     {t.TaskHourBox, {24, 138}, 54},
                     {t.TaskMinuteBox, {119, 138}, 54},
                     {t.TaskKindBox, {24, 171}, 216}};
        for (const auto& box : boxes) {
            QCOMPARE(box.box->y(), box.place.y());
            QVERIFY2(box.box->x() >= box.place.x(), qPrintable(box.box->objectName()));
            QCOMPARE(box.box->width(), box.width);
        }
        for (const PickList* box : page->findChildren<PickList*>()) {
            if (!Page::LeftHalf.contains(box->geometry()))
                continue;
            QVERIFY(!box->isEditable());
            const auto* dropDown = page->findChild<PictureButton*>(box->objectName() + u"DropDown"_s);
            QVERIFY2(dropDown, qPrintable(box->objectName()));
            QCOMPARE(dropDown->geometry(), QRect(box->geometry().right() - 20, box->y(), 21, 31));
        }

        QCOMPARE(row(page, 32), u"Feladat szerkesztő"_s);
        QCOMPARE(row(page, 80), u"Az esztendő ' ' havá-"_s);
        QCOMPARE(row(page, 109), u"nak ' '. napján, mikoron az óra"_s);
        QCOMPARE(row(page, 142), u"' .' óra ' ' percet üt,"_s);
        QCOMPARE(row(page, 175), u"' ' lészen,"_s);
        QCOMPARE(row(page, 206), Captions[0]);
        QCOMPARE(row(page, 305), u"' doboz:"_s);
        QCOMPARE(row(page, 379), u"A 'feladat' dobozban 0 'feladat'"_s);
        QCOMPARE(row(page, 403), u"vagyon."_s);
        // The count sentence leaves the room after its drop cap that the note editor's leaves.
        QCOMPARE(gapAfterFirst(page, 379, Page::LeftHalf), gapAfterFirst(app.book->page(3), 292, Page::RightHalf));
        const QStringList problems = layoutProblems(*page);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The creation step lists the stored shutdown tasks and their count.
    void creationStepListsShutdownTasks()
    {
        AppFixture app;
        DataFile file(app.dir.filePath(u"Virand.dat"_s));
        file.WriteString(u"Kikapcsolás"_s, u"Dec. 31. - 23:59"_s, u"Év vége"_s);
        file.WriteString(u"Kikapcsolás"_s, u"Aug. 20. - 22:00"_s, u"Tűzijáték után"_s);
        file.WriteString(u"Üzenet"_s, u"Jan. 01. - 00:00"_s, u"Újév"_s);
        app.book->findChild<TaskEditor*>()->create(CreationStep::LoadTasks, app.clock.now());
        Editor e(app);
        QCOMPARE(e.listed(), (QStringList{u"Aug. 20. - 22:00=Tűzijáték után"_s, u"Dec. 31. - 23:59=Év vége"_s}));
        QCOMPARE(e.tasks.TaskCountLabel->text(), u"2"_s);
        QCOMPARE(e.tasks.TaskListKindBox->currentIndex(), 0);
        QCOMPARE(e.tasks.TasksBox->currentIndex(), -1);
    }

    // Choosing a kind sets its caption, its default text and the browse picture, and lists its tasks.
    void chooseKind_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < 4; ++kind)
            QTest::addRow("%s", qPrintable(KindBoxItems[kind])) << kind;
    }
    void chooseKind()
    {
        QFETCH(int, kind);
        AppFixture app;
        Editor e(app);
        for (int k = 0; k < 4; ++k)
            e.file.WriteString(Sections[k], u"Máj. 05. - 14:0%1"_s.arg(k), u"feladat %1"_s.arg(k));
        e.chooseMinute(6, u"04"_s, u"12"_s, u"30"_s);
        e.driver.type(u"TaskTextBox"_s, u"gépelt"_s);
        e.chooseKind(kind == 0 ? 1 : 0); // away from the kind first, so that every row is a change
        e.chooseKind(kind);
        QCOMPARE(e.tasks.TaskTextCaption->text(), Captions[kind]);
        QCOMPARE(e.tasks.TaskTextBox->text(), DefaultTexts[kind]);
        QCOMPARE(e.browseShown(), kind == 3);
        QCOMPARE(e.inactiveShown(), kind != 3);
        QCOMPARE(e.tasks.TaskListKindBox->currentIndex(), kind);
        QCOMPARE(e.listed(), QStringList{u"Máj. 05. - 14:0%1=feladat %1"_s.arg(kind)});
        QCOMPARE(e.tasks.TaskCountLabel->text(), u"1"_s);
        // The date boxes are not the kind's business.
        QCOMPARE(e.dateBoxes(), (QStringList{u"Június"_s, u"04"_s, u"12"_s, u"30"_s}));
        QCOMPARE(app.errors.errors, QStringList());
    }

    // Choosing a list kind lists that kind and touches nothing above the list.
    void chooseListKindLeavesTheBoxes()
    {
        AppFixture app;
        Editor e(app);
        e.file.WriteString(u"Üzenet"_s, u"Máj. 05. - 14:30"_s, u"Anyák napja"_s);
        e.chooseKind(3);
        e.chooseMinute(6, u"04"_s, u"12"_s, u"30"_s);
        e.driver.type(u"TaskTextBox"_s, u"/usr/bin/xclock"_s);
        e.chooseListKind(2);
        QCOMPARE(e.listed(), QStringList{u"Máj. 05. - 14:30=Anyák napja"_s});
        QCOMPARE(e.tasks.TaskCountLabel->text(), u"1"_s);
        QCOMPARE(e.tasks.TaskKindBox->currentIndex(), 3);
        QCOMPARE(e.tasks.TaskTextCaption->text(), Captions[3]);
        QCOMPARE(e.tasks.TaskTextBox->text(), u"/usr/bin/xclock"_s);
        QCOMPARE(e.dateBoxes(), (QStringList{u"Június"_s, u"04"_s, u"12"_s, u"30"_s}));
        QVERIFY(e.browseShown());
    }

    // A task of each kind is stored in its kind's section under its minute's key and listed; the boxes go
    // back to their first entries and the text box shows the kind's text after a save.
    void saveEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // clang-format off
        QTest::newRow("shutdown") << 0 << 12 << u"31"_s << u"23"_s << u"59"_s << u"Jó éjt!"_s            << u"Dec. 31. - 23:59"_s;
        QTest::newRow("restart")  << 1 << 2  << u"29"_s << u"00"_s << u"00"_s << u"Szökőnap"_s           << u"Feb. 29. - 00:00"_s;
        QTest::newRow("message")  << 2 << 4  << u"31"_s << u"14"_s << u"30"_s << u"Nincs = ilyen nap"_s  << u"Ápr. 31. - 14:30"_s;
        QTest::newRow("run")      << 3 << 8  << u"20"_s << u"21"_s << u"05"_s << u"\"/opt/a b/x\" -v"_s  << u"Aug. 20. - 21:05"_s;
        QTest::newRow("empty")    << 2 << 1  << u"01"_s << u"00"_s << u"00"_s << QString()              << u"Jan. 01. - 00:00"_s;
        // clang-format on
    }
    void saveEachKind()
    {
        QFETCH(int, kind);
        QFETCH(int, month);
        QFETCH(QString, day);
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, text);
        QFETCH(QString, key);
        AppFixture app;
        Editor e(app);
        e.save(kind, month, day, hour, minute, text);
        QCOMPARE(app.errors.errors, QStringList());
        QVERIFY(e.file.ValueExists(Sections[kind], key));
        QCOMPARE(e.file.ReadString(Sections[kind], key), text);
        for (int other = 0; other < 4; ++other) {
            if (other != kind)
                QCOMPARE(e.file.ReadSection(Sections[other]), QStringList());
        }
        QCOMPARE(e.listed(), QStringList{key + u'=' + text});
        QCOMPARE(e.tasks.TaskListKindBox->currentIndex(), kind);
        QCOMPARE(e.tasks.TaskCountLabel->text(), u"1"_s);
        QCOMPARE(e.dateBoxes(), FirstEntries);
        QCOMPARE(e.tasks.TaskTextBox->text(), TextsAfterSave[kind]);
        QCOMPARE(e.tasks.TaskKindBox->currentIndex(), kind);
        QCOMPARE(e.tasks.TaskTextCaption->text(), Captions[kind]);
    }

    // A second save of a kind and minute replaces the text; the other kinds of that minute are apart.
    void saveReplacesAndFourKindsShareAMinute()
    {
        AppFixture app;
        Editor e(app);
        for (int kind = 0; kind < 4; ++kind)
            e.save(kind, 5, u"05"_s, u"14"_s, u"30"_s, u"első %1"_s.arg(kind));
        e.save(2, 5, u"05"_s, u"14"_s, u"30"_s, u"második"_s);
        e.save(2, 3, u"01"_s, u"08"_s, u"00"_s, u"más nap"_s);
        QCOMPARE(e.listed(), (QStringList{u"Máj. 05. - 14:30=második"_s, u"Már. 01. - 08:00=más nap"_s}));
        QCOMPARE(e.tasks.TaskCountLabel->text(), u"2"_s);
        for (int kind = 0; kind < 4; ++kind) {
            QCOMPARE(e.file.ReadSection(Sections[kind]).first(), u"Máj. 05. - 14:30"_s);
            QCOMPARE(e.file.ReadString(Sections[kind], u"Máj. 05. - 14:30"_s),
                     kind == 2 ? u"második"_s : u"első %1"_s.arg(kind));
        }
        QCOMPARE(app.errors.errors, QStringList());
    }

    // A picked line is read by character position: month letters 1-3, day 6-7, hour 12-13, minute 15-16,
    // text from 18. The kind box shows the list's kind without choosing it. Lines a person wrote into the
    // file may break those rules.
    void pickedLineIsReadByPosition_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("boxesAfter"); // an empty entry: no selection
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("error");
        const QString v = u"szöveg"_s;
        // clang-format off
        QTest::newRow("a task's line")      << u"Okt. 23. - 09:45"_s << QStringList{u"Október"_s, u"23"_s, u"09"_s, u"45"_s} << v << QString();
        QTest::newRow("unknown month")      << u"Xyz. 07. - 01:02"_s << QStringList{u"Június"_s, u"07"_s, u"01"_s, u"02"_s}  << v << QString();
        QTest::newRow("lower-case month")   << u"máj. 07. - 01:02"_s << QStringList{u"Május"_s, u"07"_s, u"01"_s, u"02"_s}   << v << QString();
        QTest::newRow("blanks in numbers")  << u"Ápr.  7. -  1: 2"_s << QStringList{u"Április"_s, u"07"_s, u"01"_s, u"02"_s} << v << QString();
        QTest::newRow("out of range")       << u"Jan. 45. - 24:60"_s << QStringList{u"Január"_s, QString(), QString(), QString()} << v << QString();
        QTest::newRow("day not a number")   << u"Már. ab. - 10:10"_s << QStringList{u"Március"_s, u"04"_s, u"12"_s, u"30"_s} << u"Már. ab. - 10:10=szöveg"_s << u"'ab' is not a valid integer value"_s;
        QTest::newRow("hour not a number")  << u"Már. 02. - x1:10"_s << QStringList{u"Március"_s, u"02"_s, u"12"_s, u"30"_s} << u"Már. 02. - x1:10=szöveg"_s << u"'x1' is not a valid integer value"_s;
        QTest::newRow("minute not a number")<< u"Már. 02. - 11:1?"_s << QStringList{u"Március"_s, u"02"_s, u"11"_s, u"30"_s} << u"Már. 02. - 11:1?=szöveg"_s << u"'1?' is not a valid integer value"_s;
        // clang-format on
    }
    void pickedLineIsReadByPosition()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, boxesAfter);
        QFETCH(QString, textAfter);
        QFETCH(QString, error);
        AppFixture app;
        Editor e(app);
        e.chooseListKind(2);
        e.store(2, key, u"szöveg"_s);
        e.chooseMinute(6, u"04"_s, u"12"_s, u"30"_s);
        e.select(key + u"=szöveg"_s);
        QCOMPARE(e.dateBoxes(), boxesAfter);
        QCOMPARE(e.tasks.TaskTextBox->text(), textAfter);
        QCOMPARE(e.tasks.selectedTaskKey(), key);
        QCOMPARE(app.book->focusWidget(), e.tasks.TaskTextBox);
        // Without an error the kind box and caption name the list's kind; with one they stay as they were.
        QCOMPARE(e.tasks.TaskKindBox->currentIndex(), error.isEmpty() ? 2 : 0);
        QCOMPARE(e.tasks.TaskTextCaption->text(), Captions[error.isEmpty() ? 2 : 0]);
        QCOMPARE(app.errors.errors, error.isEmpty() ? QStringList() : QStringList{error});
    }

    // Picking a run task's line while another kind is chosen shows its kind but not the browse picture, until
    // the kind is chosen again.
    void pickingARunLineLeavesBrowseHidden()
    {
        AppFixture app;
        Editor e(app);
        e.chooseListKind(3);
        e.store(3, u"Máj. 05. - 14:30"_s, u"xclock -digital"_s);
        e.select(u"Máj. 05. - 14:30=xclock -digital"_s);
        QCOMPARE(e.tasks.TaskKindBox->currentIndex(), 3);
        QCOMPARE(e.tasks.TaskTextBox->text(), u"xclock -digital"_s);
        QVERIFY(!e.browseShown());
        QVERIFY(e.inactiveShown());
        e.chooseKind(3);
        QVERIFY(e.browseShown());
        QVERIFY(!e.inactiveShown());
        QCOMPARE(e.tasks.TaskTextBox->text(), QString());
    }

    // Delete removes the picked task from the list's kind and leaves the other kinds' tasks of that minute,
    // whatever the date boxes show since. The kind box can show another kind only after a line whose number
    // could not be read: the task goes from the list's kind all the same.
    void deleteRemovesExactlyThePickedTask_data()
    {
        QTest::addColumn<int>("kindChosen");
        QTest::addColumn<int>("listKind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kindShown"); // by the kind box when Delete is clicked
        // clang-format off
        QTest::newRow("restart")                        << 2 << 1 << u"Máj. 05. - 14:30"_s << 1;
        QTest::newRow("message, bad line, box on run")  << 3 << 2 << u"Máj. 05. - 1x:30"_s << 3;
        QTest::newRow("shutdown, bad line, box on run") << 3 << 0 << u"Máj. 05. - 1x:30"_s << 3;
        // clang-format on
    }
    void deleteRemovesExactlyThePickedTask()
    {
        QFETCH(int, kindChosen);
        QFETCH(int, listKind);
        QFETCH(QString, key);
        QFETCH(int, kindShown);
        AppFixture app;
        Editor e(app);
        const QStringList keys = {u"Máj. 05. - 14:30"_s, u"Máj. 05. - 14:31"_s, u"Máj. 05. - 1x:30"_s};
        for (int kind = 0; kind < 4; ++kind) {
            for (const QString& k : keys)
                e.file.WriteString(Sections[kind], k, u"egyforma"_s);
        }
        e.chooseKind(kindChosen);
        e.chooseListKind(listKind);
        e.select(key + u"=egyforma"_s);
        QCOMPARE(e.tasks.TaskKindBox->currentIndex(), kindShown);
        e.chooseMinute(9, u"09"_s, u"09"_s, u"09"_s);
        e.driver.click(u"TaskDeleteButton"_s);
        for (int kind = 0; kind < 4; ++kind) {
            for (const QString& k : keys)
                QCOMPARE(e.file.ValueExists(Sections[kind], k), kind != listKind || k != key);
        }
        QCOMPARE(e.listed().size(), 2);
        QVERIFY(!e.listed().contains(key + u"=egyforma"_s));
        QCOMPARE(e.tasks.TaskListKindBox->currentIndex(), listKind);
        QCOMPARE(e.tasks.TaskCountLabel->text(), u"2"_s);
        QCOMPARE(e.dateBoxes(), FirstEntries);
        QCOMPARE(e.tasks.TaskTextBox->text(), DefaultTexts[listKind]);
        QCOMPARE(e.tasks.TasksBox->currentIndex(), -1);
        QCOMPARE(app.errors.errors.size(), key.contains(u'x') ? 1 : 0);
    }

    // The restart warning is spelt "újraindul" when the kind is chosen or a task deleted, "újraindúl" after a
    // save.
    void restartWarningSpellings()
    {
        AppFixture app;
        Editor e(app);
        e.chooseKind(1);
        QCOMPARE(e.tasks.TaskTextBox->text(), u"A számítógép 30 másodperc múlva újraindul."_s);
        e.chooseMinute(3, u"15"_s, u"06"_s, u"00"_s);
        e.driver.click(u"TaskSaveButton"_s);
        QCOMPARE(e.tasks.TaskTextBox->text(), u"A számítógép 30 másodperc múlva újraindúl."_s);
        QCOMPARE(e.listed(), QStringList{u"Már. 15. - 06:00=A számítógép 30 másodperc múlva újraindul."_s});
        e.select(e.listed().first());
        e.driver.click(u"TaskDeleteButton"_s);
        QCOMPARE(e.tasks.TaskTextBox->text(), u"A számítógép 30 másodperc múlva újraindul."_s);
        QCOMPARE(e.listed(), QStringList());
    }

    // Without a picked line the delete picture does nothing, also after a pick that a reload dropped.
    void deleteWithNothingPickedDoesNothing()
    {
        AppFixture app;
        Editor e(app);
        e.store(0, u"Jún. 04. - 20:00"_s, u"Este"_s);
        e.chooseMinute(6, u"04"_s, u"20"_s, u"00"_s);
        e.driver.type(u"TaskTextBox"_s, u"gépelt"_s);
        e.driver.click(u"TaskDeleteButton"_s);
        e.select(u"Jún. 04. - 20:00=Este"_s);
        e.chooseListKind(0); // reloads: no line picked any more
        e.chooseMinute(6, u"04"_s, u"20"_s, u"00"_s);
        e.driver.type(u"TaskTextBox"_s, u"gépelt"_s);
        e.driver.click(u"TaskDeleteButton"_s);
        QCOMPARE(e.file.ReadString(u"Kikapcsolás"_s, u"Jún. 04. - 20:00"_s), u"Este"_s);
        QCOMPARE(e.listed(), QStringList{u"Jún. 04. - 20:00=Este"_s});
        QCOMPARE(e.dateBoxes(), (QStringList{u"Június"_s, u"04"_s, u"20"_s, u"00"_s}));
        QCOMPARE(e.tasks.TaskTextBox->text(), u"gépelt"_s);
    }

    // A data file that refuses writes: the save reports the file's path and stops, so the boxes keep what the
    // user chose and typed and the list is not read again.
    void refusedWriteKeepsTheBoxes()
    {
        AppFixture app;
        Editor e(app);
        e.save(2, 5, u"05"_s, u"14"_s, u"30"_s, u"régi"_s);
        QVERIFY(QFile::setPermissions(e.file.path(),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        e.select(u"Máj. 05. - 14:30=régi"_s);
        QVERIFY(e.driver.pickByKeys(u"TaskMinuteBox"_s, u"31"_s));
        e.driver.type(u"TaskTextBox"_s, u"új"_s);
        e.driver.click(u"TaskSaveButton"_s);
        QCOMPARE(app.errors.errors, QStringList{u"Unable to write to "_s + app.dir.filePath(u"Virand.dat"_s)});
        QCOMPARE(e.dateBoxes(), (QStringList{u"Május"_s, u"05"_s, u"14"_s, u"31"_s}));
        QCOMPARE(e.tasks.TaskTextBox->text(), u"új"_s);
        QCOMPARE(e.tasks.TasksBox->currentText(), u"Máj. 05. - 14:30=régi"_s);
        QCOMPARE(e.file.ReadSection(u"Üzenet"_s), QStringList{u"Máj. 05. - 14:30"_s});
    }

    // A date box left empty by a hand-edited line gives no key: the save is refused and stores nothing.
    void saveWithoutAWholeMinuteIsRefused()
    {
        AppFixture app;
        Editor e(app);
        e.chooseListKind(2);
        e.store(2, u"Jan. 45. - 10:00"_s, u"Túl nagy"_s);
        e.select(u"Jan. 45. - 10:00=Túl nagy"_s);
        e.driver.click(u"TaskSaveButton"_s);
        QCOMPARE(app.errors.errors, QStringList{u"Nincs kiválasztva a feladat napja, órája vagy perce"_s});
        QCOMPARE(e.file.ReadSection(u"Üzenet"_s), QStringList{u"Jan. 45. - 10:00"_s});
    }

    // Browse appends the picked file's full path and a blank, in quotation marks when it holds a blank or a
    // quotation mark; the next dialog starts at it; a cancelled dialog changes nothing; the working directory
    // is the same afterwards whatever the dialog did.
    void browseAppendsThePickedPath()
    {
        AppFixture app;
        Editor e(app);
        e.chooseKind(3);
        QVERIFY(e.browseShown());
        QTemporaryDir elsewhere;
        QStringList startedAt;
        QStringList answers = {u"/usr/bin/xclock"_s, u"/home/a b/Level \"1\".txt"_s, QString()};
        const ScopedDialogAnswer answer([&](const QString& startAt) {
            startedAt << startAt;
            QDir::setCurrent(elsewhere.path()); // as a dialog that walked to another folder
            return answers.takeFirst();
        });
        const QString workingDirectory = QDir::currentPath();
        e.driver.click(u"BrowseButton"_s);
        QCOMPARE(e.tasks.TaskTextBox->text(), u"/usr/bin/xclock "_s);
        QTest::keyClicks(e.tasks.TaskTextBox, u"-digital "_s);
        e.driver.click(u"BrowseButton"_s);
        QCOMPARE(e.tasks.TaskTextBox->text(), u"/usr/bin/xclock -digital \"/home/a b/Level \"\"1\"\".txt\" "_s);
        e.driver.click(u"BrowseButton"_s);
        QCOMPARE(e.tasks.TaskTextBox->text(), u"/usr/bin/xclock -digital \"/home/a b/Level \"\"1\"\".txt\" "_s);
        QCOMPARE(startedAt, (QStringList{QString(), u"/usr/bin/xclock"_s, u"/home/a b/Level \"1\".txt"_s}));
        QCOMPARE(QDir::currentPath(), workingDirectory);
        QCOMPARE(app.errors.errors, QStringList());
    }

    // End to end as the user does it: a script in a folder whose name has a blank, chosen through Browse,
    // saved for a minute, listed and selected with its quotation marks, saved again, then started by the
    // book's scheduler through the real platform layer, as one program without arguments.
    void aScriptChosenThroughBrowseRuns()
    {
        QTemporaryDir scripts;
        QVERIFY(QDir(scripts.path()).mkpath(u"My Scripts"_s));
        const QString script = scripts.filePath(u"My Scripts/backup.sh"_s);
        const QString out = scripts.filePath(u"ran.txt"_s);
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nout=\"$(dirname \"$0\")/../ran.txt\"\necho \"$# $*\" > \"$out.part\"\n"
                   "mv \"$out.part\" \"$out\"\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        const std::unique_ptr<SystemActions> system = createPlatformSystemActions();
        AppFixture app({2013, 5, 5, 14, 29, 30}, true, system.get());
        Editor e(app);
        e.chooseKind(3);
        const ScopedDialogAnswer answer([&](const QString&) { return script; });
        e.driver.click(u"BrowseButton"_s);
        const QString quoted = u'"' + script + u'"';
        QCOMPARE(e.tasks.TaskTextBox->text(), quoted + u' ');
        e.chooseMinute(5, u"05"_s, u"14"_s, u"30"_s);
        e.driver.click(u"TaskSaveButton"_s);
        const QString line = u"Máj. 05. - 14:30="_s + quoted;
        QCOMPARE(e.listed(), QStringList{line});
        e.select(line);
        QCOMPARE(e.tasks.TaskTextBox->text(), quoted);
        e.driver.click(u"TaskSaveButton"_s);
        QCOMPARE(e.listed(), QStringList{line});
        QCOMPARE(e.file.ReadString(u"Futtatás"_s, u"Máj. 05. - 14:30"_s, ValueQuotes::Kept), quoted);

        app.clock.set({2013, 5, 5, 14, 30, 0});
        app.book->SchedulerTimerTick();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QFile ran(out);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(ran.readAll(), QByteArray("0 \n"));
        QVERIFY(!e.file.ValueExists(u"Futtatás"_s, u"Máj. 05. - 14:30"_s));
        QCOMPARE(e.listed(), QStringList());
        QCOMPARE(app.errors.errors, QStringList());
    }

    // A run task's line keeps the quotation marks it was stored with; the other kinds' lines are read as the
    // platform reads them, one pair of enclosing quotation marks removed. So are the lists read again after a
    // change.
    void listedLinesOfEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("listed");
        QTest::newRow("run") << 3 << u"Jan. 01. - 10:00=\"/a b/c\" \"d e\""_s;
        QTest::newRow("message") << 2 << u"Jan. 01. - 10:00=/a b/c\" \"d e"_s;
    }
    void listedLinesOfEachKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, listed);
        AppFixture app;
        Editor e(app);
        e.chooseListKind(kind);
        e.store(kind, u"Jan. 01. - 10:00"_s, u" \"/a b/c\" \"d e\" "_s);
        QCOMPARE(e.listed(), QStringList{listed});
        e.select(listed);
        QCOMPARE(e.tasks.TaskTextBox->text(), listed.mid(17));
        // The list read again after a save and after a delete reads its lines the same way.
        e.save(kind, 1, u"03"_s, u"10"_s, u"00"_s, u"y"_s);
        QCOMPARE(e.listed(), (QStringList{listed, u"Jan. 03. - 10:00=y"_s}));
        e.select(u"Jan. 03. - 10:00=y"_s);
        e.driver.click(u"TaskDeleteButton"_s);
        QCOMPARE(e.listed(), QStringList{listed});
        QCOMPARE(app.errors.errors, QStringList());
    }

    // The count sentence reflows with its number and keeps inside the half.
    void countSentence_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::newRow("one") << 1;
        QTest::newRow("a minute of every hour of a week") << 7 * 24;
    }
    void countSentence()
    {
        QFETCH(int, tasks);
        AppFixture app;
        Editor e(app);
        for (int i = 0; i < tasks; ++i)
            e.file.WriteString(
                u"Kikapcsolás"_s,
                u"Jan. %1. - %2:00"_s.arg(i / 24 + 1, 2, 10, QLatin1Char('0')).arg(i % 24, 2, 10, QLatin1Char('0')),
                u"x"_s);
        e.tasks.loadList(TaskKind::Shutdown);
        QCOMPARE(e.tasks.TasksBox->count(), tasks);
        QCOMPARE(row(app.book->page(7), 379), u"A 'feladat' dobozban %1 'feladat'"_s.arg(tasks));
        const QStringList problems = layoutProblems(*app.book->page(7));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_MAIN(TestTaskEditor)
#include "tst_taskeditor.moc"
