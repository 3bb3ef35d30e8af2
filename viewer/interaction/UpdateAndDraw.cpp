// The viewer's update and draw, the clip rectangle of its chart drawers, and the default
// chart properties it gives the preference dialogs.
//
// A refused clipping is told to the user after the drawing pass, from a one-shot timer:
// an alert inside the pass would pump events (and an update) while the page is half drawn.
#include "viewer/core/ViewerPointer.h"

#include "app/application/ApplicationDataViews.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/text/CoreText.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Timers.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cstring>

namespace {

void TellTheRefusedClipping(EventLoopTimerRef timer, void* data)
{
    RemoveEventLoopTimer(timer);
    auto window = static_cast<WindowRef>(data);
    // The viewer may have gone while the timer waited.
    if (!IsValidWindowPtr(window)) return;
    auto* base = reinterpret_cast<BaseWindow*>(GetWRefCon(window));
    if (auto* viewer = dynamic_cast<ViewerPointer*>(base)) viewer->AlertTheRefusedClipping();
}

} // namespace

void ViewerPointer::Update(EventRecord&)
{
    if (IsUpdateOrDrawBlocked() || !GetWindowPtr()) return;
    ApplicationDataViews* app = TheApplicationDataViews();
    // The update starts the Hints palette's collection afresh, which clears what it showed:
    // the hints of this pass must be posted again, even where they did not change.
    if (app) app->NewMessageToMessagePallette(nullptr, 0);
    paneMessages.posted.clear();
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(GetBaseWindowPort());
    BeginUpdate(GetWindowPtr());
    InitializeTheGraphPort();
    Draw();
    EndUpdate(GetWindowPtr());
    SetPort(previous);
    DoNotEraseBeforeNextRedraw();
    if (window.subLayerPalette) window.subLayerPalette->ResetLayerManagerBrowsers();
    // A pass that drew the active chart posts its hints after it ends, and the palette is
    // closed when empty only then: closed now, it would stay a strip under the hint.
    if (app && paneMessages.drawn.empty()) app->CloseIfEmptyMessagePallette();
}

// The update's drawing: the header light's counts start again, and the page is drawn when
// any of the content rectangle can be seen.
void ViewerPointer::Draw()
{
    if (IsUpdateOrDrawBlocked()) return;
    const unsigned long highlighted = GetWindowPtr() && IsWindowHilited(GetWindowPtr()) ? 1 : 0;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (GetBaseWindowPort()) {
        RgnHandle visible = NewRgn();
        if (visible) {
            SetPort(GetBaseWindowPort());
            GetPortVisibleRegion(GetBaseWindowPort(), visible);
            if (GetWindowPtr()) UpdateControls(GetWindowPtr(), visible);
            if (IsContentRectVisible()) {
                grid.lightCounts[0] = grid.lightCounts[1] = grid.lightCounts[2] = 0;
                drawing.filterCounts[0] = drawing.filterCounts[1] = 0;
                ApplicationDataViews* app = TheApplicationDataViews();
                if (app) app->ThisIsTheWindowCurrentlyProcessingPipelineForFilter(this);
                DrawTheDiagramStuffVersion2_0();
                if (app) app->ThisIsTheWindowCurrentlyProcessingPipelineForFilter(nullptr);
            }
            DisposeRgn(visible);
        }
        if (!GetWindowPtr() || !IsWindowCollapsed(GetWindowPtr())) {
            DrawPlacard(highlighted, 0);
            // After a resize the port keeps the old pixels under the placard, page ink among them.
            DrawThePositionPlacard();
        }
        QDFlushPortBuffer(GetBaseWindowPort(), nullptr);
    }
    SetPort(previous);
    // The flag goes first, so a drawing during the alert cannot show it again.
    if (clippingRefused) {
        clippingRefused = 0;
        clippingRefusedXZoom = Is_X_ZommToolSupported() ? 1 : 0;
        EventLoopTimerRef timer = nullptr;
        if (!GetWindowPtr() ||
            InstallEventLoopTimer(GetMainEventLoop(), 0, 0, NewEventLoopTimerUPP(TellTheRefusedClipping),
                                  GetWindowPtr(), &timer) != noErr)
            AlertTheRefusedClipping();
    }
}

