// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Reading the command line of the program.
#include "app/StartOptions.h"

#include "common/BuildInfo.h"
#include "common/Licence.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <array>

namespace {

// Options QGuiApplication and QApplication take out of the command line themselves.
constexpr std::array<const char*, 13> QtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon",  "qwindowtitle",
    "style",    "stylesheet",         "session",       "display", "geometry",        "qmljsdebugger"};
constexpr std::array<const char*, 5> QtFlags = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

// Compares whole names with case counted, so "Style" does not match "style". The array size is a
// template parameter because the two tables differ in length.
template <std::size_t N> bool listed(const std::array<const char*, N>& names, const QString& name)
{
    for (const char* known : names)
        if (name == QLatin1String(known))
            return true;
    return false;
}

// Starts from fresh options, so a folder read before the mistake is not carried into the result.
StartOptions error(const QString& text)
{
    StartOptions options;
    options.action = StartOptions::Action::Error;
    QString line = text;
    // The text may quote an argument, and an argument may hold line breaks; written out as \n and
    // \r they keep the message on one line.
    line.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    options.error = QStringLiteral("virand: ") + line;
    return options;
}

} // namespace

// Encodes the arguments and hands them to the byte overload, so both entry points follow the same
// rules.
StartOptions parseStartOptions(const QStringList& arguments)
{
    QList<QByteArray> native;
    for (const QString& arg : arguments)
        native << QFile::encodeName(arg);
    return parseStartOptions(native);
}

// Options are recognised in the decoded text, while a folder's name is taken from the bytes. Both
// lists share the index i, so they must stay the same length and in the same order.
StartOptions parseStartOptions(const QList<QByteArray>& nativeArguments)
{
    QStringList arguments;
    for (const QByteArray& arg : nativeArguments)
        arguments << QFile::decodeName(arg);
    StartOptions options;
    bool folderChosen = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The first argument that settles the matter wins: "--help --bogus" gives the help,
        // "--bogus --help" gives an error.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.action = StartOptions::Action::Help;
            return options;
        }
        if (arg == QLatin1String("--version")) {
            options.action = StartOptions::Action::Version;
            return options;
        }
        if (arg == QLatin1String("--user-data") || arg == QLatin1String("--data-dir") ||
            arg.startsWith(QLatin1String("--data-dir="))) {
            // Repeating the same option is refused too, even with the same folder.
            if (folderChosen)
                return error(QStringLiteral("only one of --user-data and --data-dir may be given, once"));
            folderChosen = true;
            if (arg == QLatin1String("--user-data")) {
                options.dataFolder = userDataFolder();
                options.nativeDataFolder = QFile::encodeName(options.dataFolder);
                continue;
            }
            QByteArray value;
            if (arg == QLatin1String("--data-dir")) {
                if (i + 1 >= arguments.size())
                    return error(QStringLiteral("--data-dir needs a folder"));
                // The next argument is taken whatever it looks like, so "--data-dir --help" names
                // a folder called "--help". Advancing i keeps the loop from reading it again as an
                // option.
                value = nativeArguments[++i];
            } else {
                // sizeof counts the closing zero byte: 12 - 1 = 11, the length of "--data-dir=".
                value = nativeArguments[i].mid(qsizetype(sizeof "--data-dir=") - 1);
            }
            // Catches both "--data-dir=" and an empty next argument; an empty folder in the result
            // would mean the working directory.
            if (value.isEmpty())
                return error(QStringLiteral("--data-dir needs a folder"));
            // A relative name stays relative: the system takes it from the working directory, whose own name
            // Qt may not hold.
            options.nativeDataFolder = value;
            // For messages the name is made absolute and tidied: "../x" given in /home/a is shown
            // as /home/x.
            options.dataFolder = QDir::cleanPath(QDir::current().absoluteFilePath(QFile::decodeName(value)));
            continue;
        }
        // Qt's own options, written with one dash or two; their values follow as the next argument.
        QString name = arg;
        // Takes off one dash of two, and the next step the other: "--style" and "-style" both end
        // as "style". With three dashes one is left over, and the name is refused as unknown.
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 1);
        if (name.startsWith(QLatin1Char('-'))) {
            name.remove(0, 1);
            const qsizetype equals = name.indexOf(QLatin1Char('='));
            const QString bare = equals < 0 ? name : name.left(equals);
            if (listed(QtOptionsWithValue, bare)) {
                // "-style=fusion" carries its value, while "-style fusion" has it in the next
                // argument, which is skipped here. If nothing follows, i passes the end and the
                // loop stops.
                if (equals < 0)
                    ++i;
                continue;
            }
            if (listed(QtFlags, bare))
                continue;
        }
        return error(QStringLiteral("unknown option \"%1\" (see virand --help)").arg(arg));
    }
    return options;
}

QString startOptionsHelp()
{
    // The %1 is filled from the same function that --user-data uses, so the help names the folder
    // that option would choose.
    return QStringLiteral("usage: virand [--user-data | --data-dir FOLDER]\n"
                          "Virandol III., a desktop almanac in the notification area.\n"
                          "Without an option the program runs in the working directory: Virand.dat and\n"
                          "Virand.ico are read there.\n"
                          "  --user-data\n"
                          "      run in %1, made when missing\n"
                          "  --data-dir FOLDER\n"
                          "      run in FOLDER, made when missing\n"
                          "  --help\n"
                          "      this text\n"
                          "  --version\n"
                          "      the program's version\n"
                          "The folder gets the built-in icon as Virand.ico when it has none. One copy runs per\n"
                          "folder: a second start there opens the running copy's book at its main page.\n")
        .arg(QDir::toNativeSeparators(userDataFolder()));
}

QString versionText()
{
    // The pieces are joined by the compiler, so both macros must be plain string literals.
    return QStringLiteral("virand " VIRAND_VERSION "\n" VIRAND_LICENCE_LINE);
}

// Only puts the path together; it neither creates the folder nor checks that it exists.
QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/virandol");
}
