// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-metafile: turns one enhanced (EMF) or Windows (WMF) metafile into pixels for the photo album.
//
// Usage: virand-metafile emf|wmf <file> <max width> <max height>
// Writes the picture, scaled down to fit the given size and never enlarged, to standard output in the form
// of memoir/MetafileProtocol.h. Exit code 0 on success, 2 for a file that is not a valid metafile, 3 for
// a wrong command line. The album runs it as a child process under memory and time limits, because
// metafile converters are large C parsers and a damaged file must not take the program down with it.
#include "memoir/MetafileProtocol.h"
#include "memoir/PictureFit.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/gd.h>
#include <libwmf/ipa.h>

namespace {

constexpr int Invalid = 2;
constexpr int Usage = 3;
// Larger files are refused unread: metafiles worth framing are far smaller.
constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
// Resolution at which a metafile's physical size becomes pixels, as on the desktop it came from.
constexpr double ScreenDpi = 96.0;

QSize shownSize(QSize natural, QSize maxSize)
{
    return fitAndCentre(natural, maxSize).size();
}

QImage renderEnhanced(QByteArray& contents, QSize maxSize, QSize& ownSize)
{
    generatorOptions options{};
    char svgNamespace[] = "";
    options.nameSpace = svgNamespace;
    options.emfplus = true;
    options.svgDelimiter = true;
    char* svg = nullptr;
    std::size_t svgLength = 0;
    const int converted = emf2svg(contents.data(), std::size_t(contents.size()), &svg, &svgLength, &options);
    const QByteArray document = svg ? QByteArray(svg, qsizetype(svgLength)) : QByteArray();
    std::free(svg);
    if (!converted || document.isEmpty())
        return {};

    QSvgRenderer renderer(document);
    if (!renderer.isValid())
        return {};
    ownSize = renderer.defaultSize();
    const QSize size = shownSize(ownSize, maxSize);
    if (size.isEmpty())
        return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return picture;
}

// libwmf's gd renderer leaves ellipses, pies and chords unfilled (its arc fill draws nothing), while its
// polygons fill. So these three shapes are drawn here as polygons through the renderer's own polygon
// function: the fill with the pen taken away, then the outline with the brush taken away, as libwmf itself
// draws a filled poly-polygon.
enum class ArcShape { Ellipse, Pie, Chord };

decltype(wmfFunctionReference::draw_polygon) gdPolygon = nullptr;

// Points along the ellipse inside the arc's box. GDI runs an arc counter-clockwise on the page from the record's
// first radial point to its second; the player hands them over relative to the box's centre and swapped, as
// `end` and `start`. With the page's y going down, the angle measured with y turned up grows counter-clockwise.
// A pie adds the centre.
std::vector<wmfD_Coord> arcOutline(const wmfDrawArc_t& arc, ArcShape shape)
{
    const double cx = (arc.TL.x + arc.BR.x) / 2;
    const double cy = (arc.TL.y + arc.BR.y) / 2;
    const double rx = std::abs(arc.BR.x - arc.TL.x) / 2;
    const double ry = std::abs(arc.BR.y - arc.TL.y) / 2;
    constexpr double Turn = 2 * std::numbers::pi;
    double from = 0;
    double sweep = Turn;
    if (shape != ArcShape::Ellipse && rx > 0 && ry > 0) {
        from = std::atan2(-arc.end.y / ry, arc.end.x / rx);
        double to = std::atan2(-arc.start.y / ry, arc.start.x / rx);
        if (to <= from)
            to += Turn;
        sweep = to - from;
    }
    constexpr int StepsPerTurn = 256;
    const int steps = std::max(2, int(std::ceil(StepsPerTurn * sweep / Turn)));
    std::vector<wmfD_Coord> points;
    points.reserve(std::size_t(steps) + 2);
    for (int i = 0; i <= steps; ++i) {
        const double angle = from + sweep * i / steps;
        points.push_back({float(cx + rx * std::cos(angle)), float(cy - ry * std::sin(angle))});
    }
    if (shape == ArcShape::Pie)
        points.push_back({float(cx), float(cy)});
    return points;
}

void drawArcShape(wmfAPI* api, wmfDrawArc_t* arc, ArcShape shape)
{
    std::vector<wmfD_Coord> points = arcOutline(*arc, shape);
    wmfPolyLine_t polygon{arc->dc, points.data(), static_cast<U16>(points.size())};
    wmfDC* dc = arc->dc;
    if (TO_FILL(arc)) {
        const U16 penStyle = dc->pen->lopnStyle;
        dc->pen->lopnStyle = PS_NULL;
        gdPolygon(api, &polygon);
        dc->pen->lopnStyle = penStyle;
    }
    if (TO_DRAW(arc)) {
        const U16 brushStyle = dc->brush->lbStyle;
        dc->brush->lbStyle = BS_NULL;
        gdPolygon(api, &polygon);
        dc->brush->lbStyle = brushStyle;
    }
}

QImage renderWindows(QByteArray& contents, QSize maxSize, QSize& ownSize)
{
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {};
    }
    auto* functions = static_cast<wmfFunctionReference*>(api->function_reference);
    gdPolygon = functions->draw_polygon;
    functions->draw_ellipse = [](wmfAPI* a, wmfDrawArc_t* arc) { drawArcShape(a, arc, ArcShape::Ellipse); };
    functions->draw_pie = [](wmfAPI* a, wmfDrawArc_t* arc) { drawArcShape(a, arc, ArcShape::Pie); };
    functions->draw_chord = [](wmfAPI* a, wmfDrawArc_t* arc) { drawArcShape(a, arc, ArcShape::Chord); };
    QImage picture;
    wmfD_Rect bounds{};
    unsigned int width = 0;
    unsigned int height = 0;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(contents.data()), long(contents.size())) == wmf_E_None) {
        if (wmf_scan(api, 0, &bounds) == wmf_E_None &&
            wmf_display_size(api, &width, &height, ScreenDpi, ScreenDpi) == wmf_E_None && width > 0 && height > 0 &&
            width <= INT_MAX && height <= INT_MAX) {
            ownSize = QSize(int(width), int(height));
            const QSize size = shownSize(ownSize, maxSize);
            auto* device = static_cast<wmf_gd_t*>(api->device_data);
            device->type = wmf_gd_image;
            device->bbox = bounds;
            device->width = unsigned(size.width());
            device->height = unsigned(size.height());
            if (!size.isEmpty() && wmf_play(api, 0, &bounds) == wmf_E_None && device->gd_image) {
                // gd keeps true-colour pixels as 0xAARRGGBB with a 7-bit alpha where 127 is transparent.
                const int* pixels = wmf_gd_image_pixels(device->gd_image);
                picture = QImage(size, QImage::Format_ARGB32);
                for (int y = 0; pixels && y < size.height(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
                    for (int x = 0; x < size.width(); ++x) {
                        const auto pixel = unsigned(pixels[y * size.width() + x]);
                        const auto transparency = (pixel >> 24) & 0x7F;
                        const auto alpha = 255 - (transparency * 255 + 63) / 127;
                        line[x] = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), int(alpha));
                    }
                }
                if (!pixels)
                    picture = QImage();
            }
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return Usage;
    // No desktop is needed: fonts and painting work on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const QByteArray kind = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    bool widthOk = false;
    bool heightOk = false;
    const QSize maxSize(QByteArray(argv[3]).toInt(&widthOk), QByteArray(argv[4]).toInt(&heightOk));
    if ((kind != "emf" && kind != "wmf") || !widthOk || !heightOk || maxSize.isEmpty())
        return Usage;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return Invalid;
    QByteArray contents = file.readAll();
    if (contents.isEmpty())
        return Invalid;

    QSize ownSize;
    const QImage picture =
        kind == "emf" ? renderEnhanced(contents, maxSize, ownSize) : renderWindows(contents, maxSize, ownSize);
    if (picture.isNull())
        return Invalid;
    const QByteArray answer = metafileAnswer(picture, ownSize);
    if (std::fwrite(answer.constData(), 1, std::size_t(answer.size()), stdout) != std::size_t(answer.size()) ||
        std::fflush(stdout) != 0)
        return Invalid;
    return 0;
}
