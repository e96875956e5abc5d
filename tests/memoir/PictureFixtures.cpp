// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Builders of the picture fixtures; metafile records follow the published EMF and WMF formats.
#include "PictureFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// Little-endian record writer for the metafiles.
class Bytes {
public:
    // Only the low 16 bits are written, so a colour or a handle must already fit.
    void u16(int value)
    {
        char b[2];
        qToLittleEndian<quint16>(quint16(value), b);
        data.append(b, 2);
    }
    // The wide parameter takes values above the signed 32-bit range, such as the stock object
    // number 0x80000008, as well as container sizes; the low 32 bits are written.
    void u32(qint64 value)
    {
        char b[4];
        qToLittleEndian<quint32>(quint32(value), b);
        data.append(b, 4);
    }
    // Overwrites bytes already written and does not grow the data, so the four bytes at the offset
    // must exist.
    void patch32(qsizetype at, qint64 value) { qToLittleEndian<quint32>(quint32(value), data.data() + at); }
    void patch16(qsizetype at, int value) { qToLittleEndian<quint16>(quint16(value), data.data() + at); }
    QByteArray data;
};

constexpr quint32 colorRef(int r, int g, int b)
{
    // Red is the lowest byte: pure blue gives 0x00FF0000, which u32() stores as 00 00 FF 00.
    return quint32(r) | quint32(g) << 8 | quint32(b) << 16;
}

} // namespace

QByteArray jpegBytes(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation, bool bigEndian)
{
    // The header is the byte order mark, the number 42 and the offset 8 of the first directory, in
    // the chosen order. The lengths are given because the literals contain null bytes.
    QByteArray tiff = bigEndian ? QByteArray("MM\0\x2a\0\0\0\x08", 8) : QByteArray("II\x2a\0\x08\0\0\0", 8);
    const auto put16 = [&](int v) {
        const char high = char(v >> 8), low = char(v & 0xFF);
        tiff.append(bigEndian ? high : low);
        tiff.append(bigEndian ? low : high);
    };
    // Built on put16, so both the order of the halves and the order of the bytes in them follow
    // the chosen byte order.
    const auto put32 = [&](int v) {
        if (bigEndian) {
            put16(v >> 16);
            put16(v & 0xFFFF);
        } else {
            put16(v & 0xFFFF);
            put16(v >> 16);
        }
    };
    put16(1);      // one entry
    put16(0x0112); // Orientation
    put16(3);      // SHORT
    put32(1);      // one value
    // A SHORT fills the front of the four-byte value field in either byte order, so the padding
    // follows it. Writing the value with put32 would misplace it in the big-endian case.
    put16(orientation);
    put16(0); // padding of the value field
    put32(0); // no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // A segment's length counts its own two bytes but not the marker. Here the payload is 6 + 26 =
    // 32 bytes, so the length is 34.
    const int length = int(payload.size()) + 2;
    const QByteArray segment = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
    // The first two bytes are the start-of-image marker; the new segment goes right behind it,
    // ahead of the others.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray withDeclaredSize(const QByteArray& jpeg, int width, int height)
{
    QByteArray bytes = jpeg;
    // Starts behind the start-of-image marker and steps from segment to segment. The bound keeps
    // the last size byte, at i + 8, inside the data.
    for (qsizetype i = 2; i + 9 < bytes.size();) {
        const auto marker = uchar(bytes[i + 1]);
        const int length = uchar(bytes[i + 2]) << 8 | uchar(bytes[i + 3]);
        // These are the baseline, extended and progressive frame headers. After marker, length and
        // one precision byte come the height and then the width, high byte first: 40000 is stored
        // as 9C 40. The compressed picture stays as it was.
        if (marker >= 0xC0 && marker <= 0xC2) {
            bytes[i + 5] = char(height >> 8);
            bytes[i + 6] = char(height & 0xFF);
            bytes[i + 7] = char(width >> 8);
            bytes[i + 8] = char(width & 0xFF);
            break;
        }
        // The length leaves out the two marker bytes, hence the 2. Without a frame header the copy
        // comes back unchanged.
        i += 2 + length;
    }
    return bytes;
}

QByteArray progressiveJpegBytes(const QImage& image, int quality, int sampling, bool grey)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error handler must be set before the compressor is created. The standard one ends the
    // process on a fatal error, so no call below returns a failure to check.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // With a null pointer and size 0 the library allocates the buffer itself, and the caller has
    // to free it.
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space set above, and they reset quality and
    // sampling, so those are set afterwards.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (!grey) {
        // Only the brightness component changes; the colour components stay at 1. A sampling of 2
        // therefore halves the colour resolution in both directions, and 1 keeps it full.
        cinfo.comp_info[0].h_samp_factor = sampling;
        cinfo.comp_info[0].v_samp_factor = sampling;
    }
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // Sized for three samples a pixel; a grey picture uses only the first third.
    std::vector<JSAMPLE> row(std::size_t(image.width()) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Pixels are read as 32-bit values, so the image must be in a 32-bit RGB format.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(int(cinfo.next_scanline)));
        for (int x = 0; x < image.width(); ++x) {
            if (grey) {
                row[std::size_t(x)] = JSAMPLE(qGray(line[x]));
            } else {
                row[std::size_t(x) * 3] = JSAMPLE(qRed(line[x]));
                row[std::size_t(x) * 3 + 1] = JSAMPLE(qGreen(line[x]));
                row[std::size_t(x) * 3 + 2] = JSAMPLE(qBlue(line[x]));
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The buffer and its size are final only after the compression is finished. The bytes are
    // copied here, before the buffer is freed.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
    std::free(out);
    return bytes;
}

QByteArray cmykJpegBytes(int width, int height, Inks left, Inks right, InkStorage storage)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, storage == InkStorage::AdobeYcck ? JCS_YCCK : JCS_CMYK);
    // Choosing the colour space also sets this flag, so the plain variant must clear it
    // afterwards.
    cinfo.write_Adobe_marker = storage == InkStorage::Plain ? FALSE : TRUE;
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const bool inverted = storage != InkStorage::Plain;
    std::vector<JSAMPLE> row(std::size_t(width) * 4);
    for (int x = 0; x < width; ++x) {
        // With an odd width the right half gets the extra column: of 5 columns, 0 and 1 are left
        // and 2 to 4 right.
        const Inks& inks = x < width / 2 ? left : right;
        const int values[4] = {inks.c, inks.m, inks.y, inks.k};
        // The Adobe variants store ink upside down: full ink, 255, is written as 0. The plain
        // variant writes it as 255.
        for (int i = 0; i < 4; ++i)
            row[std::size_t(x) * 4 + std::size_t(i)] = JSAMPLE(inverted ? 255 - values[i] : values[i]);
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
    std::free(out);
    return bytes;
}

