// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The options of virand-almanac: one table, one loop. A new option is one row and one function.
// The table and the exit statuses below are the one source of --help, and the manual page is made
// from --help at build time.
#include "AlmanacCommands.h"
#include "AlmanacTool.h"
#include "IcsCommand.h"
#include "NameCommand.h"
#include "almanac/MovableFeasts.h"
#include "almanac/PerpetualCalendar.h"
#include "common/BuildInfo.h"
#include "common/Licence.h"

#include <QHash>

#include <array>
#include <optional>
#include <span>

namespace {

// An option that goes only after one main option and changes what it does, such as --to after --ics.
// Every modifier takes a value.
struct Modifier {
    const char* name; // "--to"
    const char* valueName;
};

// What an option runs with: its value and the values of the modifiers given after it, by name.
struct OptionCall {
    QString value;
    QHash<QString, QString> modifiers;

    // Returns nothing when the modifier was not given, which differs from one given with an empty
    // value: "--to=" yields an empty string that the option must still judge. `name` includes the
    // dashes, as in the table.
    std::optional<QString> modifier(const char* name) const
    {
        const auto found = modifiers.constFind(QLatin1String(name));
        return found == modifiers.cend() ? std::nullopt : std::optional<QString>(*found);
    }
};

// One row of the options table. runAlmanacTool reads the row to check the shape of the arguments
// before it calls `run`, so `run` only has to judge what the values say.
struct Option {
    const char* name;      // "--at"
    const char* valueName; // shown in the help and in errors; nullptr for an option without a value
    const char* help;
    ToolRun (*run)(const OptionCall& call, const Clock& clock);
    // A view, not a copy: the array behind it must outlive the table. Empty for an option that
    // takes no modifiers.
    std::span<const Modifier> modifiers;
};

ToolRun printAlmanacAt(const OptionCall& call, const Clock&)
{
    const std::optional<LocalDateTime> t = parseDateTime(call.value);
    if (!t)
        return usageError(
            QStringLiteral("--at: \"%1\" is not a valid date and time (YYYY-MM-DD HH:MM)").arg(call.value));
    return {ExitOk, almanacText(*t), {}};
}

ToolRun printName(const OptionCall& call, const Clock& clock)
{
    return printNameEntry(call.value, clock);
}

// The three texts go into one arg() call, which fills them in a single pass; with chained calls a
// "%2" typed by the user would itself be replaced.
ToolRun printWeekday(const OptionCall& call, const Clock&)
{
    const std::optional<CalendarDate> date = parseCalendarDate(call.value);
    if (!date)
        return usageError(
            QStringLiteral("--weekday: \"%1\" is not a date YYYY-MM-DD of the years %2..%3 "
                           "with a month 01..12 and a day 01..31")
                .arg(call.value, QString::number(PerpetualFirstYear), QString::number(PerpetualLastYear)));
    return {ExitOk, weekdayText(*date), {}};
}

ToolRun printFeasts(const OptionCall& call, const Clock&)
{
    const std::optional<int> year = parseFeastYear(call.value);
    if (!year)
        return usageError(QStringLiteral("--feasts: \"%1\" is not a year YYYY from %2 to %3")
                              .arg(call.value, QString::number(FeastFirstYear), QString::number(FeastLastYear)));
    return {ExitOk, feastsText(*year), {}};
}

// The two names must match the rows of IcsModifiers: a name misspelt here would read as a modifier
// that was not given, with no error.
ToolRun printIcs(const OptionCall& call, const Clock& clock)
{
    return printCalendar(call.value, call.modifier("--to"), call.modifier("--only"), clock);
}

// Declared ahead because the table below takes its address, while its body loops over that table.
ToolRun printHelp(const OptionCall&, const Clock&);

ToolRun printVersion(const OptionCall&, const Clock&)
{
    return {ExitOk, QStringLiteral("virand-almanac " VIRAND_VERSION "\n" VIRAND_LICENCE_LINE), {}};
}

constexpr std::array<Modifier, 2> IcsModifiers = {{{"--to", "YYYY"}, {"--only", "names|feasts|notes"}}};

// The rows appear in the help in this order. The array size must equal the number of rows: a
// larger one would leave a zeroed row at the end, with a null `run`.
constexpr std::array<Option, 7> Options = {{
    {"--at", "\"YYYY-MM-DD HH:MM\"", "the almanac of that local date and time instead of now", &printAlmanacAt, {}},
    {"--name",
     "NAME",
     "the origin, meaning and name days of a given name, written as the finder lists it",
     &printName,
     {}},
    {"--weekday",
     "YYYY-MM-DD",
     "the weekday of a date of the years 1000..9999 by the perpetual calendar (a day past the month's end "
     "is counted on)",
     &printWeekday,
     {}},
    {"--feasts",
     "YYYY",
     "the dates of the movable feasts of a year 1583..9999, one line each as the page shows them",
     &printFeasts,
     {}},
    {"--ics", "YYYY",
     "an iCalendar file of the years YYYY to the --to year (1583..9999, at most 100 at once): the name days, "
     "the movable feasts and the yearly notes of Virand.dat in the working directory, or only one kind of them",
     &printIcs, IcsModifiers},
    {"--help", nullptr, "this list", &printHelp, {}},
    {"--version", nullptr, "the version", &printVersion, {}},
}};

struct ExitStatus {
    int code;
    const char* meaning;
};

constexpr std::array<ExitStatus, 4> ExitStatuses = {{
    {ExitOk, "done"},
    {ExitNotAName, "--name: the text is not a name of the list"},
    {ExitUsage, "a malformed value, an unknown option or an argument out of place (one line on stderr)"},
    {ExitNotesUnread, "--ics: the calendar was written without the notes, as Virand.dat could not be read"},
}};

// Builds the text from the two tables alone, so a new row shows up by itself. The --ics row, for
// example, is headed "--ics YYYY [--to YYYY] [--only names|feasts|notes]".
ToolRun printHelp(const OptionCall&, const Clock&)
{
    QString text = QStringLiteral("usage: virand-almanac [OPTION]\n"
                                  "Prints the almanac pages of now, or what an option asks for.\n");
    for (const Option& option : Options) {
        QString call = QLatin1String(option.name);
        if (option.valueName)
            call += QLatin1Char(' ') + QString::fromUtf8(option.valueName);
        for (const Modifier& modifier : option.modifiers)
            call += QStringLiteral(" [%1 %2]").arg(QLatin1String(modifier.name), QString::fromUtf8(modifier.valueName));
        text += QStringLiteral("  %1\n      %2\n").arg(call, QString::fromUtf8(option.help));
    }
    text += QStringLiteral("exit status:\n");
    for (const ExitStatus& status : ExitStatuses)
        text += QStringLiteral("  %1  %2\n").arg(status.code).arg(QString::fromUtf8(status.meaning));
    return {ExitOk, text, {}};
}

// The match is exact and case-sensitive. The pointer leads into the constant table, so it stays
// valid for the whole run; null means no such option.
const Option* findOption(const QString& name)
{
    for (const Option& option : Options) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// The option that `name` modifies, when it is a modifier of one.
const Option* optionModifiedBy(const QString& name)
{
    for (const Option& option : Options) {
        for (const Modifier& modifier : option.modifiers) {
            if (name == QLatin1String(modifier.name))
                return &option;
        }
    }
    return nullptr;
}

// "--name=value" is the name and the value; any other argument is a name alone.
std::pair<QString, std::optional<QString>> splitArgument(const QString& arg)
{
    // Cuts at the first "=", so a value may hold further ones: "--ics=2024" gives "--ics" and
    // "2024". "--at=" gives an empty value rather than none, and so does not take the next
    // argument.
    if (const qsizetype eq = arg.indexOf(QLatin1Char('=')); arg.startsWith(QLatin1String("--")) && eq > 0)
        return {arg.left(eq), arg.mid(eq + 1)};
    return {arg, std::nullopt};
}

} // namespace

// Takes the message by value because it is edited in place; callers quote the user's arguments in
// it, line breaks included.
ToolRun usageError(QString message)
{
    // One line, whatever the arguments hold.
    message.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return {ExitUsage, {}, QStringLiteral("virand-almanac: ") + message + QLatin1Char('\n')};
}

ToolRun runAlmanacTool(const QStringList& args, const Clock& clock)
{
    if (args.isEmpty())
        return {ExitOk, almanacText(clock.now()), {}};

    // One option per run, its value as the next argument or after "=", then the modifiers it takes.
    const auto [name, value] = splitArgument(args[0]);
    const Option* option = findOption(name);
    if (!option) {
        // A modifier in first place gets a more helpful error than an unknown option: "--to 2025"
        // is answered with "--to goes after --ics YYYY".
        if (const Option* modified = optionModifiedBy(name))
            return usageError(QStringLiteral("%1 goes after %2 %3")
                                  .arg(name, QLatin1String(modified->name), QString::fromUtf8(modified->valueName)));
        return usageError(QStringLiteral("unknown option \"%1\" (see --help)").arg(args[0]));
    }
    OptionCall call;
    // The number of arguments consumed so far, and so the index of the next one to look at.
    qsizetype used = 1;
    if (option->valueName && !value) {
        if (args.size() < 2)
            return usageError(QStringLiteral("%1 needs a value %2").arg(name, QString::fromUtf8(option->valueName)));
        // Taken as it stands, even when it starts with dashes: "--name --help" looks up the name
        // "--help".
        call.value = args[1];
        used = 2;
    } else if (!option->valueName && value) {
        return usageError(QStringLiteral("%1 takes no value").arg(name));
    } else {
        call.value = value.value_or(QString());
    }
    // For "--ics 2024 --to 2026 --only=feasts", `used` goes from 2 to 4 to 5, and the loop ends.
    while (used < args.size()) {
        const auto [modifierName, modifierValue] = splitArgument(args[used]);
        const Modifier* modifier = nullptr;
        // Only this option's own modifiers count, so a second option, or anything after an option
        // without modifiers, is an unexpected argument.
        for (const Modifier& m : option->modifiers) {
            if (modifierName == QLatin1String(m.name))
                modifier = &m;
        }
        if (!modifier)
            return usageError(QStringLiteral("unexpected argument \"%1\"").arg(args[used]));
        // Checked before inserting, as QHash::insert would silently replace the earlier value.
        if (call.modifiers.contains(modifierName))
            return usageError(QStringLiteral("%1 is given twice").arg(modifierName));
        if (modifierValue) {
            call.modifiers.insert(modifierName, *modifierValue);
            used += 1;
        } else if (used + 1 < args.size()) {
            call.modifiers.insert(modifierName, args[used + 1]);
            used += 2;
        } else {
            return usageError(
                QStringLiteral("%1 needs a value %2").arg(modifierName, QString::fromUtf8(modifier->valueName)));
        }
    }
    // Reached only once every argument has found its place, so a misplaced one is reported before
    // the option does any work.
    return option->run(call, clock);
}
