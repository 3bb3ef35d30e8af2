// Selection marks on the page: the handles of charts and legends, the frame around all
// selected items, and the outlines of selected axis titles and labels. Handles that can
// start a resize are recorded in the window's handle stacks, which clicks read; a locked
// item shows other icons and records none, so it cannot be resized from them.
//
// Stacks: 0 top-left and bottom-right corners, 1 top-right and bottom-left corners, 2 top
// and bottom middles, 3 left and right middles; 4 and 5 belong to the objects' frames.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationEventLoop.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/QuickDraw.h"
#include "platform/icons/Icons.h"
#include "prefs/records/PreferenceRecords.h"
#include "viewer/records/ChartTypeTable.h"

#include <new>

namespace {

enum HandleStack { kCornersMain = 0, kCornersCross = 1, kTopBottom = 2, kLeftRight = 3 };
constexpr int kSelectionTool = 3;
constexpr int kNoFrame = 8;

// by holds the horizontal shift first and the vertical one second, while a Rect starts with top,
// hence index 1 before index 0. The sums are narrowed to the 16 bits of a Rect.
Rect Offset(const longRect& r, const int32_t (&by)[2])
{
    return Rect{static_cast<int16_t>(r.top + by[1]), static_cast<int16_t>(r.left + by[0]),
                static_cast<int16_t>(r.bottom + by[1]), static_cast<int16_t>(r.right + by[0])};
}

// A stack is made when its first handle arrives. If that allocation fails the handle is dropped,
// so the mark stays on the page but a click cannot find it there.
void Record(RectStack** stacks, int which, const Rect& handle)
{
    if (!stacks[which]) stacks[which] = new (std::nothrow) RectStack;
    if (stacks[which]) stacks[which]->Push(&handle);
}

} // namespace

// Types 0 and 1 are the frames of the active and of another chart, 2 and 3 the legends of those,
// and 4 marks the active pane by its corners alone. Legends get icons but record no resize
// handles. The grey foreground is set before the arguments are checked, so it stays set even when
// nothing is drawn.
void ViewerDrawingLoop::DrawAFrameOfType(int type, int locked, Rect* rect)
{
    const RGBColor grey{0xEFFF, 0xEFFF, 0xEFFF};
    RGBForeColor(&grey);
    if (!rect || type < 0 || type > 4) return;
    ApplicationPreferenceRecords* app = TheApplicationPreferenceRecords();
    const int resizes = (type == 0 || type == 1) && !locked;
    // Type 4 keeps icon 98; the two tests below replace it for the other types, which differ by
    // active or not and by locked or not.
    int icon = 98;
    if (type == 0 || type == 2) icon = locked ? 121 : 103;
    if (type == 1 || type == 3) icon = locked ? 119 : 104;
    CIconHandle picture = app ? app->GetApplicationMenuIconHandle(icon) : nullptr;
    const int16_t l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
    const auto xm = static_cast<int16_t>(l + (r - l) / 2), ym = static_cast<int16_t>(t + (b - t) / 2);
    auto handle = [&](int16_t x, int16_t y, int stack) {
        // The square reaches 5 past the point and 3 before it, or 5 before it for type 4: at x =
        // 100 it spans 97 to 105, or 95 to 105.
        const int16_t before = type == 4 ? 5 : 3;
        const Rect at{static_cast<int16_t>(y - before), static_cast<int16_t>(x - before), static_cast<int16_t>(y + 5),
                      static_cast<int16_t>(x + 5)};
        if (picture) PlotCIcon(&at, picture);
        // Does not depend on the picture: a handle whose icon could not be had is still recorded.
        if (resizes && stack >= 0) Record(window.frameStacks, stack, at);
    };
    handle(l, t, kCornersMain);
    handle(r, t, kCornersCross);
    handle(l, b, kCornersCross);
    handle(r, b, kCornersMain);
    if (type == 4) return;
    handle(xm, b, kTopBottom);
    handle(xm, t, kTopBottom);
    handle(l, ym, kLeftRight);
    handle(r, ym, kLeftRight);
}

void ViewerDrawingLoop::DrawTheLiveChartFramesAndLegendFrames(int tool, int c)
{
    if (!drawing.chartsLayer) return;
    const bool listed = pages.chartList != nullptr;
    // Without a chart list the single chart counts as active whatever c is. The active chart is
    // read from the window's own chart, another one from its list record.
    const bool active = !listed || c == pages.activeChart;
    TheViewersSwapSpace* record = active ? &chart : GetPointerToLiveCharsDataBlocktNo(c);
    if (!record || record->chartType == kNoChartTypeID || record->chartType == kChartTypeNone) return;
    Rect pane = Offset(record->frame, drawing.globalOffset);
    if (tool != kSelectionTool) {
        if (drawing.highlightActivePane && active && (!listed || record->chartShown)) DrawAFrameOfType(4, 0, &pane);
        return;
    }
    if (record->frameSelected && (!listed || record->chartShown))
        DrawAFrameOfType(active ? 0 : 1, record->frameLocked, &pane);
    for (int k = 0; k < 2; ++k) {
        if (!record->legendShown[k]) continue;
        Rect legend = Offset(record->legendRect[k], drawing.globalOffset);
        const int type = !record->legendSelected[k] ? kNoFrame : active ? 2 : 3;
        DrawAFrameOfType(type, record->legendLocked[k], &legend);
    }
}

