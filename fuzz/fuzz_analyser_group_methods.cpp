// The analyser's group methods run on a worksheet built from the input: numeric columns
// with undefined cells, few whole-number levels (the factors of a two-way design), constant
// and one-row columns and huge values near the undefined value; text columns with empty
// texts, true/false words and names holding "!" and ";". The selections (any variables, the
// view's objects for a browser that lists them), the pop-up values (also beyond the menus),
// the check boxes and the edit texts (empty, short bytes or a few hundred characters) come
// from the input, and every method is computed through the recording palette: the two-way
// analysis of variance, the tests on two samples and by grouping variable, the homogeneity,
// normality and reliability tests, descriptive statistics by group, the quantiles table,
// every chart request and the method shells. Nothing may crash, hang, leak or invoke
// undefined behaviour; every table cell must be valid UTF-8 and every chart request may
// name only positions the view has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/tables/BXTableObjects.h"
#include "platform/core/TextConversion.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "statistics/methods/anova/TwoWayAnova.h"
#include "statistics/methods/descriptive/DescriptiveStatistics.h"
#include "statistics/methods/descriptive/QuantilesTable.h"
#include "statistics/methods/normality/NormalityTests.h"
#include "statistics/methods/reliability/Reliability.h"
#include "statistics/methods/requests/ControlCharts.h"
#include "statistics/methods/requests/ExplorationRequests.h"
#include "statistics/methods/requests/FrequencyRequests.h"
#include "statistics/methods/requests/LinkageDendrograms.h"
#include "statistics/methods/requests/QuantilePlots.h"
#include "statistics/methods/shells/MethodShells.h"
#include "statistics/methods/ttests/GroupedTwoSampleTests.h"
#include "statistics/methods/ttests/TTests.h"
#include "statistics/methods/variance/FTest.h"
#include "statistics/methods/variance/HomogeneityTests.h"
#include "fuzz/FuzzBytes.h"

