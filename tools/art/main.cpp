// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-art: renders the program's pictures to files for review, times them, and writes the icon file.
//   virand-art --icon FILE          writes the application icon (16, 24, 32, 48, 64, 256 pixels) as a .ico
//   virand-art --icon-png SIZE FILE writes the application icon at SIZE x SIZE pixels as a PNG
//   virand-art --png DIR [DPR]      writes every picture as DIR/<name>.png, plus previews of how they sit together
//   virand-art --picture NAME DPR FILE  writes one picture (by its name, "cover") at DPR as a PNG, or as the
//                                       program's raw pixels when FILE ends in ".argb"
//   virand-art --bench              prints how long painting every picture takes at ratios 1 and 2
#include "IcoFile.h"
#include "ui/art/Artwork.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

int writeIcon(const QString& fileName)
{
    QList<QImage> images;
    for (int size : {16, 24, 32, 48, 64, 256})
        images << Artwork::iconImage(size);
    const QString error = writeIcoFile(fileName, images);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "virand-art: cannot write %s: %s\n", qPrintable(fileName), qPrintable(error));
        return 1;
    }
    return 0;
}

bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A picture laid over another at a logical position, as the windows lay them.
QImage compose(const QImage& under, const QImage& over, QPointF at)
{
    QImage out = under.copy();
    QPainter p(&out);
    p.drawImage(at, over);
    return out;
}

int writePngs(const QString& dirName, qreal dpr)
{
    QDir dir;
    if (!dir.mkpath(dirName)) {
        std::fprintf(stderr, "virand-art: cannot create %s\n", qPrintable(dirName));
        return 1;
    }
    dir.setPath(dirName);
    bool ok = true;
    auto save = [&](const QImage& image, const QString& name) {
        const QString file = dir.filePath(name + QStringLiteral(".png"));
        if (!image.save(file)) {
            std::fprintf(stderr, "virand-art: cannot write %s\n", qPrintable(file));
            ok = false;
        }
    };
    for (int i = 0; i < pictureCount; ++i) {
        const auto picture = static_cast<Picture>(i);
        save(Artwork::paint(picture, dpr), QString::fromLatin1(Artwork::nameOf(picture)));
    }
    const QImage book = Artwork::paint(Picture::Book, dpr);
    const QImage spread = Artwork::paint(Picture::PageSpread, dpr);
    const QImage onBook = compose(book, spread, QPointF(33, 24));
    save(onBook, QStringLiteral("preview-book-with-spread"));
    QImage page = compose(book, Artwork::paint(Picture::PageSpread, dpr), QPointF(33, 24));
    {
        QPainter p(&page);
        const QPointF o(33, 24);
        p.drawImage(o + QPointF(20, 114), Artwork::paint(Picture::WritingSheet, dpr));
        p.drawImage(o + QPointF(359, 73), Artwork::paint(Picture::AlbumPage, dpr));
        const QImage ornament = Artwork::paint(Picture::Ornament, dpr);
        p.drawImage(o + QPointF(104, 40), ornament);
        p.drawImage(o + QPointF(216, 40), ornament);
        p.drawImage(o + QPointF(593, 448), Artwork::paint(Picture::PreviousPageButton, dpr));
        p.drawImage(o + QPointF(617, 448), Artwork::paint(Picture::ContentsButton, dpr));
        p.drawImage(o + QPointF(641, 448), Artwork::paint(Picture::HideButton, dpr));
    }
    save(page, QStringLiteral("preview-diary-page"));
    QImage about = onBook.copy();
    {
        QPainter p(&about);
        const QPointF o(33, 24);
        p.drawImage(o + QPointF(60, 123), Artwork::paint(Picture::AboutInitial, dpr));
        p.drawImage(o + QPointF(360, 131), Artwork::paint(Picture::Logos, dpr));
        p.drawImage(o + QPointF(483, 112 + 250), Artwork::paint(Picture::WideOrnament, dpr));
        p.drawImage(o + QPointF(501, 312 + 60), Artwork::paint(Picture::Fleuron, dpr));
        p.drawImage(o + QPointF(21, 184 + 100), Artwork::paint(Picture::SmallOrnament, dpr));
    }
    save(about, QStringLiteral("preview-about-and-thanks"));
    QImage helpAndNotes = onBook.copy();
    {
        QPainter p(&helpAndNotes);
        const QPointF o(33, 24);
        p.drawImage(o + QPointF(21, 184), Artwork::paint(Picture::HelpSheet, dpr));
        p.drawImage(o + QPointF(363, 56), Artwork::paint(Picture::NotesSheet, dpr));
        p.drawImage(o + QPointF(296, 108), Artwork::paint(Picture::DropDown, dpr));
    }
    save(helpAndNotes, QStringLiteral("preview-help-and-notes"));
    // Text as the pages set it (21 pixels, black, maroon initials, navy entries), to judge how it reads.
    QImage text = onBook.copy();
    {
        QPainter p(&text);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("EB Garamond"));
        font.setPixelSize(21);
        p.setFont(font);
        const QPointF o(33, 24);
        const char* lines[] = {"Adjon Isten szép jó estét, Gazdám!",
                               "Ma 2013. Január 1. van, kedd;",
                               "az év 1. hete, az év 1. napja.",
                               "Ebből az évből még 11 hónap",
                               "és 364 nap van hátra.",
                               "Az idő 21 óra 15 perc,",
                               "a nap 1276. perce."};
        int y = 70;
        for (const char* line : lines) {
            p.setPen(Qt::black);
            p.drawText(o + QPointF(30, y), QString::fromUtf8(line));
            y += 24;
        }
        p.setPen(QColor(0, 0, 128));
        y = 110;
        for (const char* entry : {"Emlékirat", "Fotóalbum", "Vendégkönyv", "Súgó", "Névjegy"}) {
            p.drawText(o + QPointF(440, y), QString::fromUtf8(entry));
            y += 24;
        }
        QFont bold = font;
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(QColor(128, 0, 0));
        p.drawText(o + QPointF(420, 60), QStringLiteral("T"));
        p.drawText(o + QPointF(30, 46), QStringLiteral("K"));
    }
    save(text, QStringLiteral("preview-text"));
    save(compose(book, Artwork::paint(Picture::MagnifierPage, dpr), QPointF(33, 24)),
         QStringLiteral("preview-magnifier"));
    QImage cover = Artwork::paint(Picture::Cover, dpr);
    save(compose(cover, Artwork::paint(Picture::AlertPage, dpr), QPointF(52, 81)), QStringLiteral("preview-alert"));
    return ok ? 0 : 1;
}

