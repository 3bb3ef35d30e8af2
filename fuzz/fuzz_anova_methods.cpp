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
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < kAnovaFuzzColumns; ++c) {
        const bool text = c >= 5;
        HeadlessColumn column{"G" + std::to_string(c) + (c == 6 ? "!;" : ""), text ? kBXSubText : kBXSubNumbers, {}};
        const int length = c == 4 ? std::min(rows, 1) : rows;   // a one-row column
        for (int r = 0; r < length; ++r) {
            const uint8_t code = in.Next<uint8_t>(), value = in.Next<uint8_t>();
            column.values.push_back(text ? AnovaFuzzText(code) : FuzzedStatisticsNumber(code, value));
        }
        columns.push_back(column);
    }
    StatisticsTestViews sheets;
    BXVirtualDataBase* view = sheets.AddWorksheet("Fuzz", columns);
    if (!view) return 0;

    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    std::vector<std::unique_ptr<StatisticsBaseClass>> methods;
    AddFuzzedMethod<StatisticsOneWayAnovaDL1>(methods, &palette, 17);
    AddFuzzedMethod<StatisticsOneWayAnovaDL2>(methods, &palette, 88);
    AddFuzzedMethod<StatisticsRepeatedMeasuresOneWayAnovaDL1>(methods, &palette, 48);
    AddFuzzedMethod<StatisticsRepeatedMeasuresOneWayAnovaDL2>(methods, &palette, 89);
    AddFuzzedMethod<Statistics_Mixed_Model_Two_Way>(methods, &palette, 84);
    AddFuzzedMethod<Statistics_Mixed_Model_Two_Way_2>(methods, &palette, 85);
    AddFuzzedMethod<Statistics_Within_Two_Way>(methods, &palette, 86);
    AddFuzzedMethod<StatisticsANCOVASingleFactorOneCovariate>(methods, &palette, 36);
    AddFuzzedMethod<Ancova_MR_Based>(methods, &palette);
    AddFuzzedMethod<Statistics_GLM_MR_Between>(methods, &palette);
    AddFuzzedMethod<Statistics_GLM_MR_Within>(methods, &palette);
    AddFuzzedMethod<Statistics_GLM_MR_Mixed>(methods, &palette);
    AddFuzzedMethod<Statistics_N_Way_Mean>(methods, &palette);
    AddFuzzedMethod<Statistics_N_Way_Cat_Frequency_Tables>(methods, &palette, 105);

    // Each input runs a stretch of the methods, so that one input stays fast; which stretch
    // and how long comes from the input.
    const size_t first = in.Next<uint8_t>() % methods.size();
    const size_t count = 1 + in.Next<uint8_t>() % 6;
    const long viewRows = rows, bound = std::max<long>(kAnovaFuzzColumns, viewRows);
    for (size_t m = 0; m < count; ++m) {
        StatisticsBaseClass* method = methods[(first + m) % methods.size()].get();
        if (method->InstallYourControls(view, nullptr) != 1) continue;
        // A browser of the view's objects offers its rows, every other one the variables.
        FuzzTheMethodsControls(in, method, palette.controls, viewRows, kAnovaFuzzColumns, 40);
        method->CanYouExecuteAndEnableDisableYourNonExecuteControls();
        const size_t requestsBefore = viewer.charts.size();
        RunCompute(method, &palette, view);
        TrapOnRequestsBeyond(viewer.charts, requestsBefore, bound);
        if (palette.text.size() > (1u << 20)) palette.text.clear();
    }
    for (BXTableObjects* table : viewer.tables) TrapOnCellsThatAreNotUTF8(table);
    return 0;
}
