// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Folders by the bytes of their names as the system has them: Qt turns a name that is not in the system's
// encoding into another name.
#pragma once

#include <QByteArray>
#include <QString>

// Makes the folder and every missing folder above it; true when it exists as a folder afterwards.
bool makeFolderPath(const QByteArray& folder);

// Makes the folder the working directory.
bool enterFolder(const QByteArray& folder);

// The folder's name with every link, "." and ".." resolved; empty when the system cannot resolve it.
QByteArray resolvedFolderName(const QByteArray& folder);

// Keeps the working directory through something that may change it (a file dialog): the folder is held open
// and entered again as it is, where a name of it that Qt can hold may lead elsewhere.
class KeptWorkingDirectory {
public:
    KeptWorkingDirectory();
    ~KeptWorkingDirectory();
    KeptWorkingDirectory(const KeptWorkingDirectory&) = delete;
    KeptWorkingDirectory& operator=(const KeptWorkingDirectory&) = delete;

private:
    int handle;
    QString folder; // where the system cannot hold a folder open
};
