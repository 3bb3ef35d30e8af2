// The record merger's merge pass over in-memory records: 10^5 records with sorted numeric
// keys (every fourth record repeats the key before it, so a quarter of them merge,
// the rest are appended) and 10^4 records with text keys ("K" + a number, repeated the same
// way), one numeric and one text column copied, the running mean for repeated numbers.
// Fixed data, no randomness. Expected growth: n log n (each record one ordered-map lookup).
// The peer is pandas' merge of the same columns (bench/peers/record_merger.py), run beside
// this program; goal: no slower than twice the peer.
#include "palettes/merger/RecordMergerCore.h"

#include "foundation/numeric/UndefinedValue.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class MergerBenchSource : public RecordMergerSource {
public:
    MergerBenchSource(long n, bool textKeys)
    {
        names.reserve(static_cast<size_t>(n));
        keys.reserve(static_cast<size_t>(n));
        values.reserve(static_cast<size_t>(n));
        for (long k = 0; k < n; ++k) {
            const long key = k - k / 4;   // 0 1 2 2 3 4 5 5 ...
            names.push_back("Ob" + std::to_string(k));
            keys.push_back(textKeys ? "K" + std::to_string(key) : std::string());
            numbers.push_back(static_cast<double>(key));
            values.push_back(static_cast<double>(k % 97));
        }
        text = textKeys;
    }
    int32_t NumberOfRows() override { return static_cast<int32_t>(names.size()); }
    bool IsRecord(int32_t) override { return true; }
    const char* ObjectName(int32_t row) override { return names[static_cast<size_t>(row)].c_str(); }
    bool IsTextVariable(int variable) override { return variable == 0 ? text : variable == 2; }
    const char* Text(int32_t row, int variable) override
    {
        return variable == 0 ? keys[static_cast<size_t>(row)].c_str() : names[static_cast<size_t>(row)].c_str();
    }
    double Value(int32_t row, int variable) override
    {
        return variable == 0 ? numbers[static_cast<size_t>(row)] : values[static_cast<size_t>(row)];
    }
    std::string ShownCell(int32_t row, int) override { return std::to_string(numbers[static_cast<size_t>(row)]); }

    std::vector<std::string> names, keys;
    std::vector<double> numbers, values;
    bool text = false;
};

// The new table as two columns of values and one of texts, grown by rows.
class MergerBenchTarget : public RecordMergerTarget {
public:
    int32_t NumberOfRows() override { return static_cast<int32_t>(rowNames.size()); }
    void AppendRow(const char* name, int32_t) override
    {
        rowNames.emplace_back(name);
        keyTexts.emplace_back();
        numbers.push_back(UNDEFINED_VALUE);
        texts.emplace_back();
    }
    std::string GetText(int32_t row, int column) override
    {
        return column == 0 ? keyTexts[static_cast<size_t>(row)] : texts[static_cast<size_t>(row)];
    }
    void SetText(int32_t row, int column, const std::string& text) override
    {
        (column == 0 ? keyTexts : texts)[static_cast<size_t>(row)] = text;
    }
    double GetValue(int32_t row, int) override { return numbers[static_cast<size_t>(row)]; }
    void SetValue(int32_t row, int, double value) override { numbers[static_cast<size_t>(row)] = value; }
    std::vector<std::string> rowNames, keyTexts, texts;
    std::vector<double> numbers;
};

void MergeRecords(benchmark::State& state, bool textKeys)
{
    const long n = state.range(0);
    MergerBenchSource source(n, textKeys);
    RecordMergerSettings settings;
    settings.keys[0].index = 0;
    settings.keys[0].match = textKeys ? kMergerMatchWholeText : kMergerMatchNumberExact;
    settings.copyVariables = {1, 2};
    size_t rows = 0;
    for (auto _ : state) {
        MergerBenchTarget target;
        RecordMergerCore core;
        core.Run(&source, &target, settings);
        rows = target.rowNames.size();
        benchmark::DoNotOptimize(target.numbers.data());
    }
    if (rows != static_cast<size_t>(n - (n - 1) / 4)) state.SkipWithError("unexpected number of merged rows");
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}

void RecordMergerNumericKeys(benchmark::State& state) { MergeRecords(state, false); }
void RecordMergerTextKeys(benchmark::State& state) { MergeRecords(state, true); }

} // namespace

BENCHMARK(RecordMergerNumericKeys)->Arg(10000)->Arg(100000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordMergerTextKeys)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
