// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's command line: where its data folder is, or a request for help or the version.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct StartOptions {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // The folder to run in, as messages show it; empty for the working directory the program was started in.
    QString dataFolder;
    // The same folder as the system names it: the command line's bytes, which need not be in the system's
    // encoding (a folder named in Latin-2 on a UTF-8 system).
    QByteArray nativeDataFolder;
    // For Action::Error, the one line that says what is wrong.
    QString error;
};

// Reads the arguments after the program's name, as the system gives them. Qt's own options (-platform,
// -style, -session, ...) are let through for the application object; anything else unknown is an error.
StartOptions parseStartOptions(const QList<QByteArray>& arguments);
StartOptions parseStartOptions(const QStringList& arguments);

// The text of --help and --version.
QString startOptionsHelp();
QString versionText();

// $XDG_DATA_HOME/virandol, by default ~/.local/share/virandol.
QString userDataFolder();
