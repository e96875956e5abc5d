// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A day of six 24-megapixel photos loaded for the album: the loader's scaled decoding beside a naive
// full-size decode followed by scaling (QImage + scaled), each in a fresh child process so that its peak
// memory is its own; then the same day of progressive photos, which need all their coefficients at once.
// Prints milliseconds and megabytes (medians of several runs) and the ratios; then what the six frames keep
// once the day is shown, as the frames kept it before (magnifier-size) and as they keep it (frame-size).
#include "PictureFixtures.h"
#include "memoir/PictureFit.h"
#include "memoir/PictureLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFuture>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Keep this odd: the median is read at index Runs / 2, which for 5 is index 2, the third of the
// sorted values.
constexpr int Runs = 5;
constexpr QSize PhotoSize{6000, 4000};

// Something like a photo for the encoder: smooth shading with fine grain, so that it compresses like one
// (a flat picture would decode unrealistically fast).
QImage makePhoto(int seed)
{
    // RGB32 stores each pixel as one 32-bit value, which is what allows the scan lines below to be
    // written as QRgb.
    QImage image(PhotoSize, QImage::Format_RGB32);
    // Seeding with the photo's number gives each photo its own grain and repeats it from one run
    // of the benchmark to the next.
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A left-to-right ramp shifted by the seed and wrapped at 256: for seed 5 and x = 3000
            // it is 127 + 200 = 327, which becomes 71.
            const int r = (x * 255 / image.width() + seed * 40) % 256;
            // A top-to-bottom ramp on which every other patch of 300 by 200 pixels is raised by
            // 60, so the picture also has hard edges.
            const int g = (y * 255 / image.height() + ((x / 300 + y / 200) % 2) * 60) % 256;
            const int b = ((x + y) * 255 / (image.width() + image.height()) + seed * 25) % 256;
            // One grain value serves all three channels, so it changes the brightness more than
            // the hue; the clamp keeps sums such as 250 + 12 within a byte.
            const int n = grain(random);
            line[x] = qRgb(std::clamp(r + n, 0, 255), std::clamp(g + n, 0, 255), std::clamp(b + n, 0, 255));
        }
    }
    return image;
}

// The resident memory of this process now, in kilobytes.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   12345 kB" loses its six-character label and the padding, and
        // the first word left is the number.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Child: loads the six files the given way, keeps what the frames would keep, writes the milliseconds, the
// bytes of the kept pictures and the resident memory once they are loaded.
int runChild(const QString& variant, const QString& report, const QStringList& files)
{
    // Holds every loaded picture until the function returns, so the resident memory read at the
    // end still includes them. A variant that matches no branch, such as "none", leaves it empty
    // and measures the idle process.
    std::vector<QImage> frames;
    QElapsedTimer timer;
    timer.start();
    if (variant == u"scaled") {
        for (const QString& file : files)
            frames.push_back(loadPicture(file));
    } else if (variant == u"scaled2") {
        for (const QString& file : files)
            frames.push_back(loadPicture(file, nullptr, 2));
    } else if (variant == u"parallel" || variant == u"parallel2") {
        // All six loads are started before the first result is waited for; asking for each result
        // right after its start would make them run one after another.
        std::vector<QFuture<LoadedPicture>> loads;
        for (const QString& file : files)
            loads.push_back(loadPictureAsync(file, variant == u"parallel2" ? 2 : 1));
        for (auto& load : loads)
            frames.push_back(load.result().picture);
    } else if (variant == u"frames" || variant == u"frames2") {
        // Differs from the parallel variants only in asking for PictureUse::Frame, so the two
        // pairs can be compared for what they keep.
        std::vector<QFuture<LoadedPicture>> loads;
        for (const QString& file : files)
            loads.push_back(loadPictureAsync(file, variant == u"frames2" ? 2 : 1, PictureUse::Frame));
        for (auto& load : loads)
            frames.push_back(load.result().picture);
    } else if (variant == u"naive") {
        for (const QString& file : files) {
            // Lives for one round of the loop, so a single full-size picture is held at a time:
            // 6000 * 4000 pixels at four bytes each are 96 MB.
            const QImage full(file);
            frames.push_back(full.scaled(fitAndCentre(full.size(), MagnifierSize).size(), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation));
        }
    }
    // Taken before the checks and the report, so neither counts as loading time.
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    // A picture that failed to load would make the variant look fast and small; the non-zero exit
    // code makes the parent stop instead.
    for (const QImage& frame : frames) {
        if (frame.isNull())
            return 2;
    }
    QFile out(report);
    if (!out.open(QIODevice::WriteOnly))
        return 3;
    qint64 held = 0;
    for (const QImage& frame : frames)
        held += frame.sizeInBytes();
    // Three fields parted by single blanks, in the order runVariant reads them: milliseconds,
    // bytes held, resident kilobytes.
    out.write(QByteArray::number(milliseconds, 'f', 3) + ' ' + QByteArray::number(held) + ' ' +
              QByteArray::number(qint64(residentKilobytes())));
    return 0;
}