void ViewerInteraction::AlertTheRefusedClipping()
{
    if (clippingRefusedXZoom)
        AlertTheUserWithThisMessage("Use the X-Zoom tool first to delimit the data to the desired range.",
                                    "This diagram does not permit clipping of data that are present in the pipeline.");
    else
        AlertTheUserWithThisMessage(
            "Clipping cannot be applied to a bar/column/area or histogram chart. Here, clipping may completely "
            "distort\u02DA the chart.",
            "You may delimit the data: Select the data you want to include, then X-Zoom the selected data using the "
            "contextual menu to delimit the data to the desired range.");
}

// The page frame's top left, its bottom right pushed out to the scroll bars when they are
// further, less 1 pixel.
void ViewerDrawingLoop::MakeBigScreenClipRectForChart(Rect* rect)
{
    if (!rect) return;
    Rect port{};
    if (GetWindowPtr()) GetWindowPortBounds(GetWindowPtr(), &port);
    const longRect& frame = well.printableArea;
    using Edge = decltype(rect->left);
    rect->left = static_cast<Edge>(frame.left);
    rect->top = static_cast<Edge>(frame.top);
    rect->right = static_cast<Edge>(std::max<int32_t>(frame.right, port.right - 15) - 1);
    rect->bottom = static_cast<Edge>(std::max<int32_t>(frame.bottom, port.bottom - 15) - 1);
}

int ViewerInteraction::FillInLineColorsIfUserHasOverwriddenWithColorProfile(RGBColor* colours, long count)
{
    if (!colours || count <= 0) return 0;
    const int32_t type = chart.chartType;
    const bool profile = ((type == bxHorizontalLineID || type == bxVerticalLineID ||
                           type == bxLineCat_Y_Val_X_Cat_Line_ID || type == bxLineCat_X_Val_Y_Cat_Line_ID) &&
                          GetPallettesCheckBoxValue(4)) ||
        ((type == bx_WaterFallLineSeriesDiagram || type == bx_WaterFallAreaSeriesDiagram) &&
         GetPallettesCheckBoxValue(3));
    if (!profile) return 0;
    RGBColor* palette = GetPointerToViewersZmapColorPaletteManipulatedToN(count);
    if (!palette) return 0;
    std::copy(palette, palette + count, colours);
    return 1;
}

void ViewerInteraction::LoadTheDefaultLiveChartSizeProperties(void* dialog)
{
    if (!dialog) return;
    static_cast<LiveChartSizeDialog*>(dialog)->Getdata(&window.liveChartFractions[0], &window.liveChartFractions[1],
                                                       &window.liveChartFractions[2], &window.liveChartFractions[3],
                                                       &window.liveChartInUse);
}

void ViewerInteraction::GetViewerDefaultLiveChartProps(double* a, double* b, double* c, double* d, int* e)
{
    if (a) *a = window.liveChartFractions[0];
    if (b) *b = window.liveChartFractions[1];
    if (c) *c = window.liveChartFractions[2];
    if (d) *d = window.liveChartFractions[3];
    if (e) *e = window.liveChartInUse;
}

// The dialog's second and third numbers sit the other way round in the viewer.
void ViewerInteraction::LoadTheSubscripEtcProperties(void* dialog)
{
    if (!dialog) return;
    static_cast<ViewerSubSuperscriptPrefDialog*>(dialog)->GetValues(&window.subscripts[0], &window.subscripts[2],
                                                                    &window.subscripts[1], &window.subscripts[3],
                                                                    window.subscriptText);
    window.subscriptText[sizeof window.subscriptText - 1] = '\0';
    InvalidateDrawingArea();
}

void ViewerInteraction::GetTheSubscripEtcProperties(double* a, double* b, double* c, double* d, char* text)
{
    if (a) *a = window.subscripts[0];
    if (b) *b = window.subscripts[2];
    if (c) *c = window.subscripts[1];
    if (d) *d = window.subscripts[3];
    if (text) CopyTextWithinSize(text, sizeof window.subscriptText, window.subscriptText);
}
