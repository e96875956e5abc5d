// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The lines of the two almanac pages as words, styles and places: what the pages draw and what the
// terminal companion prints, from one DayModel or from the words that stand until the first tick.
#include "almanac/AlmanacPageText.h"

#include "common/TableText.h"

// A fixed part has its own coordinates; the parts made by wording and value carry only a gap from
// the part before them.
static PagePart dropCap(const QString& letter, int x, int y)
{
    PagePart part;
    part.text = letter;
    part.style = PartStyle::DropCap;
    part.fixed = true;
    part.at = {x, y};
    return part;
}

// The rest of a drop cap's word (`blankBefore` false) or the next word (true), at its own place.
static PagePart wordingAt(const QString& text, int x, int y, bool blankBefore = false)
{
    PagePart part;
    part.text = text;
    part.fixed = true;
    part.at = {x, y};
    // Tells readLine whether the capital stands alone: false joins "A" and "z idő " into "Az idő
    // ", true parts "A" and "nap " into "A nap ".
    part.blankBefore = blankBefore;
    return part;
}

// A positive gap also sets blankBefore, so a space that exists only as pixels on the page still
// becomes a blank in the read text. Wording that brings its own blanks, such as " óra ", uses gap
// 0.
static PagePart wording(const QString& text, int gap = 0)
{
    PagePart part;
    part.text = text;
    part.gap = gap;
    part.blankBefore = gap > 0;
    return part;
}

// The field is the name of the values member shown here, and the index its place in an array
// member; -1 marks a member that is not an array.
static PagePart valueAt(const QString& text, int x, int y, const char* field, int index = -1)
{
    PagePart part = wordingAt(text, x, y);
    part.style = PartStyle::Value;
    part.field = QLatin1String(field);
    part.fieldIndex = index;
    return part;
}

// With gap 0 no blank is added, so the wording before it has to end in one. The style can be
// overridden for a value that should look like the running text, as the greeting does.
static PagePart value(const QString& text, int gap, const char* field, int index = -1,
                      PartStyle style = PartStyle::Value)
{
    PagePart part = wording(text, gap);
    part.style = style;
    part.field = QLatin1String(field);
    part.fieldIndex = index;
    return part;
}

// Hungarian writes an ordinal as the number with a full stop: 23 becomes "23.".
static QString ordinal(int n)
{
    return QString::number(n) + QLatin1Char('.');
}

// Positions within the year, month or day become ordinals, while remaining amounts and the clock
// stay plain numbers. Hours and minutes are not padded, so 9:05 reads "9 óra 5 perc.".
MainPageValues mainPageValues(const DayModel& model, const QString& addressee)
{
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // member moved there has to move here too.
    return {
        .greeting = model.greeting,
        .addressee = addressee,
        .year = ordinal(model.year),
        .monthName = model.monthName,
        .day = ordinal(model.day),
        .weekOfYear = ordinal(model.weekOfYear),
        .dayOfYear = ordinal(model.dayOfYear),
        .monthsLeft = QString::number(model.monthsLeft),
        .daysLeft = QString::number(model.daysLeft),
        .hour = QString::number(model.hour),
        .minute = QString::number(model.minute),
        .minuteOfDay = ordinal(model.minuteOfDay),
        .hoursLeft = QString::number(model.hoursLeft),
        .minutesLeft = QString::number(model.minutesLeft),
        .systemMonthNames = model.systemMonthNames,
        .revolutionaryMonth = model.revolutionaryMonth,
    };
}