// The results of one child, or the medians of several. The held size counts a megabyte as 1e6
// bytes, while the peak and resident sizes divide kilobytes by 1024.
struct Figures {
    double milliseconds = 0;
    double peakMegabytes = 0;
    double heldMegabytes = 0;
    double residentMegabytes = 0;
};

// Runs this program as a child doing one variant; its peak resident memory comes from wait4.
Figures runVariant(const QString& variant, const QString& report, const QStringList& files)
{
    // Owns the bytes that argv points into, so the list must be complete before the pointers are
    // taken and must stay alive until execv.
    QByteArrayList args{QCoreApplication::applicationFilePath().toLocal8Bit(), "--child", variant.toLocal8Bit(),
                        report.toLocal8Bit()};
    for (const QString& file : files)
        args << file.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // All runs share one report path; without the removal, figures of an earlier run could be read
    // as those of this one.
    QFile::remove(report);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and the flushing of stdio
        // buffers copied from the parent, which would otherwise print its pending output twice.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // The order matters: wait4 is skipped when fork failed, and the status is decoded only once
    // wait4 has filled it in. Any failure ends the whole benchmark, since a missing variant would
    // spoil the ratios.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child for %s failed\n", qPrintable(variant));
        std::exit(1);
    }
    QFile in(report);
    Figures figures;
    if (in.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = in.readAll().split(' ');
        figures.milliseconds = fields.value(0).toDouble();
        figures.heldMegabytes = fields.value(1).toDouble() / 1e6;
        figures.residentMegabytes = fields.value(2).toDouble() / 1024.0;
    }
    // Linux gives ru_maxrss in kilobytes.
    figures.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    return figures;
}