void ViewerDrawingLoop::DrawTheEncapsulatingFrameIfAny()
{
    const Rect& e = window.encapsulatingFrame;
    if (e.left == -1 && e.right == -1) return;
    if (e.right - e.left <= 0) return;
    const int16_t dx = static_cast<int16_t>(drawing.globalOffset[0]), dy = static_cast<int16_t>(drawing.globalOffset[1]);
    const int16_t l = e.left + dx, t = e.top + dy, r = e.right + dx, b = e.bottom + dy;
    const auto xm = static_cast<int16_t>(l + (r - l) * 0.5), ym = static_cast<int16_t>(t + (b - t) * 0.5);
    // The pen is put back before the squares, so they get the caller's pattern instead of the
    // dashes. A PenState holds no colour: the dark foreground applies to the squares too and
    // remains afterwards.
    PenState pen{};
    GetPenState(&pen);
    const Pattern dashes{{0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C}};
    PenPat(&dashes);
    const RGBColor dark{0x4FFF, 0x4FFF, 0x4FFF};
    RGBForeColor(&dark);
    auto line = [](int h0, int v0, int h1, int v1) {
        MoveTo(static_cast<int16_t>(h0), static_cast<int16_t>(v0));
        LineTo(static_cast<int16_t>(h1), static_cast<int16_t>(v1));
    };
    // Each side is two dashed strokes that leave room for its corner and middle squares: with t =
    // 0 and b = 100 the left side runs from 5 to 48 and from 52 to 95.
    line(l, t + 5, l, ym - 2);
    line(l, ym + 2, l, b - 5);
    line(l + 5, b, xm - 2, b);
    line(xm + 2, b, r - 5, b);
    line(r, b - 5, r, ym + 2);
    line(r, ym - 2, r, t + 5);
    line(r - 5, t, xm + 2, t);
    line(xm - 2, t, l + 5, t);
    SetPenState(&pen);
    // Corner squares are 9 pixels wide and middle ones 5: x = 50 gives 46 to 55 and 48 to 53. They
    // are recorded without a look at any lock.
    auto square = [&](int x, int y, int before, int after, int stack) {
        const Rect at{static_cast<int16_t>(y - before), static_cast<int16_t>(x - before), static_cast<int16_t>(y + after),
                      static_cast<int16_t>(x + after)};
        FrameRect(&at);
        Record(window.frameStacks, stack, at);
    };
    square(l, t, 4, 5, kCornersMain);
    square(r, t, 4, 5, kCornersCross);
    square(r, b, 4, 5, kCornersMain);
    square(l, b, 4, 5, kCornersCross);
    square(l, ym, 2, 3, kLeftRight);
    square(r, ym, 2, 3, kLeftRight);
    square(xm, b, 2, 3, kTopBottom);
    square(xm, t, 2, 3, kTopBottom);
}

void ViewerDrawingLoop::DrawTheSelectionOutlinesOfAxisTexts(GraphicsPort* port)
{
    ApplicationPreferenceRecords* app = TheApplicationPreferenceRecords();
    TextBoxStructureStack* boxes = app ? app->GetPointerToAxisLabelAndTitleSelectionTextBoxes() : nullptr;
    if (!port || !boxes || boxes->Howmany() == 0) return;
    port->ChangeGraphicsPortDimensions(well.livePrintableArea);
    const RGBColor colour = app->GetTheApplicationPreferences()->selectedObjectColor;
    port->RGBForeColor(&colour);
    port->PenThickness(2, 2);
    const double s = GetImageWellScaling();
    unsigned char flags[8] = {};
    GetLabelTitleAxisSelection(0, &flags[0], &flags[1], &flags[2], &flags[3], &flags[4], &flags[5], &flags[6],
                               &flags[7]);
    for (int32_t k = 0; k < boxes->Howmany(); ++k) {
        const TextBoxStructure* box = boxes->GetItem(k);
        if (!box || box->type < 0 || box->type > 15) continue;
        // Sixteen box types share eight flags, four types to an axis and two to a flag. Type 5
        // gives axis 1 and remainder 1, so flags[3] decides; type 6 gives axis 1 and remainder 2,
        // so flags[2] does.
        const int axis = box->type / 4;
        const bool second = box->type % 4 < 2;
        if (!flags[2 * axis + (second ? 1 : 0)]) continue;
        const bool horizontal = box->cornerY[0] == box->cornerY[1];
        // Level text gets a margin that grows with the page scaling: at s = 2 the x of corners 1
        // and 2 grows by 2 and that of corners 0 and 3 shrinks by 3. Other text is outlined on its
        // stored corners. The fifth point repeats the first, so four strokes close the outline.
        const double d = horizontal ? s : 0.0, e = horizontal ? -1.5 * s : 0.0;
        const double xs[5] = {box->cornerX[0] + e, box->cornerX[1] + d, box->cornerX[2] + d, box->cornerX[3] + e,
                              box->cornerX[0] + e};
        const double ys[5] = {box->cornerY[0] + d, box->cornerY[1] + d, box->cornerY[2] + e, box->cornerY[3] + e,
                              box->cornerY[0] + d};
        for (int j = 0; j < 4; ++j) port->DrawLine(xs[j], ys[j], xs[j + 1], ys[j + 1]);
    }
}

// Draws nothing: it reports whether a copy or export from a rectangle is under way, and 0 while no
// application object exists, which has to be tested before the event loop is asked.
int ViewerDrawingLoop::DrawLiveDiagramArea()
{
    return TheGlobalApplicationClass ? TheApplicationEventLoop()->IsTheViewerIsInCopyOrExportFromRectangleState() : 0;
}
