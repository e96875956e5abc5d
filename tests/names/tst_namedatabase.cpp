// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The name database as a whole: the list and its order, the rules of each column, the origin vocabulary,
// the telling entries and the exact lookup.
#include "names/NameDatabase.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// The name box's list, in its published order.
// clang-format off
constexpr std::u16string_view ListedNames[] = {
    u"Abigél", u"Achilles", u"Adalbert", u"Adél", u"Adorján", u"Adrián", u"Adrienn", u"Afrodité", u"Agapion",
    u"Aida", u"Ajtony", u"Aladár", u"Alajos", u"Albert", u"Albin", u"Albina", u"Aletta", u"Alex", u"Alexa",
    u"Alexander", u"Alexandra", u"Alfonz", u"Alfréd", u"Alida", u"Alina", u"Alíz", u"Alma", u"Alojzia", u"Alpár",
    u"Amanda", u"Amália", u"Ambrus", u"Amina", u"Anasztázia", u"Andor", u"András", u"Andrea", u"Anett", u"Angéla",
    u"Angelika", u"Angyalka", u"Anikó", u"Anita", u"Anna", u"Annabella", u"Annamária", u"Antal", u"Antónia",
    u"Anzelm", u"Apollónia", u"Apor", u"Apostol", u"Aranka", u"Arany", u"Arika", u"Armand", u"Arnold", u"Artúr",
    u"Attila", u"Auguszta", u"Aurél", u"Aurélia", u"Apolka", u"Ariel", u"Ábel", u"Ábrahám", u"Ádám", u"Ágnes",
    u"Ágoston", u"Ágota", u"Ákos", u"Álmos", u"Ányos", u"Ármin", u"Áron", u"Árpád", u"Babett", u"Balázs",
    u"Barbara", u"Barna", u"Barnabás", u"Bálint", u"Bánk", u"Bátor", u"Beáta", u"Beatrix", u"Bella", u"Bence",
    u"Bendegúz", u"Benedek", u"Benjámin", u"Benö", u"Bernadett", u"Bernát", u"Berta", u"Bertalan", u"Bertold",
    u"Bettina", u"Béla", u"Bianka", u"Bíborka", u"Blanka", u"Boglár", u"Boglárka", u"Boldizsár", u"Bonifác",
    u"Borbála", u"Borisz", u"Boróka", u"Borsika", u"Botond", u"Bódog", u"Brenda", u"Brigitta", u"Brúnó", u"Buda",
    u"Bulcsú", u"Cecília", u"Cézár", u"Cinnia", u"Cintia", u"Ciprián", u"Csaba", u"Csanád", u"Csenge", u"Csenger",
    u"Csilla", u"Csongor", u"Dalma", u"Darinka", u"Daniella", u"Dániel", u"Dávid", u"Debóra", u"Demeter", u"Dezsö",
    u"Dénes", u"Diána", u"Dina", u"Ditta", u"Dominika", u"Domonkos", u"Donát", u"Dorián", u"Dorina", u"Dorottya",
    u"Dóra", u"Dömötör", u"Döníz", u"Dusán", u"Dzsesszika", u"Ede", u"Edgár", u"Edina", u"Edit", u"Edmond",
    u"Edvárd", u"Edvin", u"Egon", u"Egyed", u"Elek", u"Elemér", u"Eleonóra", u"Eliza", u"Ella", u"Ellák", u"Elöd",
    u"Elvira", u"Elza", u"Emánuel", u"Emerencia", u"Emese", u"Emil", u"Emília", u"Emma", u"Emöd", u"Emöke",
    u"Endre", u"Enikö", u"Erhard", u"Erik", u"Erika", u"Erna", u"Ernesztina", u"Ernö", u"Ervin", u"Erzsébet",
    u"Eszmeralda", u"Esztella", u"Eszter", u"Eta", u"Etelka", u"Eufrozina", u"Eugénia", u"Evelin", u"Édua", u"Éva",
    u"Fabióla", u"Fanni", u"Farkas", u"Fatime", u"Fábián", u"Felícia", u"Ferdinánd", u"Ferenc", u"Félix",
    u"Filippa", u"Flóra", u"Flórián", u"Franciska", u"Frida", u"Friderika", u"Frigyes", u"Fruzsina", u"Fülöp",
    u"Gabriella", u"Galina", u"Gábor", u"Gál", u"Gáspár", u"Gedeon", u"Gellért", u"Genovéva", u"Georgina", u"Gerda",
    u"Gergely", u"Gergö", u"Gertrúd", u"Gerzson", u"Géza", u"Gilda", u"Gina", u"Gitta", u"Gizella", u"Glória",
    u"Graciella", u"Gréta", u"Gujdó", u"Gusztáv", u"Gyárfás", u"Gyöngy", u"Gyöngyi", u"Gyöngyvér", u"György",
    u"Györgyi", u"Gyözö", u"Gyula", u"Hajna", u"Hajnalka", u"Hanga", u"Hedvig", u"Helén", u"Heléna", u"Helga",
    u"Hella", u"Henrietta", u"Henrik", u"Herman", u"Hermina", u"Herta", u"Hédi", u"Héra", u"Hilda", u"Hildegárd",
    u"Hortenzia", u"Huba", u"Hubert", u"Hugó", u"Hunor", u"Ibolya", u"Ida", u"Ignác", u"Igor", u"Ildikó", u"Ilka",
    u"Illés", u"Ilma", u"Ilona", u"Imelda", u"Imola", u"Imre", u"Inez", u"Ingrid", u"Ipoly", u"Irén", u"Irma",
    u"István", u"Iván", u"Ivett", u"Ivó", u"Izabella", u"Izidor", u"Izolda", u"Izsó", u"Irina", u"Írisz", u"Jakab",
    u"Janka", u"Jácint", u"János", u"Jázmin", u"Jenö", u"Jeromos", u"Joakim", u"Johanna", u"Jolán", u"Jonatán",
    u"Jónás", u"Józsa", u"József", u"Judit", u"Julianna", u"Juliánusz", u"Jutocsa", u"Jusztin", u"Jusztina",
    u"Júlia", u"Kamill", u"Kamilla", u"Karina", u"Katrin", u"Karola", u"Karolina", u"Kartal", u"Kata", u"Katalin",
    u"Kálmán", u"Kármen", u"Károly", u"Kázmér", u"Kelemen", u"Kende", u"Kerény", u"Kevin", u"Keve", u"Kiara",
    u"Kincsö", u"Kinga", u"Kitti", u"Kíra", u"Klaudia", u"Klára", u"Klementina", u"Klotild", u"Kolos", u"Konrád",
    u"Konstantin", u"Koppány", u"Korinna", u"Kornél", u"Kornélia", u"Kristóf", u"Kriszta", u"Krisztián",
    u"Krisztina", u"Kund", u"Lajos", u"Laura", u"Larissza", u"László", u"Lázár", u"Lehel", u"Leila", u"Lenke",
    u"Lea", u"Leó", u"Leona", u"Leonóra", u"Letícia", u"Levente", u"Léna", u"Lénárd", u"Lili", u"Liliána", u"Lilla",
    u"Lina", u"Linda", u"Lipót", u"Liza", u"Lídia", u"Lívia", u"Loretta", u"Lóránd", u"Lóránt", u"Lörinc", u"Luca",
    u"Ludmilla", u"Lujza", u"Lukács", u"Lukrécia", u"Lúcia", u"Magda", u"Magdaléna", u"Magdolna", u"Malvin",
    u"Manna", u"Manuéla", u"Marcell", u"Marcella", u"Margit", u"Mariann", u"Marianna", u"Marietta", u"Marina",
    u"Marion", u"Martin", u"Martina", u"Matild", u"Maxim", u"Maximilián", u"Mária", u"Márió", u"Márk", u"Márkó",
    u"Márkus", u"Márta", u"Márton", u"Máté", u"Mátyás", u"Medárd", u"Melánia", u"Melinda", u"Melitta", u"Melissza",
    u"Menyhért", u"Mercédesz", u"Médea", u"Mihály", u"Mikes", u"Miklós", u"Miksa", u"Milán", u"Miléna", u"Mirella",
    u"Mirjam", u"Mirtill", u"Míra", u"Mónika", u"Móric", u"Mózes", u"Napsugár", u"Natasa", u"Natália", u"Nándor",
    u"Nárcisz", u"Nelli", u"Niké", u"Nikolett", u"Nimród", u"Noémi", u"Norbert", u"Norina", u"Norma", u"Norman",
    u"Nóra", u"Odett", u"Olga", u"Olimpia", u"Olivér", u"Olívia", u"Orbán", u"Orsika", u"Orsolya", u"Oszkár",
    u"Otília", u"Ottokár", u"Ottó", u"Oxána", u"Ödön", u"Örs", u"Özséb", u"Panna", u"Paszkál", u"Patrícia",
    u"Patrik", u"Paula", u"Paulina", u"Pál", u"Pálma", u"Petra", u"Petronella", u"Péter", u"Piroska", u"Polett",
    u"Pongrác", u"Radamesz", u"Rafael", u"Rajmund", u"Ramón", u"Ramóna", u"Ráhel", u"Rebeka", u"Regina", u"Renáta",
    u"Renátó", u"Rezsö", u"Réka", u"Rémusz", u"Richárd", u"Rita", u"Roberta", u"Robin", u"Roland", u"Román",
    u"Romola", u"Roxána", u"Rozália", u"Róbert", u"Rómeó", u"Rókus", u"Róza", u"Rózsa", u"Rudolf", u"Salamon",
    u"Sarolta", u"Sámuel", u"Sámson", u"Sándor", u"Sára", u"Sebestyén", u"Simon", u"Soma", u"Stefánia", u"Stella",
    u"Szabina", u"Szabolcs", u"Szabrina", u"Szandra", u"Szaniszló", u"Szebasztián", u"Szeréna", u"Szervác",
    u"Szibilla", u"Szidónia", u"Szilárd", u"Szilárda", u"Szilvánusz", u"Szilveszter", u"Szilvia", u"Szimonetta",
    u"Szimóna", u"Szonja", u"Szvetlána", u"Taksony", u"Tamara", u"Tamás", u"Tas", u"Tatjána", u"Tádé", u"Tália",
    u"Tekla", u"Teodóra", u"Teofil", u"Teréz", u"Terézia", u"Tétény", u"Tibor", u"Tiborc", u"Tifani", u"Tihamér",
    u"Tilda", u"Timót", u"Titanilla", u"Titusz", u"Tivadar", u"Tímea", u"Torda", u"Tomaj", u"Tormás", u"Tódor",
    u"Tünde", u"Trisztán", u"Ulrik", u"Vajk", u"Valentin", u"Valér", u"Valéria", u"Valter", u"Vanda", u"Vanessza",
    u"Vazul", u"Vencel", u"Vendel", u"Vera", u"Veronika", u"Vid", u"Vidor", u"Viktor", u"Viktória", u"Vilhelmina",
    u"Villö", u"Vilma", u"Vilmos", u"Vince", u"Viola", u"Violetta", u"Virág", u"Virgil", u"Virgínia", u"Vivien",
    u"Vlagyimir", u"Xavér", u"Xénia", u"Zakariás", u"Zalán", u"Zaránd", u"Zelma", u"Zenóbia", u"Zénó", u"Zétény",
    u"Zita", u"Zoárd", u"Zoé", u"Zoltán", u"Zorán", u"Zóra", u"Zsaklin", u"Zsanett", u"Zsigmond", u"Zsolt",
    u"Zsombor", u"Zsófia", u"Zsóka", u"Zsuzsanna",
};