// Each figure is sorted on its own, so the median time and the median peak may come from different
// runs. The held size is not sorted: the last run's value stands for all, as the same files give
// the same picture sizes.
Figures median(const QString& variant, const QString& report, const QStringList& files)
{
    std::vector<double> times;
    std::vector<double> peaks;
    std::vector<double> resident;
    double held = 0;
    for (int i = 0; i < Runs; ++i) {
        const Figures figures = runVariant(variant, report, files);
        times.push_back(figures.milliseconds);
        peaks.push_back(figures.peakMegabytes);
        resident.push_back(figures.residentMegabytes);
        held = figures.heldMegabytes;
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    std::sort(resident.begin(), resident.end());
    return {times[Runs / 2], peaks[Runs / 2], held, resident[Runs / 2]};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program is its own child: arguments 2 and 3 are the variant and the report path, and the
    // files follow from 4. This must return before the photos are made, or each child would repeat
    // that work.
    if (args.size() >= 4 && args[1] == u"--child")
        return runChild(args[2], args[3], args.mid(4));

    QTemporaryDir dir;
    QStringList files;
    QStringList progressiveFiles;
    qint64 bytes = 0;
    qint64 progressiveBytes = 0;
    for (int i = 0; i < 6; ++i) {
        const QImage photo = makePhoto(i);
        const QString file = dir.filePath(QStringLiteral("photo%1.jpg").arg(i + 1));
        const QString progressive = dir.filePath(QStringLiteral("progressive%1.jpg").arg(i + 1));
        // Both files come from the same pixels at quality 90, so the later comparison is between
        // the two JPEG kinds and not between pictures.
        if (!photo.save(file, "JPEG", 90) || !writeFile(progressive, progressiveJpegBytes(photo, 90)))
            return 1;
        bytes += QFile(file).size();
        progressiveBytes += QFile(progressive).size();
        files << file;
        progressiveFiles << progressive;
    }
    std::printf("six %dx%d JPEG photos, %.1f MB on disk (progressive: %.1f MB); medians of %d runs, each in a "
                "fresh process\n",
                PhotoSize.width(), PhotoSize.height(), double(bytes) / 1e6, double(progressiveBytes) / 1e6, Runs);

    const QString report = dir.filePath(QStringLiteral("report"));
    // "none" matches no branch of runChild, so this is the cost of the bare process, subtracted
    // from the other figures below.
    const Figures baseline = median(QStringLiteral("none"), report, files);
    const Figures naive = median(QStringLiteral("naive"), report, files);
    const Figures scaled = median(QStringLiteral("scaled"), report, files);
    const Figures parallel = median(QStringLiteral("parallel"), report, files);
    const Figures scaled2 = median(QStringLiteral("scaled2"), report, files);
    const Figures progressiveScaled = median(QStringLiteral("scaled"), report, progressiveFiles);
    const Figures progressiveParallel = median(QStringLiteral("parallel"), report, progressiveFiles);
    const auto print = [&](const char* name, const Figures& f) {
        std::printf("%-44s %9.1f ms %9.1f MB peak above the idle process\n", name, f.milliseconds,
                    f.peakMegabytes - baseline.peakMegabytes);
    };
    std::printf("idle child process: %.1f MB peak resident\n", baseline.peakMegabytes);
    print("naive: full decode, then scaled", naive);
    print("loader: scaled decode, one after another", scaled);
    print("loader: scaled decode, in worker threads", parallel);
    print("loader: for a screen at device pixel ratio 2", scaled2);
    print("progressive, loader, one after another", progressiveScaled);
    print("progressive, loader, in worker threads", progressiveParallel);
    const double naiveMemory = naive.peakMegabytes - baseline.peakMegabytes;
    // The floor of 0.1 MB keeps the division meaningful when the loader's peak is no higher than
    // that of the idle process.
    const double scaledMemory = std::max(0.1, scaled.peakMegabytes - baseline.peakMegabytes);
    std::printf("speed-up, one after another: %.1fx (goal at least 3x)\n", naive.milliseconds / scaled.milliseconds);
    std::printf("speed-up, worker threads:    %.1fx\n", naive.milliseconds / parallel.milliseconds);
    std::printf("peak memory, naive / loader: %.1fx (goal at least 10x)\n", naiveMemory / scaledMemory);
    std::printf("peak memory, naive / loader at ratio 2: %.1fx\n",
                naiveMemory / std::max(0.1, scaled2.peakMegabytes - baseline.peakMegabytes));
    // Unlike the ratios above, this one divides whole process peaks, without taking off the idle
    // process.
    std::printf("peak memory, progressive / baseline day in worker threads: %.1fx of %.1f MB (goal at most 2x)\n",
                progressiveParallel.peakMegabytes / parallel.peakMegabytes, parallel.peakMegabytes);

    // What stays once the day is shown: the pictures the frames keep, and the resident memory then.
    const Figures parallel2 = median(QStringLiteral("parallel2"), report, files);
    const Figures frames = median(QStringLiteral("frames"), report, files);
    const Figures frames2 = median(QStringLiteral("frames2"), report, files);
    // Compares what is still held after loading, where print compares the peak reached on the way.
    const auto kept = [&](const char* name, const Figures& f) {
        std::printf("%-44s %9.1f ms %9.2f MB kept %9.1f MB resident above the idle process\n", name, f.milliseconds,
                    f.heldMegabytes, f.residentMegabytes - baseline.residentMegabytes);
    };
    // Reuses the figures of the parallel variant measured above; only the other three rows needed
    // new runs.
    kept("magnifier-size pictures, ratio 1", parallel);
    kept("frame-size pictures, ratio 1", frames);
    kept("magnifier-size pictures, ratio 2", parallel2);
    kept("frame-size pictures, ratio 2", frames2);
    return 0;
}
