// The small services between the viewer's header controls and its loaded chart: the
// chart-type grid behind the nine chart-type buttons, the data-limit light, the
// transparency slider, the Z-map palette's sampling and lookups, which chart types allow
// the two zoom tools, and the title of a new viewer.
#include "viewer/core/ViewerPointer.h"
#include "viewer/records/ChartTypeTable.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/CoreText.h"
#include "numerics/fit/Interpolation.h"
#include "platform/core/CFString.h"
#include "platform/icons/Icons.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {
// Chart types on which zoom mode 1 (the X zoom) is not offered.
bool HasNoXZoom(int32_t id)
{
    // Both ends of a pair are inside the range, and a single id is written as a pair of equal
    // numbers. So 27 is caught by {25, 30}, while 24 lies between two pairs and keeps the X zoom.
    static constexpr int32_t kRanges[][2] = {
        {2, 3},     {10, 10},   {13, 13},   {16, 16},   {18, 18},   {23, 23},   {25, 30},   {39, 39},
        {47, 51},   {58, 75},   {79, 81},   {84, 87},   {90, 90},   {94, 96},   {101, 103}, {105, 109},
        {111, 111}, {114, 114}, {120, 122}, {125, 126}, {129, 130}, {134, 135}, {138, 139}};
    for (const auto& r : kRanges)
        if (id >= r[0] && id <= r[1]) return true;
    return false;
}

// n, the step and k of the Z-map sampling; k stays below 256.
int SampleCount(long n, double* step)
{
    // Larger requests are all served as 255 samples spread over the palette. A count of 1 gets
    // only index 0, and zero or a negative count is returned as it is, so the callers' loops do
    // not run.
    if (n > 255) {
        *step = 255.0 / 254.0;
        return 255;
    }
    *step = n >= 2 ? 255.0 / static_cast<double>(n - 1) : 255.0;
    return static_cast<int>(n);
}

// The product is truncated, not rounded. For n = 5 the step is 63.75 and the indexes are 0, 63,
// 127, 191 and 255.
int SampleIndex(int i, double step)
{
    const int k = static_cast<int>(i * step);
    return k >= 256 ? 255 : k;
}
} // namespace

// The grid is built from the chart-type table on the first call and kept for the life of the
// program. Later calls return the same constant object, so a reference to it stays valid.
const ViewerChartTypeGrid& TheViewerChartTypeGrid()
{
    static const ViewerChartTypeGrid grid = [] {
        ViewerChartTypeGrid g;
        // Cells that no table row claims keep these defaults. Their type stays kChartTypeNone,
        // which is how the rest of the code recognises an empty cell.
        for (int cell = 0; cell < kChartTypeGridCells; ++cell) {
            g.icon[cell] = 0;
            g.browserCount[cell] = 2;
            g.clickMode[cell] = 0;
            g.paletteLayout[cell] = 0;
            g.chartType[cell] = kChartTypeNone;
        }
        for (int b = 0; b < kChartTypeButtonCount; ++b) g.itemCounts[b] = 0;
        // Each chart type with a cell stands at its button's menu item.
        const ChartTypeRow* rows = ChartTypeRows();
        for (int t = 0; t < kChartTypeCount; ++t) {
            const ChartTypeRow& row = rows[t];
            if (!row.HasACell() || row.cell.button >= kChartTypeButtonCount || row.cell.item < 1 ||
                row.cell.item > kChartTypeGridRows)
                continue;
            const int b = row.cell.button;
            // Cells run row by row with one column per button, and menu items count from 1. Item 3
            // of button 2 lands in cell (3 - 1) * 9 + 2 = 20.
            const int cell = (row.cell.item - 1) * kChartTypeButtonCount + b;
            g.icon[cell] = row.cell.icon;
            g.browserCount[cell] = row.palette.browsers;
            g.clickMode[cell] = row.palette.clickMode;
            g.paletteLayout[cell] = static_cast<int8_t>(row.palette.layout);
            g.chartType[cell] = static_cast<uint8_t>(row.id);
            // This keeps the highest item number in use under the button, not a tally of types, so
            // a gap in the items is counted too.
            g.itemCounts[b] = std::max<int>(g.itemCounts[b], row.cell.item);
        }
        return g;
    }();
    return grid;
}