// The names published with an empty meaning.
constexpr std::u16string_view EmptyMeaningNames[] = {
    u"Alexa", u"Arika", u"Ányos", u"Ármin", u"Árpád", u"Babett", u"Barna", u"Bánk", u"Bendegúz", u"Benö",
    u"Borbála", u"Buda", u"Csanád", u"Csenger", u"Darinka", u"Ditta", u"Dorina", u"Dömötör", u"Elek", u"Elza",
    u"Ernesztina", u"Esztella", u"Eta", u"Fabióla", u"Farkas", u"Fatime", u"Graciella", u"Hajnalka", u"Helén",
    u"Hella", u"Hédi", u"Huba", u"Hunor", u"Ilka", u"Ilona", u"Irina", u"Józsa", u"Jutocsa", u"Jusztin", u"Kamill",
    u"Katrin", u"Kata", u"Kende", u"Kiara", u"Léna", u"Lilla", u"Lina", u"Liza", u"Luca", u"Magda", u"Manna",
    u"Marion", u"Martin", u"Maximilián", u"Márkó", u"Márkus", u"Melinda", u"Melissza", u"Mikes", u"Miksa",
    u"Natasa", u"Nikolett", u"Norina", u"Orsika", u"Oxána", u"Panna", u"Pálma", u"Polett", u"Radamesz", u"Rezsö",
    u"Réka", u"Robin", u"Romola", u"Szabolcs", u"Szandra", u"Szebasztián", u"Szimonetta", u"Tádé", u"Terézia",
    u"Tiborc", u"Tifani", u"Tilda", u"Titanilla", u"Vazul", u"Violetta", u"Vivien", u"Zétény", u"Zoárd", u"Zsóka",
};

