// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The diary half-page.
#include "memoir/Diary.h"

#include "almanac/MonthNames.h"
#include "common/ErrorReporter.h"
#include "common/LocalDateTime.h"
#include "common/OwnTexts.h"
#include "editing/BoxDate.h"
#include "memoir/DiaryTextEdit.h"
#include "memoir/Magnifier.h"
#include "memoir/PhotoAlbum.h"
#include "store/Cp1250.h"
#include "store/Sections.h"
#include "ui/BookAccessible.h"
#include "ui/ItemLists.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"
#include "ui/TextRow.h"

#include <QDir>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

const QString DiaryPrompt =
    QStringLiteral("Ide kattintva írhat a naplóba.          A képkeretekre kattintva képeket tehet a fotóalbumba.");

namespace {

constexpr int FirstYear = 1900;

BoxDate dateOf(const LocalDateTime& now)
{
    BoxDate date;
    date.year = now.year;
    date.month = now.month;
    date.day = now.day;
    return date;
}

constexpr int NoticeTop = 447;
constexpr int ScrollLines = 12;

// The characters of `text` that code page 1250 has no byte for, each with its place (1 for the first
// character).
QList<OwnTexts::Unstorable> unstorableCharacters(const QString& text)
{
    QList<OwnTexts::Unstorable> found;
    qsizetype place = 0;
    for (const char32_t c : text.toUcs4()) {
        ++place;
        if (!encodeCp1250(QString::fromUcs4(&c, 1)))
            found.push_back({c, place});
    }
    return found;
}

// A file name as the error box shows it: on one line, a line break in it shown as \n.
QString nameOnOneLine(const QString& path)
{
    QString name = QDir::toNativeSeparators(path);
    return name.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
}

// Every value a Save writes is checked before the first is written: a Save stores all of the day or nothing.
void checkStorable(const QString& text, const std::vector<std::pair<int, QString>>& pictures)
{
    // The file would refuse the text at its first such character; the user is told all of them and where
    // they are, and the text stays in the box to be mended.
    if (const QList<OwnTexts::Unstorable> unstorable = unstorableCharacters(text); !unstorable.isEmpty())
        throw AppError(OwnTexts::diaryCharactersUnstorable(unstorable));
    for (const auto& [frame, path] : pictures) {
        if (path.contains(u'\n') || path.contains(u'\r'))
            throw AppError(OwnTexts::picturePathLineBreak(frame, nameOnOneLine(path)));
        if (const QList<OwnTexts::Unstorable> unstorable = unstorableCharacters(path); !unstorable.isEmpty())
            throw AppError(OwnTexts::picturePathCharactersUnstorable(frame, nameOnOneLine(path), unstorable));
    }
}

} // namespace

