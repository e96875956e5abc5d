// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's own texts.
#include "common/OwnTexts.h"

#include <QStringList>

namespace {

// Pads to four digits and cuts nothing: a tab gives U+0009, and 0x1F600 gives U+1F600.
QString codeOf(char32_t character)
{
    return QStringLiteral("U+") + QString::number(std::uint32_t(character), 16).toUpper().rightJustified(4, u'0');
}

// The character in quotation marks; one that shows no ink (a control, a format or a space character) is
// named by its code as well.
QString quoted(char32_t character)
{
    const QString text = u'\'' + QString::fromUcs4(&character, 1) + u'\'';
    // isPrint already refuses control and format characters but accepts spaces, hence the second
    // test.
    const bool shows = QChar::isPrint(character) && !QChar::isSpace(character);
    return shows ? text : text + QStringLiteral(", ") + codeOf(character);
}

} // namespace

namespace OwnTexts {

namespace {

// Keeps the order of the list and prints the places as given: 'ж' at 3 and 'я' at 7 give "'ж' (3.
// betű), 'я' (7. betű)".
QString listedWithPlaces(const QList<Unstorable>& characters)
{
    QStringList listed;
    for (const Unstorable& found : characters)
        listed << QStringLiteral("%1 (%2. betű)").arg(quoted(found.character)).arg(found.place);
    return listed.join(QStringLiteral(", "));
}

// The opening shared by the picture refusals; it ends in a colon and a space, so the caller adds
// the reason directly. The name is filled in last: put in first, a "%1" within a file name would
// be taken for a marker.
QString pictureOfFrame(int frame, const QString& name)
{
    return QStringLiteral("A(z) %1. keret képe (\"%2\") nem tárolható: ").arg(frame).arg(name);
}

} // namespace

// The singular wording is for exactly one character. An empty list would get the plural lead with
// nothing after it, so callers pass at least one.
QString diaryCharactersUnstorable(const QList<Unstorable>& characters)
{
    const QString lead = characters.size() == 1 ? QStringLiteral("A napló szövegében ez a betű nem tárolható: ")
                                                : QStringLiteral("A napló szövegében ezek a betűk nem tárolhatók: ");
    return lead + listedWithPlaces(characters);
}

QString picturePathLineBreak(int frame, const QString& name)
{
    return pictureOfFrame(frame, name) + QStringLiteral("a fájl nevében sortörés van");
}

QString picturePathCharactersUnstorable(int frame, const QString& name, const QList<Unstorable>& characters)
{
    const QString lead = characters.size() == 1 ? QStringLiteral("a fájl nevében ez a betű nem tárolható: ")
                                                : QStringLiteral("a fájl nevében ezek a betűk nem tárolhatók: ");
    // Joined with + and not through arg, so a percent sign in the file name is not read again as a
    // marker.
    return pictureOfFrame(frame, name) + lead + listedWithPlaces(characters);
}

QString taskMinuteNotChosen()
{
    return QStringLiteral("Nincs kiválasztva a feladat napja, órája vagy perce");
}

QString noteDayNotChosen()
{
    return QStringLiteral("Nincs kiválasztva a feljegyzés napja");
}

// Has no subject and starts in lower case, so it has to follow a lead that says what could not be
// stored.
QString lineBreakUnstorable()
{
    return QStringLiteral("sortörés nem tárolható");
}

QString sectionNameRefused(const QString& section)
{
    return QStringLiteral("a '%1' szakasznévben nem állhat ']'").arg(section);
}

QString keyRefused(const QString& key)
{
    return QStringLiteral("'%1' nem lehet kulcs").arg(key);
}

QString characterUnstorable(char32_t character)
{
    // The code is given even for a character that shows ink, unlike in quoted: 'ж' (U+0436).
    return QStringLiteral("'%1' (%2) nem tárolható az 1250-es kódlapon")
        .arg(QString::fromUcs4(&character, 1), codeOf(character));
}

QString notRegularFile(const QString& fileName)
{
    return QStringLiteral("%1 nem közönséges fájl").arg(fileName);
}

QString damagedUtf16Text()
{
    return QStringLiteral("UTF-16 szövege sérült, változatlanul nem írható vissza");
}

QString keepsChanging()
{
    return QStringLiteral("egy másik program folyton változtatja");
}

QString outOfMemory()
{
    return QStringLiteral("Nincs elég memória a kép betöltéséhez");
}

QString programNotStarted(const QString& commandLine, const QString& reason)
{
    // Both values go in with one arg call, which does not search the inserted text. With chained
    // calls, a "%2" in the command line would be replaced by the reason.
    return QStringLiteral("A(z) „%1” program nem indítható el: %2").arg(commandLine, reason);
}

QString powerOffRefused(const QString& reason)
{
    return QStringLiteral("A számítógép kikapcsolását a rendszer elutasította: %1").arg(reason);
}

QString restartRefused(const QString& reason)
{
    return QStringLiteral("A számítógép újraindítását a rendszer elutasította: %1").arg(reason);
}

QStringList pictureFilters()
{
    // Each entry is a Qt file dialog filter, a label with its patterns in brackets. The first one
    // joins the patterns of all the others, so a new format has to be added there as well as in an
    // entry of its own.
    return {QStringLiteral("Minden kép (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"),
            QStringLiteral("JPEG kép (*.jpg *.jpeg)"),
            QStringLiteral("Bitkép (*.bmp)"),
            QStringLiteral("Ikon (*.ico)"),
            QStringLiteral("Bővített metafájl (*.emf)"),
            QStringLiteral("Metafájl (*.wmf)")};
}

} // namespace OwnTexts