MainPageValues mainPagePlaceholders(const QString& addressee)
{
    // The placeholder texts are used as they stand; ordinal is not applied, so a full stop has to
    // be part of the placeholder itself.
    MainPageValues v{
        .greeting = tableText(GreetingPlaceholder),
        .addressee = addressee,
        .year = tableText(YearPlaceholder),
        .monthName = tableText(MonthNamePlaceholder),
        .day = tableText(DayPlaceholder),
        .weekOfYear = tableText(WeekOfYearPlaceholder),
        .dayOfYear = tableText(DayOfYearPlaceholder),
        .monthsLeft = tableText(MonthsLeftPlaceholder),
        .daysLeft = tableText(DaysLeftPlaceholder),
        .hour = tableText(HourPlaceholder),
        .minute = tableText(MinutePlaceholder),
        .minuteOfDay = tableText(MinuteOfDayPlaceholder),
        .hoursLeft = tableText(HoursLeftPlaceholder),
        .minutesLeft = tableText(MinutesLeftPlaceholder),
        .systemMonthNames = {},
        .revolutionaryMonth = tableText(RevolutionaryMonthPlaceholder),
    };
    // Fills the array left empty above. The placeholders must follow the order of MonthNaming,
    // because addNamingSentence uses that value as the index.
    for (std::size_t i = 0; i < v.systemMonthNames.size(); ++i)
        v.systemMonthNames[i] = tableText(SystemMonthNamePlaceholders[i]);
    return v;
}

SecondPageValues secondPageValues(const DayModel& model)
{
    // Filled by position, so the order must match the members of SecondPageValues.
    return {model.zodiacSign, model.namesToday, model.namesNext, model.sayingLines};
}

SecondPageValues secondPagePlaceholders()
{
    // The saying has no placeholder: its lines stay empty until the first tick, though
    // secondPageLines still gives them their places.
    return {
        tableText(ZodiacSignPlaceholder),
        tableText(NamesTodayPlaceholder),
        {tableText(NamesNextPlaceholders[0]), tableText(NamesNextPlaceholders[1]), tableText(NamesNextPlaceholders[2])},
        {}};
}

// One of the two-line sentences that name the month in a naming system: the drop cap and the rest
// of the heading, then the month's name with its closing words on the next line.
static void addNamingSentence(std::vector<PageLine>& lines, const MainPageValues& v, int x, int y,
                              const QString& heading, int headingX, bool blankAfterCap, MonthNaming system,
                              const QString& closing)
{
    // Used twice: to pick the name and, as the part's fieldIndex, to say which of the names it is.
    const int index = static_cast<int>(system);
    lines.push_back({{dropCap(QStringLiteral("A"), x, y), wordingAt(heading, headingX, y, blankAfterCap)}});
    // The name goes 24 pixels under the heading, at the x of the drop cap. The closing has gap 0
    // and so must begin with its own blank.
    lines.push_back(
        {{valueAt(v.systemMonthNames[static_cast<std::size_t>(index)], x, y + 24, "systemMonthNames", index),
          wording(closing)}});
}

