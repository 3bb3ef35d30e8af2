// The viewer's own menu commands, the tool-palette and legend toggles, and the grow box.
// Commands the application's dispatcher does not know arrive here by their four-character
// id; the menu and item numbers are not used.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {
// Bits of the modifier word GetCurrentKeyModifiers returns: Shift is 0x200 and Option is 0x800, so
// a word of 0xA00 means both keys are held.
constexpr uint32_t kShiftBit = 0x200, kOptionBit = 0x800;
// The smallest size a drag of the grow box may give the window, width first here, while the Rect
// in GrowTheWindow takes the height first.
constexpr short kLeastWidth = 582, kLeastHeight = 650;
} // namespace

// Runs the command with the given id and answers 1, or answers 0 for an id not listed here. The 1
// means only that the id was recognised: the handlers report nothing back, so a cancelled or
// failed action also gives 1.
int ViewerInteraction::HandleMenuSelection(short, short, unsigned long command)
{
    // The keys are read when the command is handled, not when it was chosen. Only the commands
    // that select by label, marker colour or symbol use them.
    const uint32_t modifiers = GetCurrentKeyModifiers();
    const int shift = (modifiers & kShiftBit) ? 1 : 0, option = (modifiers & kOptionBit) ? 1 : 0;
    // The narrowing to 32 bits makes the id comparable with the four-character constants. Upper
    // and lower case differ, so 'ThMc' and 'ThMs' or 'BxVa' and 'bxUg' must be typed exactly.
    switch (static_cast<uint32_t>(command)) {
    case 'ApCS': DoViewerSelectedObjectsChangeToCurrentSymbolAndColor(); break;
    case 'ApMC': DoViewerSelectedObjectsChangeToCurrentColor(); break;
    case 'ApMS': DoViewerSelectedObjectsChangeToCurrectSymbol(); break;
    case 'ApTc': DoViewerSelectedObjectsChangeTextColorToCurrentTextColor(); break;
    case 'CaAr': ExecuteintegrationOfAvailableData(); break;
    case 'CpLM': DoViewerSelectedObjectsCopyLocalMarker(); break;
    // These two ids do nothing here, yet still answer 1, so the caller sees them as handled.
    case 'DuBS': case 'DuMS': break;
    case 'DDpp': DoViewerDuplicateAsDPPipeline(); break;
    case 'DuVP': DoViewerDuplicateAsVisPipeline(); break;
    case 'GrPl': DoViewerHandleGridEtcDialog(); break;
    case 'BxDl': DoViewerLiveChartSizeDialog(); break;
    case 'BxDu': DoViewerDuplicateObjects(); break;
    case 'BxLA': DoViewerLoadAttributes(); break;
    case 'BxSA': DoViewerSaveAttributes(); break;
    case 'BxQq': DoViewerHandleQuartzVsQuickDrawDialog(); break;
    case 'BxSP': DoViewerSubSuperScriptPrefDialog(); break;
    case 'BxVN': DoViewerBarSeriesPreferences(); break;
    case 'BxVa': DoViewerAxisPreferences(); break;
    case 'BxVb': DoViewerAxisTernaryPreferences(); break;
    case 'BxVc': DoViewerAxisStructuralPreferences(); break;
    case 'BxVd': DoViewerClusterPreferences(); break;
    case 'BxVe': DoViewerAxisSpiderPreferences(); break;
    case 'BxVf': DoViewerAxisThreeDPreferences(); break;
    case 'BxVm': DoViewerPreferences(); break;
    case 'BxVp': DoViewerAxisPolarPreferences(); break;
    case 'BxVs': DoViewerMatrixScatterAxisPreferences(); break;
    case 'HdPo': DoViewerSelectedObjectsSetDataLinksOff(); break;
    case 'PaLm': DoViewerSelectedObjectsPasteLocalMarker(); break;
    case 'ReLo': DoViewerSelectedObjectsResetLabelOffset(); break;
    case 'SHdP': DoShowHiddenData(); break;
    case 'SPBn': DoViewerSelectPolygonByName(); break;
    case 'SlOf': DoViewerSetSelectedLabelsOff(); break;
    case 'SloN': DoViewerSetSelectedLabelsOn(); break;
    case 'TgLa': DoViewerToggleSelectedLabels(); break;
    case 'TgSe': DoViewerSelectedObjectsToggleSelections(); break;
    case 'ThLa': DoSelectThoseDisplayingLabels(shift, option); break;
    case 'ThMc': DoSelectMatchingMarkerColor(shift, option); break;
    case 'ThMs': DoSelectMatchingMarkerSymbol(shift, option); break;
    case 'ThSC': DoSelectMatchingMarkerSymbolAndColor(shift, option); break;
    case 'TnCs': DoSelectMatchingMarkerSymbolButNotColor(shift, option); break;
    case 'TnSc': DoSelectMatchingMarkerColorButNotSymbol(shift, option); break;
    case 'VCFa': DoViewerCurveFitWindow(); break;
    case 'VEBa': DoViewerErrorBarWindow(); break;
    case 'VEqu': DoViewerContourAttributeDialog(); break;
    case 'VLEg': DoViewerHandleShowLegend(); break;
    case 'Vipr': DoViewerPreferencesPreferenceEngine(); break;
    case 'XZse': DoViewerSelectedObjectsX_Zoom_SelectedPoints(); break;
    case 'bxGr': DoViewerGroupObjects(); break;
    case 'bxUg': DoViewerUnGroupObjects(); break;
    // Mode 1 flips the palette; any other mode would only bring it in line with the application's
    // state.
    case 'vPal': DoViewerHandleSynchOrToggleViewerToolsPallette(1); break;
    default: return 0;
    }
    return 1;
}

