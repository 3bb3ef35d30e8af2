// The name comparison of the whole system, which every sorted list and look-up calls:
// plain names that differ late, names equal but for letter case, and names that carry
// style tokens (which take the path that makes cleaned copies).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/LabelTextCodes.h"

namespace {

struct Pairs {
    std::vector<std::string> a, b;
};

const Pairs& MakePairs(int kind)
{
    static Pairs pairs[3];
    Pairs& p = pairs[kind];
    if (p.a.empty()) {
        static const int made = CreateTheGlobalFlagRecords();
        (void)made;
        for (int i = 0; i < 1000; ++i) {
            std::string n = "Sample_Concentration_" + std::to_string(i);
            switch (kind) {
            case 0:  // differ in the last character
                p.a.push_back(n + "a");
                p.b.push_back(n + "b");
                break;
            case 1:  // equal but for letter case
                p.a.push_back(n);
                for (char& c : n) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
                p.b.push_back(n);
                break;
            default:  // with a superscript token on one side
                p.a.push_back(n + " (m!S2;)");
                p.b.push_back(n + " (M2)");
                break;
            }
        }
    }
    return p;
}

void Compare(benchmark::State& state, int kind)
{
    const Pairs& p = MakePairs(kind);
    for (auto _ : state) {
        int sum = 0;
        for (size_t i = 0; i < p.a.size(); ++i) sum += strcmpUpper(p.a[i].c_str(), p.b[i].c_str());
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.a.size()));
}

void BM_strcmpUpper_DifferLate(benchmark::State& state)
{
    Compare(state, 0);
}
void BM_strcmpUpper_EqualButCase(benchmark::State& state)
{
    Compare(state, 1);
}
void BM_strcmpUpper_StyleTokens(benchmark::State& state)
{
    Compare(state, 2);
}

} // namespace

BENCHMARK(BM_strcmpUpper_DifferLate);
BENCHMARK(BM_strcmpUpper_EqualButCase);
BENCHMARK(BM_strcmpUpper_StyleTokens);