// The published origin values, each with the number of names that bear it.
struct OriginCount {
    // Compared as exact text, so values that differ only in case, accents or apostrophes are
    // separate entries: "Görög-Latin" and "Görög-latin" each have their own count, as do
    // "Irodalmi" and "'Irodalmi'".
    std::u16string_view value;
    // Number of entries whose whole origin equals the value. "Latin" with 123 does not include
    // "Latin-Német", which is counted under its own value.
    int count;
};
// The counts add up to 624, the size of the name list, because an entry has exactly one origin
// value. Adding, removing or re-labelling a name therefore means adjusting a count here as well,
// and a new value also changes the 117 checked in originsFollowTheVocabularyAndCounts().
constexpr OriginCount OriginVocabulary[] = {
    {u"Latin", 123}, {u"Magyar", 71}, {u"Héber", 59}, {u"Görög", 53}, {u"Germán", 50}, {u"Német", 35},
    {u"Török-Magyar", 19}, {u"Görög-Latin", 17}, {u"Görög-Magyar", 10}, {u"Szláv", 8}, {u"Angol", 6}, {u"Arab", 5},
    {u"Francia", 5}, {u"Latin-Német", 5}, {u"Olasz", 5}, {u"Héber-Görög-Latin", 4}, {u"Héber-Latin", 4},
    {u"Római", 4}, {u"Spanyol", 4}, {u"Bibliai", 3}, {u"Germán-Latin", 3}, {u"Görög-Szláv", 3}, {u"Latin-Olasz", 3},
    {u"Magyar-Szláv", 3}, {u"Magyar-Török", 3}, {u"Német-Latin", 3}, {u"Szláv-Magyar", 3}, {u"Török", 3},
    {u"Ófelnémet", 3}, {u"Délszláv", 2}, {u"Francia-Latin", 2}, {u"Germán-Francia", 2}, {u"Görög-Latin-Német", 2},
    {u"Görög-Német", 2}, {u"Görög-Orosz", 2}, {u"Héber-Francia", 2}, {u"Héber-Magyar", 2}, {u"Héber-Spanyol", 2},
    {u"Kelta", 2}, {u"Latin-Angol", 2}, {u"Latin-Francia", 2}, {u"Latin-Magyar", 2}, {u"Latin-Orosz", 2},
    {u"Latin-Spanyol", 2}, {u"Német-Francia", 2}, {u"Orosz", 2}, {u"Perzsa", 2}, {u"Ír", 2},
    {u"'A Líviusz férfinév női párja'", 1}, {u"'Irodalmi'", 1}, {u"Angol-Francia", 1}, {u"Angol-Latin", 1},
    {u"Angol-Német", 1}, {u"Angol-Német-Arab", 1}, {u"Arab-Latin-Olasz", 1}, {u"Arab-Német-Olasz", 1},
    {u"Arameus", 1}, {u"Arameus-Görög-Latin", 1}, {u"Asszír-babilón", 1}, {u"Baszk-Spanyol", 1}, {u"Finn", 1},
    {u"Finn-Magyar", 1}, {u"Francia-Angol", 1}, {u"Germán-Magyar", 1}, {u"Germán-Orosz", 1}, {u"Germán-Szláv", 1},
    {u"Görög-Francia", 1}, {u"Görög-Héber", 1}, {u"Görög-Héber-Latin", 1}, {u"Görög-Latin-Magyar", 1},
    {u"Görög-Német-Szláv-Magyar", 1}, {u"Görög-Olasz", 1}, {u"Görög-Szláv-Német", 1}, {u"Görög-latin", 1},
    {u"Héber-Angol", 1}, {u"Héber-Germán-Francia-Angol", 1}, {u"Héber-Görög", 1}, {u"Héber-Görög-Német", 1},
    {u"Héber-Görög-Német-Francia", 1}, {u"Héber-Görög-Orosz-Latin", 1}, {u"Héber-Latin-Francia", 1},
    {u"Héber-Latin-Görög", 1}, {u"Héber-Magyar-Görög-Latin", 1}, {u"Héber-Német-Magyar", 1}, {u"Irodalmi", 1},
    {u"Kazár-Magyar", 1}, {u"Kelta-Germán-Német", 1}, {u"Kelta-Ír", 1}, {u"Kun", 1}, {u"Latin-Angol-Skót", 1},
    {u"Latin-Etruszk", 1}, {u"Latin-Germán", 1}, {u"Latin-Germán-Német", 1}, {u"Latin-Héber", 1},
    {u"Latin-Német-Magyar", 1}, {u"Latin-Német-Olasz", 1}, {u"Latin-Német-Szláv-Magyar", 1}, {u"Lengyel", 1},
    {u"Lengyel-Német", 1}, {u"Magyar-Angol-Szláv", 1}, {u"Magyar-Német-Latin-Angol", 1},
    {u"Német-Francia-Angol", 1}, {u"Német-Orosz", 1}, {u"Német-Spanyol", 1}, {u"Német-Szláv", 1},
    {u"Német-Szláv-Magyar", 1}, {u"Olasz-Görög-Német-Svéd-Dán", 1}, {u"Olasz-Spanyol", 1}, {u"Orosz-Bolgár", 1},
    {u"Perzsa-Arab", 1}, {u"Perzsa-Görög", 1}, {u"Perzsa-Magyar", 1}, {u"Skandináv-Magyar", 1},
    {u"Törög-Magyar", 1}, {u"latin", 1}, {u"Ófélnémet", 1}, {u"Ótörök", 1},
};
// clang-format on

