// The analyser's model methods run on worksheets built from the input: numeric columns
// with undefined cells, constants, few levels and huge values, a status-like column and a
// text column. The regression family, multiple regression, partial least squares (the
// training worksheet and the chooser's answer come from the input), PCA and its time-series
// shells, the outlier distances, k-means, the survival summaries and requests, and the map
// arithmetic and trend surfaces over a view of two or three worksheets each compute through
// the recording palette with fuzzed selections, pop-ups, check boxes and edit texts.
// Nothing may crash, hang, leak or invoke undefined behaviour; no run may leave the source
// worksheets' change messages blocked; every table cell must be valid UTF-8 and every chart
// request may name only positions the view has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "statistics/methods/clustering/KMeansClustering.h"
#include "statistics/methods/maps/MapArithmetic.h"
#include "statistics/methods/maps/TrendSurfaces.h"
#include "statistics/methods/multivariate/OutlierAnalysis.h"
#include "statistics/methods/multivariate/PrincipalComponentsMethod.h"
#include "statistics/methods/regression/LinearRegression.h"
#include "statistics/methods/regression/MultipleRegression.h"
#include "statistics/methods/regression/PartialLeastSquaresMethod.h"
#include "statistics/methods/regression/SplineUserLogistic.h"
#include "statistics/methods/survival/RawSurvivalData.h"
#include "statistics/methods/survival/SummarizedSurvivalRequests.h"
#include "fuzz/FuzzStatisticsInput.h"

namespace {

constexpr int kModelFuzzColumns = 7;

// A palette whose training worksheet and chooser answer come from the input.
class FuzzTrainingPalette : public RecordingStatisticsPalette {
public:
    using RecordingStatisticsPalette::RecordingStatisticsPalette;
    void FillInTheSeparateTrainingWindow(BaseWindow** window, SearchableBxNamedObjectList** list) override
    {
        *window = training;
        *list = names;
    }
    int DoOpenFileSelecter(int, BXVirtualDataBase*) override { return answer; }
    BaseWindow* training = nullptr;
    SearchableBxNamedObjectList* names = nullptr;
    int answer = 0;
};

std::vector<HeadlessColumn> FuzzedColumns(FuzzBytes& in, int rows, int numeric, const char* prefix)
{
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < numeric + 1; ++c) {
        const bool text = c == numeric;
        HeadlessColumn column{std::string(prefix) + std::to_string(c), text ? kBXSubText : kBXSubNumbers, {}};
        for (int r = 0; r < rows; ++r) {
            const uint8_t code = in.Next<uint8_t>(), value = in.Next<uint8_t>();
            if (text) column.values.push_back(code % 3 ? std::string(1, (char)('A' + value % 3)) : "");
            else if (c == 1 && code % 2) column.values.push_back(std::to_string(value % 3));   // status codes
            else column.values.push_back(FuzzedStatisticsNumber(code, value));
        }
        columns.push_back(column);
    }
    return columns;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in{data, size};
    const int rows = in.Next<uint8_t>() % 40;
    StatisticsTestViews sheets;
    BXVirtualDataBase* view = sheets.AddWorksheet("Fuzz", FuzzedColumns(in, rows, kModelFuzzColumns - 1, "M"));
    if (!view) return 0;
    // The maps' worksheets: two or three members of small, fuzzed shapes in one view.
    const int members = 2 + in.Next<uint8_t>() % 2;
    BXVirtualDataBase joint;
    for (int m = 0; m < members; ++m) {
        const int mapRows = in.Next<uint8_t>() % 7, mapColumns = 1 + in.Next<uint8_t>() % 5;
        BXVirtualDataBase* map = sheets.AddWorksheet(("Map" + std::to_string(m)).c_str(),
                                                     FuzzedColumns(in, mapRows, mapColumns, "C"));
        if (map) joint.InsertDataSheet(map->GetDataSheet(0), 0);
    }
    // A training worksheet of the same names in another order, or none.
    const uint8_t trainingForm = in.Next<uint8_t>();
    BXVirtualDataBase* training = nullptr;
    if (trainingForm & 1) {
        std::vector<HeadlessColumn> columns = FuzzedColumns(in, in.Next<uint8_t>() % 12, kModelFuzzColumns - 1, "M");
        std::rotate(columns.begin(), columns.begin() + trainingForm % columns.size(), columns.end());
        training = sheets.AddWorksheet("Training", columns);
    }

