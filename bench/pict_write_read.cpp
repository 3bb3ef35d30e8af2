// PICT bytes of a 1600 x 1200 picture: writing (render, PackBits rows) and reading back
// (rows unpacked, pixels placed, the picture recorded).
#include <benchmark/benchmark.h>

#include "platform/pict/Pict.h"
#include "tests/support/RecordedPicture.h"

#include <vector>

namespace {

// A chart-like picture: a white page, filled bands, a grid of lines and dots.
PicHandle ChartPicture()
{
    // The size is given as width then height, but the Rect as top, left, bottom, right, hence 1200
    // before 1600.
    return RecordPicture(1600, 1200, Rect{0, 0, 1200, 1600}, [](const Rect& frame) {
        RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, band{0xCCCC, 0xE000, 0xFFFF}, ink{0x2000, 0x2000, 0x6000}, dot{0xFFFF, 0x4000, 0};
        RGBForeColor(&white);
        PaintRect(&frame);
        // Steps of two leave white gaps: six bands, with tops at 0, 200 and so on to 1000.
        for (int i = 0; i < 12; i += 2) {
            Rect r{(int16_t)(i * 100), 0, (int16_t)(i * 100 + 100), 1600};
            RGBForeColor(&band);
            PaintRect(&r);
        }
        RGBForeColor(&ink);
        for (int x = 0; x < 1600; x += 40) {
            MoveTo(x, 0);
            LineTo(x, 1199);
        }
        RGBForeColor(&dot);
        for (int i = 0; i < 2000; ++i) {
            // Multiplying by the index scatters the dots without a random source, so the picture
            // is the same each run. Dot 1 lands at x = 1559, y = 9. The remainders keep each
            // 8-pixel dot inside the picture.
            int x = (i * 7919) % 1590, y = (i * 104729) % 1190;
            Rect r{(int16_t)y, (int16_t)x, (int16_t)(y + 8), (int16_t)(x + 8)};
            PaintOval(&r);
        }
    });
}

void BM_WritePICT(benchmark::State& state)
{
    // Recorded once before the loop, so only the conversion to bytes is timed.
    PicHandle picture = ChartPicture();
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        WritePICTFromPicture(picture, &bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = (double)bytes.size();
    KillPicture(picture);
}
BENCHMARK(BM_WritePICT)->Unit(benchmark::kMillisecond);

void BM_ReadPICT(benchmark::State& state)
{
    PicHandle picture = ChartPicture();
    std::vector<uint8_t> bytes;
    WritePICTFromPicture(picture, &bytes);
    // Reading needs only the bytes, so the source picture can go before the loop.
    KillPicture(picture);
    for (auto _ : state) {
        OSErr error = noErr;
        PicHandle back = ReadPICTAsPicture(bytes.data(), bytes.size(), &error);
        benchmark::DoNotOptimize(back);
        // Each picture read is released in its own iteration, so memory does not pile up; the
        // release is timed too.
        KillPicture(back);
    }
}
BENCHMARK(BM_ReadPICT)->Unit(benchmark::kMillisecond);

}  // namespace
