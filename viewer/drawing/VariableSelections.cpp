// Keeping the loaded chart's variable selections usable: the date and time check that
// drawers run before drawing, the automatic choice of numeric variables for a chart type
// that needs more of them, and the rebuild of the variables palette for the selected
// chart-type button.
#include "viewer/core/ViewerDrawingLoop.h"
#include "viewer/records/ChartTypeTable.h"

#include "app/application/ApplicationMessageHub.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

// IsNumericType excludes these three codes, and any other code counts as a number. A further
// non-numeric type has to be added there too, or the automatic choice of variables would pick it.
constexpr int kDateType = 12, kTimeType = 13, kTextType = 15;
constexpr int kStratigraphicChart = 19;

bool IsOneOf(int32_t id, std::initializer_list<int32_t> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsNumericType(int type) { return type != kTextType && type != kDateType && type != kTimeType; }

// Which of X, Y, Z and the fourth selection a chart type needs as numbers.
struct Checked {
    // All four start false, so a chart type that SlotsToCheck does not list has no slot checked.
    bool slot[4] = {};
};

// Some chart types need a slot only under certain palette settings, so the answer depends on the
// palette as it stands now as well as on the type. A bubble scatter checks Z, and the fourth
// selection only while popup 0 is at 5.
Checked SlotsToCheck(ViewerDrawingLoop* v, int32_t chartType)
{
    Checked c;
    auto set = [&c](bool x, bool y, bool z, bool fourth) {
        c.slot[0] = x, c.slot[1] = y, c.slot[2] = z, c.slot[3] = fourth;
    };
    const int pop0 = v->GetPallettesPopupMenuValue(0);
    if (IsOneOf(chartType,
                {bxXValueHistID, bxYValueHistID, bxBarAreaLineCat_Y_Value_X_Cat_ID, bxBarAreaLineCat_X_Value_Y_Cat_ID,
                 bx3DHistogramID, bxStructuralRoseID, bxKaplanMeyer, bxTheFirstVectorPlotID, bxStereoLineamentID,
                 bxHorizontalHighLowCategoryChartID, bxVerticalHighLowCategoryChartID}))
        set(true, false, false, false);
    else if (IsOneOf(chartType,
                     {bxStructuralContourID, bxStructuralScatterID, bxPolarDiagram, bxTheBlandAltmanScatterID,
                      bxBarLineCombinationCat_Y_Value_X_Cat_ID, bxBarLineCombinationCat_X_Value_Y_Cat_ID,
                      bxAreaLineCombinationCat_Y_Value_X_Cat_ID, bxAreaLineCombinationCat_X_Value_Y_Cat_ID,
                      bxWindRoseStackedDiagram, bxWindRoseOverLapAreaDiagram, bxPolarScatterSeriesDiagram,
                      bxPolarStackedAreaDiagram}))
        set(true, true, false, false);
    else if (IsOneOf(chartType,
                     {bxTernaryScatterID, bx3DSpinningScatterID, bxWindRoseFrequencyDiagram,
                      bxWindRoseOverlappedScatterDiagram, bxWindRoseStackedScatterDiagram}))
        set(true, true, true, false);
    else if (IsOneOf(
                 chartType,
                 {bxContourXYID, bxVoronoiDiagramID, bxGridder, bxHorizontalHighLowChartID, bxVerticalHighLowChartID}))
        set(false, false, true, false);
    else if (chartType == bxContourTernaryID)
        set(true, true, true, true);
    else if (chartType == bx3DScatterID)
        set(true, true, true, pop0 == 4);
    else if (chartType == bxBubbleScatterID)
        set(false, false, true, pop0 == 5);
    else if (chartType == bxContour3DIDXY)
        set(true, true, true, pop0 == 3 || pop0 == 4);
    else if (chartType == bxTheSecondScatterVectorPlotID)
        set(true, true, true, v->GetPallettesCheckBoxValue(1) == 1 || v->GetPallettesCheckBoxValue(2) == 1);
    else if (chartType == bxQCChartFamilyChartID)
        set(true, IsOneOf(pop0, {8, 9, 10, 11}), false, false);
    else if (chartType == bxLogisticRegressionChart)
        set(false, true, IsOneOf(v->GetPallettesPopupMenuValue(1), {2, 3}), false);
    else if (chartType == bxROCChart)
        set(true, true, pop0 == 2 || pop0 == 3, pop0 == 2 || pop0 == 3);
    return c;
}

} // namespace