constexpr std::u16string_view MonthNames[] = {u"Január",     u"Február", u"Március",  u"Április",
                                              u"Május",      u"Június",  u"Július",   u"Augusztus",
                                              u"Szeptember", u"Október", u"November", u"December"};

// The four entries whose name days are written with abbreviated months, as published.
const QSet<QString> AbbreviatedNameDays = {u"Pál"_s, u"Tamás"_s, u"Ferenc"_s, u"Mária"_s};

// The names spelled with "ö" where the almanac's calendar writes "ő".
const QStringList OSpelledNames = {u"Benö"_s,  u"Dezsö"_s, u"Elöd"_s, u"Emöd"_s,   u"Emöke"_s,  u"Enikö"_s, u"Ernö"_s,
                                   u"Gergö"_s, u"Gyözö"_s, u"Jenö"_s, u"Kincsö"_s, u"Lörinc"_s, u"Rezsö"_s, u"Villö"_s};

// Makes an owned QString of a database or list field, so that it can serve as a key in QSet and
// QHash, be split and matched, and be printed in a failure message.
QString text(std::u16string_view field)
{
    return nameText(field).toString();
}

// The cast to int lets the length be compared with plain integer limits without mixing signed and
// unsigned types.
int lengthOf(std::u16string_view field)
{
    return static_cast<int>(nameText(field).size());
}

} // namespace