// Returns 1 and the zero-based column and row of the type, or 0 with both outputs at -1. Either
// output pointer may be null.
int ViewerChartTypeGrid::FindCell(long type, long* column, long* row) const
{
    if (column) *column = -1;
    if (row) *row = -1;
    // Empty cells hold kChartTypeNone, so without this test a search for it would report the first
    // empty cell as a hit.
    if (type == kNoChartTypeID || type == kChartTypeNone) return 0;
    for (int c = 0; c < kChartTypeButtonCount; ++c)
        for (int r = 0; r < kChartTypeGridRows; ++r)
            if (chartType[r * kChartTypeButtonCount + c] == type) {
                if (column) *column = c;
                if (row) *row = r;
                return 1;
            }
    return 0;
}

// Searches the shared fixed grid, so it needs no viewer and does not depend on
// FillTheChartTypeGrid having run.
int FindTheChartTypeInTheGrid(long chartType, long* column, long* row)
{
    return TheViewerChartTypeGrid().FindCell(chartType, column, row);
}

// Gives the viewer its own copy of the shared grid. UpdateTheUniquePlotID reads that copy, so it
// must be filled first. The sizes are taken from the destination, so each pair of arrays must keep
// the same element type and length.
void ViewerInteraction::FillTheChartTypeGrid()
{
    const ViewerChartTypeGrid& fixed = TheViewerChartTypeGrid();
    std::memcpy(grid.icon, fixed.icon, sizeof grid.icon);
    std::memcpy(grid.browserCount, fixed.browserCount, sizeof grid.browserCount);
    std::memcpy(grid.clickMode, fixed.clickMode, sizeof grid.clickMode);
    std::memcpy(grid.paletteLayout, fixed.paletteLayout, sizeof grid.paletteLayout);
    std::memcpy(grid.chartType, fixed.chartType, sizeof grid.chartType);
    std::memcpy(grid.itemCounts, fixed.itemCounts, sizeof grid.itemCounts);
}


// Carries the selected button and its menu item into the chart's type, browser count and palette
// layout, and updates the button's icon on the way.
void ViewerInteraction::UpdateTheUniquePlotID()
{
    int item = -1;
    const int button = GetSelectedPushButton(&item);
    // With no usable button the chart becomes the empty one and the palette tool is switched off.
    // The early return also keeps the array accesses below within bounds.
    if (button < 0 || button >= kChartTypeButtonCount) {
        chart.browserCount = 0;
        chart.paletteLayout = -1;
        chart.chartType = kChartTypeNone;
        if (controls.tools[kToolPaletteTool]) DeactivateControl(controls.tools[kToolPaletteTool]);
        return;
    }
    // The selected item is only the starting value; a menu button, where there is one, is asked
    // for its own. The clamped result picks the icon and is remembered for this button.
    MenuItemIndex value = static_cast<MenuItemIndex>(item > 0 ? item : 1);
    if (controls.chartTypeMenuButtons[button]) GetBevelButtonMenuValue(controls.chartTypeMenuButtons[button], &value);
    const int shown = std::clamp(static_cast<int>(value), 1, kChartTypeGridRows);
    chart.buttonItems[button] = static_cast<uint8_t>(shown);
    if (controls.chartTypeButtons[button]) {
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = TheGlobalApplicationClass
                                ? TheApplicationDrawingResources()->GetViewersIconRef(grid.icon[(shown - 1) * 9 + button])
                                : nullptr;
        if (content.u.iconRef) SetBevelButtonContentInfo(controls.chartTypeButtons[button], &content);
    }
    InvalidateHeaderArea();
    // The chart's cell follows the item reported with the selection, not the menu value used for
    // the icon. An item of -1 or 0 is clamped to 1 and so gives the top row.
    const int row = std::clamp(item, 1, kChartTypeGridRows) - 1;
    const int cell = row * kChartTypeButtonCount + button;
    // This runs before the chart fields below are overwritten, so the call still finds the
    // previous chart type in place. It is skipped when the new cell is empty.
    if (grid.chartType[cell] != kChartTypeNone && grid.chartType[cell] != kNoChartTypeID)
        MoveAnEmptyPaneOffThePageObjectsInIt();
    chart.browserCount = grid.browserCount[cell];
    chart.paletteLayout = grid.paletteLayout[cell];
    chart.chartType = grid.chartType[cell];
    if (controls.tools[kToolPaletteTool]) ActivateControl(controls.tools[kToolPaletteTool]);
}