std::vector<PageLine> mainPageLines(const MainPageValues& v)
{
    const QString havaVagyon = QStringLiteral(" hava vagyon.");
    const QString hoVagyon = QStringLiteral(" hó vagyon.");
    // The order of the lines is the reading order, left half from top to bottom and then the
    // right, and readLines keeps it. Lines of one sentence lie 24 pixels apart and a new sentence
    // starts 32 below the last, as in 56, 88, 112, 144.
    std::vector<PageLine> lines;
    // Left half.
    // The addressee's gap of 8 reads as one blank after the greeting's comma: in our font that is a blank's width.
    PagePart addressee = value(v.addressee, 8, "addressee");
    addressee.blankBefore = true;
    lines.push_back({{dropCap(QStringLiteral("J"), 56, 56), wordingAt(QStringLiteral("ó "), 66, 56),
                      value(v.greeting, 0, "greeting", -1, PartStyle::Body), addressee, wording(QStringLiteral("!"))}});
    // The sentence breaks inside a word: "esztendejé-" ends this line and "nek, " opens the next.
    // Each line is read by itself, so the hyphen stays in the text.
    lines.push_back({{dropCap(QStringLiteral("M"), 56, 88), wordingAt(QStringLiteral("a vagyon az Úr "), 73, 88),
                      value(v.year, 0, "year"), wording(QStringLiteral("esztendejé-"), 6)}});
    lines.push_back(
        {{wordingAt(QStringLiteral("nek, "), 57, 112), value(v.monthName, 0, "monthName"),
          wording(QStringLiteral("havának "), 6), value(v.day, 0, "day"), wording(QStringLiteral("napja."), 6)}});
    // The gap of 6 after the week stands for a blank: week 23 reads "Az esztendő 23. hete,
    // valamint".
    lines.push_back({{dropCap(QStringLiteral("A"), 56, 144), wordingAt(QStringLiteral("z esztendő "), 71, 144),
                      value(v.weekOfYear, 0, "weekOfYear"), wording(QStringLiteral("hete, valamint"), 6)}});
    lines.push_back({{valueAt(v.dayOfYear, 55, 168, "dayOfYear"), wording(QStringLiteral("napja vagyon."), 6)}});
    lines.push_back({{dropCap(QStringLiteral("A"), 56, 200),
                      wordingAt(QStringLiteral("z esztendőből még hátra vagyon"), 71, 200)}});
    lines.push_back({{valueAt(v.monthsLeft, 56, 224, "monthsLeft"), wording(QStringLiteral(" hónap és ")),
                      value(v.daysLeft, 0, "daysLeft"), wording(QStringLiteral(" nap."))}});
    lines.push_back(
        {{dropCap(QStringLiteral("A"), 56, 256), wordingAt(QStringLiteral("z idő "), 71, 256), value(v.hour, 0, "hour"),
          wording(QStringLiteral(" óra ")), value(v.minute, 0, "minute"), wording(QStringLiteral(" perc."))}});
    // Here the capital is a word of its own, so the next word starts at 76 instead of 71 and asks
    // for a blank.
    lines.push_back({{dropCap(QStringLiteral("A"), 56, 288), wordingAt(QStringLiteral("nap "), 76, 288, true),
                      value(v.minuteOfDay, 0, "minuteOfDay"), wording(QStringLiteral("perce vagyon."), 6)}});
    lines.push_back(
        {{dropCap(QStringLiteral("A"), 56, 320), wordingAt(QStringLiteral("napból még hátra vagyon"), 76, 320, true)}});
    lines.push_back({{valueAt(v.hoursLeft, 56, 344, "hoursLeft"), wording(QStringLiteral(" óra és ")),
                      value(v.minutesLeft, 0, "minutesLeft"), wording(QStringLiteral(" perc."))}});
    // Each naming sentence takes 56 pixels, 24 down to the name and 32 to the next heading, so the
    // second one starts at 432.
    addNamingSentence(lines, v, 56, 376, QStringLiteral("z ómagyar elnevezés szerint"), 70, false,
                      MonthNaming::AncientHungarian, havaVagyon);
    addNamingSentence(lines, v, 56, 432, QStringLiteral("XVI. századi elnevezés szerint"), 76, true,
                      MonthNaming::SixteenthCentury, hoVagyon);
    // Right half.
    addNamingSentence(lines, v, 397, 56, QStringLiteral("XVIII. századi elnevezés szerint"), 417, true,
                      MonthNaming::EighteenthCentury, hoVagyon);
    // The headings in this half start at 417 after a lone "A" and at 411 where the capital
    // continues into "Az"; the flag before the system has to agree with that choice.
    addNamingSentence(lines, v, 397, 112, QStringLiteral("régi Magyar elnevezés szerint"), 417, true,
                      MonthNaming::OldHungarian, havaVagyon);
    addNamingSentence(lines, v, 397, 168, QStringLiteral("népies elnevezés szerint"), 417, true, MonthNaming::Folk,
                      havaVagyon);
    addNamingSentence(lines, v, 397, 224, QStringLiteral("z évszaki elnevezés szerint"), 411, false,
                      MonthNaming::Seasonal, havaVagyon);
    addNamingSentence(lines, v, 397, 280, QStringLiteral("z állatciklusi elnevezés szerint"), 411, false,
                      MonthNaming::AnimalCycle, havaVagyon);
    addNamingSentence(lines, v, 397, 336, QStringLiteral("z Arvisura elnevezés szerint"), 411, false,
                      MonthNaming::Arvisura, havaVagyon);
    // Laid out like the naming sentences, but written out because this month is a field of its own
    // and not an entry of systemMonthNames.
    lines.push_back({{dropCap(QStringLiteral("A"), 397, 392),
                      wordingAt(QStringLiteral("forradalmi évszámítás szerint"), 417, 392, true)}});
    lines.push_back({{valueAt(v.revolutionaryMonth, 397, 416, "revolutionaryMonth"), wording(havaVagyon)}});
    return lines;
}

