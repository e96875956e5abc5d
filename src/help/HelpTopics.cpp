// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The help table: 19 questions with answers laid out by hand for the answer box.
#include "help/HelpTopics.h"

#include <algorithm>

// Each answer is written as one string piece per line of the answer box, so the source shows the layout
// the text was made for. Pieces end in the blank where the box wraps; a piece ending "- " is a hand
// hyphenation, and the run of blanks that closes step 1 fills its last line so that "2, " starts the next.
// Rewording an answer moves every later line: run the help layout test after any change.
// clang-format off
constexpr std::array<HelpTopic, 19> HelpTopics = {{
    {u"...hogy mire jó a 'Feljegyzés szerkesztö'?",
     u"A 'Feljegyzés szerkesztő'-vel lehető- "
     u"sége nyílik arra, hogy a program be- "
     u"épített üzenetei mellett saját üzeneteit "
     u"is megjelenítse a kalendárium máso- "
     u"dik lapján. Így többé nem feledkezik "
     u"meg a családi ünnepekről, a születés- "
     u"napokról és a házassági évfordulókról "
     u"sem."},
    {u"...hogyan lehet új feljegyzést készíteni?",
     u"1, Az első legördülő menüből vá- "
     u"lassza ki a hónapot, a másodikból pe- "
     u"dig a napot, amelyen a feljegyzést "
     u"minden évben látni szeretné.                 "
     u"2, Írja be a feljegyzés szövegét, majd "
     u"kattintson a 'Mentés' gombra. A fel- "
     u"jegyzés azon a napon jelenik meg."},
    {u"...hogyan lehet már meglévö feljegyzést szerkeszteni?",
     u"1, A 'Feljegyzés doboz'-ból válassza ki "
     u"azt a feljegyzést, amelynek szövegét "
     u"meg szeretné változtatni.                         "
     u"2, Javítsa ki, majd kattintson a "
     u"'Mentés' gombra."},
    {u"...hogyan lehet már meglévö feljegyzést törölni?",
     u"A 'Feljegyzés doboz'-ból válassza ki a "
     u"törölni kívánt feljegyzést, majd kat- "
     u"tintson a 'Törlés' gombra."},
    {u"...hogy mire jó a 'Feladat szerkesztö'?",
     u"A 'Feladat szerkesztő'-vel lehetősége "
     u"nyílik arra, hogy a program a meg- "
     u"adott időben kikapcsolja, újraindítsa a "
     u"számítógépet, üzenetet jelenítsen meg "
     u"vagy programot indítson."},
    {u"...hogyan lehet a számítógépet kikapcsolni?",
     u"1, Az első legördülő menüből vá- "
     u"lassza ki a hónapot, a másodikból a "
     u"napot, a harmadikból az órát, a ne- "
     u"gyedikből a percet, az ötödik legördü- "
     u"lő menüből pedig válassza a számító- "
     u"gép kikapcsolása funkciót.                      "
     u"2, Írja be a figyelmeztetés szövegét, "
     u"amely a kikapcsolás előtt megjelenik, "
     u"majd kattintson a 'Mentés' gombra. A "
     u"számítógép a figyelmeztetés után fél "
     u"perccel kikapcsol."},
    {u"...hogyan lehet a számítógépet újraindítani?",
     u"1, Az első legördülő menüből vá- "
     u"lassza ki a hónapot, a másodikból a "
     u"napot, a harmadikból az órát, a ne- "
     u"gyedikből a percet, az ötödik legördü- "
     u"lő menüből pedig válassza a számító- "
     u"gép újraindítása funkciót.                       "
     u"2, Írja be a figyelmeztetés szövegét, "
     u"amely az újraindítás előtt megjelenik, "
     u"majd kattintson a 'Mentés' gombra. A "
     u"számítógép a figyelmeztetés után fél "
     u"perccel újraindul."},
    {u"...hogyan lehet üzenetet megjeleníteni?",
     u"1, Az első legördülő menüből vá- "
     u"lassza ki a hónapot, a másodikból a "
     u"napot, a harmadikból az órát, a ne- "
     u"gyedikből a percet, az ötödik legördü- "
     u"lő menüből pedig válassza az üzenet "
     u"megjelenítése funkciót.                            "
     u"2, Írja be az üzenet szövegét, majd kat- "
     u"tintson a 'Mentés' gombra. A meg- "
     u"adott percben a program előhozza a "
     u"borítót, és megjeleníti rajta az üzene- "
     u"tet."},
    {u"...hogyan lehet programot futtatni?",
     u"1, Az első legördülő menüből vá- "
     u"lassza ki a hónapot, a másodikból a "
     u"napot, a harmadikból az órát, a ne- "
     u"gyedikből a percet, az ötödik legördü- "
     u"lő menüből pedig válassza a program "
     u"futtatás funkciót.                                       "
     u"2, Kattintson a 'Tallózás' gombra, ke- "
     u"resse meg és válassza ki a futtatni kí- "
     u"vánt programot, majd kattintson a "
     u"'Mentés' gombra. A program így a "
     u"megadott percben indul el."},
    {u"...hogyan lehet már meglévö feladatot szerkeszteni?",
     u"1, A 'Feladat doboz'-ból válassza ki a "
     u"szerkeszteni kívánt feladatot, miután "
     u"a doboz feletti legördülő menüben ki- "
     u"választotta a funkcióját.                           "
     u"2, Javítsa ki a feladat szövegét, majd "
     u"kattintson a 'Mentés' gombra."},
    {u"...hogyan lehet már meglévö feladatot törölni?",
     u"1, A 'Feladat doboz'-ból válassza ki a "
     u"törölni kívánt feladatot, miután a do- "
     u"boz feletti legördülő menüben kivá- "
     u"lasztotta a funkcióját.                               "
     u"2, Kattintson a 'Törlés' gombra."},
    {u"...hogy mire jó az 'Emlékirat'?",
     u"Az 'Emlékirat' segítségével lehetősé- "
     u"get kap arra, hogy naplót vezessen sze- "
     u"mélyes élményeiről, gondolatairól és "
     u"hangulatairól."},
    {u"...hogyan lehet új emlékiratot készíteni?",
     u"1, Ha nem az adott napra szeretne em- "
     u"lékiratot írni, akkor az első három le- "
     u"gördülő menüből válassza ki a kívánt "
     u"évet, hónapot és napot.                            "
     u"2, Kattintson a szövegmezőbe, írja be "
     u"emlékeit, majd kattintson a 'Mentés' "
     u"gombra. A program a nap képeit is el- "
     u"menti."},
    {u"...hogyan lehet már meglévö emlékiratot szerkeszteni?",
     u"1, Az első legördülő menüből vá- "
     u"lassza ki az évet, a másodikból a hóna- "
     u"pot, a harmadikból pedig a napot, "
     u"amelynek emlékiratát át szeretné írni "
     u"vagy ki szeretné egészíteni.                      "
     u"2, Javítsa ki a megjelenő szöveget, "
     u"majd kattintson a 'Mentés' gombra."},
    {u"...hogyan lehet már meglévö emlékiratot törölni?",
     u"1, Az első legördülő menüből vá- "
     u"lassza ki az évet, a másodikból a hóna- "
     u"pot, a harmadikból pedig a napot, "
     u"amelynek emlékiratát a képeivel "
     u"együtt törölni szeretné.                            "
     u"2, Kattintson a 'Törlés' gombra, majd "
     u"erősítse meg szándékát a 'Valóban' "
     u"gombbal."},
    {u"...hogy mire jó a 'Fotóalbum'?",
     u"A 'Fotóalbum' segítségével lehető- "
     u"sége nyílik arra, hogy emlékiratát em- "
     u"lékezetesebbé és személyesebbé tegye."},
    {u"...hogyan lehet képet csatolni az emlékirathoz?",
     u"1, Kattintson a bal egérgombbal bár- "
     u"melyik képkeretre, vagy a jobb egér- "
     u"gombbal előhívott menüben válassza "
     u"a 'Kép beillesztése' pontot.                     "
     u"2, Válassza ki a képfájlt, és kattintson a "
     u"'Megnyitás' gombra. Végül, hogy a "
     u"kép megmaradjon, kattintson az em- "
     u"lékirat 'Mentés' gombjára."},
    {u"...hogy lehet-e a képet nagyítani?",
     u"Természetesen lehet. A nagyítani kí- "
     u"vánt képre kattintson a jobb egér- "
     u"gombbal, és válassza a 'Kép nagyítása' "
     u"pontot. A képre kattintva kiléphet a "
     u"'Nagyító'-ból."},
    {u"...hogyan lehet képet törölni a fotóalbumból?",
     u"Kattintson a törölni kívánt képre "
     u"jobb egérgombbal, és válassza a 'Kép "
     u"törlése' menüpontot."},
}};
// clang-format on