// Draws two lamps, X above Z, each with its letter on the left. A nonzero light count shows the
// lit icon.
void ViewerPointer::DrawFIlterLightInWindowHeader(ControlRef light)
{
    if (!light) return;
    Rect bounds{};
    GetControlBounds(light, &bounds);
    const int t = bounds.top, l = bounds.left;
    ApplicationCommands* app = TheApplicationCommands();
    TextSize(10);
    const RGBColor ink = app ? *app->GetBlackColor() : RGBColor{0, 0, 0};
    struct Lamp {
        int offset;
        uint8_t lit;
        const char* letter;
    };
    const Lamp lamps[2] = {{0, grid.lightCounts[1], "X"}, {16, grid.lightCounts[2], "Z"}};
    for (const Lamp& lamp : lamps) {
        // A Rect is given as top, left, bottom, right. With the control at top 100 and left 20,
        // the Z lamp fills 116, 26, 128, 38, a square of 12 pixels.
        Rect r{static_cast<int16_t>(t + lamp.offset), static_cast<int16_t>(l + 6),
               static_cast<int16_t>(t + lamp.offset + 12), static_cast<int16_t>(l + 18)};
        // Without the application object or the icon the lamp is left out, but its letter is still
        // drawn.
        if (CIcon** icon = app ? app->GetApplicationMenuIconHandle(lamp.lit ? 85 : 86) : nullptr) PlotCIcon(&r, icon);
        RGBForeColor(&ink);
        MoveTo(l, t + lamp.offset + 10);
        DrawText(lamp.letter, 0, 1);
    }
}

// The callback receives only the control, so the viewer travels in the control's reference. That
// reference must hold a ViewerPointer address, because the cast does no checking or adjusting.
void ViewerInteraction::MyUserPaneFilterLightDrawProc(ControlRef light, short)
{
    auto* viewer = reinterpret_cast<ViewerPointer*>(GetControlReference(light));
    if (viewer) viewer->DrawFIlterLightInWindowHeader(light);
}

void ViewerPointer::MyUserTransparencyHandlerForViewerRealThing(ControlRef slider)
{
    if (!slider) return;
    const int value = GetControl32BitValue(slider);
    // The slider counts transparency in percent while the window wants opacity: 0 gives 1.0, 30
    // gives 0.7 and 100 gives 0.
    SetWindowAlpha(static_cast<float>(1.0 - value / 100.0));
}

// The result points to the viewer's own scratch palette. The caller does not own it, and the next
// call overwrites it.
RGBColor* ViewerInteraction::GetPointerToViewersZmapColorPaletteManipulatedToN(long n)
{
    double step = 0;
    const int count = SampleCount(n, &step);
    for (int i = 0; i < count; ++i) grid.scratchPalette[i] = chart.zMapColours[SampleIndex(i, step)];
    return grid.scratchPalette;
}

// Counterpart of the sampling above, to be called with the same n so that each scratch colour
// returns to the index it came from. Only sampled entries change: for n = 5 these are 0, 63, 127,
// 191 and 255.
void ViewerInteraction::CopyBackToViewersZmapColorPaletteManipulatedToN(long n)
{
    double step = 0;
    const int count = SampleCount(n, &step);
    for (int i = 0; i < count; ++i) chart.zMapColours[SampleIndex(i, step)] = grid.scratchPalette[i];
}