std::vector<PageLine> secondPageLines(const SecondPageValues& v)
{
    std::vector<PageLine> lines;
    lines.push_back({{dropCap(QStringLiteral("A"), 23, 32), wordingAt(QStringLiteral("Nap a(z) "), 43, 32, true),
                      value(v.zodiacSign, 0, "zodiacSign"), wording(QStringLiteral(" csillagképében"))}});
    lines.push_back({{wordingAt(QStringLiteral("mozog."), 23, 56)}});
    lines.push_back({{dropCap(QStringLiteral("B"), 23, 88), wordingAt(QStringLiteral("oldog névnapot: "), 37, 88)}});
    lines.push_back({{valueAt(v.namesToday, 23, 112, "namesToday")}});
    lines.push_back(
        {{dropCap(QStringLiteral("E"), 23, 144), wordingAt(QStringLiteral("lkövetkezendő névnapok:"), 36, 144)}});
    // The three names stand at y 168, 192 and 216, each on its own line; the first two get a comma
    // and the last ends the list without one.
    for (int i = 0; i < 3; ++i) {
        PageLine line{{valueAt(v.namesNext[static_cast<std::size_t>(i)], 23, 168 + 24 * i, "namesNext", i)}};
        if (i < 2)
            line.parts.push_back(wording(QStringLiteral(",")));
        lines.push_back(line);
    }
    lines.push_back({{dropCap(QStringLiteral("Ü"), 23, 248), wordingAt(QStringLiteral("zenet:"), 35, 248)}});
    // Four lines from y 272 to 344; the first starts one pixel further left than the others.
    for (int i = 0; i < 4; ++i)
        lines.push_back(
            {{valueAt(v.sayingLines[static_cast<std::size_t>(i)], i == 0 ? 23 : 24, 272 + 24 * i, "sayingLines", i)}});
    return lines;
}

// Kept apart from both page lists, so a caller that wants this heading has to ask for it.
PageLine notesHeadingLine()
{
    return {{dropCap(QStringLiteral("F"), 364, 32), wordingAt(QStringLiteral("eljegyzéseim:"), 375, 32)}};
}

// Joins the parts by their text alone; places, gaps and styles play no role, and the spacing comes
// from blankBefore and from blanks within the texts.
QString readLine(const PageLine& line)
{
    QString text;
    for (const PagePart& part : line.parts) {
        // Adds no blank at the start of a line or after an existing one, so a part may ask for a
        // blank even when the text before it already ends with one.
        if (part.blankBefore && !text.isEmpty() && !text.endsWith(QLatin1Char(' ')))
            text += QLatin1Char(' ');
        text += part.text;
    }
    // Drops the blank that some wording carries for a value that may follow: "oldog névnapot: " is
    // read as "Boldog névnapot:".
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Empty lines are kept, so text i belongs to line i.
QStringList readLines(const std::vector<PageLine>& lines)
{
    QStringList texts;
    for (const PageLine& line : lines)
        texts << readLine(line);
    return texts;
}
