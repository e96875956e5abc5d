// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A stand-in for the metafile helper that misbehaves as its input file asks, to prove the limits it runs
// under. Left alone it would end with a valid answer, so a load that succeeds means a limit did not work.
//   loop: spins for a minute of processor time    sleep: waits a minute
//   eat:  touches 4 GB of memory                  flood: writes 100 MB
//   slow: answers after half a second
//   gate: answers once a file named as the input plus ".open" exists (a test holds the decoding back)
#include "memoir/MetafileProtocol.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 3;
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray act = file.readAll().trimmed();
    if (act == "loop") {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        volatile unsigned long spin = 0;
        while (std::chrono::steady_clock::now() < end)
            spin = spin + 1;
    } else if (act == "slow") {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    } else if (act == "gate") {
        const QString gate = file.fileName() + QStringLiteral(".open");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!QFile::exists(gate) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else if (act == "sleep") {
        std::this_thread::sleep_for(std::chrono::seconds(60));
    } else if (act == "eat") {
        std::vector<char*> blocks;
        for (int i = 0; i < 64; ++i) {
            auto* block = new char[64 * 1024 * 1024];
            std::memset(block, 1, 64 * 1024 * 1024);
            blocks.push_back(block);
        }
    } else if (act == "flood") {
        const std::vector<char> chunk(1024 * 1024, 'x');
        for (int i = 0; i < 100; ++i)
            std::fwrite(chunk.data(), 1, chunk.size(), stdout);
    }
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::green);
    const QByteArray answer = metafileAnswer(picture, picture.size());
    std::fwrite(answer.constData(), 1, std::size_t(answer.size()), stdout);
    return 0;
}