    RecordingStatisticsViewer viewer;
    FuzzTrainingPalette palette(&viewer);
    palette.answer = (trainingForm >> 1) & 1;
    if (training) {
        long count = 0;
        std::unique_ptr<void*[]> windows(training->CreateListOfVoidBaseWindowPointersForMembers(&count));
        if (windows && count > 0) palette.training = static_cast<BaseWindow*>(windows[0]);
        palette.names = training->GetVariableList();
    }
    std::vector<std::unique_ptr<StatisticsBaseClass>> methods;
    AddFuzzedMethod<Statistics_Linear_Regression>(methods, &palette, 12);
    AddFuzzedMethod<Statistics_UserDef_Regression>(methods, &palette, 13);
    AddFuzzedMethod<Statistics_Cubic_Spline>(methods, &palette, 14);
    AddFuzzedMethod<StatisticsMultipleRegression>(methods, &palette, 15);
    AddFuzzedMethod<StatisticsPartialLeastSquares>(methods, &palette, 16);
    AddFuzzedMethod<Logistic_Regression>(methods, &palette, 37);
    AddFuzzedMethod<Statistics_PCA>(methods, &palette, 19);
    AddFuzzedMethod<Auto_Correlation>(methods, &palette);
    AddFuzzedMethod<Cross_Correlation>(methods, &palette);
    AddFuzzedMethod<Cross_Association>(methods, &palette);
    AddFuzzedMethod<Moving_Average>(methods, &palette);
    AddFuzzedMethod<Statistics_Outlier_Analalysis>(methods, &palette, 69);
    AddFuzzedMethod<Statistics_Outlier_Analalysis2>(methods, &palette, 102);
    AddFuzzedMethod<K_Means_Clustering>(methods, &palette, 95);
    AddFuzzedMethod<Statistics_KaplanMeierSPSSDataTransform>(methods, &palette, 64);
    AddFuzzedMethod<Statistics_KaplanMeierSPSSDataTransformANDACTION>(methods, &palette, 65);
    AddFuzzedMethod<StatisticsReceiverCharacteristic_ROC>(methods, &palette, 38);
    AddFuzzedMethod<Statistics_Survival_Kaplan_Meier>(methods, &palette, 23);
    const size_t firstMapMethod = methods.size();
    AddFuzzedMethod<Statistics_Map_Arithmetic>(methods, &palette, 68);
    AddFuzzedMethod<Statistics_Map_Polynomial>(methods, &palette, 66);
    AddFuzzedMethod<Statistics_Map_Polynomial_FromMatrix>(methods, &palette, 67);

    // Each input runs a stretch of the methods, so that one input stays fast.
    const size_t first = in.Next<uint8_t>() % methods.size();
    const size_t count = 1 + in.Next<uint8_t>() % 8;
    for (size_t m = 0; m < count; ++m) {
        const size_t which = (first + m) % methods.size();
        StatisticsBaseClass* method = methods[which].get();
        // The map methods see the view of several worksheets, now and then the plain one.
        BXVirtualDataBase* target = which >= firstMapMethod && (in.Next<uint8_t>() % 4) ? &joint : view;
        const long objects = (long)target->GetTheNumberOfObjects();
        const long variables = (long)target->GetTheNumberOfVariables();
        const long bound = std::max(objects, variables);
        if (method->InstallYourControls(target, nullptr) != 1) continue;
        FuzzTheMethodsControls(in, method, palette.controls, objects, variables, 14);
        method->CanYouExecuteAndEnableDisableYourNonExecuteControls();
        const size_t requestsBefore = viewer.charts.size();
        RunCompute(method, &palette, target);
        if (TheGlobalApplicationClass && TheApplicationMessageHub()->IsMessageFromSourceToUserBlocked()) __builtin_trap();
        // A request may name the columns a run appended, so the bound is taken after it.
        const long after = std::max<long>(bound, std::max((long)target->GetTheNumberOfObjects(), (long)target->GetTheNumberOfVariables()));
        TrapOnRequestsBeyond(viewer.charts, requestsBefore, after);
        if (palette.text.size() > (1u << 20)) palette.text.clear();
    }
    for (BXTableObjects* table : viewer.tables) TrapOnCellsThatAreNotUTF8(table);
    return 0;
}
