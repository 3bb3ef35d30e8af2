#pragma once
// The viewer's header and tool column: the counts and sizes of its buttons and tools, the
// controls the window owns around its drawing area, and the chart-type grid behind the
// nine chart-type buttons.
#include "platform/controls/Controls.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

inline constexpr int kChartTypeButtonCount = 9;
inline constexpr int kChartTypeGridRows = 16;
inline constexpr int kChartTypeGridCells = kChartTypeButtonCount * kChartTypeGridRows;
inline constexpr int kViewerToolCount = 16;
inline constexpr int kViewerHeaderHeight = 62;
inline constexpr int kViewerFirstToolIcon = 83;
// The tool that shows or hides the floating tool palette; active only with a chart type.
inline constexpr int kToolPaletteTool = 15;
inline constexpr int kZoomTool = 2;
// The header's text of a marker-size step: -10 to 10 as percent, others " NV", with two
// blanks after (out takes 8 bytes).
void GetSymbolSizeAsCStringPercentText(int step, char* out);

// The controls around the drawing area, all owned by the window (null when not made).
struct ViewerControls {
    ControlRef root = nullptr;
    ControlRef header = nullptr;
    ControlRef verticalScrollBar = nullptr;
    ControlRef horizontalScrollBar = nullptr;
    ControlRef toolPlacard = nullptr;          // the tool column
    ControlRef bottomPlacard = nullptr;        // holds the magnification button
    ControlRef chartTypeButtons[kChartTypeButtonCount] = {};
    ControlRef chartTypeMenuButtons[kChartTypeButtonCount] = {};
    ControlRef transparencySlider = nullptr;
    ControlRef sliderLabel = nullptr;
    ControlRef pagesDrawerButton = nullptr;    // the header's last: opens and closes the page drawer
    ControlRef light = nullptr;                // the data-limit light (a user pane)
    ControlRef labelIcons[3] = {};             // above tools 10, 11 and 13
    ControlRef tools[kViewerToolCount] = {};
    ControlRef markerGroup = nullptr;
    ControlRef markerButton = nullptr;
    ControlRef markerSizeButton = nullptr;
    ControlRef markerColourButton = nullptr;
    ControlRef magnification = nullptr;
    int32_t toolbarShown = 0;
    int32_t toolPaletteVisible = 0;
};

// Which chart type each item of the nine chart-type buttons selects. Cell (column c =
// button, row r = item - 1) is entry r * 9 + c; rows past a button's item count hold icon
// 0, browser count 2, click mode 0, layout 0 and chart type 255.
struct ViewerChartTypeGrid {
    uint8_t icon[kChartTypeGridCells] = {};
    int8_t browserCount[kChartTypeGridCells] = {};
    int8_t clickMode[kChartTypeGridCells] = {};
    int8_t paletteLayout[kChartTypeGridCells] = {};
    uint8_t chartType[kChartTypeGridCells] = {};
    int32_t itemCounts[kChartTypeButtonCount] = {13, 12, 13, 7, 3, 5, 4, 8, 1};
    int32_t firstToolIcon = kViewerFirstToolIcon;
    // The data-limit light: filter, X-zoom and out-of-axis-range counts of the last redraw.
    uint8_t lightCounts[3] = {};
    RGBColor scratchPalette[256] = {};         // the sampled copy of the Z-map palette
    int32_t zoomMode = 0;                      // 0, 1 or 2: the mode in force for the loaded chart
    int32_t zoomModeChosen = 0;                // the mode last chosen in the tool's selector

    // The first cell (columns 0 to 8, each rows 0 to 15) holding the chart type: 1; else 0
    // with both -1.
    int FindCell(long chartType, long* column, long* row) const;
};

// The grid as the nine buttons hold it, the same for every viewer.
const ViewerChartTypeGrid& TheViewerChartTypeGrid();
// Its first cell holding the chart type, as FindCell answers.
int FindTheChartTypeInTheGrid(long chartType, long* column, long* row);
