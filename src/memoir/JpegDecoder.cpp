// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// JPEG decoding through libjpeg's own API: error manager with longjmp, streaming source, scaled output.
#include "memoir/JpegDecoder.h"

#include "common/AppError.h"
#include "memoir/PictureFit.h"
#include "platform/FreedMemory.h"

#include <QIODevice>
#include <QTransform>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <csetjmp>
#include <cstdint>
#include <cstdio> // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// A stream in one scan is decoded a band of rows at a time, in little memory, so six of them run side by side.
// A stream in several scans (a progressive one) needs every coefficient of the picture at once before it can
// show any of it: libjpeg keeps them all, about two bytes a sample, 72 MB for a 24-megapixel photo sampled as
// cameras do, 144 MB for one with full colour samples. Here only the coefficients that the scaled output is
// made from are kept (LeanArray), a few megabytes for such a photo at the magnifier's size; still the work
// grows with all of them, so a picture whose coefficients would need more than this budget is refused before
// anything is allocated for it, and such pictures are decoded one at a time. libjpeg's memory manager holds
// every decoder to the same cap.
constexpr qint64 MultiScanBudget = 256LL * 1024 * 1024;
constexpr long MaxDecoderMemory = long(MultiScanBudget + 32LL * 1024 * 1024);
// How often a decode waiting for its turn looks whether it has been given up.
constexpr int TurnPollMilliseconds = 50;
// A progressive stream may repeat scans without end; libjpeg's own tools cap them the same way.
constexpr int MaxScans = 1000;
constexpr std::size_t InputChunk = 16 * 1024;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

struct Source {
    jpeg_source_mgr pub;
    QIODevice* device;
    bool startOfFile;
    std::array<JOCTET, InputChunk> buffer;
};

struct Progress {
    jpeg_progress_mgr pub;
    const std::atomic<bool>* abandoned;
};

// The coefficients of one component of a stream in several scans, in place of libjpeg's whole-picture array.
// The decoder's output is made by an inverse DCT scaled to the output's size, which reads only some of a
// block's 64 coefficients: at 1/8 only the DC, at 2/8 those of rows and columns 0, 1, 3, 5 and 7. Only those
// are kept, and of the others only whether each is nonzero, which is all that the parsing of the later
// (refinement) scans depends on; for the DC alone not even that, since no scan that refines other coefficients
// touches the DC. libjpeg reaches the array through a window of a few block rows at a time,
// filled from what is kept and stored back before the window moves on. Allocated from libjpeg's image pool,
// so it goes with the decoder and counts against its memory cap.
struct LeanArray {
    LeanArray* next;
    JDIMENSION blocksPerRow;
    JDIMENSION rows;
    JDIMENSION maxAccess;
    int kept;               // coefficients kept a block; 64 keeps the whole array in `all`
    const int* positions;   // their places in a block, natural order
    JBLOCKARRAY all;        // every row, when all 64 are kept
    JCOEF* values;          // kept coefficients, block after block
    std::uint64_t* nonzero; // per block, which of its 64 coefficients are nonzero; none for the DC alone
    JBLOCKARRAY window;
    JDIMENSION windowStart;
    JDIMENSION windowRows;
    bool dirty;
};

struct LeanStore {
    LeanArray* arrays = nullptr;
    int requests = 0;
    void (*libjpegRealize)(j_common_ptr) = nullptr;
};

// Everything the decoding touches lives here, outside the frame that calls setjmp, so that nothing that
// frame changes after setjmp is read after longjmp.
struct Job {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    Source source;
    Progress progress;
    QSize fillSize;
    QSize stored;
    int orientation = 1;
    bool adobeInverted = false;
    std::vector<JSAMPLE> row;
    QImage image;
    const std::atomic<bool>* abandoned = nullptr;
    bool holdsTurn = false;
    LeanStore lean;
};

// The one turn for decodes in several scans.
std::mutex turnMutex;
std::condition_variable turnFree;
bool turnTaken = false;

// Waits for the turn; false when the decode was given up meanwhile.
bool takeTurn(const std::atomic<bool>* abandoned)
{
    std::unique_lock lock(turnMutex);
    while (turnTaken) {
        if (abandoned && *abandoned)
            return false;
        turnFree.wait_for(lock, std::chrono::milliseconds(TurnPollMilliseconds));
    }
    turnTaken = true;
    return true;
}

