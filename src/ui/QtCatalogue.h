// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Qt's own texts in Hungarian: the file dialogs, message-box buttons and text-box menus.
#pragma once

#include <QString>

namespace QtCatalogue {

// Where Qt keeps its catalogues, and the Hungarian one of Qt's own widgets in it.
QString path();

// Installs Qt's Hungarian catalogue for the whole program, whatever the user's locale, since every text of
// the program is Hungarian. Returns false when the catalogue is missing (Qt's texts then stay English).
// Call once after the application object exists.
bool install();

} // namespace QtCatalogue