// Qt Test runs the private slots as test functions and uses a slot ending in "_data" to supply the
// rows for the slot of the same name. No test leaves state behind for another, so each can be run
// alone. Because the class with Q_OBJECT is defined in a .cpp file, the generated .moc has to be
// included after it.
class TestNameDatabase : public QObject {
    Q_OBJECT

private slots:
    void namesAreTheListInItsOrder();
    void fieldsKeepTheirLimits();
    void originsAreWordsJoinedByHyphens();
    void originsFollowTheVocabularyAndCounts();
    void exactlyTheListedNamesHaveNoMeaning();
    void nameDaysAreCalendarDatesInOrder();
    void nameDaysCountDatesPerEntry();
    void tellingEntries_data();
    void tellingEntries();
    void findsEveryNameAsItsOwnEntry();
    void lookupFindsOnlyExactText_data();
    void lookupFindsOnlyExactText();
};

// Compares position by position, so a swap of two names fails even though the set of names is
// unchanged. The positions in tellingEntries_data() rely on this same order.
void TestNameDatabase::namesAreTheListInItsOrder()
{
    const auto& table = NameDatabase();
    // Has to come before the loop: QCOMPARE leaves the function on failure, so the loop never
    // indexes ListedNames beyond its end when the two sizes differ.
    QCOMPARE(std::size(ListedNames), table.size());
    QSet<QString> seen;
    for (std::size_t i = 0; i < table.size(); ++i) {
        QCOMPARE(text(table[i].Name), text(ListedNames[i]));
        seen.insert(text(table[i].Name));
    }
    // A set keeps one copy of equal names, so a repeated name would leave it smaller than the
    // table. This catches a duplicate even if it was entered in both the table and ListedNames.
    QCOMPARE(seen.size(), qsizetype(table.size()));
}

// The limits are upper bounds on the text length of each column. Origin and name days must also be
// present, while the meaning may be empty; exactlyTheListedNamesHaveNoMeaning() settles for which
// names.
void TestNameDatabase::fieldsKeepTheirLimits()
{
    for (const NameEntry& entry : NameDatabase()) {
        const QString name = text(entry.Name);
        // "Szebasztián" and "Szilveszter" reach this limit with 11 characters each.
        QVERIFY2(lengthOf(entry.Name) <= 11, qPrintable(name));
        // The remark "'A Líviusz férfinév női párja'" is exactly 30 characters long, counting its
        // blanks and both apostrophes.
        QVERIFY2(!entry.Origin.empty() && lengthOf(entry.Origin) <= 30, qPrintable(name));
        QVERIFY2(lengthOf(entry.Meaning) <= 36, qPrintable(name));
        // The name days of Pál fill this limit: four dates of 8 characters and three separators of
        // 2 give 4 * 8 + 3 * 2 = 38.
        QVERIFY2(!entry.NameDays.empty() && lengthOf(entry.NameDays) <= 38, qPrintable(name));
        for (std::u16string_view field : {entry.Name, entry.Origin, entry.Meaning, entry.NameDays}) {
            const QString value = text(field);
            // Blanks at either end or doubled inside a field would break the exact comparisons and
            // the splitting at ", " in the other tests. The message carries the name as well as
            // the value, since the value alone may not tell which entry is meant.
            QVERIFY2(value == value.trimmed() && !value.contains(u"  "_s), qPrintable(name + u": "_s + value));
        }
    }
}

