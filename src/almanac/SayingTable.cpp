// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The sayings and greetings of notable days, shown under "Üzenet:" on the second almanac page.
#include "almanac/SayingTable.h"

#include "common/TableText.h"

// clang-format off
constexpr std::array<Saying, 33> SayingTable = {{
    {{{{1, 1}}},
     {u"Ami máma megtörténik, egész", u"évben ismétlődik...", u"", u""}},
    {{{{1, 6}}},
     {u"Ha vízkeresztkor megcsordul az", u"eszterhély, az iziket rakjátok el, mert", u"hosszú lesz a tél...", u""}},
    {{{{1, 18}}},
     {u"Piroska napján, ha fagy, negyven", u"napig el sem hagy...", u"", u""}},
    {{{{1, 22}}},
     {u"Hogyha szépen fénylik Vince,", u"megtelik borral a pince...", u"", u""}},
    {{{{1, 25}}},
     {u"Pálnak fordulása, fél tél elmúlása...", u"", u"", u""}},
    {{{{2, 2}}},
     {u"Gyertyaszentelő melege, sok hó",
      u"a jégnek előjele. Gyertyaszentelő",
      u"hidege, koratavasznak előhírnöke...",
      u""}},
    {{{{2, 5}}},
     {u"Ágota még szorítja, de Dorottya", u"majd tágítja...", u"", u""}},
    {{{{2, 6}}},
     {u"Ha Dorottya még szorítja, Julianna", u"tágítja...", u"", u""}},
    {{{{2, 9}}},
     {u"Ha fájt a fog, már nem fog...", u"", u"", u""}},
    {{{{2, 14}}},
     {u"Az ajándékot ne feledd, lepd meg", u"Kedvesed máma, legyetek Ti a nap", u"legboldogabb párja...", u""}},
    {{{{2, 22}}},
     {u"Ha a mai napon elered az eső,", u"üszkös búza lesz az, mi a földből", u"jön elő...", u""}},
    {{{{2, 24}}},
     {u"Jeget olvaszt Mátyás, hogyha talál s", u"ha nem talál, akkor bizony csinál...", u"", u""}},
    {{{{3, 8}}},
     {u"Minden női szívet, fonjon körbe virág,", u"melengesse, simogassa, őrizze még", u"tovább...", u""}},
    {{{{3, 12}}},
     {u"Gergely napja ritka, ha jó,", u"hideg, szeles, sokszor van hó...", u"", u""}},
    {{{{3, 15}}},
     {u"Talpra magyar, hí a haza!", u"Itt az idő, most vagy soha!", u"", u""}},
    {{{{3, 18}}},
     {u"Sándor, József, Benedek,", u"zsákban hozzák a meleget...", u"", u""}},
    {{{{3, 31}, {4, 1}}},
     {u"Vajon mi volt elöbb a nyúl vagy a", u"tojás? Lányok sorakozó, fiúk nyomás...", u"", u""}},
    {{{{4, 14}}},
     {u"Tiborc király könyve szerint, ha",
      u"zöldül a nyírfa, nem kell félni már",
      u"a fagytól, akárki is írta...",
      u""}},
    {{{{4, 24}}},
     {u"György-nap elött, ha nem esik,", u"György-nap után sok is esik...", u"", u""}},
    {{{{5, 1}}},
     {u"Itt van május elseje, énekszó és tánc",
      u"zeng a falun, zöld ágat tűz a ház",
      u"elé apraja-nagyja, vidám szívvel",
      u"köszönti a tavaszt..."}},
    {{{{5, 5}}},
     {u"Kis madárka csicsereg az ágon,",
      u"Tarka szegfű mosolyog a napsugáron.",
      u"Virág, madár, s én szívem kívánja:",
      u"Édes anyát a jó Isten megáldja."}},
    {{{{5, 12}, {5, 13}, {5, 14}}},
     {u"Sok bort hoz a három ác,", u"Szervác, Pongrác, Bonifác,", u"Ha felhőt egyiken se látsz!", u""}},
    {{{{5, 19}, {5, 20}}},
     {u"Máma van piros pünkösd napja.",
      u"Holnap lesz a második napja. András,",
      u"bokrétás jól megfogd lovadnak zablá-",
      u"ját, hogy ne tapossa a pünkösdi rózsát"}},
    {{{{5, 25}}},
     {u"Amilyen az Orbán napja, olyan lesz", u"az ősz hónapja...", u"", u""}},
    {{{{6, 8}}},
     {u"Ha a mai napon esik, azt még", u"negyven napig lesik...", u"", u""}},
    {{{{8, 20}}},
     {u"Szent István ünnepe vagyon!", u"", u"", u""}},
    {{{{10, 23}}},
     {u"Magyar nemzeti ünnep!", u"", u"", u""}},
    {{{{11, 1}}},
     {u"Mindenszentek napja!", u"", u"", u""}},
    {{{{12, 5}}},
     {u"A csizmádat kipucoltad?", u"", u"", u""}},
    {{{{12, 6}}},
     {u"Télapó itt van...", u"", u"", u""}},
    {{{{12, 24}}},
     {u"Ma jön a Jézuska...", u"", u"", u""}},
    {{{{12, 25}, {12, 26}}},
     {u"Kis Karácsony, nagy Karácsony...", u"", u"", u""}},
    {{{{12, 31}}},
     {u"Megvetted a pezsgőket...?", u"", u"", u""}},
}};
// clang-format on

SayingLines sayingFor(int month, int day)
{
    // The search is a plain walk over the rows, trying all three date slots of each, and the first
    // equal slot decides, so a saying that covers several days is stored once. For 13 May the row
    // of 12, 13 and 14 May matches at its second slot and gives "Sok bort hoz a három ác," with
    // two more lines and an empty fourth. The month test passes over unused {0, 0} slots: without
    // it a call with month 0 and day 0 would equal the second slot of the 1 January row and get
    // the New Year saying. Because no day stands in two rows, their order cannot change the
    // answer.
    const MonthDay date{month, day};
    for (const Saying& saying : SayingTable) {
        for (const MonthDay& d : saying.dates) {
            if (d.month != 0 && d == date)
                return {tableText(saying.lines[0]), tableText(saying.lines[1]), tableText(saying.lines[2]),
                        tableText(saying.lines[3])};
        }
    }
    // Reached when no slot equals the date, for example on 2 January or 29 February, and equally
    // for a month or day out of range, such as month 13, since nothing here checks the arguments
    // or throws. The empty braces build the array with four default QStrings, so a caller can read
    // elements 0 to 3 in either case without asking first whether a saying was found. These
    // strings are null as well as empty; test them with isEmpty(), which holds for both kinds. A
    // day added to the table must not be listed in a second row, because the later one would never
    // be reached.
    return {};
}
