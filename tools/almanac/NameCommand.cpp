// virand-almanac --name.
#include "NameCommand.h"

#include "names/NameDatabase.h"

namespace {

// The text as typed, but on one line: control characters are shown as escapes.
QString oneLine(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace

ToolRun printNameEntry(const QString& name, const Clock&)
{
    const NameEntry* entry = findNameEntry(name);
    if (!entry) {
        return {ExitNotAName,
                {},
                QStringLiteral("virand-almanac: --name: \"%1\" is not a name of the list\n").arg(oneLine(name))};
    }
    QString out;
    for (const std::u16string_view field : {entry->Origin, entry->Meaning, entry->NameDays})
        out += nameText(field).toString() + QLatin1Char('\n');
    return {ExitOk, out, {}};
}