// Returns 1 when the selections can be drawn and 0 when a date or time stands where a number is
// needed. The problem kind is cleared first, so a refusal from an earlier chart does not linger.
// The slot is written on refusal only, so a caller has to preset it.
int ViewerDrawingLoop::OKToUseSelectedVariablesForChart(long* slot)
{
    drawing.paneProblemKind = 0;
    BXVirtualDataBase* view = chart.dataView;
    if (!view) return 1;
    auto refuse = [&](long s) {
        if (slot) *slot = s;
        drawing.paneProblemKind = 1;
        return 0;
    };
    // An unchosen variable (-1) passes here, because this check concerns dates and times and not
    // missing selections.
    auto dated = [view](int32_t variable) {
        return variable != -1 && view->DateOrTimeInSelectionList(&variable, 1) == 1;
    };
    const int32_t type = chart.chartType;
    // The high and low values of a high-low chart are the two variables after its X.
    if (type == bxHorizontalHighLowChartID || type == bxVerticalHighLowChartID) {
        // The high and low values have no picks of their own, so a refusal reports slot 0, the
        // pick they are counted from. With X at 4, variables 5 and 6 are looked at only if the
        // view has at least 7; otherwise this test is skipped.
        const int32_t x = chart.picks[0];
        if (x >= 0 && x + 2 < view->GetTheNumberOfVariables() && (dated(x + 1) || dated(x + 2))) return refuse(0);
    }
    const Checked checked = SlotsToCheck(this, type);
    // Slots are tried in the order X, Y, Z, fourth, and the first date or time found is the one
    // reported.
    for (int s = 0; s < 4; ++s)
        if (checked.slot[s] && dated(chart.picks[s])) return refuse(s);
    return 1;
}

// Runs the check above and keeps the refused slot in the viewer beside the problem kind, with -1
// when nothing was refused.
int ViewerDrawingLoop::OKToUseSelectedVariablesForChart()
{
    long slot = -1;
    const int ok = OKToUseSelectedVariablesForChart(&slot);
    drawing.paneProblemSlot = ok ? -1 : static_cast<int32_t>(slot);
    return ok;
}

// Returns 1 when the list already holds enough numeric variables, or when the application accepted
// a replacement chosen here. The action runs only if the list falls short: with a minimum of 2, a
// list of one text and one numeric variable has the size but just one number, so it is replaced.
int ViewerDrawingLoop::ifNumericSelectionsOfListLessThanNoDo(long list, long minimum, ViewerSelectionMessage action,
                                                                  long count)
{
    BXVirtualDataBase* view = chart.dataView;
    if (!view) return 0;
    const long numeric = view->GetTheNumberOfNumberVariables();
    // With fewer numeric variables in the whole view than the minimum, no choice could satisfy the
    // chart, so the selection is left alone.
    if (numeric < minimum) return 0;
    DiagramSpecificParameters* memory = SelectedPaletteMemory();
    if (!memory) {
        SendCharMessage("@ nvaa@arseqlocc");
        return 0;
    }
    if (list < 0 || list >= DiagramSpecificParameters::kListCount) return 0;
    const long size = memory->GetSizeOfSelectionList(static_cast<int>(list));
    if (size >= minimum) {
        const long* entries = memory->GetPointerToTheSelectionList(static_cast<int>(list));
        long numbers = 0;
        for (long k = 0; entries && k < size; ++k)
            numbers += IsNumericType(view->GetVariableMenuIntegerTypeNumFromVariableList(entries[k]));
        if (numbers >= minimum) return 1;
    }
    ApplicationMessageHub* app = TheApplicationMessageHub();
    // Takes numeric variables in the view's own order until the wanted count is reached, and
    // returns 0 without touching the selection if there are none or there is no application.
    auto selectNumbers = [&](long wanted) {
        std::vector<long> chosen;
        const long variables = view->GetTheNumberOfVariables();
        for (long v = 0; v < variables && static_cast<long>(chosen.size()) < wanted; ++v)
            if (IsNumericType(view->GetVariableMenuIntegerTypeNumFromVariableList(v))) chosen.push_back(v);
        // The view's own count of numeric variables should agree with the types read here. A
        // mismatch is logged, and the variables that were found are still used.
        if (wanted == numeric && static_cast<long>(chosen.size()) != numeric) SendCharMessage("@ 666klm");
        if (chosen.empty() || !app) return 0;
        const int done = app->SetVariableSelections(this, list, chosen.data(), static_cast<long>(chosen.size()));
        // The palette memory is given the list after the application has accepted it, so a refused
        // choice is not stored here.
        if (done)
            memory->MakeACopyOfTheSelectionList(static_cast<int>(list), chosen.data(), static_cast<long>(chosen.size()));
        return done;
    };
    switch (action) {
    case kSelectAllNumericVariables:
        return selectNumbers(numeric);
    case kSelectFirstNumericVariables:
        // All or nothing: with 3 numeric variables and a count of 4, no partial selection is made
        // and the result is 0.
        return numeric < count ? 0 : selectNumbers(count);
    case kSelectAllInFirstBrowser:
        // The result stays 0 although the browser was asked to select everything, because that
        // selection has not been checked for numbers.
        if (app) app->SelectAllInFirstVariableBrowser(this);
        return 0;
    }
    return 0;
}