// Loading and saving attribute sets are not offered.
void ViewerInteraction::DoViewerLoadAttributes() { Core_Sys_Beep(100); }
void ViewerInteraction::DoViewerSaveAttributes() { Core_Sys_Beep(100); }

// With mode 1 the palette's present state is inverted, otherwise it is applied again. Either way
// the viewer's own flag is set before the menu is adjusted.
void ViewerInteraction::DoViewerHandleSynchOrToggleViewerToolsPallette(int mode)
{
    ApplicationMessageHub* app = TheApplicationMessageHub();
    int visible = 0;
    if (mode == 1) {
        // The condition covers both tests, so without an application hub the result is 1: the flag
        // is set although no palette is shown.
        visible = app && app->GetGlobalPalletteShouldBeVisibleState() ? 0 : 1;
        if (app) app->ShowHideTheFloatingPalette(visible);
    } else {
        // The header's palette button holds the wanted state; without one the palette
        // keeps the state the application has.
        visible = app && app->GetGlobalPalletteShouldBeVisibleState() ? 1 : 0;
        // The negated value also brings the palette to the front.
        if (app) app->ShowHideTheFloatingPalette(-visible);
    }
    controls.toolPaletteVisible = visible;
    AdjustTheViewersMainMenu();
}

// Records a hiding that has already happened. It changes the flag and the menu but does not call
// ShowHideTheFloatingPalette, so the notice cannot set off another hide.
void ViewerInteraction::YourPrimaryPalleteHasBeenHidden()
{
    controls.toolPaletteVisible = 0;
    AdjustTheViewersMainMenu();
    // The mouse region is renewed at the pointer's present global position, and only while this
    // window tracks the cursor and the application object exists.
    if (window.cursorTracking && TheGlobalApplicationClass) {
        Point mouse{};
        GetGlobalMouse(&mouse);
        TheApplicationNamesAndClicks()->RelocateMouseMoveRegion(mouse);
    }
}

void ViewerInteraction::DoViewerHandleShowLegend()
{
    // Any non-zero value counts as on and becomes 0. The chart is not drawn here; the invalidated
    // area brings the redraw.
    chart.legendOn = chart.legendOn ? 0 : 1;
    AdjustTheViewersMainMenu();
    InvalidateDrawingArea();
}