void ViewerInteraction::Viewer_FillInContourColorFromZMap(double min, double max, double value, RGBColor* out)
{
    if (!out) return;
    // An empty, reversed or undefined range, or a value outside it, takes the first palette
    // colour. Past this point max - min is positive, so the division is sound.
    if (std::isnan(min) || std::isnan(max) || min >= max || !IsWithingRange(value, min, max)) {
        *out = chart.zMapColours[0];
        return;
    }
    // The position is rounded to the nearest entry: 4 in the range 0 to 10 gives 102.
    const int k = std::clamp(static_cast<int>(NearestInteger((value - min) / (max - min) * 255.0)), 0, 255);
    *out = chart.zMapColours[k];
}

// Unlike the contour lookup, this one truncates the position and accepts a reversed range. With
// min 10 and max 0, the value 7.5 gives position 63.75 and entry 63.
void ViewerInteraction::GetNullToUnityRGBColorsFromViewersZmapColorPalette(double value, double min, double max,
                                                                                double* red, double* green,
                                                                                double* blue)
{
    const double d = max - min;
    // Mid grey is the answer when the range has no width or is not a number.
    double r = 0.5, g = 0.5, b = 0.5;
    if (d != 0 && !std::isnan(d)) {
        // Values outside the range take the nearer end of the palette.
        const double position = (value - min) / d * 255.0;
        // The clamp comes before the conversion because turning a NaN or an out-of-range double
        // into an int is undefined in C++.
        const int k = std::isnan(position) ? 0 : static_cast<int>(std::clamp(position, 0.0, 255.0));
        const RGBColor& c = chart.zMapColours[k];
        // Colour channels are 16-bit, so dividing by 65535 maps them onto 0 to 1.
        r = c.red / 65535.0;
        g = c.green / 65535.0;
        b = c.blue / 65535.0;
    }
    if (red) *red = r;
    if (green) *green = g;
    if (blue) *blue = b;
}

int ViewerDrawingLoop::Is_Z_ZommToolSupported()
{
    static constexpr int32_t kAllowed[] = {bxHorizontalLineID,
                                           bxVerticalLineID,
                                           bxContourXYID,
                                           bxBinaryScatterID,
                                           bxBinarySeriesHorisontal,
                                           bxBinarySeriesVertical,
                                           bxTheSecondScatterVectorPlotID,
                                           bxHorizontalPairedLine,
                                           bxVerticalPairedLine,
                                           bxTheDensitycatterID,
                                           bxVoronoiDiagramID,
                                           bxThematicPolygonChart,
                                           bxThematicPolylineChart,
                                           bxPointFrequencyInPolygonID};
    // Support goes by the chart type alone; a type missing from the list gets 0.
    return std::find(std::begin(kAllowed), std::end(kAllowed), chart.chartType) != std::end(kAllowed) ? 1 : 0;
}

int ViewerDrawingLoop::Is_X_ZommToolSupported()
{
    const int32_t id = chart.chartType;
    // Ids that are not chart types, lie past the last one considered here or fall in an excluded
    // range stop here. The switch then handles the types whose answer depends on their settings,
    // and the rest allow the zoom.
    if (!IsAChartTypeNumber(id) || id > bx_MultiComparisonIndependentFreescale_TimeSeries || HasNoXZoom(id)) return 0;
    switch (id) {
    case bxBarAreaLineCat_Y_Value_X_Cat_ID:
    case bxBarAreaLineCat_X_Value_Y_Cat_ID: return chart.integerSettings[kChartModeSetting] > 3 ? 1 : 0;
    case bxUnivariateHistHorisontalID:
    // The comparison binds before the "or", and both before the conditional: either the ticked box
    // or a menu value of 5 or more is enough.
    case bxUnivariateHistverticalID: return GetPallettesCheckBoxValue(2) || GetPallettesPopupMenuValue(0) > 4 ? 1 : 0;
    case bxSpiderID: return GetPallettesPopupMenuValue(0) > 1 ? 1 : 0;
    default:
        return 1;
    }
}