const HelpTopic* findHelpTopic(QStringView topic)
{
    // Searches the table from its start and stops at the first match, so if two entries had the
    // same topic, the later one's answer could not be reached. For "...hogy mire jó az
    // 'Emlékirat'?" eleven entries are passed over and the twelfth is returned. The help page
    // fills its list from this same table and looks up the list's current text, so rewording a
    // topic in the table changes both sides together, while a topic spelled out anywhere else
    // would have to be changed by hand.
    const auto it = std::find_if(HelpTopics.begin(), HelpTopics.end(), [topic](const HelpTopic& t) {
        // The comparison is exact, letter case, blanks and punctuation included: a question
        // without its three leading dots or its question mark finds nothing. An empty text finds
        // nothing either, as every topic in the table has characters. The view is laid over the
        // table's own characters with their length given, so nothing is copied for the entries
        // passed over, unlike `tableText`, which builds a new string. The length is cast because
        // the table counts in an unsigned type and Qt's views in a signed one. The lambda copies
        // only the view `topic`, so the caller's characters need to last just until the search
        // returns.
        return QStringView(t.Topic.data(), static_cast<qsizetype>(t.Topic.size())) == topic;
    });
    // The end position refers to no entry and must not be dereferenced, so it is turned into null
    // first; a caller has to test for that, and the help page then leaves the answer box as it
    // was. Otherwise `&*it` makes a plain pointer from the iterator. It points into the table
    // itself, which lasts as long as the program, and not into the text searched for: the help
    // page passes a temporary string and can still read the answer after that string is gone. The
    // caller owns nothing and must not delete the entry.
    return it == HelpTopics.end() ? nullptr : &*it;
}