QByteArray enhancedMetafile()
{
    Bytes b;
    int records = 0;
    // EMR_HEADER: bounds in pixels (inclusive), frame in 0.01 mm (100 x 50 pixels at 96 dpi).
    b.u32(1);
    b.u32(88);
    for (int v : {0, 0, 99, 49})
        b.u32(v);
    // 100 pixels at 96 dpi are 26.46 mm, which gives 2646; 50 pixels give 1323.
    for (int v : {0, 0, 2646, 1323})
        b.u32(v);
    b.u32(0x464D4520); // " EMF"
    b.u32(0x10000);
    b.u32(0); // nBytes, patched below
    b.u32(0); // nRecords, patched below
    b.u16(3); // handles: the reserved one and two brushes
    b.u16(0);
    b.u32(0); // no description
    b.u32(0);
    b.u32(0); // no palette
    b.u32(1024);
    b.u32(768); // device in pixels
    b.u32(271);
    b.u32(203); // device in millimetres: 96 dpi
    ++records;
    const auto select = [&](qint64 object) {
        b.u32(37); // EMR_SELECTOBJECT
        b.u32(12);
        b.u32(object);
        ++records;
    };
    select(0x80000008); // NULL_PEN: no outline
    // The handle must be below the count of 3 in the header, and not 0, which is reserved. Each
    // call adds three records: create, select and draw.
    const auto filled = [&](int handle, quint32 colour, int left, int right) {
        b.u32(39); // EMR_CREATEBRUSHINDIRECT
        b.u32(24);
        b.u32(handle);
        b.u32(0); // BS_SOLID
        b.u32(colour);
        b.u32(0);
        ++records;
        select(handle);
        b.u32(43); // EMR_RECTANGLE
        b.u32(24);
        for (int v : {left, 0, right, 50})
            b.u32(v);
        ++records;
    };
    // Blue is drawn second and starts at 50, so it covers whatever the red edge at 51 reaches
    // beyond the middle.
    filled(1, colorRef(255, 0, 0), 0, 51);
    filled(2, colorRef(0, 0, 255), 50, 101);
    b.u32(14); // EMR_EOF
    b.u32(20);
    b.u32(0);
    b.u32(16);
    // The last field of the end record repeats that record's own size.
    b.u32(20);
    ++records;
    // The offsets 48 and 52 are the two zero fields of the header. The finished data has 240 bytes
    // in 9 records; a new record must add to the counter or the header no longer matches.
    b.patch32(48, b.data.size());
    b.patch32(52, records);
    return b.data;
}