namespace {

constexpr int kGroupFuzzColumns = 7;

std::string GroupFuzzNumber(uint8_t code, uint8_t value)
{
    switch (code % 10) {
    case 0: return "";                       // undefined
    case 1: return "1.797e306";
    case 2: return "-1.797e306";
    case 3: return "5";                      // a constant
    case 4: case 5: case 6: return std::to_string(value % 4);   // a factor's levels
    case 7: return std::to_string(value % 3) + ".5";            // rounds to a level
    default: return std::to_string((int)value - 128) + "." + std::to_string(value % 10);
    }
}

std::string GroupFuzzText(uint8_t code)
{
    static const char* const kTexts[12] = {"", "a", "b", "a!b;", "!I;", "Yes", "No", "0x", "é", "a", "False", "2"};
    return kTexts[code % 12];
}

std::string GroupFuzzEditText(FuzzBytes& in)
{
    const uint8_t form = in.Next<uint8_t>();
    std::string text;
    if (form % 16 == 0) {   // a long text of digits and separators
        text.assign(200 + form, '9');
        text[1] = '.';
        return text;
    }
    const int length = form % 8;
    for (int i = 0; i < length; ++i) text.push_back((char)in.Next<uint8_t>());
    return text;
}

void GroupFuzzCheckCells(BXTableObjects* table)
{
    for (long r = 0; r < table->GetNumRows(); ++r)
        for (long c = 0; c < table->GetNumColumns(); ++c)
            if (const char* text = table->GetPointerToCellContent(c, r))
                if (!IsValidUTF8(text)) __builtin_trap();
}

template <class Method>
void GroupFuzzAdd(std::vector<std::unique_ptr<StatisticsBaseClass>>& methods, BaseWindow* palette, long number = 0)
{
    methods.emplace_back(new Method(palette, number));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in{data, size};
    const int rows = in.Next<uint8_t>() % 40;
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < kGroupFuzzColumns; ++c) {
        const bool text = c >= 5;
        HeadlessColumn column{"G" + std::to_string(c) + (c == 6 ? "!;" : ""), text ? kBXSubText : kBXSubNumbers, {}};
        const int length = c == 4 ? std::min(rows, 1) : rows;   // a one-row column
        for (int r = 0; r < length; ++r) {
            const uint8_t code = in.Next<uint8_t>(), value = in.Next<uint8_t>();
            column.values.push_back(text ? GroupFuzzText(code) : GroupFuzzNumber(code, value));
        }
        columns.push_back(column);
    }
    StatisticsTestViews sheets;
    BXVirtualDataBase* view = sheets.AddWorksheet("Fuzz", columns);
    if (!view) return 0;

    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    std::vector<std::unique_ptr<StatisticsBaseClass>> methods;
    GroupFuzzAdd<StatisticsTwoWayAnova>(methods, &palette, 18);
    // The tests on one or two samples and by grouping variable.
    GroupFuzzAdd<Statistics_t_TEST>(methods, &palette, 5);
    GroupFuzzAdd<StatisticsT_Test_Paired>(methods, &palette, 7);
    GroupFuzzAdd<StatisticsT_Test_UnPaired>(methods, &palette, 9);
    GroupFuzzAdd<StatisticsZ_Test_Paired>(methods, &palette, 8);
    GroupFuzzAdd<StatisticsZ_Test_UnPaired>(methods, &palette, 46);
    GroupFuzzAdd<StatisticsF_Test_UnPaired_SplitByGroup>(methods, &palette, 77);
    GroupFuzzAdd<StatisticsMann_Whitney_U_Test_SplitByGroup>(methods, &palette, 78);
    GroupFuzzAdd<StatisticsT_Test_UnPaired_SplitByGroup>(methods, &palette, 76);
    GroupFuzzAdd<StatisticsZ_Test_UnPaired_SplitByGroup>(methods, &palette, 75);
    // Homogeneity, normality, reliability, descriptive statistics by group, quantiles.
    GroupFuzzAdd<Bartletts_Homo>(methods, &palette, 93);
    GroupFuzzAdd<Brown_Forsythe_Homo>(methods, &palette);
    GroupFuzzAdd<Cochrans_Homo>(methods, &palette);
    GroupFuzzAdd<Hartleys_Homo>(methods, &palette, 92);
    GroupFuzzAdd<Bartletts_Homo_By_Group>(methods, &palette, 98);
    GroupFuzzAdd<Brown_Forsythe_Homo_By_Group>(methods, &palette);
    GroupFuzzAdd<Cochrans_Homo_By_Group>(methods, &palette);
    GroupFuzzAdd<Hartleys_Homo_By_Group>(methods, &palette, 97);
    GroupFuzzAdd<Normality_Test>(methods, &palette, 94);
    GroupFuzzAdd<Normality_Test_By_Group>(methods, &palette, 99);
    GroupFuzzAdd<Statistics_Kruskal_WallisByGroupingVariable>(methods, &palette, 96);
    GroupFuzzAdd<Statistics_Reliability_Cronbach_alpha>(methods, &palette, 74);
    GroupFuzzAdd<Statistics_Reliability_Kuder_Richardson>(methods, &palette, 101);
    GroupFuzzAdd<Descriptive_STAT_Using_Grouping_Variable>(methods, &palette, 91);
    GroupFuzzAdd<Quantiles_Of_All_Kinds>(methods, &palette, 3);
    // The mean and quantile plots, two-grouping-variable, interaction and three-way plots.
    GroupFuzzAdd<Quantile_Plots_Box_And_Whisker>(methods, &palette, 4);
    GroupFuzzAdd<Quantile_Plots_Bar_Plot>(methods, &palette, 40);
    GroupFuzzAdd<Quantile_Plots_Line_Plot>(methods, &palette, 41);
    GroupFuzzAdd<Quantile_Plots_Diamond_Plot_Of_Means>(methods, &palette, 42);
    GroupFuzzAdd<Quantile_Plots_Clustered_Box_And_Whisker>(methods, &palette, 43);
    GroupFuzzAdd<Quantile_Plots_Clustered_Bar_Plot>(methods, &palette, 44);
    GroupFuzzAdd<Quantile_Plots_Clustered_Line_Plot>(methods, &palette, 49);
    GroupFuzzAdd<Quantile_Plots_Clustered_Diamond_Plot_Of_Means>(methods, &palette, 50);
    GroupFuzzAdd<Quantile_Plots_Box_And_Percentile>(methods, &palette, 52);
    GroupFuzzAdd<Quantile_Plots_Clustered_Box_And_Percentile>(methods, &palette, 53);
    GroupFuzzAdd<Quantile_Plots_TwoWay_Clustered_Bar_Plot>(methods, &palette, 79);
    GroupFuzzAdd<Quantile_Plots_TwoWay_Clustered_Box_And_Percentile>(methods, &palette, 80);
    GroupFuzzAdd<Quantile_Plots_TwoWay_Clustered_Box_And_Whisker>(methods, &palette, 81);
    GroupFuzzAdd<Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means>(methods, &palette, 82);
    GroupFuzzAdd<Quantile_Plots_TwoWay_Clustered_Line_Plot>(methods, &palette, 83);
    GroupFuzzAdd<ThreeWayMeanPlot>(methods, &palette, 100);
    GroupFuzzAdd<ThreeWayMeanDotPlot>(methods, &palette, 90);
    GroupFuzzAdd<Quantile_Plots_InteractionPlot_ID1>(methods, &palette, 103);
    GroupFuzzAdd<Quantile_Plots_InteractionPlot_ID2>(methods, &palette, 104);
    // The control charts.
    GroupFuzzAdd<XBar_R_Chart>(methods, &palette, 47);
    GroupFuzzAdd<XBar_S_Chart>(methods, &palette, 54);
    GroupFuzzAdd<QC_R_Chart>(methods, &palette, 55);
    GroupFuzzAdd<QC_S_Chart>(methods, &palette, 56);
    GroupFuzzAdd<QC_Levey_Jennings_Chart>(methods, &palette, 57);
    GroupFuzzAdd<QC_Individual_Meas_Chart>(methods, &palette, 58);
    GroupFuzzAdd<QC_Moving_Range>(methods, &palette, 59);
    GroupFuzzAdd<QC_p_Chart>(methods, &palette, 60);
    GroupFuzzAdd<QC_np_Chart>(methods, &palette, 61);
    GroupFuzzAdd<QC_c_Chart>(methods, &palette, 62);
    GroupFuzzAdd<QC_u_Chart>(methods, &palette, 63);
    GroupFuzzAdd<QC_Lag_Chart>(methods, &palette);
    // The dendrograms, frequency-distribution and exploration requests.
    GroupFuzzAdd<Statistics_Dendrograms_Single_Link>(methods, &palette);
    GroupFuzzAdd<Statistics_Dendrograms_Complete_Link>(methods, &palette);
    GroupFuzzAdd<Statistics_Dendrograms_Average_Link>(methods, &palette);
    GroupFuzzAdd<Statistics_Dendrograms_Wards_Method>(methods, &palette);
    GroupFuzzAdd<Statistics_Dendrograms_Mcquittys_Method>(methods, &palette);
    GroupFuzzAdd<Statistics_Dendrograms_Median_Gowers_Method>(methods, &palette);
    GroupFuzzAdd<Statistics_Dendrograms_Centroid_Method>(methods, &palette);
    GroupFuzzAdd<Frequency_Distribution_Dot_Plot>(methods, &palette, 70);
    GroupFuzzAdd<Frequency_Distribution_FrequencyWindowRose>(methods, &palette);
    GroupFuzzAdd<Frequency_Distribution_StackedStandardWindowRose>(methods, &palette);
    GroupFuzzAdd<Frequency_Distribution_StructuralRose>(methods, &palette, 71);
    GroupFuzzAdd<BubbleMatrix_Stat>(methods, &palette, 72);
    GroupFuzzAdd<Frequency_Distribution_Z_Score_Charts>(methods, &palette, 73);
    GroupFuzzAdd<HeatMap_PCA_Cluster_Etc>(methods, &palette, 87);
    GroupFuzzAdd<Parallel_Coordinates_Stat_Basic>(methods, &palette);
    GroupFuzzAdd<Parallel_Coordinates_Stat_SimilarityExplorer>(methods, &palette);
    GroupFuzzAdd<Parallel_Coordinates_Stat_StackedByGroup>(methods, &palette);
    GroupFuzzAdd<Repeated_Dot_Line_Stat_Basic>(methods, &palette);
    GroupFuzzAdd<Independent_Dot__Stat_Basic>(methods, &palette);
    // The shells.
    GroupFuzzAdd<Statistics_QC>(methods, &palette);
    GroupFuzzAdd<Statistics_Paired_Sign>(methods, &palette);
    GroupFuzzAdd<Statistics_Wald_Wolfo>(methods, &palette);
    GroupFuzzAdd<Statistics_Sign_Test>(methods, &palette);
    GroupFuzzAdd<Pareto_Analysis_SummaryTables>(methods, &palette);
    GroupFuzzAdd<Pareto_Analysis_Chart>(methods, &palette);