void ViewerDrawingLoop::DeleteOldAndCreateNewVariableSelPalette()
{
    // A live 3-D frame's window context does not outlast the palette that drove it.
    DeleteBXContext();
    ApplicationMessageHub* app = TheApplicationMessageHub();
    int item = -1;
    const int button = GetSelectedPushButton(&item);
    // The browsers, the palette's layout, the click mode kept after a rebuild, the chart type.
    long browsers = 0;
    // These values stand when no chart-type button is on: no browsers, no layout and no chart
    // type.
    int layout = -1, clickMode = -1, type = kChartTypeNone;
    if (button >= 0 && button < kChartTypeButtonCount) {
        // The grid is stored row by row and items count from 1. Item 1 with button 2 is cell 2,
        // and item 2 with the same button lies kChartTypeButtonCount further on. The clamp sends
        // an item of -1 or 0 to the first row.
        const int cell = (std::clamp(item, 1, kChartTypeGridRows) - 1) * kChartTypeButtonCount + button;
        browsers = grid.browserCount[cell];
        layout = grid.paletteLayout[cell];
        clickMode = grid.clickMode[cell];
        type = grid.chartType[cell];
    }
    // A chart type without a cell stands beside the cell whose button is on, with its own
    // design and its own option values (the cell's are another chart type's).
    const bool withoutACell = type != kChartTypeNone && IsAChartTypeWithoutACell(chart.chartType);
    if (withoutACell) {
        TakeThePaletteDesignOfAChartWithoutACell();
        browsers = chart.browserCount;
        layout = chart.paletteLayout;
        clickMode = chart.clickMode;
        type = chart.chartType;
    }
    SynchronizeNamesInToolPalette();
    int count = 0;
    // The array and each of its strings belong to this method, which frees them below whether or
    // not the palette was built.
    char** names = BuildTextListForVariableSelPalette(&count);
    if (DiagramSpecificParameters* memory = SelectedPaletteMemory()) {
        // The palette reports selections back while it takes these, and each report replaces
        // the cell's lists: it reads copies, never the lists a report frees.
        std::vector<long> copies[DiagramSpecificParameters::kListCount];
        long* lists[DiagramSpecificParameters::kListCount] = {};
        long sizes[DiagramSpecificParameters::kListCount] = {};
        for (int n = 0; n < DiagramSpecificParameters::kListCount; ++n) {
            const long* list = memory->GetPointerToTheSelectionList(n);
            // A missing list gets size 0 and a null pointer, and a negative size becomes 0, so the
            // copy below has a valid range.
            sizes[n] = list ? std::max(0L, memory->GetSizeOfSelectionList(n)) : 0;
            if (list) copies[n].assign(list, list + sizes[n]);
            lists[n] = list ? copies[n].data() : nullptr;
        }
        long x = -1, y = -1, z = -1, z2 = -1;
        memory->GetvariableSelections(&x, &y, &z, &z2);
        // The picks are taken from the palette memory before the call, so the chart has them even
        // if the palette cannot be set up. The call gets the addresses of x, y, z and z2 and may
        // change them, which is why they are stored again on success.
        chart.picks[0] = static_cast<int32_t>(x), chart.picks[1] = static_cast<int32_t>(y);
        chart.picks[2] = static_cast<int32_t>(z), chart.picks[3] = static_cast<int32_t>(z2);
        // Declared out here so that it outlives the call below, as the values pointer may refer to
        // it.
        DiagramSlidersEtc own;
        DiagramSlidersEtc* values =
            withoutACell ? TheLoadedChartsOwnPaletteValues(&own) : memory->GetPointerToDiagramSlidersEtc();
        // Without an application this yields 0 and takes the same path as a failed rebuild.
        const int ok = app && app->TheCurrentViewerNeedsANewVariableSelectionNumber(
                                  this, chart.dataView, browsers, layout, type, names, &x, &y, &z, &z2,
                                  editing.selectedObject, lists, sizes, values, type == kStratigraphicChart ? 1 : 0);
        if (ok) {
            chart.picks[0] = static_cast<int32_t>(x), chart.picks[1] = static_cast<int32_t>(y);
            chart.picks[2] = static_cast<int32_t>(z), chart.picks[3] = static_cast<int32_t>(z2);
            // The rebuilt palette's designer shows the chart's own columns: a viewer opened
            // from its file has them before any palette does.
            app->PassOurStratigraphyElementListToPallette(chart.stratigraphicColumns, chart.stratigraphicSelection);
            // The click mode changes only along with the palette it belongs to; after a failure
            // the previous one stays.
            chart.clickMode = clickMode;
        } else {
            SendCharMessage("Did not manage to setup new variable list");
        }
        CheckQuartzStatusForThreeDBarCharts();
    }
    if (names) {
        for (int k = 0; k < count; ++k) delete[] names[k];
        delete[] names;
    } else if (count) {
        SendCharMessage("@ **$$##");
    }
    // Reached on every path, even when no palette was built, so the drawing area is invalidated in
    // any case.
    drawing.screenContext = nullptr;
    InvalidateDrawingArea();
}