void TestNameDatabase::originsAreWordsJoinedByHyphens()
{
    // One to five words joined by "-" with no blank, or a remark in apostrophes.
    static const QRegularExpression joined(u"^[^\\s'-]+(-[^\\s'-]+){0,4}$"_s);
    // Apostrophes are excluded from the words of the first pattern and required at both ends here,
    // so no origin can match both patterns. The text between them may hold blanks, as in the
    // origin of Lívia.
    static const QRegularExpression remark(u"^'[^']+'$"_s);
    int joinedCount = 0;
    for (const NameEntry& entry : NameDatabase()) {
        const QString origin = text(entry.Origin);
        QVERIFY2(joined.match(origin).hasMatch() || remark.match(origin).hasMatch(), qPrintable(origin));
        // The pattern is tested again because a remark could contain a hyphen too, and only joined
        // words are to be counted. The hyphen test then leaves out single words such as "Latin",
        // which the pattern also accepts.
        if (joined.match(origin).hasMatch() && origin.contains(u'-'))
            ++joinedCount;
    }
    // Agrees with OriginVocabulary: the counts of its values without a hyphen, the two remarks
    // included, add up to 457, and 624 - 457 = 167. A change to those counts can require a change
    // here.
    QCOMPARE(joinedCount, 167);
}

// Builds a histogram of the origins in use and checks it against the vocabulary in both
// directions, so that a failure names the value concerned instead of only reporting that two
// tables differ.
void TestNameDatabase::originsFollowTheVocabularyAndCounts()
{
    // The index operator creates a missing key with the value 0, so the first use of an origin
    // counts as 1.
    QHash<QString, int> used;
    for (const NameEntry& entry : NameDatabase())
        ++used[text(entry.Origin)];

    QHash<QString, int> expected;
    for (const OriginCount& origin : OriginVocabulary)
        expected.insert(text(origin.value), origin.count);
    // Inserting an existing key replaces its count, so a value listed twice in OriginVocabulary
    // would silently lose one of its counts. The smaller size reveals that before the comparison
    // starts.
    QCOMPARE(expected.size(), 117);

    // Finds origins the vocabulary lacks. The loop below cannot see them, as it walks only the
    // expected values.
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        QVERIFY2(expected.contains(it.key()), qPrintable(u"not in the vocabulary: "_s + it.key()));
    // Also finds vocabulary values that no entry uses: value() yields 0 for an absent key, which
    // differs from the listed counts, all of them at least 1.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (used.value(it.key()) != it.value())
            QFAIL(qPrintable(u"%1 is used %2 times, not %3"_s.arg(it.key()).arg(used.value(it.key())).arg(it.value())));
    }
}

void TestNameDatabase::exactlyTheListedNamesHaveNoMeaning()
{
    // Sets are compared, so the order of EmptyMeaningNames does not matter. Equality works both
    // ways: a listed name that has gained a meaning fails just as an unlisted name that has lost
    // its own.
    QSet<QString> expected;
    for (std::u16string_view name : EmptyMeaningNames)
        expected.insert(text(name));
    // Guards the list itself, since a name entered twice would collapse into one element and go
    // unnoticed in the final comparison.
    QCOMPARE(expected.size(), 89);

    QSet<QString> empty;
    for (const NameEntry& entry : NameDatabase()) {
        if (entry.Meaning.empty())
            empty.insert(text(entry.Name));
    }
    QCOMPARE(empty, expected);
}

