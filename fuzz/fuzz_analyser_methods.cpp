// The analyser's methods run on a worksheet built from the input: numeric columns with
// undefined cells, constant and one-row columns, huge values near the undefined value, text
// columns with empty texts, repeated categories and names holding "!" and ";"; then the
// selections, pop-ups, check boxes and edit texts (any bytes) come from the input and every
// method of the package that makes tables or chart requests is computed through the
// recording palette. Nothing may crash, hang, leak or invoke undefined behaviour, and every
// table cell must be valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/tables/BXTableObjects.h"
#include "platform/core/TextConversion.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "statistics/methods/anova/OneWayAnovaMethod.h"
#include "statistics/methods/anova/RepeatedMeasuresMethod.h"
#include "statistics/methods/anova/ThreeWayAndAncova.h"
#include "statistics/methods/clustering/Dendrograms.h"
#include "statistics/methods/comparison/BlandAltman.h"
#include "statistics/methods/contingency/ContingencyPlots.h"
#include "statistics/methods/contingency/ContingencyTables.h"
#include "statistics/methods/correlation/PearsonCorrelation.h"
#include "statistics/methods/descriptive/DescriptiveStatistics.h"
#include "statistics/methods/descriptive/FrequencyDistributions.h"
#include "statistics/methods/ranktests/RankTestMethods.h"
#include "fuzz/FuzzSampleAndGroupTests.h"
#include "fuzz/FuzzStatisticsInput.h"

