// Placeholder painter: flat shapes at the right sizes until the real artwork lands.
#include "ui/art/Artwork.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>

namespace Artwork {

QSize sizeOf(Picture picture)
{
    switch (picture) {
    case Picture::Cover:
        return {380, 530};
    case Picture::Book:
        return {741, 537};
    case Picture::PageSpread:
        return {680, 486};
    case Picture::AlertPage:
        return {312, 429};
    case Picture::NextPageButton:
    case Picture::PreviousPageButton:
    case Picture::ContentsButton:
    case Picture::HideButton:
    case Picture::CloseButton:
    case Picture::DeleteButton:
    case Picture::SaveSmallButton:
    case Picture::ScrollUpButton:
    case Picture::ScrollDownButton:
    case Picture::ConfirmButton:
    case Picture::CancelButton:
        return {20, 20};
    case Picture::SaveButton:
    case Picture::BrowseButton:
    case Picture::BrowseInactiveButton:
    case Picture::DropDown:
        return {21, 31};
    case Picture::Ornament:
        return {19, 9};
    case Picture::SmallOrnament:
        return {20, 10};
    case Picture::AlertOrnament:
        return {56, 9};
    case Picture::WideOrnament:
        return {55, 9};
    case Picture::Fleuron:
        return {25, 17};
    case Picture::AboutInitial:
        return {218, 242};
    case Picture::Logos:
        return {301, 114};
    case Picture::WritingSheet:
        return {302, 311};
    case Picture::AlbumPage:
        return {302, 352};
    case Picture::HelpSheet:
        return {302, 289};
    case Picture::NotesSheet:
        return {294, 385};
    case Picture::MagnifierPage:
        return {680, 486};
    case Picture::HandCursor:
        return {32, 32};
    case Picture::AppIcon:
        return {256, 256};
    }
    return {};
}

QImage paint(Picture picture, qreal devicePixelRatio)
{
    const QSize size = sizeOf(picture);
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    switch (picture) {
    case Picture::Cover:
        p.setBrush(QColor(100, 40, 30));
        p.drawRoundedRect(r.adjusted(6, 5, -4, -7), 8, 8);
        break;
    case Picture::Book:
        p.setBrush(QColor(100, 40, 30));
        p.drawRoundedRect(r.adjusted(10, 8, -3, -9), 8, 8);
        p.setBrush(QColor(240, 228, 200));
        p.drawRect(r.adjusted(33, 24, -28, -27));
        break;
    default:
        p.setBrush(QColor(240, 228, 200));
        p.setPen(QColor(128, 0, 0));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    }
    return image;
}

QPixmap pixmap(Picture picture)
{
    static QHash<int, QPixmap> cache;
    const int key = static_cast<int>(picture);
    auto it = cache.find(key);
    if (it == cache.end()) {
        const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        it = cache.insert(key, QPixmap::fromImage(paint(picture, dpr)));
    }
    return *it;
}

QCursor handCursor()
{
    return QCursor(pixmap(Picture::HandCursor), 10, 2);
}

QIcon builtInIcon()
{
    return QIcon(pixmap(Picture::AppIcon));
}

} // namespace Artwork
