// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Link texts. The mail link is handed over as written; the subject is not percent-encoded here.
#include "app/Links.h"

#include "common/BuildInfo.h"

QString homepageAddress()
{
    return QStringLiteral(VIRAND_HOMEPAGE);
}

QString guestbookAddress()
{
    return homepageAddress() + QStringLiteral("/vendegkonyv.php");
}

QString contactAddress()
{
    return QStringLiteral(VIRAND_CONTACT);
}

QString mailLink()
{
    return QStringLiteral("mailto:") + contactAddress() + QStringLiteral("?subject=") +
           QStringLiteral("Virandol III.") + QStringLiteral("&body=");
}