// Times every picture at ratios 1 and 2. "start-up" paints every picture once in order, as a starting
// program does (the face is read once, the cover and page spread are kept for the pictures cut from or laid
// over them). "alone" is the best of three paints of the picture from an empty cache: its own cost, in wall
// time and in processor time of all threads.
int bench()
{
    // The font database is set up by the first use of any font; the program pays that for its page font
    // anyway, so it is timed apart.
    QElapsedTimer fonts;
    fonts.start();
    const qsizetype families = QFontDatabase::families().size();
    std::printf("font database set-up (%lld families) %8.1f ms\n", static_cast<long long>(families),
                static_cast<double>(fonts.nsecsElapsed()) / 1e6);
    for (qreal dpr : {1.0, 2.0}) {
        Artwork::clearCache();
        std::vector<double> startup;
        for (int i = 0; i < pictureCount; ++i) {
            QElapsedTimer timer;
            timer.start();
            Artwork::paint(static_cast<Picture>(i), dpr);
            startup.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("device pixel ratio %.0f          start-up      alone   processor\n", dpr);
        double startupTotal = 0;
        double aloneTotal = 0;
        double cpuTotal = 0;
        for (int i = 0; i < pictureCount; ++i) {
            const auto picture = static_cast<Picture>(i);
            double alone = 1e9;
            double cpu = 1e9;
            for (int round = 0; round < 3; ++round) {
                Artwork::clearCache();
                QElapsedTimer timer;
                timer.start();
                const std::clock_t start = std::clock();
                Artwork::paint(picture, dpr);
                alone = std::min(alone, static_cast<double>(timer.nsecsElapsed()) / 1e6);
                cpu = std::min(cpu, static_cast<double>(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC);
            }
            startupTotal += startup[static_cast<size_t>(i)];
            aloneTotal += alone;
            cpuTotal += cpu;
            std::printf("  %-24s %8.1f ms %8.1f ms %8.1f ms\n", Artwork::nameOf(picture),
                        startup[static_cast<size_t>(i)], alone, cpu);
        }
        std::printf("  %-24s %8.1f ms %8.1f ms %8.1f ms\n", "all pictures", startupTotal, aloneTotal, cpuTotal);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--icon"))
        return writeIcon(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("--icon-png")) {
        bool ok = true;
        const int size = args[2].toInt(&ok);
        if (!ok || size < 16 || size > 1024) {
            std::fprintf(stderr, "virand-art: the icon size must be a number of pixels from 16 to 1024\n");
            return 2;
        }
        if (!Artwork::iconImage(size).save(args[3])) {
            std::fprintf(stderr, "virand-art: cannot write %s\n", qPrintable(args[3]));
            return 1;
        }
        return 0;
    }
    if ((args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("--png")) {
        bool ok = true;
        const qreal dpr = args.size() == 4 ? args[3].toDouble(&ok) : 1.0;
        if (!ok || dpr <= 0 || dpr > 8) {
            std::fprintf(stderr, "virand-art: the device pixel ratio must be a number from 0 to 8\n");
            return 2;
        }
        return writePngs(args[2], dpr);
    }
    if (args.size() == 5 && args[1] == QLatin1String("--picture")) {
        bool ok = true;
        const qreal dpr = args[3].toDouble(&ok);
        for (int i = 0; i < pictureCount; ++i) {
            const auto picture = static_cast<Picture>(i);
            if (args[2] != QLatin1String(Artwork::nameOf(picture)))
                continue;
            if (!ok || dpr <= 0 || dpr > 8) {
                std::fprintf(stderr, "virand-art: the device pixel ratio must be a number from 0 to 8\n");
                return 2;
            }
            const QImage image = Artwork::paint(picture, dpr);
            if (args[4].endsWith(QLatin1String(".argb")) ? !writeFile(args[4], Artwork::rawPixels(image))
                                                         : !image.save(args[4], "PNG")) {
                std::fprintf(stderr, "virand-art: cannot write %s\n", qPrintable(args[4]));
                return 1;
            }
            return 0;
        }
        std::fprintf(stderr, "virand-art: no picture is named %s\n", qPrintable(args[2]));
        return 2;
    }
    if (args.size() == 2 && args[1] == QLatin1String("--bench"))
        return bench();
    std::fprintf(stderr, "usage: virand-art --icon FILE | --icon-png SIZE FILE | --png DIR [DPR] | --picture NAME DPR "
                         "FILE | --bench\n");
    return 2;
}
