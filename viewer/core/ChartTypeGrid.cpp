// The small services between the viewer's header controls and its loaded chart: the
// chart-type grid behind the nine chart-type buttons, the data-limit light, the
// transparency slider, the Z-map palette's sampling and lookups, which chart types allow
// the two zoom tools, and the title of a new viewer.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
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
struct GridItem {
    uint8_t icon;
    int8_t browsers;
    int8_t clickMode;
    int8_t layout;
    uint8_t chartType;
};

// The items of each button's menu, in menu order. The matrix scatter (44) and the mosaic
// matrix (94) close the menus of their families, the scatters and the statistical charts:
// without an item of their own no menu, and so no user, could reach them. Added last, they
// leave every other item, and the item a viewer file remembers for a button, where it was.
const GridItem kButton0[] = {{0, 2, 0, 0, 24},   {1, 2, 0, 53, 33},  {2, 2, 0, 53, 34},  {3, 3, 2, 9, 97},
                             {4, 3, 2, 9, 98},   {5, 3, 0, 53, 35},  {6, 3, 0, 53, 36},  {7, 4, 0, 53, 56},
                             {8, 4, 0, 53, 57},  {9, 3, 1, 0, 4},    {12, 4, 0, 7, 7},   {14, 1, 0, 0, 45},
                             {15, 4, 0, 0, 46},  {13, 2, 0, 0, 44}};
const GridItem kButton1[] = {{16, 2, 20, 8, 0},   {17, 2, 20, 8, 1},   {18, 3, 2, 9, 99},   {19, 3, 2, 9, 100},
                             {20, 3, 20, 53, 37}, {21, 3, 20, 53, 38}, {191, 4, 2, 9, 118}, {192, 4, 2, 9, 119},
                             {22, 4, 0, 53, 52},  {23, 4, 0, 53, 53},  {24, 1, 0, 53, 54},  {25, 1, 0, 53, 55}};
const GridItem kButton2[] = {{28, 3, 2, 9, 8},    {29, 3, 2, 9, 9},    {30, 4, 2, 9, 105},  {31, 4, 2, 9, 106},
                             {32, 4, 2, 9, 107},  {33, 4, 2, 9, 108},  {34, 3, 3, 4, 10},   {35, 2, 2, 8, 2},
                             {36, 2, 2, 8, 3},    {37, 3, 20, 53, 92}, {38, 3, 20, 53, 93}, {39, 1, 20, 53, 88},
                             {40, 1, 20, 53, 89}};
const GridItem kButton3[] = {{41, 1, 2, 1, 13},  {42, 1, 2, 1, 101},  {43, 1, 2, 1, 102}, {197, 1, 2, 1, 120},
                             {44, 4, 0, 10, 14}, {45, 3, 0, 10, 112}, {46, 3, 0, 10, 113}};
const GridItem kButton4[] = {{48, 3, 0, 0, 15}, {49, 1, 2, 0, 16}, {51, 4, 1, 0, 17}};
const GridItem kButton5[] = {{60, 3, 2, 53, 75}, {61, 3, 2, 53, 79}, {216, 2, 20, 8, 133}, {221, 2, 20, 8, 140},
                             {229, 2, 20, 8, 144}};
const GridItem kButton6[] = {{47, 1, 2, 92, 32}, {66, 2, 0, 53, 42}, {222, 2, 0, 53, 141}, {203, 2, 0, 53, 142}};
const GridItem kButton7[] = {{67, 1, 50, 2, 12},  {68, 1, 50, 2, 11},  {69, 1, 50, 2, 80}, {70, 1, 50, 2, 81},
                             {74, 1, 20, 53, 41}, {75, 2, 20, 53, 84}, {76, 1, 0, 2, 83},  {78, 2, 20, 53, 40},
                             {81, 2, 2, 53, 94}};
const GridItem kButton8[] = {{50, 1, 0, 0, 111}};

struct ButtonItems {
    const GridItem* items;
    int count;
};
const ButtonItems kButtons[kChartTypeButtonCount] = {
    {kButton0, 14}, {kButton1, 12}, {kButton2, 13}, {kButton3, 7}, {kButton4, 3},
    {kButton5, 5},  {kButton6, 4},  {kButton7, 9},  {kButton8, 1}};

// Chart types on which zoom mode 1 (the X zoom) is not offered.
bool HasNoXZoom(int32_t id)
{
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
    if (n > 255) {
        *step = 255.0 / 254.0;
        return 255;
    }
    *step = n >= 2 ? 255.0 / static_cast<double>(n - 1) : 255.0;
    return static_cast<int>(n);
}

int SampleIndex(int i, double step)
{
    const int k = static_cast<int>(i * step);
    return k >= 256 ? 255 : k;
}
} // namespace