namespace {

// Also the number of bits used from the one-byte selection mask below, so it can't go above 8
// without the extra columns becoming unselectable.
constexpr int kAnalyserFuzzColumns = 6;

// Half of the codes (4 to 7 modulo 8) give an ordinary number between -128.0 and 127.5, whose
// decimal is the last digit of the value byte: value 200 gives "72.0" and value 7 gives "-121.7".
std::string AnalyserFuzzNumber(uint8_t code, uint8_t value)
{
    switch (code % 8) {
    case 0: return "";                       // undefined
    // With at most 39 rows a sum of these still fits a double (about 7.0e307), but a square
    // overflows to infinity, so variance-like steps meet non-finite numbers.
    case 1: return "1.797e306";
    case 2: return "-1.797e306";
    case 3: return "5";                      // a constant
    default: return std::to_string((int)value - 128) + "." + std::to_string(value % 10);
    }
}

std::string AnalyserFuzzText(uint8_t code)
{
    // "a" stands at codes 1 and 7, which makes it the likeliest category. The array size and the
    // modulus below must change together.
    static const char* const kTexts[8] = {"", "a", "b", "a!b;", "!I;", "c", "é", "a"};
    return kTexts[code % 8];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // All choices are drawn from this one reader in order, so adding, removing or moving a read
    // changes what the later bytes of a saved input mean.
    FuzzBytes in{data, size};
    // Gives 0 to 39 rows, the empty worksheet included: a byte of 40 gives 0 and 79 gives 39.
    const int rows = in.Next<uint8_t>() % 40;
    FuzzedMethodsRun run(FuzzedMixedColumns(in, rows, kAnalyserFuzzColumns, "V", AnalyserFuzzNumber, AnalyserFuzzText));
    if (!run.view) return 0;
    // The list and the palette both belong to the run; the list owns the methods, which are handed
    // the palette as a raw pointer.
    std::vector<std::unique_ptr<StatisticsBaseClass>>& methods = run.methods;
    RecordingStatisticsPalette* palette = &run.palette;
    methods.emplace_back(new Statistics_Kruskal_Wallis(palette, 30));
    methods.emplace_back(new Statistics_Friedman_Test(palette, 31));
    methods.emplace_back(new StatisticsMann_Whitney_U_Test(palette, 24));
    methods.emplace_back(new Wilcoxon_Signed_Rank(palette, 26));
    methods.emplace_back(new Wilcoxon_Matched_Paires_Signed_Rank(palette, 27));
    methods.emplace_back(new Statistics_Spearman_Rank_Coor(palette, 28));
    methods.emplace_back(new Statistics_Kendall_Rank_Coor(palette, 29));
    methods.emplace_back(new Statistics_Kolmogorov(palette, 25));
    methods.emplace_back(new Statistics_Chi_Square_Goodness_of_fit(palette, 45));
    methods.emplace_back(new Statistics_Chi_Square_TEST_Single_Sample(palette, 6));
    methods.emplace_back(new StatisticsOneWayAnova(palette, 0));
    methods.emplace_back(new StatisticsRepeatedMeasuresOneWayAnova(palette, 0));
    methods.emplace_back(new StatisticsANCOVA(palette, 0));
    methods.emplace_back(new StatisticsThreeWayAnova(palette, 0));
    methods.emplace_back(new Statistics_Dendrograms_Plain(palette, 34));
    methods.emplace_back(new ContingencyTables_Plots(palette, 22));
    methods.emplace_back(new ContingencyTables_Summary_Tables(palette, 21));
    methods.emplace_back(new Statistics_Pearson_Prod_Mom_Coor(palette, 51));
    methods.emplace_back(new Descriptive_STAT_1(palette, 0));
    methods.emplace_back(new Statistics_Bland_And_Altman_Chart(palette, 33));
    methods.emplace_back(new StatisticsF_Test_UnPaired(palette, 10));
    methods.emplace_back(new Frequency_Distribution_SummaryTables(palette, 2));
    methods.emplace_back(new Frequency_Distribution_Continuous_Charts(palette, 1));
    methods.emplace_back(new Frequency_Distribution_Categorical_Charts(palette, 39));
    methods.emplace_back(new Statistics_Probability_Chart(palette, 32));
    AddTheFuzzedSampleAndGroupTests(methods, palette);
    // Taken once the list is complete, as its size is the modulus. Every method gets its turn on
    // each input; the byte only rotates the order, so different methods can read the earliest
    // control bytes. With first at 3, methods 0, 1 and 2 come last.
    const size_t first = in.Next<uint8_t>() % methods.size();
    for (size_t m = 0; m < methods.size(); ++m) {
        StatisticsBaseClass* method = methods[(first + m) % methods.size()].get();
        // A method that doesn't install is skipped before it reads any control bytes, which leaves
        // them to the next one.
        if (method->InstallYourControls(run.view, nullptr) != 1) continue;
        auto& controls = palette->controls;
        for (size_t b = 0; b < controls.browsers.size(); ++b) {
            // Bit v selects column v: 0x05 selects columns 0 and 2, and 0 makes an empty
            // selection. The top two bits are ignored.
            const uint8_t mask = in.Next<uint8_t>();
            std::vector<long> chosen;
            for (int v = 0; v < kAnalyserFuzzColumns; ++v)
                if (mask & (1u << v)) chosen.push_back(v);
            // When a selection of several rows is refused, the first one is tried alone. An empty
            // selection has no first row to fall back on.
            if (!controls.SetSelectedRows((long)b, chosen) && !chosen.empty())
                controls.SetSelectedRows((long)b, {chosen[0]});
        }
        // Values run from 1 to 15 whatever the menu's length, so some may lie past its last item.
        for (size_t p = 0; p < controls.popUps.size(); ++p) controls.SetPopUpValue((int)p, 1 + in.Next<uint8_t>() % 15);
        for (size_t c = 0; c < controls.checkBoxes.size(); ++c) controls.SetCheckBoxValue((int)c, in.Next<uint8_t>() & 1);
        for (size_t e = 0; e < controls.editFields.size(); ++e) {
            std::string text;
            const int length = in.Next<uint8_t>() % 8;
            // Up to seven bytes of any value; a zero byte among them ends the text early, since it
            // is passed on as a C string.
            for (int i = 0; i < length; ++i) text.push_back((char)in.Next<uint8_t>());
            controls.SetEditText((int)e, text.c_str());
        }
        // Runs once every control is set, so that it sees the final state. The computation follows
        // whatever it answers, so methods also have to cope with selections they would decline.
        method->CanYouExecuteAndEnableDisableYourNonExecuteControls();
        RunCompute(method, palette, run.view);
    }
    // Checked once after the loop, over the tables the viewer holds from all the methods.
    for (BXTableObjects* table : run.viewer.tables) TrapOnCellsThatAreNotUTF8(table);
    return 0;
}