void giveTurnBack()
{
    {
        const std::lock_guard lock(turnMutex);
        turnTaken = false;
    }
    turnFree.notify_one();
}

// The memory libjpeg takes for the whole-picture coefficient arrays of a stream in several scans: one block of
// 64 coefficients per 8 x 8 samples of each component, rounded up to whole MCUs as the decoder allocates them.
qint64 coefficientBytes(j_decompress_ptr cinfo)
{
    qint64 bytes = 0;
    for (int i = 0; i < cinfo->num_components; ++i) {
        const jpeg_component_info& component = cinfo->comp_info[i];
        const auto roundUp = [](qint64 value, qint64 step) { return (value + step - 1) / step * step; };
        bytes += roundUp(component.width_in_blocks, component.h_samp_factor) *
                 roundUp(component.height_in_blocks, component.v_samp_factor) * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

j_common_ptr common(j_decompress_ptr cinfo)
{
    return reinterpret_cast<j_common_ptr>(cinfo);
}

// The coefficients read by libjpeg's scaled inverse DCTs: 1x1 takes the DC alone, 2x2 rows and columns 0, 1, 3,
// 5, 7 (jidctred.c); larger sizes read nearly all of them.
constexpr int DcOnly[] = {0};
constexpr int TwoByTwo[] = {0,  1,  3,  5,  7,  8,  9,  11, 13, 15, 24, 25, 27,
                            29, 31, 40, 41, 43, 45, 47, 56, 57, 59, 61, 63};

int scaledBlockSize(const jpeg_component_info& component)
{
#if JPEG_LIB_VERSION >= 70
    return std::max(component.DCT_h_scaled_size, component.DCT_v_scaled_size);
#else
    return component.DCT_scaled_size;
#endif
}

[[noreturn]] void failWith(j_common_ptr cinfo, int code);

jvirt_barray_ptr requestLean(j_common_ptr cinfo, int pool, boolean, JDIMENSION blocksPerRow, JDIMENSION rows,
                             JDIMENSION maxAccess)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    LeanStore& store = *static_cast<LeanStore*>(cinfo->client_data);
    if (pool != JPOOL_IMAGE)
        failWith(cinfo, JERR_BAD_POOL_ID);
    // One array per component, requested in component order.
    const int component = store.requests++;
    const int size = component < decompress->num_components ? scaledBlockSize(decompress->comp_info[component]) : 8;
    auto* array = new ((*cinfo->mem->alloc_small)(cinfo, JPOOL_IMAGE, sizeof(LeanArray))) LeanArray{};
    array->blocksPerRow = blocksPerRow;
    array->rows = rows;
    array->maxAccess = maxAccess;
    array->kept = size == 1 ? int(std::size(DcOnly)) : size == 2 ? int(std::size(TwoByTwo)) : DCTSIZE2;
    array->positions = size == 1 ? DcOnly : TwoByTwo;
    array->next = store.arrays;
    store.arrays = array;
    return reinterpret_cast<jvirt_barray_ptr>(array);
}

void realizeLean(j_common_ptr cinfo)
{
    LeanStore& store = *static_cast<LeanStore*>(cinfo->client_data);
    store.libjpegRealize(cinfo);
    for (LeanArray* array = store.arrays; array; array = array->next) {
        if (array->all || array->values)
            continue;
        const std::size_t blocks = std::size_t(array->blocksPerRow) * array->rows;
        if (array->kept == DCTSIZE2) {
            array->all = (*cinfo->mem->alloc_barray)(cinfo, JPOOL_IMAGE, array->blocksPerRow, array->rows);
            for (JDIMENSION row = 0; row < array->rows; ++row)
                std::memset(array->all[row], 0, array->blocksPerRow * sizeof(JBLOCK));
            continue;
        }
        array->values = static_cast<JCOEF*>(
            (*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, blocks * std::size_t(array->kept) * sizeof(JCOEF)));
        std::memset(array->values, 0, blocks * std::size_t(array->kept) * sizeof(JCOEF));
        array->nonzero =
            static_cast<std::uint64_t*>((*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, blocks * sizeof(std::uint64_t)));
        std::memset(array->nonzero, 0, blocks * sizeof(std::uint64_t));
        array->window = (*cinfo->mem->alloc_barray)(cinfo, JPOOL_IMAGE, array->blocksPerRow, array->maxAccess);
    }
}

void storeWindow(LeanArray& array)
{
    for (JDIMENSION row = 0; row < array.windowRows; ++row) {
        const std::size_t first = std::size_t(array.windowStart + row) * array.blocksPerRow;
        for (JDIMENSION column = 0; column < array.blocksPerRow; ++column) {
            const JCOEF* block = array.window[row][column];
            JCOEF* values = array.values + (first + column) * std::size_t(array.kept);
            for (int k = 0; k < array.kept; ++k)
                values[k] = block[array.positions[k]];
            if (!array.nonzero)
                continue;
            std::uint64_t nonzero = 0;
            for (int i = 0; i < DCTSIZE2; ++i)
                nonzero |= std::uint64_t(block[i] != 0) << i;
            array.nonzero[first + column] = nonzero;
        }
    }
    array.dirty = false;
}

JBLOCKARRAY accessLean(j_common_ptr cinfo, jvirt_barray_ptr pointer, JDIMENSION start, JDIMENSION count,
                       boolean writable)
{
    auto& array = *reinterpret_cast<LeanArray*>(pointer);
    if (start + count > array.rows || count > array.maxAccess || !(array.all || array.values))
        failWith(cinfo, JERR_BAD_VIRTUAL_ACCESS);
    if (array.all)
        return array.all + start;
    if (array.dirty)
        storeWindow(array);
    for (JDIMENSION row = 0; row < count; ++row) {
        const std::size_t first = std::size_t(start + row) * array.blocksPerRow;
        for (JDIMENSION column = 0; column < array.blocksPerRow; ++column) {
            JCOEF* block = array.window[row][column];
            std::memset(block, 0, sizeof(JBLOCK));
            const JCOEF* values = array.values + (first + column) * std::size_t(array.kept);
            for (int k = 0; k < array.kept; ++k)
                block[array.positions[k]] = values[k];
            // A coefficient not kept but nonzero stays nonzero, for the refinement scans' parsing; its value
            // is never read by the scaled inverse DCT.
            for (std::uint64_t rest = array.nonzero ? array.nonzero[first + column] : 0; rest; rest &= rest - 1) {
                JCOEF& coefficient = block[std::countr_zero(rest)];
                if (coefficient == 0)
                    coefficient = 1;
            }
        }
    }
    array.windowStart = start;
    array.windowRows = count;
    array.dirty = writable;
    return array.window;
}

[[noreturn]] void failWith(j_common_ptr cinfo, int code)
{
    cinfo->err->msg_code = code;
    cinfo->err->error_exit(cinfo);
    std::abort(); // error_exit never returns
}

[[noreturn]] void jumpBack(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Corrupt-data warnings do not stop the decoding: libjpeg fills what it cannot read (grey for a file cut
// short) and the rest of the photo is still worth showing.
void ignoreMessage(j_common_ptr, int) {}
void printNothing(j_common_ptr) {}

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr cinfo)
{
    auto* source = reinterpret_cast<Source*>(cinfo->src);
    qint64 got = source->device->read(reinterpret_cast<char*>(source->buffer.data()), InputChunk);
    if (got <= 0) {
        if (source->startOfFile)
            failWith(common(cinfo), JERR_INPUT_EMPTY);
        cinfo->err->msg_code = JWRN_JPEG_EOF;
        cinfo->err->emit_message(common(cinfo), -1);
        // A fake end-of-image marker lets libjpeg finish the picture with what it has.
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->pub.next_input_byte = source->buffer.data();
    source->pub.bytes_in_buffer = static_cast<std::size_t>(got);
    source->startOfFile = false;
    return TRUE;
}

void skipInputData(j_decompress_ptr cinfo, long count)
{
    auto* source = &reinterpret_cast<Source*>(cinfo->src)->pub;
    while (count > static_cast<long>(source->bytes_in_buffer)) {
        count -= static_cast<long>(source->bytes_in_buffer);
        fillInputBuffer(cinfo);
    }
    if (count > 0) {
        source->next_input_byte += count;
        source->bytes_in_buffer -= static_cast<std::size_t>(count);
    }
}

void limitScans(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxScans)
        failWith(cinfo, JERR_BAD_SCAN_SCRIPT);
    // A decode past its deadline stops here instead of spending the machine's time on a picture nobody waits for.
    const std::atomic<bool>* abandoned = reinterpret_cast<Progress*>(cinfo->progress)->abandoned;
    if (abandoned && *abandoned)
        failWith(cinfo, JERR_UNKNOWN_MARKER);
}

int readOrientation(j_decompress_ptr cinfo)
{
    for (jpeg_saved_marker_ptr marker = cinfo->marker_list; marker; marker = marker->next) {
        if (marker->marker == JPEG_APP0 + 1) {
            const int orientation = exifOrientation(marker->data, marker->data_length);
            if (orientation != 1)
                return orientation;
        }
    }
    return 1;
}

bool turnsSideways(int orientation)
{
    return orientation >= 5;
}

// The smallest n/8 (n = 1..8) at which the decoder's output still covers the picture's place in the area.
int scaleEighths(QSize stored, int orientation, QSize fillSize)
{
    const QSize upright = turnsSideways(orientation) ? stored.transposed() : stored;
    QSize needed = fitAndCentre(upright, fillSize).size();
    if (turnsSideways(orientation))
        needed.transpose();
    for (int n = 1; n < 8; ++n) {
        // libjpeg rounds scaled dimensions up.
        const qint64 width = (qint64(stored.width()) * n + 7) / 8;
        const qint64 height = (qint64(stored.height()) * n + 7) / 8;
        if (width >= needed.width() && height >= needed.height())
            return n;
    }
    return 8;
}

// Photoshop writes Adobe-marked CMYK inverted (0 = full ink); plain CMYK keeps 0 = no ink.
void cmykToRgb(const JSAMPLE* cmyk, QRgb* rgb, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        rgb[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Runs libjpeg over the job. Returns false after a libjpeg error; its code is in job.errors.pub.msg_code.
// No object with a destructor may be alive in this frame while libjpeg runs: longjmp would skip it.
bool runDecoder(Job& job)
{
    j_decompress_ptr cinfo = &job.cinfo;
    if (setjmp(job.errors.jump))
        return false;

    jpeg_save_markers(cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(cinfo, TRUE);
    if (qint64(cinfo->image_width) * cinfo->image_height > MaxJpegPixels)
        failWith(common(cinfo), JERR_IMAGE_TOO_BIG);

    if (jpeg_has_multiple_scans(cinfo)) {
        if (coefficientBytes(cinfo) > MultiScanBudget)
            failWith(common(cinfo), JERR_OUT_OF_MEMORY);
        if (!takeTurn(job.abandoned))
            failWith(common(cinfo), JERR_UNKNOWN_MARKER);
        job.holdsTurn = true;
    }

    job.orientation = readOrientation(cinfo);
    job.stored = QSize(static_cast<int>(cinfo->image_width), static_cast<int>(cinfo->image_height));
    cinfo->scale_num = static_cast<unsigned>(scaleEighths(job.stored, job.orientation, job.fillSize));
    cinfo->scale_denom = 8;

    QImage::Format format = QImage::Format_RGB32;
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
        cinfo->out_color_space = JCS_GRAYSCALE;
        format = QImage::Format_Grayscale8;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        cinfo->out_color_space = JCS_CMYK;
        job.adobeInverted = cinfo->saw_Adobe_marker;
        break;
    default:
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        cinfo->out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32 in memory
#else
        cinfo->out_color_space = JCS_EXT_XRGB;
#endif
        break;
    }

    jpeg_calc_output_dimensions(cinfo);
    if (jpeg_has_multiple_scans(cinfo)) {
        job.lean.libjpegRealize = cinfo->mem->realize_virt_arrays;
        cinfo->client_data = &job.lean;
        cinfo->mem->request_virt_barray = requestLean;
        cinfo->mem->realize_virt_arrays = realizeLean;
        cinfo->mem->access_virt_barray = accessLean;
        // Smoothing guesses a block's first few coefficients from its neighbours', which are not all kept.
        cinfo->do_block_smoothing = FALSE;
    }
    job.image = QImage(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height), format);
    if (job.image.isNull())
        failWith(common(cinfo), JERR_OUT_OF_MEMORY);
    if (cinfo->out_color_space == JCS_CMYK)
        job.row.resize(std::size_t(cinfo->output_width) * 4);

    jpeg_start_decompress(cinfo);
    while (cinfo->output_scanline < cinfo->output_height) {
        const int y = static_cast<int>(cinfo->output_scanline);
        if (cinfo->out_color_space == JCS_CMYK) {
            JSAMPROW row = job.row.data();
            jpeg_read_scanlines(cinfo, &row, 1);
            cmykToRgb(row, reinterpret_cast<QRgb*>(job.image.scanLine(y)), cinfo->output_width, job.adobeInverted);
        } else {
            JSAMPROW row = job.image.scanLine(y);
            jpeg_read_scanlines(cinfo, &row, 1);
        }
    }
    return true;
}

QImage upright(const QImage& image, int orientation)
{
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5:
        return image.mirrored(false, true).transformed(QTransform().rotate(90));
    case 6:
        return image.transformed(QTransform().rotate(90));
    case 7:
        return image.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8:
        return image.transformed(QTransform().rotate(270));
    default:
        return image;
    }
}

} // namespace

int exifOrientation(const unsigned char* data, qsizetype size)
{
    // "Exif\0\0", then a TIFF header: byte order, 42, offset of the first directory.
    constexpr qsizetype tiff = 6;
    if (size < tiff + 8 || std::memcmp(data, "Exif\0\0", 6) != 0)
        return 1;
    const unsigned char* t = data + tiff;
    const qsizetype length = size - tiff;
    bool bigEndian = false;
    if (t[0] == 'M' && t[1] == 'M')
        bigEndian = true;
    else if (!(t[0] == 'I' && t[1] == 'I'))
        return 1;
    const auto u16 = [&](qsizetype at) {
        return bigEndian ? quint32(t[at] << 8 | t[at + 1]) : quint32(t[at + 1] << 8 | t[at]);
    };
    const auto u32 = [&](qsizetype at) {
        return bigEndian ? u16(at) << 16 | u16(at + 2) : u16(at + 2) << 16 | u16(at);
    };
    if (u16(2) != 42)
        return 1;
    const qsizetype directory = u32(4);
    if (directory < 8 || directory > length - 2)
        return 1;
    const qsizetype entries = u16(directory);
    for (qsizetype i = 0; i < entries; ++i) {
        const qsizetype entry = directory + 2 + i * 12;
        if (entry > length - 12)
            return 1;
        // Tag 0x0112, type SHORT, one value, held in the entry itself.
        if (u16(entry) == 0x0112) {
            if (u16(entry + 2) != 3 || u32(entry + 4) != 1)
                return 1;
            const auto orientation = static_cast<int>(u16(entry + 8));
            return orientation >= 1 && orientation <= 8 ? orientation : 1;
        }
    }
    return 1;
}

QImage decodeJpeg(QIODevice& device, QSize fillSize, QSize* ownSize, const std::atomic<bool>* abandoned)
{
    auto job = std::make_unique<Job>();
    job->fillSize = fillSize;
    job->cinfo.err = jpeg_std_error(&job->errors.pub);
    job->errors.pub.error_exit = jumpBack;
    job->errors.pub.emit_message = ignoreMessage;
    job->errors.pub.output_message = printNothing;
    jpeg_create_decompress(&job->cinfo);
    job->cinfo.mem->max_memory_to_use = MaxDecoderMemory;

    job->source.device = &device;
    job->source.startOfFile = true;
    job->source.pub.init_source = initSource;
    job->source.pub.fill_input_buffer = fillInputBuffer;
    job->source.pub.skip_input_data = skipInputData;
    job->source.pub.resync_to_restart = jpeg_resync_to_restart;
    job->source.pub.term_source = termSource;
    job->cinfo.src = &job->source.pub;
    job->progress.pub.progress_monitor = limitScans;
    job->progress.abandoned = abandoned;
    job->cinfo.progress = &job->progress.pub;
    job->abandoned = abandoned;

    const bool decoded = runDecoder(*job);
    const int code = job->errors.pub.msg_code;
    // Not jpeg_finish_decompress: whatever follows the picture in the file is of no use here.
    jpeg_destroy_decompress(&job->cinfo);
    if (job->holdsTurn) {
        returnFreedMemory();
        giveTurnBack();
    }
    if (!decoded)
        throw AppError(QStringLiteral("JPEG error #%1").arg(code));
    if (ownSize)
        *ownSize = turnsSideways(job->orientation) ? job->stored.transposed() : job->stored;
    return upright(job->image, job->orientation);
}
