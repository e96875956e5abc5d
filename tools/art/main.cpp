// virand-art: renders the program's pictures to files.
//   virand-art --icon FILE        writes the application icon as a Windows icon file
//   virand-art --png DIR [DPR]    writes every picture as a PNG into DIR
#include "ui/art/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMetaEnum>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--icon")) {
        const QImage big = Artwork::paint(Picture::AppIcon);
        QImageWriter writer(args[2], "ico");
        if (!writer.write(big.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation))) {
            std::fprintf(stderr, "virand-art: cannot write %s: %s\n", qPrintable(args[2]),
                         qPrintable(writer.errorString()));
            return 1;
        }
        return 0;
    }
    if (args.size() >= 3 && args[1] == QLatin1String("--png")) {
        const qreal dpr = args.size() >= 4 ? args[3].toDouble() : 1.0;
        QDir().mkpath(args[2]);
        for (int i = 0; i <= static_cast<int>(Picture::AppIcon); ++i) {
            const QString file =
                QDir(args[2]).filePath(QStringLiteral("picture-%1.png").arg(i, 2, 10, QLatin1Char('0')));
            Artwork::paint(static_cast<Picture>(i), dpr).save(file);
        }
        return 0;
    }
    std::fprintf(stderr, "usage: virand-art --icon FILE | --png DIR [DPR]\n");
    return 2;
}
