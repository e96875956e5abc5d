// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// File stamps where the platform gives no file identity: every stamp is unknown, so every read reads the file.
#include "platform/FileStamp.h"

FileStamp FileStamp::of(const QString&)
{
    return {};
}