// The mode in force moves off a mode the loaded chart type does not allow, down from the
// mode last chosen in the selector, not from the one in force: a chart that allows no axis
// zoom (the empty chart of a new viewer among them) would otherwise leave the tool a
// magnifier for every chart after it.
void ViewerDrawingLoop::HandleZoomToolSettings()
{
    const int z = Is_Z_ZommToolSupported();
    const int x = Is_X_ZommToolSupported();
    GrafPtr saved = nullptr;
    GetPort(&saved);
    // The redraw below needs the viewer's own port; the caller's port is put back at the end.
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    const int before = grid.zoomMode;
    grid.zoomMode = grid.zoomModeChosen;
    // The order of the two tests matters, since the first can hand over to the second. From a
    // chosen mode 0, a chart with neither zoom goes to 1 and then to 2, while one with only the X
    // zoom stops at 1. Mode 2 is accepted for every chart.
    if (grid.zoomMode == 0 && !z) grid.zoomMode = 1;
    if (grid.zoomMode == 1 && !x) grid.zoomMode = 2;
    // The tool's button is redrawn only when the mode in force really changes.
    if (grid.zoomMode != before && controls.tools[kZoomTool]) {
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetViewersIconRef(
                                                            grid.firstToolIcon + 4 + grid.zoomMode)
                                                      : nullptr;
        if (content.u.iconRef) SetBevelButtonContentInfo(controls.tools[kZoomTool], &content);
        Draw1Control(controls.tools[kZoomTool]);
    }
    if (saved) SetPort(saved);
}

// Tries three sources in turn: the name of the associated file, the title offered by the
// application, and the name passed in. The flag makes the first success end the search.
void ViewerInteraction::SetWindowTitleForViewer(char* name)
{
    WindowRef w = GetWindowPtr();
    ApplicationCommands* app = TheApplicationCommands();
    bool set = false;
    FSSpec spec{};
    if (w && FillInYourAssociatedFile(&spec)) {
        FSRef ref{};
        HFSUniStr255 unicode{};
        CFStringRef text = nullptr;
        // The calls depend on one another from left to right, and a failure skips the rest. The
        // created string belongs to this code and is released once the window has been given it.
        if (FSpMakeFSRef(&spec, &ref) == noErr && FillInHFS_UTF16Filename(&ref, &unicode) == noErr &&
            CreateCFStringFromHFSUniStr255(&unicode, &text) == 0 && text) {
            set = SetWindowTitleWithCFString(w, text) == noErr;
            CFRelease(text);
        }
        // A title offered for this viewer while its file opened (over its one source) is
        // not needed: left behind, the next window titled (the Hints palette) took it.
        if (set && app) app->KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    }
    if (!set && w && app) {
        if (CFStringRef offered = app->GetTheWindowTitleForAUserWithOneSourceWithExistingFile()) {
            std::string text = PlatformCFStringUTF8(offered) ? PlatformCFStringUTF8(offered) : "";
            // The source's extension is exchanged for the viewer's: "Data.qws" becomes "Data.qvi".
            // A title without that extension just gains ".qvi".
            size_t at = text.find(".qws");
            if (at == std::string::npos) at = text.find(".QWS");
            if (at != std::string::npos) text.erase(at, 4);
            text += ".qvi";
            CFStringRef title = PlatformCFStringCreateWithUTF8(text);
            if (title) {
                set = SetWindowTitleWithCFString(w, title) == noErr;
                CFRelease(title);
            }
            // The offer is withdrawn even if setting the title failed, so it serves one window at
            // most.
            app->KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
        }
    }
    if (!set && w) {
        // The caller may pass the viewer's own title buffer, and the test avoids copying it onto
        // itself. A null name gives an empty title.
        if (name != this->title) CopyTextWithinSize(this->title, sizeof this->title, name ? name : "");
        SetWTitle_Try_To_ConvertToSystemScript(w, this->title);
        set = true;
    }
    // Runs after the window has its new title, since the UTF-8 copy is taken from the window.
    if (set) SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle();
}
