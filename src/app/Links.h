// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The web and mail links of the book; the host and the address are build settings.
#pragma once

#include <QString>

QString homepageAddress();  // the host alone, no path
QString guestbookAddress(); // the homepage followed by "/vendegkonyv.php"
QString contactAddress();   // the mail address as the about page shows it
QString mailLink();         // "mailto:" + address + "?subject=Virandol III.&body="
