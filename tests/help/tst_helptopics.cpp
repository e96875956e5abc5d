// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The help table: the 19 questions in the topic box's order, what each answer opens with and names, the
// form of the two-step answers, and the exact-text lookup behind the topic box.
#include "help/HelpTopics.h"

#include <QSet>
#include <QTest>

#include <algorithm>

static QString toQString(std::u16string_view text)
{
    // A string view need not end in a null character, so the length is passed along with the
    // pointer.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Every name that an answer may set in apostrophes: the controls and functions of the other pages, and the
// editors that the "what is it for" answers open with.
static const QSet<QString> knownNames = {
    QStringLiteral("Mentés"),
    QStringLiteral("Törlés"),
    QStringLiteral("Tallózás"),
    QStringLiteral("Valóban"),
    QStringLiteral("Megnyitás"),
    QStringLiteral("Kép beillesztése"),
    QStringLiteral("Kép nagyítása"),
    QStringLiteral("Kép törlése"),
    QStringLiteral("Nagyító"),
    QStringLiteral("Feljegyzés doboz"),
    QStringLiteral("Feladat doboz"),
    QStringLiteral("Feljegyzés szerkesztő"),
    QStringLiteral("Feladat szerkesztő"),
    QStringLiteral("Emlékirat"),
    QStringLiteral("Fotóalbum"),
};

// The table is checked from three sides: each record against its expected row, the two extreme
// lengths with their positions, and the lookup by question text.
class TestHelpTopics : public QObject {
    Q_OBJECT
private slots:
    void topics_data()
    {
        // The test fetches these columns by name and type, so a change here must be made in
        // topics() and in the row helper too.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("twoSteps");
        QTest::addColumn<QStringList>("names");
        // clang-format off
        auto row = [](int number, const char* topic, const char* opening, int length, bool twoSteps,
                      const QStringList& names) {
            // The number serves as row name and, less one, as index into the table. The texts hold
            // accented letters in narrow literals, so they are decoded as UTF-8.
            QTest::addRow("%d", number) << number << QString::fromUtf8(topic) << QString::fromUtf8(opening)
                                        << length << twoSteps << names;
        };
        // The question spells the editor's name with "ö" and the answer with "ő". Both spellings
        // are expected as they stand, because the lookup goes by the question's exact text.
        row( 1, "...hogy mire jó a 'Feljegyzés szerkesztö'?",            "A 'Feljegyzés szerkesztő'-vel lehető-",  262, false, {});
        // An opening may end in a hand hyphen, so moving the hyphenation in an answer breaks this
        // row as well.
        row( 2, "...hogyan lehet új feljegyzést készíteni?",             "1, Az első legördülő menüből vá-",       272, true,  {"Mentés"});
        row( 3, "...hogyan lehet már meglévö feljegyzést szerkeszteni?", "1, A 'Feljegyzés doboz'-ból válassza ki", 166, true, {"Feljegyzés doboz", "Mentés"});
        row( 4, "...hogyan lehet már meglévö feljegyzést törölni?",      "A 'Feljegyzés doboz'-ból válassza ki a", 103, false, {"Feljegyzés doboz", "Törlés"});
        row( 5, "...hogy mire jó a 'Feladat szerkesztö'?",               "A 'Feladat szerkesztő'-vel lehetősége",  171, false, {});
        row( 6, "...hogyan lehet a számítógépet kikapcsolni?",           "1, Az első legördülő menüből vá-",       397, true,  {"Mentés"});
        // This row differs from the one before only in its number and question, so the question's
        // text is what tells a swap of the two records.
        row( 7, "...hogyan lehet a számítógépet újraindítani?",          "1, Az első legördülő menüből vá-",       397, true,  {"Mentés"});
        row( 8, "...hogyan lehet üzenetet megjeleníteni?",               "1, Az első legördülő menüből vá-",       389, true,  {"Mentés"});
        row( 9, "...hogyan lehet programot futtatni?",                   "1, Az első legördülő menüből vá-",       409, true,  {"Tallózás", "Mentés"});
        row(10, "...hogyan lehet már meglévö feladatot szerkeszteni?",   "1, A 'Feladat doboz'-ból válassza ki a", 242, true,  {"Feladat doboz", "Mentés"});
        row(11, "...hogyan lehet már meglévö feladatot törölni?",        "1, A 'Feladat doboz'-ból válassza ki a", 189, true,  {"Feladat doboz", "Törlés"});
        row(12, "...hogy mire jó az 'Emlékirat'?",                       "Az 'Emlékirat' segítségével lehetősé-",  130, false, {});
        row(13, "...hogyan lehet új emlékiratot készíteni?",             "1, Ha nem az adott napra szeretne",      292, true,  {"Mentés"});
        row(14, "...hogyan lehet már meglévö emlékiratot szerkeszteni?", "1, Az első legördülő menüből vá-",       277, true,  {"Mentés"});
        row(15, "...hogyan lehet már meglévö emlékiratot törölni?",      "1, Az első legördülő menüből vá-",       273, true,  {"Törlés", "Valóban"});
        row(16, "...hogy mire jó a 'Fotóalbum'?",                        "A 'Fotóalbum' segítségével lehető-",     106, false, {});
        row(17, "...hogyan lehet képet csatolni az emlékirathoz?",       "1, Kattintson a bal egérgombbal",        284, true,  {"Kép beillesztése", "Megnyitás", "Mentés"});
        row(18, "...hogy lehet-e a képet nagyítani?",                    "Természetesen lehet. A nagyítani kí-",   167, false, {"Kép nagyítása", "Nagyító"});
        row(19, "...hogyan lehet képet törölni a fotóalbumból?",         "Kattintson a törölni kívánt képre jobb", 91,  false, {"Kép törlése"});
        // clang-format on
    }

    void topics()
    {
        QFETCH(int, number);
        QFETCH(QString, topic);
        QFETCH(QString, opening);
        QFETCH(int, length);
        QFETCH(bool, twoSteps);
        QFETCH(QStringList, names);
        const HelpTopic& record = HelpTopics.at(static_cast<std::size_t>(number - 1));
        const QString answer = toQString(record.Answer);

        QCOMPARE(toQString(record.Topic), topic);
        QVERIFY2(answer.startsWith(opening), qPrintable(answer));

        // One paragraph, of a length close to what the box was made for.
        QVERIFY(!answer.contains(QLatin1Char('\n')) && !answer.contains(QLatin1Char('\r')));
        // The bounds are the lengths of the shortest and the longest answer, so a new record
        // outside them fails even if its own row expects that length.
        QVERIFY(answer.size() >= 91 && answer.size() <= 409);
        // The tolerance is a tenth, rounded down: for 262 it is 26, which allows 236 to 288. For
        // 91 it is 9, but the lower bound above still rules out anything under 91.
        QVERIFY2(qAbs(answer.size() - length) <= length / 10, qPrintable(QString::number(answer.size())));

        // A "- " is only ever a hand hyphenation: the first part of a word, then its rest.
        for (qsizetype at = answer.indexOf(QLatin1String("- ")); at >= 0;
             at = answer.indexOf(QLatin1String("- "), at + 2)) {
            // The position checks come before the characters they protect, so a hyphen at either
            // end of the text fails the test instead of reading outside the string. "vá- lassza"
            // passes; a dash between two words fails, as a blank stands before it.
            QVERIFY2(at > 0 && answer.at(at - 1).isLetter() && at + 2 < answer.size() && answer.at(at + 2).isLower(),
                     qPrintable(answer.mid(qMax(at - 8, qsizetype(0)), 16)));
        }

        // This is -1 when the answer has no second step, which the last check of the one-step
        // branch relies on.
        const qsizetype step2 = answer.indexOf(QLatin1String("2, "));
        if (twoSteps) {
            QVERIFY(answer.startsWith(QLatin1String("1, ")));
            // This must come before the blanks are counted, since the count reads the character
            // just before step 2.
            QVERIFY2(step2 > 0 && answer.indexOf(QLatin1String("2, "), step2 + 1) < 0, "one step 2");
            qsizetype blanks = 0;
            // Counts backwards from the marker: in "x.   2, " it stands at 5, the blanks at 4, 3
            // and 2 are counted, and the full stop ends the loop at 3. The answer is known to
            // begin with "1", so the loop cannot run past the start.
            while (answer.at(step2 - 1 - blanks) == QLatin1Char(' '))
                ++blanks;
            // The run of blanks is what pushes step 2 onto a line of its own when the box wraps.
            // Fewer than 3 would look like ordinary spacing.
            QVERIFY2(blanks >= 3 && blanks <= 42, qPrintable(QString::number(blanks) + " blanks before step 2"));
        } else {
            QVERIFY(!answer.startsWith(QLatin1String("1, ")));
            QCOMPARE(step2, qsizetype(-1));
        }

        // Names stand whole in apostrophes, and only names of the program.
        const QStringList parts = answer.split(QLatin1Char('\''));
        // Splitting at n apostrophes gives n + 1 parts, so an odd count means they pair up. "A
        // 'Mentés' gomb" gives three parts, with the name at index 1; quoted names are thus the
        // odd indexes.
        QVERIFY2(parts.size() % 2 == 1, "unpaired apostrophe");
        QStringList quoted;
        for (qsizetype i = 1; i < parts.size(); i += 2)
            quoted << parts.at(i);
        // The two loops check opposite directions: a misspelt name in the answer fails here, a
        // missing one fails below. The row lists only names that must occur, so the first row may
        // leave its list empty although its answer quotes the editor.
        for (const QString& name : quoted)
            QVERIFY2(knownNames.contains(name), qPrintable("unknown name '" + name + "'"));
        for (const QString& name : names)
            QVERIFY2(quoted.contains(name), qPrintable("'" + name + "' is not named"));
    }

    void longestAndShortest()
    {
        const auto bySize = [](const HelpTopic& a, const HelpTopic& b) { return a.Answer.size() < b.Answer.size(); };
        // On a tie this takes the first of the shortest but the last of the longest, so a second
        // answer of the same length could move the positions checked below.
        const auto [shortest, longest] = std::minmax_element(HelpTopics.begin(), HelpTopics.end(), bySize);
        QCOMPARE(longest - HelpTopics.begin(), 8);
        // The length counts UTF-16 units, so an accented letter stored as one character counts
        // once.
        QCOMPARE(longest->Answer.size(), std::size_t(409));
        QCOMPARE(shortest - HelpTopics.begin(), 18);
        QCOMPARE(shortest->Answer.size(), std::size_t(91));

        const QString run = toQString(HelpTopics.at(8).Answer);
        QVERIFY(
            run.mid(run.indexOf(QLatin1String("2, "))).startsWith(QStringLiteral("2, Kattintson a 'Tallózás' gombra")));
    }

    void findByText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found"); // topic number, 0 for none
        // clang-format off
        QTest::newRow("first")               << QStringLiteral("...hogy mire jó a 'Feljegyzés szerkesztö'?")   << 1;
        QTest::newRow("middle")              << QStringLiteral("...hogyan lehet programot futtatni?")          << 9;
        QTest::newRow("last")                << QStringLiteral("...hogyan lehet képet törölni a fotóalbumból?") << 19;
        // Only the last letter of the name differs, "ő" for "ö"; the lookup must not fold the two
        // together.
        QTest::newRow("answers' spelling")   << QStringLiteral("...hogy mire jó a 'Feljegyzés szerkesztő'?")   << 0;
        QTest::newRow("other letter case")   << QStringLiteral("...Hogyan lehet programot futtatni?")          << 0;
        // Only the question mark is missing, so a lookup by prefix would wrongly find topic 9.
        QTest::newRow("cut short")           << QStringLiteral("...hogyan lehet programot futtatni")           << 0;
        QTest::newRow("trailing blank")      << QStringLiteral("...hogyan lehet programot futtatni? ")         << 0;
        QTest::newRow("empty")               << QString()                                                      << 0;
        // clang-format on
    }

    void findByText()
    {
        QFETCH(QString, text);
        QFETCH(int, found);
        const HelpTopic* topic = findHelpTopic(text);
        if (found == 0) {
            QCOMPARE(topic, nullptr);
        } else {
            // The addresses are compared, not the contents: the lookup must return a pointer into
            // the table itself, and a copy would fail.
            QCOMPARE(topic, &HelpTopics.at(static_cast<std::size_t>(found - 1)));
        }
    }
};

// Only strings and the table are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
