// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The about page.
#include "app/AboutPage.h"

#include "app/Links.h"
#include "ui/Page.h"

// Builds the whole about page once, in the constructor: headings, ornaments and text at fixed
// places on the given page, which as QObject parent also destroys this object. Headings with a
// drop cap are label chains, so the rest of the word follows the cap wherever it ends. Three value
// lines are clickable, and their clicks leave through linkRequested with a target and a window
// mode. Nothing is opened here, so a click has an effect only once that signal is connected.
AboutPage::AboutPage(Page& page)
    : QObject(&page)
{
    LabelChain* title = page.chain();
    title->at({109, 32}, QStringLiteral("V"), TextStyle::DropCap);
    title->next(QStringLiteral("irandol:"));
    page.label({83, 56}, QStringLiteral("Az antik kalendárium"), TextStyle::Value);
    page.picture(Picture::AboutInitial, {60, 123});
    LabelChain* author = page.chain();
    author->at({138, 408}, QStringLiteral("S"), TextStyle::DropCap);
    author->next(QStringLiteral("zerző:"));
    page.label({102, 432}, QStringLiteral("Vándor Gellért"), TextStyle::Value)
        ->setObjectName(QStringLiteral("AuthorLine"));

    page.label({431, 32}, QStringLiteral("HARMADIK KÖTET"));
    page.label({426, 56}, QStringLiteral("HARMADIK KIADÁS"), TextStyle::Value);
    page.picture(Picture::WideOrnament, {483, 112});
    LabelChain* home = page.chain();
    home->at({471, 148}, QStringLiteral("H"), TextStyle::DropCap);
    home->next(QStringLiteral("onkönyv:"));
    TextLabel* homepage = page.label({410, 172}, homepageAddress(), TextStyle::Value);
    homepage->setObjectName(QStringLiteral("HomepageLine"));
    homepage->setClickable(true);
    LabelChain* post = page.chain();
    post->at({486, 219}, QStringLiteral("P"), TextStyle::DropCap);
    post->next(QStringLiteral("osta:"));
    TextLabel* mail = page.label({403, 243}, contactAddress(), TextStyle::Value);
    mail->setObjectName(QStringLiteral("MailLine"));
    mail->setClickable(true);
    page.picture(Picture::WideOrnament, {485, 370});
    TextLabel* date = page.label({445, 408}, QStringLiteral("2013. Január 1."));
    date->setObjectName(QStringLiteral("DateLine"));
    date->setClickable(true);

    // The address is asked for again at the click, not read back from the label, so changing the
    // label's text would not change the target.
    connect(homepage, &TextLabel::clicked, this,
            [this] { emit linkRequested(homepageAddress(), LinkWindow::Maximised); });
    // The mail line shows contactAddress() but sends mailLink(), and the date line below sends the
    // same target.
    connect(mail, &TextLabel::clicked, this, [this] { emit linkRequested(mailLink(), LinkWindow::Normal); });
    connect(date, &TextLabel::clicked, this, [this] { emit linkRequested(mailLink(), LinkWindow::Normal); });
}