Diary::Diary(Page& page, DataFile dataFile, ErrorReporter& errorReporter)
    : QObject(&page)
    , NoticeTimer(new QTimer(this))
    , file(std::move(dataFile))
    , errors(errorReporter)
{
    page.heading({129, 32}, QStringLiteral("E"), QStringLiteral("mlékirat"), 104, 216);

    // "'2013'. 'Május' '05'." Our font's apostrophes are wider than the row was drawn for: the year and day
    // boxes are as narrow as "2013" and "31" beside their drop-down pictures allow (as the perpetual
    // calendar's), so the row ends inside the half.
    TextRow dateRow(page, 80);
    dateRow.text(25, QStringLiteral("'"));
    DiaryYearBox = dateRow.pickList(26, 76, 14, QStringLiteral("DiaryYearBox"));
    DiaryYearBox->setAccessibleName(QStringLiteral("esztendő"));
    dateRow.text(110, QStringLiteral("'. '"));
    DiaryMonthBox = dateRow.pickList(122, 127, 15, QStringLiteral("DiaryMonthBox"));
    DiaryMonthBox->setAccessibleName(QStringLiteral("hónap"));
    dateRow.text(249, QStringLiteral("' '"));
    DiaryDayBox = dateRow.pickList(258, 48, 14, QStringLiteral("DiaryDayBox"));
    DiaryDayBox->setAccessibleName(QStringLiteral("nap"));
    dateRow.text(313, QStringLiteral("'."));

    // The writing keeps inside the sheet's ruled frame, with a margin, never across its rules.
    const QRect sheet(QPoint(20, 114), Artwork::sizeOf(Picture::WritingSheet));
    page.picture(Picture::WritingSheet, sheet.topLeft());
    DiaryTextBox = new DiaryTextEdit(&page, sheet.adjusted(12, 11, -12, -11), DiaryPrompt);
    DiaryTextBox->setAccessibleName(QStringLiteral("Emlékeim"));
    DiaryTextBox->setObjectName(QStringLiteral("DiaryTextBox"));

    ScrollDownButton = page.button(Picture::ScrollDownButton, QStringLiteral("Szöveg gördítése lefelé"), {20, 448},
                                   QStringLiteral("ScrollDownButton"));
    ScrollUpButton = page.button(Picture::ScrollUpButton, QStringLiteral("Szöveg gördítése felfelé"), {44, 448},
                                 QStringLiteral("ScrollUpButton"));
    DiaryNoticeLabel = page.label({88, NoticeTop}, QString());
    DiaryNoticeLabel->setObjectName(QStringLiteral("DiaryNoticeLabel"));
    readAsStatus(DiaryNoticeLabel);
    DiaryNoticeLabel->hide();
    ConfirmDeleteButton = page.button(Picture::ConfirmButton, QStringLiteral("Valóban"), {207, 448},
                                      QStringLiteral("ConfirmDeleteButton"));
    ConfirmDeleteButton->hide();
    CancelDeleteButton =
        page.button(Picture::CancelButton, QStringLiteral("Mégsem"), {231, 448}, QStringLiteral("CancelDeleteButton"));
    CancelDeleteButton->hide();
    DiaryDeleteButton = page.button(Picture::DeleteButton, QStringLiteral("'Emlékeim' törlése"), {278, 448},
                                    QStringLiteral("DiaryDeleteButton"));
    DiarySaveButton = page.button(Picture::SaveSmallButton, QStringLiteral("'Emlékeim' mentése"), {302, 448},
                                  QStringLiteral("DiarySaveButton"));

    album = new PhotoAlbum(page, file, errors);

    NoticeTimer->setObjectName(QStringLiteral("NoticeTimer"));
    NoticeTimer->setInterval(2000);
    NoticeTimer->setSingleShot(true);

    DiaryMonthBox->setItemsQuietly(monthItems());
    DiaryDayBox->setItemsQuietly(numberItems(1, 31));

    for (PickList* box : {DiaryYearBox, DiaryMonthBox, DiaryDayBox})
        connect(box, &PickList::userPicked, this, &Diary::LoadDiaryDay);
    connect(DiarySaveButton, &PictureButton::clicked, this, &Diary::DiarySaveButtonClick);
    connect(DiaryDeleteButton, &PictureButton::clicked, this, &Diary::DiaryDeleteButtonClick);
    connect(ConfirmDeleteButton, &PictureButton::clicked, this, &Diary::ConfirmDeleteButtonClick);
    connect(CancelDeleteButton, &PictureButton::clicked, this, &Diary::CancelDeleteButtonClick);
    connect(ScrollDownButton, &PictureButton::clicked, this, [this] { DiaryTextBox->scrollLines(ScrollLines); });
    connect(ScrollUpButton, &PictureButton::clicked, this, [this] { DiaryTextBox->scrollLines(-ScrollLines); });
    connect(NoticeTimer, &QTimer::timeout, this, &Diary::NoticeTimerTick);
    page.installEventFilter(this);
}

