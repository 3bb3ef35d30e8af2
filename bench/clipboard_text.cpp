// The clipboard with text of a million lines: put as 'TEXT', its size and data read back,
// the UTF-16 form made, and the text another application receives.
#include <benchmark/benchmark.h>

#include "platform/scrap/Scrap.h"

#include <string>

namespace {

// Built on the first call and returned by reference afterwards; both benchmarks call it before
// their timed loop.
const std::string& MillionLines()
{
    static std::string text;
    if (text.empty()) {
        // The longest line, that of row 999999, has 21 characters, so 24 per line is enough and
        // the appends never reallocate.
        text.reserve(24u * 1000000u);
        for (int i = 0; i < 1000000; ++i) text += "row " + std::to_string(i) + "\t1.25\t-3e7\n";
    }
    return text;
}

void BM_PutAndReadText(benchmark::State& state)
{
    const std::string& text = MillionLines();
    std::string back(text.size(), '\0');
    for (auto _ : state) {
        ClearCurrentScrap();
        // Fetched anew after each clear, because in the Carbon scrap interface clearing makes
        // older references stale.
        ScrapRef scrap = nullptr;
        GetCurrentScrap(&scrap);
        PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, static_cast<Size>(text.size()), text.data());
        Size size = 0;
        GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size);
        // Set again each time, as the call takes the room through a pointer and may change it.
        Size room = static_cast<Size>(back.size());
        GetScrapFlavorData(scrap, kScrapFlavorTypeText, &room, back.data());
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PutAndReadText)->Unit(benchmark::kMillisecond);

void BM_TextAsUTF16AndForOtherApplications(benchmark::State& state)
{
    const std::string& text = MillionLines();
    for (auto _ : state) {
        ClearCurrentScrap();
        ScrapRef scrap = nullptr;
        GetCurrentScrap(&scrap);
        std::u16string units(text.begin(), text.end());  // the text is ASCII
        // Only this flavour is put after the clear, so the UTF-8 below cannot come from a 'TEXT'
        // one. The size is in bytes, two per unit.
        PutScrapFlavor(scrap, kScrapFlavorTypeUnicode, 0, static_cast<Size>(units.size() * 2), units.data());
        std::string outside;
        PlatformScrapBytesForMimeType("UTF8_STRING", &outside);
        benchmark::DoNotOptimize(outside.data());
    }
}
BENCHMARK(BM_TextAsUTF16AndForOtherApplications)->Unit(benchmark::kMillisecond);

} // namespace