namespace {
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int RoundToInt(double v) { return static_cast<int>(std::lround(v)); }

// Pushes two rectangles per shown chart, the frame and then its plot area, so readers must take
// the entries in pairs. A hidden chart pushes neither.
void PushFrameAndPlotArea(RectStack* stack, const TheViewersSwapSpace& r)
{
    if (!r.chartShown) return;
    const longRect& f = r.frame;
    const double w = f.right - f.left, h = f.bottom - f.top;
    // Borders are fractions of the plot's size, not the frame's. With a frame 600 wide and borderX
    // 0.25, the plot is 600 / 1.5 = 400 wide and dx is 100 on each side.
    const double dx = (w - w / (1.0 + 2.0 * r.borderX)) / 2.0, dy = (h - h / (1.0 + 2.0 * r.borderY)) / 2.0;
    Rect frame{static_cast<int16_t>(f.top), static_cast<int16_t>(f.left), static_cast<int16_t>(f.bottom),
               static_cast<int16_t>(f.right)};
    Rect plot{static_cast<int16_t>(RoundToInt(f.top + dy)), static_cast<int16_t>(RoundToInt(f.left + dx)),
              static_cast<int16_t>(RoundToInt(f.bottom - dy)), static_cast<int16_t>(RoundToInt(f.right - dx))};
    stack->Push(&frame);
    stack->Push(&plot);
}
} // namespace

// Null means no memory; an empty stack means live charts are off or none is shown. The caller owns
// the result.
RectStack* ViewerInteraction::MakeTheChartFrameStackForResize()
{
    auto* stack = new (std::nothrow) RectStack;
    if (!stack) return nullptr;
    if (!pages.liveCharts) return stack;
    const long n = pages.chartList ? HowmanyViewerLiveChartsInSwapSpace() : 0;
    if (n > 0) {
        // Missing blocks and hidden charts are passed over, so a pair's place in the stack need
        // not equal the chart's number.
        for (long i = 0; i < n; ++i)
            if (TheViewersSwapSpace* r = GetPointerToLiveCharsDataBlocktNo(i)) PushFrameAndPlotArea(stack, *r);
    } else {
        // Without listed live charts, the viewer's own chart supplies the pair.
        PushFrameAndPlotArea(stack, chart);
    }
    return stack;
}

// One frame per page object, in list order. Unlike the chart stack, this is null when there is no
// object list as well as when memory runs out. The caller owns the result.
RectStack* ViewerInteraction::MakeTheObjectFrameStackForResize()
{
    if (!pages.objects) return nullptr;
    auto* stack = new (std::nothrow) RectStack;
    if (!stack) return nullptr;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        // Objects in state 100 and members of a group add no frame, so stack positions do not
        // match list positions.
        if (!o || o->GetState() == 100 || o->IsMemberOfAGroup()) continue;
        const longRect* f = o->GetFrame();
        Rect r{static_cast<int16_t>(f->top), static_cast<int16_t>(f->left), static_cast<int16_t>(f->bottom),
               static_cast<int16_t>(f->right)};
        stack->Push(&r);
    }
    return stack;
}

// The stacks are built before tracking starts, so they hold the frames as they were before the
// drag, and they live in resizeStacks until the resize is done.
void ViewerInteraction::GrowTheWindow(Point where)
{
    WindowRef w = GetWindowPtr();
    if (!w) return;
    const Rect screens = Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
    // top and left hold the least height and width, bottom and right the largest.
    const Rect limits{kLeastHeight, kLeastWidth, std::max<int16_t>(screens.bottom, kLeastHeight),
                      std::max<int16_t>(screens.right, kLeastWidth)};
    const longRect savedPage = pages.printableArea;
    resizeStacks[0] = MakeTheChartFrameStackForResize();
    resizeStacks[1] = MakeTheObjectFrameStackForResize();
    const bool sheetBehind = !IsWindowActive() && DoYouHaveAnOpenSheet();
    if (sheetBehind && sheetWindow) ::SetWindowAlpha(sheetWindow->GetWindowPtr(), 0.8f);
    // GrowWindow keeps control until the mouse button is released and returns 0 when the size did
    // not change.
    const long size = GrowWindow(w, where, &limits);
    if (size) {
        // The printable area is put back to its value from before the drag, ahead of Resize, which
        // therefore starts from that value.
        pages.printableArea = savedPage;
        // The low word is the width and the high word the height: 0x02BC0320 means 800 wide and
        // 700 high.
        Resize(static_cast<short>(size & 0xFFFF), static_cast<short>((size >> 16) & 0xFFFF));
    }
    delete resizeStacks[0];
    delete resizeStacks[1];
    // Clearing the members keeps later code from reaching the freed stacks; deleting a null one is
    // harmless.
    resizeStacks[0] = resizeStacks[1] = nullptr;
    if (!IsWindowActive() && DoYouHaveAnOpenSheet() && sheetWindow) ::SetWindowAlpha(sheetWindow->GetWindowPtr(), 1.0f);
}