bool Diary::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && startDay) {
        // The day's pictures are decoded when the page is first seen, not for a book that may stay closed.
        const BoxDate day = *startDay;
        startDay.reset();
        guarded(errors, [&] { album->loadFrames(day, FrameLoad::StartUp); });
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (!album->Nagyito->isHidden()) {
                album->Nagyito->closeMagnifier();
                return true;
            }
            if (!CancelDeleteButton->isHidden()) {
                CancelDeleteButton->click();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void Diary::create(CreationStep step, const LocalDateTime& now)
{
    switch (step) {
    case CreationStep::FillLists:
        // The years follow the clock, so the entry loaded at start-up is the one the boxes select.
        DiaryYearBox->setItemsQuietly(numberItems(FirstYear, std::max(FirstYear, now.year), 4));
        break;
    case CreationStep::SelectStart:
        DiaryYearBox->selectQuietly(DiaryYearBox->count() - 1);
        DiaryMonthBox->selectQuietly(now.month - 1);
        DiaryDayBox->selectQuietly(now.day - 1);
        break;
    case CreationStep::LoadDiary:
        guarded(errors, [&] {
            // A stored empty entry leaves the prompt.
            DiaryTextBox->setPlainText(DiaryPrompt);
            const QString text = file.ReadString(DiarySection, diaryKeyOf(dateOf(now)));
            if (!text.isEmpty())
                DiaryTextBox->setPlainText(text);
        });
        break;
    case CreationStep::LoadPictures:
        // Loaded when the page is first shown (see eventFilter).
        startDay = dateOf(now);
        break;
    default:
        break;
    }
}

BoxDate Diary::selectedDate() const
{
    BoxDate date;
    date.year = DiaryYearBox->currentText().toInt();
    date.month = DiaryMonthBox->currentIndex() + 1;
    date.day = DiaryDayBox->currentIndex() + 1;
    return date;
}

QString Diary::shownText() const
{
    // The raw text keeps no-break spaces, which the plain text would turn into blanks.
    return DiaryTextBox->text().replace(QChar::LineSeparator, u' ');
}

void Diary::LoadDiaryDay()
{
    guarded(errors, [this] {
        const BoxDate date = selectedDate();
        const QString key = diaryKeyOf(date);
        // A stored empty entry shows as an empty box here, unlike at start-up.
        if (file.ValueExists(DiarySection, key))
            DiaryTextBox->setPlainText(file.ReadString(DiarySection, key));
        else
            DiaryTextBox->setPlainText(DiaryPrompt);
        startDay.reset();
        album->loadFrames(date, FrameLoad::DateChange);
    });
}

void Diary::DiarySaveButtonClick()
{
    guarded(errors, [this] {
        const BoxDate date = selectedDate();
        const QString text = shownText();
        checkStorable(text, album->pathsToStore());
        file.WriteString(DiarySection, diaryKeyOf(date), text);
        album->storeFrames(date);
        if (!ConfirmDeleteButton->isHidden()) {
            ConfirmDeleteButton->hide();
            CancelDeleteButton->hide();
        }
        showNotice(88, QStringLiteral("\"Emlékek\" elmentve..."));
        DiaryNoticeLabel->show();
        startNoticeTimer();
    });
}

void Diary::DiaryDeleteButtonClick()
{
    showNotice(89, QStringLiteral("Valóban törli?"));
    DiaryNoticeLabel->show();
    ConfirmDeleteButton->show();
    CancelDeleteButton->show();
}

void Diary::ConfirmDeleteButtonClick()
{
    guarded(errors, [this] {
        // The date selected now goes, whatever was selected when the question was asked.
        const BoxDate date = selectedDate();
        showNotice(97, QStringLiteral("\"Emlékek\" törölve..."));
        ConfirmDeleteButton->hide();
        CancelDeleteButton->hide();
        DiaryTextBox->setPlainText(DiaryPrompt);
        file.DeleteKey(DiarySection, diaryKeyOf(date));
        album->emptyFrames();
        for (int frame = 1; frame <= PhotoAlbum::FrameCount; ++frame)
            file.DeleteKey(PhotoSection, photoKeyOf(date, frame));
        startNoticeTimer();
    });
}

void Diary::CancelDeleteButtonClick()
{
    DiaryNoticeLabel->hide();
    ConfirmDeleteButton->hide();
    CancelDeleteButton->hide();
}

void Diary::NoticeTimerTick()
{
    DiaryNoticeLabel->hide();
    NoticeTimer->stop();
}

void Diary::showNotice(int left, const QString& text)
{
    DiaryNoticeLabel->setText(text);
    DiaryNoticeLabel->place({left, NoticeTop});
}

void Diary::startNoticeTimer()
{
    if (!NoticeTimer->isActive())
        NoticeTimer->start();
}