    // Each input runs a stretch of the methods, so that one input stays fast; which stretch
    // and how long comes from the input.
    const size_t first = in.Next<uint8_t>() % methods.size();
    const size_t count = 1 + in.Next<uint8_t>() % 24;
    const long viewRows = rows, bound = std::max<long>(kGroupFuzzColumns, viewRows);
    for (size_t m = 0; m < count; ++m) {
        StatisticsBaseClass* method = methods[(first + m) % methods.size()].get();
        if (method->InstallYourControls(view, nullptr) != 1) continue;
        auto& controls = palette.controls;
        for (size_t b = 0; b < controls.browsers.size(); ++b) {
            // A browser of the view's objects offers its rows, every other one the variables.
            const bool objects = method->IsTheBrowserAStandardVariableBrowser((long)b) == 2;
            const long offered = objects ? viewRows : kGroupFuzzColumns;
            controls.SetBrowserRowCount((long)b, offered);
            const uint8_t mask = in.Next<uint8_t>();
            std::vector<long> chosen;
            for (long v = 0; v < std::min<long>(offered, 8); ++v)
                if (mask & (1u << v)) chosen.push_back(v);
            if (!controls.SetSelectedRows((long)b, chosen) && !chosen.empty())
                controls.SetSelectedRows((long)b, {chosen[0]});
        }
        for (size_t p = 0; p < controls.popUps.size(); ++p)
            controls.SetPopUpValue((int)p, (long)(in.Next<uint8_t>() % 40) - 2);
        for (size_t c = 0; c < controls.checkBoxes.size(); ++c) controls.SetCheckBoxValue((int)c, in.Next<uint8_t>() & 1);
        for (size_t e = 0; e < controls.editFields.size(); ++e) controls.SetEditText((int)e, GroupFuzzEditText(in).c_str());
        method->CanYouExecuteAndEnableDisableYourNonExecuteControls();
        const size_t requestsBefore = viewer.charts.size();
        RunCompute(method, &palette, view);
        for (size_t r = requestsBefore; r < viewer.charts.size(); ++r)
            for (const std::vector<long>& list : viewer.charts[r].boxes)
                for (long position : list)
                    if (position < 0 || position >= bound) __builtin_trap();
        if (palette.text.size() > (1u << 20)) palette.text.clear();
    }
    for (BXTableObjects* table : viewer.tables) GroupFuzzCheckCells(table);
    return 0;
}
