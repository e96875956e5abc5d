// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Reading the application icon file.
#pragma once

#include <QIcon>
#include <QString>

// Loads a Windows icon file. Throws AppError "Cannot open file "<path>". <reason>" when the file
// cannot be read, "Icon image is not valid" when it holds no icon.
QIcon loadIconFile(const QString& path);
