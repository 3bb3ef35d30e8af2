// The analysis-of-variance methods run on a worksheet built from the input: numeric columns
// with undefined cells, few whole-number levels (the factors, subjects and conditions of
// the designs), constant and one-row columns and huge values near the undefined value;
// text columns with empty texts, letter case, non-ASCII bytes and names holding "!" and
// ";". The selections, the pop-up values (also beyond the menus), the check boxes and the
// edit texts (empty, short bytes or a few hundred characters) come from the input, and
// every method is computed through the recording palette: the one-way between-subjects and
// repeated-measures analyses in both layouts, the mixed and within two-way analyses, the
// covariance analyses, the general-linear-model methods and the N-way slice tables; the
// size questions take the headless answer. Nothing may crash, hang, leak or invoke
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
#include "statistics/anova/ancova/SingleFactorAncova.h"
#include "statistics/anova/glm/GlmMethods.h"
#include "statistics/anova/oneway/OneWayBetweenSubjects.h"
#include "statistics/anova/oneway/RepeatedMeasuresOneWay.h"
#include "statistics/anova/slices/NWaySlices.h"
#include "statistics/anova/twoway/MixedTwoWay.h"
#include "statistics/anova/twoway/WithinTwoWay.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "fuzz/HeadlessAnswersPerInput.h"
#include "fuzz/FuzzStatisticsInput.h"

namespace {

constexpr int kAnovaFuzzColumns = 7;

std::string AnovaFuzzText(uint8_t code)
{
    static const char* const kTexts[12] = {"", "a", "b", "A", "B", "a!b;", "c", "\xC3\xA9", "a", "b", "C", "2"};
    return kTexts[code % 12];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HeadlessAnswersPerInput answers;
    FuzzBytes in{data, size};
    const int rows = in.Next<uint8_t>() % 40;
    FuzzedMethodsRun run(FuzzedMixedColumns(in, rows, kAnovaFuzzColumns, "G", FuzzedStatisticsNumber, AnovaFuzzText));
    if (!run.view) return 0;
    std::vector<std::unique_ptr<StatisticsBaseClass>>& methods = run.methods;
    RecordingStatisticsPalette* palette = &run.palette;
    AddFuzzedMethod<StatisticsOneWayAnovaDL1>(methods, palette, 17);
    AddFuzzedMethod<StatisticsOneWayAnovaDL2>(methods, palette, 88);
    AddFuzzedMethod<StatisticsRepeatedMeasuresOneWayAnovaDL1>(methods, palette, 48);
    AddFuzzedMethod<StatisticsRepeatedMeasuresOneWayAnovaDL2>(methods, palette, 89);
    AddFuzzedMethod<Statistics_Mixed_Model_Two_Way>(methods, palette, 84);
    AddFuzzedMethod<Statistics_Mixed_Model_Two_Way_2>(methods, palette, 85);
    AddFuzzedMethod<Statistics_Within_Two_Way>(methods, palette, 86);
    AddFuzzedMethod<StatisticsANCOVASingleFactorOneCovariate>(methods, palette, 36);
    AddFuzzedMethod<Ancova_MR_Based>(methods, palette);
    AddFuzzedMethod<Statistics_GLM_MR_Between>(methods, palette);
    AddFuzzedMethod<Statistics_GLM_MR_Within>(methods, palette);
    AddFuzzedMethod<Statistics_GLM_MR_Mixed>(methods, palette);
    AddFuzzedMethod<Statistics_N_Way_Mean>(methods, palette);
    AddFuzzedMethod<Statistics_N_Way_Cat_Frequency_Tables>(methods, palette, 105);

    RunAFuzzedStretchOfMethods(in, run, rows, kAnovaFuzzColumns, 6);
    return 0;
}