QByteArray windowsMetafile(WindowsShape shape)
{
    Bytes b;
    // Placeable header: 100 x 50 units at 96 units per inch.
    b.u32(0x9AC6CDD7);
    b.u16(0);
    for (int v : {0, 0, 100, 50})
        b.u16(v);
    b.u16(96);
    b.u32(0);
    quint16 checksum = 0;
    // The checksum is the XOR of the ten 16-bit words before it, so those 20 bytes must be
    // complete by now. Here it comes to 0x5727.
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(b.data.constData() + 2 * i);
    b.u16(checksum);
    // The sizes in the standard header count from here, without the 22 bytes of the placeable
    // header.
    const qsizetype start = b.data.size();
    b.u16(1); // in memory
    b.u16(9); // header words
    b.u16(0x0300);
    b.u32(0);  // size in words, patched below
    b.u16(2);  // objects: a pen and a brush
    b.u32(11); // largest record in words (a pie)
    b.u16(0);
    const auto record = [&](int function, std::initializer_list<int> words) {
        // The size is in words and includes itself (two) and the function number (one): a pie with
        // 8 parameters has 11, the largest record announced above.
        b.u32(3 + qint64(words.size()));
        b.u16(function);
        for (int w : words)
            b.u16(w);
    };
    record(0x020B, {0, 0});                 // SETWINDOWORG y, x
    record(0x020C, {50, 100});              // SETWINDOWEXT height, width
    record(0x02FA, {5, 0, 0, 0, 0});        // CREATEPENINDIRECT PS_NULL -> object 0
    record(0x012D, {0});                    // SELECTOBJECT pen
    record(0x02FC, {0, 0x00FF, 0x0000, 0}); // CREATEBRUSHINDIRECT solid red -> object 1
    record(0x012D, {1});                    // SELECTOBJECT
    // The shape changes only the red left half; the blue right half is the same in each case,
    // which gives a fixed reference colour.
    switch (shape) {
    case WindowsShape::Rectangle:
        record(0x041B, {51, 51, 0, 0}); // RECTANGLE bottom, right, top, left
        break;
    case WindowsShape::Ellipse:
        record(0x0418, {50, 50, 0, 0}); // ELLIPSE bottom, right, top, left
        break;
    case WindowsShape::Pie: // y2, x2, y1, x1 of the radial points, then the box
        // From the centre (25, 25) the radials point right to (50, 25) and down to (25, 50). Drawn
        // counterclockwise, the pie covers three quarters and leaves out the lower right one.
        record(0x081A, {50, 25, 25, 50, 50, 50, 0, 0});
        break;
    case WindowsShape::Chord:
        // The same arc as the pie, but closed by a straight line between its ends instead of
        // through the centre.
        record(0x0830, {50, 25, 25, 50, 50, 50, 0, 0});
        break;
    }
    // A new object takes the lowest free slot, so freeing 1 lets the blue brush become object 1
    // again and two slots are enough.
    record(0x01F0, {1});                    // DELETEOBJECT
    record(0x02FC, {0, 0x0000, 0x00FF, 0}); // solid blue -> object 1
    record(0x012D, {1});
    record(0x041B, {51, 101, 0, 50});
    record(0x0000, {}); // EOF
    // The size field lies 6 bytes into the standard header and counts words, hence the division by
    // 2.
    b.patch32(start + 6, (b.data.size() - start) / 2);
    return b.data;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Existing contents are replaced. A file that cannot be opened and a short write both give
    // false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool near(QRgb actual, QColor expected, int tolerance)
{
    // Each channel is compared on its own and alpha is ignored. With a tolerance of 10, a red of
    // 245 still matches 255, and 244 does not.
    return qAbs(qRed(actual) - expected.red()) <= tolerance && qAbs(qGreen(actual) - expected.green()) <= tolerance &&
           qAbs(qBlue(actual) - expected.blue()) <= tolerance;
}
