// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's data file: an INI file in code page 1250 holding the notes, tasks, diary and photo album.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Every operation looks at the file on disk, so a change made by this program, another copy of it or a text
// editor is seen by the very next read. Sections and keys are compared with letter case ignored and with
// blanks at their ends ignored. A file that a text editor saved with a byte-order mark is read and written
// in the UTF-8 or UTF-16 that the mark names, mark kept; every other file is code page 1250, byte for byte.
//
// Reads never fail: a missing or unreadable file reads as empty, and so does a name that holds no regular
// file (a folder, a pipe, a device, a socket), which is never opened in a way that could wait or read
// without end. A write that cannot be done throws AppError and leaves the file as it was; a write replaces
// the file as a whole (a new file renamed over the old one, with the old one's permissions), so the file on
// disk is always either the old or the new one, except for a writable file in a folder that refuses new
// files, which is written in place. Writes of several programs are taken one after the other under a lock.
// A write waits while another program writes the file in place, and makes its edit again when the file
// changed before it was replaced; it is refused when the file does not stay still for a few seconds.
// The new file is named, until its rename, with a hidden name of our own beside the file; one that a writer
// killed before its rename left is removed by a later write once it is a minute old. Reads remove nothing.
// What a read does with one pair of quotation marks (double or single) enclosing a value: the platform's
// reader removes them; a run task's command line keeps them, since they group its words.
enum class ValueQuotes { Removed, Kept };

class DataFile {
public:
    explicit DataFile(QString path);
    // Virand.dat in the current working directory.
    static DataFile inWorkingDirectory();

    QString path() const { return filePath; }

    // The key's value with blanks at both ends and (unless kept) one pair of enclosing quotation marks
    // removed; empty when the file, the section or the key is missing.
    QString ReadString(QStringView section, QStringView key, ValueQuotes quotes = ValueQuotes::Removed) const;
    // Stores the value as it is. An existing key keeps its line, rewritten after its "="; a new key goes after
    // the section's last entry; a new section goes at the end of the file; a missing file is created. Writing
    // the value the key already has leaves the file untouched. Throws AppError "Unable to write to <path>"
    // when the system refuses the write, the file is read-only or cannot be read; also (with the reason
    // appended) for a name that holds no regular file ("Virand.dat is not a regular file"), for a file that
    // another program keeps changing (OwnTexts::keepsChanging), for a UTF-16 file
    // that would not come back as it was, and for a text that the file cannot hold: a character outside code
    // page 1250 (in a file of that code page), a line break, a "]" in a section name, or a key holding "=" or
    // starting with "[" or ";".
    void WriteString(QStringView section, QStringView key, QStringView value);
    // Removes the key's line; the section's header stays. Reports nothing: a key that is not there or a
    // refused write leaves the file as it was.
    void DeleteKey(QStringView section, QStringView key);
    // The section's key names as spelled in the file, in file order, one per line: a key written twice is
    // listed twice, as the platform's reader lists it.
    QStringList ReadSection(QStringView section) const;
    // Replaces `target` with one line of key, "=" and value (as ReadString gives it, so the first line's for a
    // key written twice) per key of ReadSection.
    void ReadSectionValues(QStringView section, QStringList& target, ValueQuotes quotes = ValueQuotes::Removed) const;
    // True when the section has the key, also with an empty value.
    bool ValueExists(QStringView section, QStringView key) const;

    // While one lives, the reads of this program take the file as the first of them found it: a tick's
    // group of reads looks at the file on disk once, not once a read. A write looks again.
    class OneLook {
    public:
        OneLook();
        ~OneLook();
        OneLook(const OneLook&) = delete;
        OneLook& operator=(const OneLook&) = delete;
    };

private:
    QString filePath;
};
