// The options of virand-almanac: one table, one loop. A new option is one row and one function.
#include "AlmanacCommands.h"
#include "AlmanacTool.h"
#include "NameCommand.h"
#include "almanac/MovableFeasts.h"
#include "almanac/PerpetualCalendar.h"

#include <array>

namespace {

struct Option {
    const char* name;      // "--at"
    const char* valueName; // shown in the help and in errors; nullptr for an option without a value
    const char* help;
    ToolRun (*run)(const QString& value, const Clock& clock);
};

ToolRun usageError(QString message)
{
    // One line, whatever the arguments hold.
    message.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return {ExitUsage, {}, QStringLiteral("virand-almanac: ") + message + QLatin1Char('\n')};
}

ToolRun printAlmanacAt(const QString& value, const Clock&)
{
    const std::optional<LocalDateTime> t = parseDateTime(value);
    if (!t)
        return usageError(QStringLiteral("--at: \"%1\" is not a valid date and time (YYYY-MM-DD HH:MM)").arg(value));
    return {ExitOk, almanacText(*t), {}};
}

ToolRun printWeekday(const QString& value, const Clock&)
{
    const std::optional<CalendarDate> date = parseCalendarDate(value);
    if (!date)
        return usageError(QStringLiteral("--weekday: \"%1\" is not a date YYYY-MM-DD of the years %2..%3 "
                                         "with a month 01..12 and a day 01..31")
                              .arg(value, QString::number(PerpetualFirstYear), QString::number(PerpetualLastYear)));
    return {ExitOk, weekdayText(*date), {}};
}

ToolRun printFeasts(const QString& value, const Clock&)
{
    const std::optional<int> year = parseFeastYear(value);
    if (!year)
        return usageError(QStringLiteral("--feasts: \"%1\" is not a year YYYY from %2 to %3")
                              .arg(value, QString::number(FeastFirstYear), QString::number(FeastLastYear)));
    return {ExitOk, feastsText(*year), {}};
}

ToolRun printHelp(const QString&, const Clock&);

ToolRun printVersion(const QString&, const Clock&)
{
    return {ExitOk, QStringLiteral("virand-almanac " VIRAND_VERSION "\n"), {}};
}

constexpr std::array<Option, 6> Options = {{
    {"--at", "\"YYYY-MM-DD HH:MM\"", "the almanac of that local date and time instead of now", &printAlmanacAt},
    {"--name", "NAME", "the origin, meaning and name days of a given name, written as the finder lists it",
     &printNameEntry},
    {"--weekday", "YYYY-MM-DD",
     "the weekday of a date of the years 1000..9999 by the perpetual calendar (a day past the month's end "
     "is counted on)",
     &printWeekday},
    {"--feasts", "YYYY", "the dates of the movable feasts of a year 1583..9999, one line each as the page shows them",
     &printFeasts},
    {"--help", nullptr, "this list", &printHelp},
    {"--version", nullptr, "the version", &printVersion},
}};

ToolRun printHelp(const QString&, const Clock&)
{
    QString text = QStringLiteral("usage: virand-almanac [OPTION]\n"
                                  "Prints the almanac pages of now, or what an option asks for.\n");
    for (const Option& option : Options) {
        QString call = QLatin1String(option.name);
        if (option.valueName)
            call += QLatin1Char(' ') + QString::fromUtf8(option.valueName);
        text += QStringLiteral("  %1\n      %2\n").arg(call, QString::fromUtf8(option.help));
    }
    return {ExitOk, text, {}};
}

const Option* findOption(const QString& name)
{
    for (const Option& option : Options) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

} // namespace

ToolRun runAlmanacTool(const QStringList& args, const Clock& clock)
{
    if (args.isEmpty())
        return {ExitOk, almanacText(clock.now()), {}};

    // One option per run, its value as the next argument or after "=".
    QString name = args[0];
    std::optional<QString> value;
    int used = 1;
    if (const qsizetype eq = name.indexOf(QLatin1Char('=')); name.startsWith(QLatin1String("--")) && eq > 0) {
        value = name.mid(eq + 1);
        name.truncate(eq);
    }
    const Option* option = findOption(name);
    if (!option)
        return usageError(QStringLiteral("unknown option \"%1\" (see --help)").arg(args[0]));
    if (option->valueName && !value) {
        if (args.size() < 2)
            return usageError(QStringLiteral("%1 needs a value %2").arg(name, QString::fromUtf8(option->valueName)));
        value = args[1];
        used = 2;
    }
    if (!option->valueName && value)
        return usageError(QStringLiteral("%1 takes no value").arg(name));
    if (args.size() > used)
        return usageError(QStringLiteral("unexpected argument \"%1\"").arg(args[used]));
    return option->run(value.value_or(QString()), clock);
}
