// Dates to text and back over 1,000,000 worksheet cells, as a date column is shown, saved
// as text or imported: CreateTranslation and TranslateToBitpattern under predefined
// format 4 and under a custom format. Cell by cell the caller asks for its format again,
// as the worksheet does; for a predefined format that must cost nothing.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/globals/GlobalFlags.h"

namespace {

constexpr int kCells = 1000000;
const char kCustomFormat[] = "dddd, mmmm d, yyyy hh:nn:ss.sss";

ExtendedDateTimeObject& Translator()
{
    static const int made = CreateTheGlobalFlagRecords();
    (void)made;
    static int ok = 0;
    static ExtendedDateTimeObject object(28, nullptr, &ok);
    return object;
}

const std::vector<double>& Values()
{
    static std::vector<double> values;
    if (values.empty()) {
        // Instants between 1900 and 2100, to the millisecond.
        std::mt19937_64 random(11);
        std::uniform_real_distribution<double> ms(2415021.0 * 86400000.0, 2488070.0 * 86400000.0);
        values.reserve(kCells);
        for (int i = 0; i < kCells; ++i) values.push_back(static_cast<double>(static_cast<int64_t>(ms(random))));
    }
    return values;
}

const std::vector<std::string>& Texts(long format, const char* custom)
{
    static std::vector<std::string> predefined, customTexts;
    std::vector<std::string>& texts = custom ? customTexts : predefined;
    if (texts.empty()) {
        ExtendedDateTimeObject& object = Translator();
        object.SetNewTranslationParameters(format, custom);
        texts.reserve(kCells);
        for (double v : Values()) {
            char* t = object.CreateTranslation(&v);
            texts.emplace_back(t);
            delete[] t;
        }
    }
    return texts;
}

void BM_CreateTranslation_Format4(benchmark::State& state)
{
    ExtendedDateTimeObject& object = Translator();
    const std::vector<double>& values = Values();
    object.SetNewTranslationParameters(4, nullptr);
    for (auto _ : state) {
        for (double v : values) {
            object.SetNewTranslationParameters(4, nullptr);
            char* t = object.CreateTranslation(&v);
            benchmark::DoNotOptimize(t);
            delete[] t;
        }
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_CreateTranslation_Format4)->Unit(benchmark::kMillisecond);

void BM_CreateTranslation_Custom(benchmark::State& state)
{
    ExtendedDateTimeObject& object = Translator();
    const std::vector<double>& values = Values();
    object.SetNewTranslationParameters(255, kCustomFormat);
    for (auto _ : state) {
        for (double v : values) {
            char* t = object.CreateTranslation(&v);
            benchmark::DoNotOptimize(t);
            delete[] t;
        }
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_CreateTranslation_Custom)->Unit(benchmark::kMillisecond);

void BM_TranslateToBitpattern_Format4(benchmark::State& state)
{
    ExtendedDateTimeObject& object = Translator();
    const std::vector<std::string>& texts = Texts(4, nullptr);
    object.SetNewTranslationParameters(4, nullptr);
    for (auto _ : state) {
        for (const std::string& t : texts) {
            object.SetNewTranslationParameters(4, nullptr);
            benchmark::DoNotOptimize(object.TranslateToBitpattern(t.c_str()));
        }
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_TranslateToBitpattern_Format4)->Unit(benchmark::kMillisecond);

void BM_TranslateToBitpattern_Custom(benchmark::State& state)
{
    ExtendedDateTimeObject& object = Translator();
    const std::vector<std::string>& texts = Texts(255, kCustomFormat);
    object.SetNewTranslationParameters(255, kCustomFormat);
    for (auto _ : state) {
        for (const std::string& t : texts) benchmark::DoNotOptimize(object.TranslateToBitpattern(t.c_str()));
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_TranslateToBitpattern_Custom)->Unit(benchmark::kMillisecond);

// The cached format alone: asking for the current predefined format a million times.
void BM_SetNewTranslationParameters_Cached(benchmark::State& state)
{
    ExtendedDateTimeObject& object = Translator();
    object.SetNewTranslationParameters(4, nullptr);
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) benchmark::DoNotOptimize(object.SetNewTranslationParameters(4, nullptr));
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_SetNewTranslationParameters_Cached)->Unit(benchmark::kMillisecond);

} // namespace