// Splits the name days into single dates, turns each into a QDate and requires every date to be
// later than the one before it in the same entry. For "Január 5., Október 28." this compares 5
// January with 28 October 2023.
void TestNameDatabase::nameDaysAreCalendarDatesInOrder()
{
    // "Március 30., December 11.": full month name, blank, day without leading zero, full stop; in calendar order.
    static const QRegularExpression dateForm(u"^([^ ]+) ([1-9][0-9]?)\\.$"_s);
    for (const NameEntry& entry : NameDatabase()) {
        const QString name = text(entry.Name);
        // These four could not pass: "Aug.15." has no blank and fails the pattern, while "Okt. 4."
        // fits the pattern but "Okt." is not in MonthNames. Their name days are compared word for
        // word in tellingEntries() instead, so a name added to the exceptions should get a row
        // there too.
        if (AbbreviatedNameDays.contains(name))
            continue;
        // Declared inside the entry loop so that the order starts afresh with each name. A default
        // QDate is invalid, which marks that no date has been read yet.
        QDate previous;
        for (const QString& date : text(entry.NameDays).split(u", "_s)) {
            const QRegularExpressionMatch match = dateForm.match(date);
            // Must precede the use of the captured groups, which are empty when the pattern does
            // not match.
            QVERIFY2(match.hasMatch(), qPrintable(name + u": "_s + date));
            // The position in MonthNames gives the month number: "Március" is at index 2 and
            // becomes 3. The array must therefore stay in calendar order and hold the full,
            // capitalised names.
            const auto month =
                std::find(std::begin(MonthNames), std::end(MonthNames), match.captured(1).toStdU16String());
            QVERIFY2(month != std::end(MonthNames), qPrintable(name + u": "_s + date));
            // 2023 is a common year: the name days never fall on 29 February.
            const QDate day(2023, static_cast<int>(month - std::begin(MonthNames)) + 1, match.captured(2).toInt());
            // The pattern accepts any day from 1 to 99, so the real limit of each month is
            // enforced here: "Április 31." would have the right form but give an invalid date.
            QVERIFY2(day.isValid(), qPrintable(name + u": "_s + date));
            // The comparison is strict, so a date repeated within an entry fails as well as one
            // out of order.
            QVERIFY2(!previous.isValid() || previous < day, qPrintable(name + u": "_s + text(entry.NameDays)));
            previous = day;
        }
    }
}

// Counts dates by splitting at ", " and needs no month names, so the entries with abbreviated
// months are included. A separator without its blank would merge two dates into one and shift the
// counts.
void TestNameDatabase::nameDaysCountDatesPerEntry()
{
    QHash<int, int> entriesByDateCount;
    for (const NameEntry& entry : NameDatabase())
        ++entriesByDateCount[static_cast<int>(text(entry.NameDays).split(u", "_s).size())];
    // The entries add up to the whole list: 583 + 37 + 2 + 2 = 624. Those with three dates are
    // Ferenc and Tamás, those with four Mária and Pál, the same names as in AbbreviatedNameDays.
    const QHash<int, int> expected{{1, 583}, {2, 37}, {3, 2}, {4, 2}};
    QCOMPARE(entriesByDateCount, expected);
}

// Rows give the full text of entries with something particular in them, along with the first and
// the last of the list. Values must be streamed in the order and with the types of the columns,
// whose names are repeated in tellingEntries().
void TestNameDatabase::tellingEntries_data()
{
    // Counted from 1, as in a numbered list, so a name inserted into the table moves the position
    // of every row after it.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("nameDays");
    // clang-format off
    QTest::newRow("Abigél") << 1 << u"Abigél"_s << u"Héber"_s << u"Az apa öröme"_s << u"Február 9."_s;
    // The second word of the origin starts in lower case.
    QTest::newRow("Boldizsár") << 105 << u"Boldizsár"_s << u"Asszír-babilón"_s << u"Baal Isten óvja életét"_s << u"Január 6."_s;
    // The apostrophes belong to the stored meaning and must not be stripped.
    QTest::newRow("Csenge") << 125 << u"Csenge"_s << u"Magyar"_s << u"'Cseng szóból származik'"_s << u"Február 4."_s;
    // One full month name followed by two abbreviated ones within the same field.
    QTest::newRow("Ferenc") << 205 << u"Ferenc"_s << u"Francia-Latin"_s << u"Francia"_s << u"Május 11., Okt. 4., Dec. 3."_s;
    QTest::newRow("Fruzsina") << 214 << u"Fruzsina"_s << u"Görög"_s << u"Vidám"_s << u"Január 1."_s;
    // "Ófélnémet" is a different value from "Ófelnémet", which three other names bear.
    QTest::newRow("Gizella") << 234 << u"Gizella"_s << u"Ófélnémet"_s << u"Női túsz, Női kezes"_s << u"Május 7."_s;
    QTest::newRow("Gyöngyvér") << 243 << u"Gyöngyvér"_s << u"Magyar"_s << u"Gyöngytestvér"_s << u"Január 8."_s;
    // Five joined words, the most the pattern in originsAreWordsJoinedByHyphens() allows.
    QTest::newRow("Karina") << 320 << u"Karina"_s << u"Olasz-Görög-Német-Svéd-Dán"_s << u"Csinos, Becses"_s << u"Március 24."_s;
    QTest::newRow("Kriszta") << 353 << u"Kriszta"_s << u"Latin"_s << u"A Krisztina önállósult becézője"_s << u"Augusztus 5."_s;
    QTest::newRow("Leona") << 367 << u"Leona"_s << u"Görög-latin"_s << u"Oroszlán"_s << u"Január 4."_s;
    QTest::newRow("Lívia") << 381 << u"Lívia"_s << u"'A Líviusz férfinév női párja'"_s << u"Ólomszürke, Kékes"_s << u"Február 12."_s;
    QTest::newRow("Manna") << 396 << u"Manna"_s << u"Héber-Német-Magyar"_s << u""_s << u"Április 7."_s;
    // No blank between month and day here, unlike the abbreviated dates of Ferenc, Pál and Tamás.
    QTest::newRow("Mária") << 411 << u"Mária"_s << u"Héber-Görög-Latin"_s << u"Ellenálló, Lázadó"_s << u"Aug.15., Szept.8., Szept.12., Dec.8."_s;
    QTest::newRow("Pál") << 478 << u"Pál"_s << u"latin"_s << u"Kicsi, Kis termetű férfi"_s << u"Jan. 25., Jún. 26., Jún. 29., Jún. 30."_s;
    QTest::newRow("Radamesz") << 486 << u"Radamesz"_s << u"Irodalmi"_s << u""_s << u"Április 10."_s;
    QTest::newRow("Simon") << 521 << u"Simon"_s << u"Héber"_s << u"Meghallgattatás"_s << u"Január 5., Október 28."_s;
    QTest::newRow("Tamás") << 546 << u"Tamás"_s << u"Héber"_s << u"Iker"_s << u"Már. 7., Dec. 21., Dec. 29."_s;
    QTest::newRow("Zsuzsanna") << 624 << u"Zsuzsanna"_s << u"Héber"_s << u"Liliom"_s << u"Február 19., Augusztus 11."_s;
    // clang-format on
}

