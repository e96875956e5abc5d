// The options of virand-almanac: one table, one loop. A new option is one row and one function.
#include "AlmanacCommands.h"
#include "AlmanacTool.h"
#include "NameCommand.h"

#include <array>

namespace {

struct Option {
    const char* name;      // "--at"
    const char* valueName; // shown in the help and in errors; nullptr for an option without a value
    const char* help;
    ToolRun (*run)(const QString& value, const Clock& clock);
};

ToolRun usageError(const QString& message)
{
    return {ExitUsage, {}, QStringLiteral("virand-almanac: ") + message + QLatin1Char('\n')};
}

ToolRun printAlmanacAt(const QString& value, const Clock&)
{
    const std::optional<LocalDateTime> t = parseDateTime(value);
    if (!t)
        return usageError(QStringLiteral("--at: \"%1\" is not a valid date and time (YYYY-MM-DD HH:MM)").arg(value));
    return {ExitOk, almanacText(*t), {}};
}

ToolRun printHelp(const QString&, const Clock&);

constexpr std::array<Option, 3> Options = {{
    {"--at", "\"YYYY-MM-DD HH:MM\"", "the almanac of that local date and time instead of now", &printAlmanacAt},
    {"--name", "NAME", "the origin, meaning and name days of a given name, written as the finder lists it",
     &printNameEntry},
    {"--help", nullptr, "this list", &printHelp},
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
