// Loading a chart type by its id: the first grid cell that holds the id selects its button
// and menu item, its numbers go into the loaded chart, the palette is laid out anew, and a
// few chart types pick their first variables on their own the first time they are chosen.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/records/PaletteRecords.h"
#include "platform/controls/Controls.h"

namespace {
// Chart types whose first choice selects variables: the flag word and bit, and what to pick.
struct FirstAttemptRow {
    int chartType;
    int word;
    int32_t bit;   // 0: the whole word is the flag
    BXGraphicsViewerWindow::ViewerSelectionMessage action;
    long count;
};
constexpr FirstAttemptRow kFirstAttempts[] = {
    {32, 0, 0, BXGraphicsViewerWindow::kSelectFirstNumericVariables, 3},
    {16, 1, 1 << 0, BXGraphicsViewerWindow::kSelectAllNumericVariables, 0},
    {95, 1, 1 << 1, BXGraphicsViewerWindow::kSelectAllInFirstBrowser, 0},
    {103, 1, 1 << 2, BXGraphicsViewerWindow::kSelectAllInFirstBrowser, 0},
    {96, 1, 1 << 3, BXGraphicsViewerWindow::kSelectAllInFirstBrowser, 0},
    {18, 2, 0, BXGraphicsViewerWindow::kSelectAllNumericVariables, 0},
};
} // namespace

void BXGraphicsViewerWindow::LoadTheChartTypeByPlotID(int chartType, int activate)
{
    if (chartType == kChartTypeNone || chartType == -1) return;
    long column = -1, row = -1;
    if (!GetCoordinatesForDiaID(chartType, &column, &row) || column < 0 || column >= kChartTypeButtonCount ||
        row < 0 || row >= kChartTypeGridRows)
        return;
    const int cell = static_cast<int>(row) * kChartTypeButtonCount + static_cast<int>(column);
    const int c = static_cast<int>(column);
    chart.axisHotRect = Rect{0, 0, 0, 0};
    chart.browserCount = grid.browserCount[cell];
    chart.clickMode = grid.clickMode[cell];
    chart.paletteLayout = grid.paletteLayout[cell];
    chart.chartType = grid.chartType[cell];
    if (controls.chartTypeButtons[c]) SetControl32BitValue(controls.chartTypeButtons[c], 1);
    chart.chartTypeButton = static_cast<uint8_t>(c);
    UnselectAllPushButtonsExcept(c);
    if (controls.chartTypeMenuButtons[c])
        SetBevelButtonMenuValue(controls.chartTypeMenuButtons[c], static_cast<MenuItemIndex>(row + 1));
    DoesNewMenuselectionNeedUpdate(c);
    if (activate) {
        EventRecord unused{};
        Activate(unused);
    }
    DeleteOldAndCreateNewVariableSelPalette();
    for (const FirstAttemptRow& f : kFirstAttempts) {
        if (chart.chartType != f.chartType) continue;
        int32_t& word = chart.firstAttempt[f.word];
        const bool armed = f.bit ? (word & f.bit) != 0 : word != 0;
        if (!armed) break;
        ifNumericSelectionsOfListLessThanNoDo(0, 3, f.action, f.count);
        if (f.bit)
            word &= ~f.bit;
        else
            word = 0;
        break;
    }
}

void BXGraphicsViewerWindow::SetViewerToTheUniquePlotID(int chartType)
{
    LoadTheChartTypeByPlotID(chartType, 1);
}

void BXGraphicsViewerWindow::SetViewerToTheUniquePlotIDFromScript(int chartType)
{
    LoadTheChartTypeByPlotID(chartType, 0);
}

void BXGraphicsViewerWindow::SetBaseMemorySelectionsToTheUniquePlotID(int chartType)
{
    long column = -1, row = -1;
    if (chartType == kChartTypeNone || chartType == -1 || !GetCoordinatesForDiaID(chartType, &column, &row)) return;
    if (column < 0 || column >= kChartTypeButtonCount || row < 0 || row >= kChartTypeGridRows) return;
    DiagramSpecificParameters* memory = chart.paletteMemory[row * kChartTypeButtonCount + column];
    if (!memory) return;
    long picks[4] = {-1, -1, -1, -1};
    memory->GetvariableSelections(&picks[0], &picks[1], &picks[2], &picks[3]);
    for (int i = 0; i < 4; ++i) chart.picks[i] = static_cast<int32_t>(picks[i]);
}
