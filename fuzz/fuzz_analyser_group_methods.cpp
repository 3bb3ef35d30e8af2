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
#include "statistics/methods/requests/ControlCharts.h"
#include "statistics/methods/requests/ExplorationRequests.h"
#include "statistics/methods/requests/FrequencyRequests.h"
#include "statistics/methods/requests/LinkageDendrograms.h"
#include "statistics/methods/requests/QuantilePlots.h"
#include "statistics/methods/shells/MethodShells.h"
#include "fuzz/FuzzSampleAndGroupTests.h"
#include "fuzz/FuzzStatisticsInput.h"

namespace {

constexpr int kGroupFuzzColumns = 7;

std::string GroupFuzzText(uint8_t code)
{
    static const char* const kTexts[12] = {"", "a", "b", "a!b;", "!I;", "Yes", "No", "0x", "é", "a", "False", "2"};
    return kTexts[code % 12];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in{data, size};
    const int rows = in.Next<uint8_t>() % 40;
    FuzzedMethodsRun run(FuzzedMixedColumns(in, rows, kGroupFuzzColumns, "G", FuzzedStatisticsNumber, GroupFuzzText));
    if (!run.view) return 0;
    std::vector<std::unique_ptr<StatisticsBaseClass>>& methods = run.methods;
    RecordingStatisticsPalette* palette = &run.palette;
    AddFuzzedMethod<StatisticsTwoWayAnova>(methods, palette, 18);
    // The tests on one or two samples and by grouping variable.
    AddTheFuzzedSampleAndGroupTests(methods, palette);
    // The mean and quantile plots, two-grouping-variable, interaction and three-way plots.
    AddFuzzedMethod<Quantile_Plots_Box_And_Whisker>(methods, palette, 4);
    AddFuzzedMethod<Quantile_Plots_Bar_Plot>(methods, palette, 40);
    AddFuzzedMethod<Quantile_Plots_Line_Plot>(methods, palette, 41);
    AddFuzzedMethod<Quantile_Plots_Diamond_Plot_Of_Means>(methods, palette, 42);
    AddFuzzedMethod<Quantile_Plots_Clustered_Box_And_Whisker>(methods, palette, 43);
    AddFuzzedMethod<Quantile_Plots_Clustered_Bar_Plot>(methods, palette, 44);
    AddFuzzedMethod<Quantile_Plots_Clustered_Line_Plot>(methods, palette, 49);
    AddFuzzedMethod<Quantile_Plots_Clustered_Diamond_Plot_Of_Means>(methods, palette, 50);
    AddFuzzedMethod<Quantile_Plots_Box_And_Percentile>(methods, palette, 52);
    AddFuzzedMethod<Quantile_Plots_Clustered_Box_And_Percentile>(methods, palette, 53);
    AddFuzzedMethod<Quantile_Plots_TwoWay_Clustered_Bar_Plot>(methods, palette, 79);
    AddFuzzedMethod<Quantile_Plots_TwoWay_Clustered_Box_And_Percentile>(methods, palette, 80);
    AddFuzzedMethod<Quantile_Plots_TwoWay_Clustered_Box_And_Whisker>(methods, palette, 81);
    AddFuzzedMethod<Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means>(methods, palette, 82);
    AddFuzzedMethod<Quantile_Plots_TwoWay_Clustered_Line_Plot>(methods, palette, 83);
    AddFuzzedMethod<ThreeWayMeanPlot>(methods, palette, 100);
    AddFuzzedMethod<ThreeWayMeanDotPlot>(methods, palette, 90);
    AddFuzzedMethod<Quantile_Plots_InteractionPlot_ID1>(methods, palette, 103);
    AddFuzzedMethod<Quantile_Plots_InteractionPlot_ID2>(methods, palette, 104);
    // The control charts.
    AddFuzzedMethod<XBar_R_Chart>(methods, palette, 47);
    AddFuzzedMethod<XBar_S_Chart>(methods, palette, 54);
    AddFuzzedMethod<QC_R_Chart>(methods, palette, 55);
    AddFuzzedMethod<QC_S_Chart>(methods, palette, 56);
    AddFuzzedMethod<QC_Levey_Jennings_Chart>(methods, palette, 57);
    AddFuzzedMethod<QC_Individual_Meas_Chart>(methods, palette, 58);
    AddFuzzedMethod<QC_Moving_Range>(methods, palette, 59);
    AddFuzzedMethod<QC_p_Chart>(methods, palette, 60);
    AddFuzzedMethod<QC_np_Chart>(methods, palette, 61);
    AddFuzzedMethod<QC_c_Chart>(methods, palette, 62);
    AddFuzzedMethod<QC_u_Chart>(methods, palette, 63);
    AddFuzzedMethod<QC_Lag_Chart>(methods, palette);
    // The dendrograms, frequency-distribution and exploration requests.
    AddFuzzedMethod<Statistics_Dendrograms_Single_Link>(methods, palette);
    AddFuzzedMethod<Statistics_Dendrograms_Complete_Link>(methods, palette);
    AddFuzzedMethod<Statistics_Dendrograms_Average_Link>(methods, palette);
    AddFuzzedMethod<Statistics_Dendrograms_Wards_Method>(methods, palette);
    AddFuzzedMethod<Statistics_Dendrograms_Mcquittys_Method>(methods, palette);
    AddFuzzedMethod<Statistics_Dendrograms_Median_Gowers_Method>(methods, palette);
    AddFuzzedMethod<Statistics_Dendrograms_Centroid_Method>(methods, palette);
    AddFuzzedMethod<Frequency_Distribution_Dot_Plot>(methods, palette, 70);
    AddFuzzedMethod<Frequency_Distribution_FrequencyWindowRose>(methods, palette);
    AddFuzzedMethod<Frequency_Distribution_StackedStandardWindowRose>(methods, palette);
    AddFuzzedMethod<Frequency_Distribution_StructuralRose>(methods, palette, 71);
    AddFuzzedMethod<BubbleMatrix_Stat>(methods, palette, 72);
    AddFuzzedMethod<Frequency_Distribution_Z_Score_Charts>(methods, palette, 73);
    AddFuzzedMethod<HeatMap_PCA_Cluster_Etc>(methods, palette, 87);
    AddFuzzedMethod<Parallel_Coordinates_Stat_Basic>(methods, palette);
    AddFuzzedMethod<Parallel_Coordinates_Stat_SimilarityExplorer>(methods, palette);
    AddFuzzedMethod<Parallel_Coordinates_Stat_StackedByGroup>(methods, palette);
    AddFuzzedMethod<Repeated_Dot_Line_Stat_Basic>(methods, palette);
    AddFuzzedMethod<Independent_Dot__Stat_Basic>(methods, palette);
    // The shells.
    AddFuzzedMethod<Statistics_QC>(methods, palette);
    AddFuzzedMethod<Statistics_Paired_Sign>(methods, palette);
    AddFuzzedMethod<Statistics_Wald_Wolfo>(methods, palette);
    AddFuzzedMethod<Statistics_Sign_Test>(methods, palette);
    AddFuzzedMethod<Pareto_Analysis_SummaryTables>(methods, palette);
    AddFuzzedMethod<Pareto_Analysis_Chart>(methods, palette);

    RunAFuzzedStretchOfMethods(in, run, rows, kGroupFuzzColumns, 24);
    return 0;
}