void BXGraphicsViewerWindow::FillTheChartTypeGrid()
{
    for (int cell = 0; cell < kChartTypeGridCells; ++cell) {
        grid.icon[cell] = 0;
        grid.browserCount[cell] = 2;
        grid.clickMode[cell] = 0;
        grid.paletteLayout[cell] = 0;
        grid.chartType[cell] = kChartTypeNone;
    }
    for (int b = 0; b < kChartTypeButtonCount; ++b) {
        grid.itemCounts[b] = kButtons[b].count;
        for (int row = 0; row < kButtons[b].count; ++row) {
            const GridItem& item = kButtons[b].items[row];
            const int cell = row * kChartTypeButtonCount + b;
            grid.icon[cell] = item.icon;
            grid.browserCount[cell] = item.browsers;
            grid.clickMode[cell] = item.clickMode;
            grid.paletteLayout[cell] = item.layout;
            grid.chartType[cell] = item.chartType;
        }
    }
}

void BXGraphicsViewerWindow::UpdateTheUniquePlotID()
{
    int item = -1;
    const int button = GetSelectedPushButton(&item);
    if (button < 0 || button >= kChartTypeButtonCount) {
        chart.browserCount = 0;
        chart.paletteLayout = -1;
        chart.chartType = kChartTypeNone;
        if (controls.tools[kToolPaletteTool]) DeactivateControl(controls.tools[kToolPaletteTool]);
        return;
    }
    MenuItemIndex value = static_cast<MenuItemIndex>(item > 0 ? item : 1);
    if (controls.chartTypeMenuButtons[button]) GetBevelButtonMenuValue(controls.chartTypeMenuButtons[button], &value);
    const int shown = std::clamp(static_cast<int>(value), 1, kChartTypeGridRows);
    chart.buttonItems[button] = static_cast<uint8_t>(shown);
    if (controls.chartTypeButtons[button]) {
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = TheGlobalApplicationClass
                                ? TheGlobalApplicationClass->GetViewersIconRef(grid.icon[(shown - 1) * 9 + button])
                                : nullptr;
        if (content.u.iconRef) SetBevelButtonContentInfo(controls.chartTypeButtons[button], &content);
    }
    InvalidateHeaderArea();
    const int row = std::clamp(item, 1, kChartTypeGridRows) - 1;
    const int cell = row * kChartTypeButtonCount + button;
    chart.browserCount = grid.browserCount[cell];
    chart.paletteLayout = grid.paletteLayout[cell];
    chart.chartType = grid.chartType[cell];
    if (controls.tools[kToolPaletteTool]) ActivateControl(controls.tools[kToolPaletteTool]);
}

void BXGraphicsViewerWindow::DrawFIlterLightInWindowHeader(ControlRef light)
{
    if (!light) return;
    Rect bounds{};
    GetControlBounds(light, &bounds);
    const int t = bounds.top, l = bounds.left;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    TextSize(10);
    const RGBColor ink = app ? *app->GetBlackColor() : RGBColor{0, 0, 0};
    struct Lamp {
        int offset;
        uint8_t lit;
        const char* letter;
    };
    const Lamp lamps[2] = {{0, grid.lightCounts[1], "X"}, {16, grid.lightCounts[2], "Z"}};
    for (const Lamp& lamp : lamps) {
        Rect r{static_cast<int16_t>(t + lamp.offset), static_cast<int16_t>(l + 6),
               static_cast<int16_t>(t + lamp.offset + 12), static_cast<int16_t>(l + 18)};
        if (CIcon** icon = app ? app->GetApplicationMenuIconHandle(lamp.lit ? 85 : 86) : nullptr) PlotCIcon(&r, icon);
        RGBForeColor(&ink);
        MoveTo(l, t + lamp.offset + 10);
        DrawText(lamp.letter, 0, 1);
    }
}

void BXGraphicsViewerWindow::MyUserPaneFilterLightDrawProc(ControlRef light, short)
{
    auto* viewer = reinterpret_cast<BXGraphicsViewerWindow*>(GetControlReference(light));
    if (viewer) viewer->DrawFIlterLightInWindowHeader(light);
}

void BXGraphicsViewerWindow::MyUserTransparencyHandlerForViewerRealThing(ControlRef slider)
{
    if (!slider) return;
    const int value = GetControl32BitValue(slider);
    SetWindowAlpha(static_cast<float>(1.0 - value / 100.0));
}

RGBColor* BXGraphicsViewerWindow::GetPointerToViewersZmapColorPaletteManipulatedToN(long n)
{
    double step = 0;
    const int count = SampleCount(n, &step);
    for (int i = 0; i < count; ++i) grid.scratchPalette[i] = chart.zMapColours[SampleIndex(i, step)];
    return grid.scratchPalette;
}