// Reads one row, fetches the entry by position and then by name, and expects both ways to lead to
// the same object.
void TestNameDatabase::tellingEntries()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, origin);
    QFETCH(QString, meaning);
    QFETCH(QString, nameDays);
    // Turns the position into an index, so Zsuzsanna at 624 is read from index 623. at() checks
    // the range, so a wrong position in a row throws instead of reading past the table.
    const NameEntry& entry = NameDatabase().at(static_cast<std::size_t>(position - 1));
    QCOMPARE(text(entry.Name), name);
    QCOMPARE(text(entry.Origin), origin);
    QCOMPARE(text(entry.Meaning), meaning);
    QCOMPARE(text(entry.NameDays), nameDays);
    // Compares addresses, not contents: the lookup has to return a pointer into the table itself,
    // and NameDatabase() has to give the same table on every call.
    QCOMPARE(findNameEntry(name), &entry);
}

// Looks up each name by its own text. A lookup that stopped at a similar or earlier name would
// return another address and fail.
void TestNameDatabase::findsEveryNameAsItsOwnEntry()
{
    for (const NameEntry& entry : NameDatabase())
        QCOMPARE(findNameEntry(text(entry.Name)), &entry);
    // Pins the spelling with "ö" explicitly, since the loop above would pass with whatever
    // spelling the table had. It also gives meaning to the rows with "ő" in
    // lookupFindsOnlyExactText_data(), which must fail for the letter alone.
    for (const QString& name : OSpelledNames)
        QVERIFY2(findNameEntry(name) != nullptr, qPrintable(name));
}

// Each row is a near miss that a more lenient search would accept: one that ignores case or
// accents, trims blanks, matches prefixes or splits lists.
void TestNameDatabase::lookupFindsOnlyExactText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty text") << QString();
    QTest::newRow("lower-case initial") << u"gyöngyvér"_s;
    QTest::newRow("upper case") << u"ABIGÉL"_s;
    QTest::newRow("accent dropped") << u"Abigel"_s;
    QTest::newRow("leading blank") << u" Abigél"_s;
    QTest::newRow("trailing blank") << u"Abigél "_s;
    QTest::newRow("prefix of a name") << u"Abig"_s;
    // Both names are in the list on their own, but the lookup treats its text as one name and does
    // not split it.
    QTest::newRow("two names") << u"Simon, Edvárd"_s;
    QTest::newRow("calendar only") << u"Katinka"_s;
    // Taken by value because replace() changes the string in place and the shared list is const.
    // Every "ö" is replaced, so "Gyözö" becomes "Győző".
    for (QString name : OSpelledNames) {
        name.replace(u'ö', u'ő');
        // The name goes into the row's tag so that a failure shows which spelling was found.
        QTest::addRow("written with ő: %s", qPrintable(name)) << name;
    }
}

void TestNameDatabase::lookupFindsOnlyExactText()
{
    // The local variable must bear the column's name, "text", and so hides the helper function
    // text() inside this test.
    QFETCH(QString, text);
    QCOMPARE(findNameEntry(text), nullptr);
}

// Provides main() with a QCoreApplication, so the test runs without a display or the GUI module.
QTEST_GUILESS_MAIN(TestNameDatabase)
#include "tst_namedatabase.moc"