void BXGraphicsViewerWindow::CopyBackToViewersZmapColorPaletteManipulatedToN(long n)
{
    double step = 0;
    const int count = SampleCount(n, &step);
    for (int i = 0; i < count; ++i) chart.zMapColours[SampleIndex(i, step)] = grid.scratchPalette[i];
}

void BXGraphicsViewerWindow::Viewer_FillInContourColorFromZMap(double min, double max, double value, RGBColor* out)
{
    if (!out) return;
    if (std::isnan(min) || std::isnan(max) || min >= max || !IsWithingRange(value, min, max)) {
        *out = chart.zMapColours[0];
        return;
    }
    const int k = std::clamp(static_cast<int>(NearestInteger((value - min) / (max - min) * 255.0)), 0, 255);
    *out = chart.zMapColours[k];
}

void BXGraphicsViewerWindow::GetNullToUnityRGBColorsFromViewersZmapColorPalette(double value, double min, double max,
                                                                                double* red, double* green,
                                                                                double* blue)
{
    const double d = max - min;
    double r = 0.5, g = 0.5, b = 0.5;
    if (d != 0 && !std::isnan(d)) {
        // Values outside the range take the nearer end of the palette.
        const double position = (value - min) / d * 255.0;
        const int k = std::isnan(position) ? 0 : static_cast<int>(std::clamp(position, 0.0, 255.0));
        const RGBColor& c = chart.zMapColours[k];
        r = c.red / 65535.0;
        g = c.green / 65535.0;
        b = c.blue / 65535.0;
    }
    if (red) *red = r;
    if (green) *green = g;
    if (blue) *blue = b;
}

int BXGraphicsViewerWindow::Is_Z_ZommToolSupported()
{
    static constexpr int32_t kAllowed[] = {0, 1, 15, 24, 33, 34, 46, 54, 55, 76, 82, 95, 96, 103};
    return std::find(std::begin(kAllowed), std::end(kAllowed), chart.chartType) != std::end(kAllowed) ? 1 : 0;
}

int BXGraphicsViewerWindow::Is_X_ZommToolSupported()
{
    const int32_t id = chart.chartType;
    if (id < 0 || id > 143 || HasNoXZoom(id)) return 0;
    switch (id) {
    case 8:
    case 9:
        return chart.integerSettings[kChartModeSetting] > 3 ? 1 : 0;
    case 11:
    case 12:
        return GetPallettesCheckBoxValue(2) || GetPallettesPopupMenuValue(0) > 4 ? 1 : 0;
    case 32:
        return GetPallettesPopupMenuValue(0) > 1 ? 1 : 0;
    default:
        return 1;
    }
}

// The mode in force moves off a mode the loaded chart type does not allow, down from the
// mode last chosen in the selector, not from the one in force: a chart that allows no axis
// zoom (the empty chart of a new viewer among them) would otherwise leave the tool a
// magnifier for every chart after it.
void BXGraphicsViewerWindow::HandleZoomToolSettings()
{
    const int z = Is_Z_ZommToolSupported();
    const int x = Is_X_ZommToolSupported();
    GrafPtr saved = nullptr;
    GetPort(&saved);
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    const int before = grid.zoomMode;
    grid.zoomMode = grid.zoomModeChosen;
    if (grid.zoomMode == 0 && !z) grid.zoomMode = 1;
    if (grid.zoomMode == 1 && !x) grid.zoomMode = 2;
    if (grid.zoomMode != before && controls.tools[kZoomTool]) {
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetViewersIconRef(
                                                            grid.firstToolIcon + 4 + grid.zoomMode)
                                                      : nullptr;
        if (content.u.iconRef) SetBevelButtonContentInfo(controls.tools[kZoomTool], &content);
        Draw1Control(controls.tools[kZoomTool]);
    }
    if (saved) SetPort(saved);
}

void BXGraphicsViewerWindow::SetWindowTitleForViewer(char* name)
{
    WindowRef w = GetWindowPtr();
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    bool set = false;
    FSSpec spec{};
    if (w && FillInYourAssociatedFile(&spec)) {
        FSRef ref{};
        HFSUniStr255 unicode{};
        CFStringRef text = nullptr;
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
            size_t at = text.find(".qws");
            if (at == std::string::npos) at = text.find(".QWS");
            if (at != std::string::npos) text.erase(at, 4);
            text += ".qvi";
            CFStringRef title = PlatformCFStringCreateWithUTF8(text);
            if (title) {
                set = SetWindowTitleWithCFString(w, title) == noErr;
                CFRelease(title);
            }
            app->KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
        }
    }
    if (!set && w) {
        if (name != this->title) CopyTextWithinSize(this->title, sizeof this->title, name ? name : "");
        SetWTitle_Try_To_ConvertToSystemScript(w, this->title);
        set = true;
    }
    if (set) SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle();
}
