// Following the pointer between clicks: the cursor for the tool and for what lies under the
// pointer, the hover region that clicks and contextual menus read, the page position in the
// placard and the rulers, the chart coordinates beside the pointer while option is held
// (with a distance anchor on shift), and the arming of the header's help tags. Also the
// conversions between window pixels and page units.
//
// Hover regions: 0 none, 1 lower X, 2 upper X, 3 left Y, 4 right Y axis, 5 the column
// graph's axis, 6 a matrix-scatter cell's axis, 7 the axis area of a chart without axis
// regions. The last cursor is the tool whose cursor shows, -1 when it must be chosen anew.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/HelpTags.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/platform/ThemeButtons.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/port/PagePort.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/core/HelpContent.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/selection/SecondLegend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// Turns mouse moves and modifier changes into a cursor, a hover region, a coordinate tag and
// position read-outs. MouseMoved builds the visible part of the drawing area as a region, then
// sends a pointer inside it to TrackThePointerInTheDrawingArea and one outside it to
// ArmTheHeaderHelpTag. The tracking tries legends, chart coordinates, matrix cells and axes in
// that order before it falls back on the tool's own cursor. These steps share the last cursor, the
// reset flag and the hover region. The modifier handlers reach the same tag code without a mouse
// move, and the page conversions rest on one scale, PagePixelsPerUnit.
constexpr int kSelectionTool = 3;
// These numbers go to BxSetTheCursor, while the theme's arrow and cross go to SetThemeCursor. The
// two sets must not be mixed, which is why take in ChooseTheToolsCursor carries a flag for the
// kind.
enum : int16_t {
    kLassoCursor = 5000,
    kZZoomCursor = 5001,
    kTextLineCursor = 5005,
    kMarqueeCursor = 5006,
    kAxisCursor = 5007,
    kXZoomCursor = 5008,
    kTextFrameCursor = 5009,
    kTableCursor = 5014,
    kMZoomCursor = 5015,
    kXZoomLassoCursor = 5019,
};
// The selection pointer's handle cursors, by handle list.
constexpr int16_t kHandleCursors[4] = {5013, 5012, 5010, 5011};

bool IsOneOf(int32_t id, std::initializer_list<int32_t> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Without a page, or with a resolution of zero or less, 72 pixels per inch are assumed, so the
// scale built on this never gets a zero or negative resolution.
double ScreenResolution(BxPagePort* page)
{
    const double r = page ? page->GetScreenResolution() : 0.0;
    return r > 0.0 ? r : 72.0;
}

// Window position is page position plus scroll offset, with by[0] across and by[1] down: a left
// edge at 100 with by[0] = -40 lands at 60. The sums are narrowed to 16 bits, so the shifted edges
// must fit that range.
Rect Shifted(const longRect& r, const int32_t (&by)[2])
{
    return Rect{static_cast<int16_t>(r.top + by[1]), static_cast<int16_t>(r.left + by[0]),
                static_cast<int16_t>(r.bottom + by[1]), static_cast<int16_t>(r.right + by[0])};
}

} // namespace

// ---- page units

void ViewerDocumentFiles::GetRealWordCoordinatesForCoordinates(long h, long v, double* x, double* y, int scrolled)
{
    longRect w{};
    GetImageWellRect(w);
    // With scrolled set the input is in window pixels and the scroll offset comes off first; with
    // 0 it is in page pixels already. With the well's left at 20, an offset of -30 and 72 pixels
    // per unit, h = 62 becomes 92 and x is (92 - 20) / 72 = 1.
    if (scrolled) h -= drawing.globalOffset[0], v -= drawing.globalOffset[1];
    const double perUnit = PagePixelsPerUnit();
    if (x) *x = (h - w.left) / perUnit;
    if (y) *y = (v - w.top) / perUnit;
}

void ViewerDocumentFiles::GetScreenCoordinatesFromRealWorldCoordinates(double x, double y, long* h, long* v,
                                                                         int scrolled)
{
    longRect w{};
    GetImageWellRect(w);
    const double perUnit = PagePixelsPerUnit();
    double ph = x * perUnit + w.left, pv = y * perUnit + w.top;
    if (scrolled) ph += drawing.globalOffset[0], pv += drawing.globalOffset[1];
    // The cast cuts towards zero and does not round: 91.9 becomes 91. A trip to units and back can
    // therefore come out a pixel off.
    if (h) *h = static_cast<long>(ph);
    if (v) *v = static_cast<long>(pv);
}

// With the fixed chart size on, a proposed pane takes that width and height (kept in the
// viewer's unit) from its top-left corner, as lengths on paper, so the pane prints at the
// size set and the layer manager reads it. The size is kept as the size dialog hands it
// back: height first, then width. The page area is the one laid out last: the layout itself
// places panes through here.
void ViewerDrawingLoop::FillInlongRectWithCorrectFixedSizeIfRequired(longRect* area)
{
    if (!area || !window.liveChartInUse) return;
    double across = 0.0, down = 0.0;
    PagePixelsPerPaperUnitOfThePageArea(&across, &down);
    // Only the right and bottom edges are rewritten. A width of 5 at 72 pixels per unit gives 360,
    // so a left edge at 40 puts the right edge at 400.
    area->right = area->left + static_cast<int32_t>(std::lround(window.liveChartFractions[1] * across));
    area->bottom = area->top + static_cast<int32_t>(std::lround(window.liveChartFractions[0] * down));
}

double ViewerDrawingLoop::PagePixelsPerUnit()
{
    // At 72 pixels per inch, a scaling of 2 and centimetres this gives 144 / 2.54, about 56.7
    // pixels per centimetre. GetRealWordCoordinatesForCoordinates divides by the result, so the
    // scaling must not be zero.
    return ScreenResolution(pagePort) * GetImageWellScaling() / PageUnitsPerInch();
}

// A unit that is neither centimetres nor millimetres counts as inches. The placard picks its unit
// text by the same fall-through, so a new unit has to be added in both places.
double ViewerDrawingLoop::PageUnitsPerInch()
{
    if (window.gridSettings.unit == kGridUnitCentimetres) return 2.54;
    if (window.gridSettings.unit == kGridUnitMillimetres) return 25.4;
    return 1.0;
}

// Both corners are converted with scrolled at 0: the pane is in page pixels, and its stored
// position does not change when the window is scrolled.
void ViewerDocumentFiles::FillInPaneRealWorldCoordinatesFromlongRect(longRect* pane, DFPRect* units)
{
    if (!pane || !units) return;
    GetRealWordCoordinatesForCoordinates(pane->left, pane->top, &units->left, &units->top, 0);
    GetRealWordCoordinatesForCoordinates(pane->right, pane->bottom, &units->right, &units->bottom, 0);
}

void ViewerDocumentFiles::FillInPanelongRectFromRealWorldCoordinates(DFPRect* units, longRect* pane)
{
    if (!pane || !units) return;
    long l = 0, t = 0, r = 0, b = 0;
    GetScreenCoordinatesFromRealWorldCoordinates(units->left, units->top, &l, &t, 0);
    // Page pixels come back here too, with no scroll offset. The braces that follow list top,
    // bottom, left, right, an order different from that of a QuickDraw Rect.
    GetScreenCoordinatesFromRealWorldCoordinates(units->right, units->bottom, &r, &b, 0);
    *pane = longRect{static_cast<int32_t>(t), static_cast<int32_t>(b), static_cast<int32_t>(l), static_cast<int32_t>(r)};
}

// ---- which coordinates a chart shows

int ViewerInteraction::CanWeTranslatePolylineToRealWorld()
{
    if (!chart.dataView || !drawing.currentAxis) return 0;
    const int32_t t = chart.chartType;
    // The range tests lean on the numeric order of the chart type ids: an id added between the two
    // ends of a range is accepted here at once, while one outside the ranges must be listed by
    // name.
    return (t >= bxHorizontalLineID && t <= bxYValueHistID) ||
            IsOneOf(t,
                    {bxBubbleScatterID,
                     bxUnivariateHistHorisontalID,
                     bxUnivariateHistverticalID,
                     bxPieScatterID,
                     bxContourXYID,
                     bxContourMapID,
                     bxBinaryScatterID,
                     bxTheSecondScatterVectorPlotID,
                     bxTheDensitycatterID,
                     bxTheBlandAltmanScatterID,
                     bxVoronoiDiagramID,
                     bxHorizontalHighLowChartID,
                     bxVerticalHighLowChartID,
                     bxGridder,
                     bxThematicPolygonChart,
                     bxThematicPolylineChart,
                     bxPointFrequencyInPolygonID,
                     bxTrianglePieScatterID,
                     bxSquarePieScatterID,
                     bxLogisticRegressionChart,
                     bxROCChart,
                     bxBarScatterID,
                     bxWindRoseOverlappedScatterDiagram,
                     bxWindRoseStackedScatterDiagram,
                     bxContourMapID_Thematic}) ||
            (t >= bxBinarySeriesHorisontal && t <= bxVerticalLineDiaDoubleX) ||
            (t >= bxHorizontalLineDiaDoubleYDoubleX && t <= bxBinarySeriesVerticalDoubleXDoubleY)
        ? 1
        : 0;
}

int ViewerInteraction::ShallWeMaskAnyRealWorldCoordinatesToTheUser(int* maskX, int* maskY)
{
    const int32_t t = chart.chartType;
    // The two lists are independent. A type may stand in both, as bxSequenceToSequenceID does;
    // then both flags are 1 and neither coordinate is meant for the user. The answer is nonzero
    // when at least one is masked.
    const int x =
        IsOneOf(t,
                {bxBarAreaLineCat_Y_Value_X_Cat_ID, bxGeochemicalSpider, bxBoxAndWhisker, bxTheFirstVectorPlotID,
                 bxUnivariateCategoricalHistHorisontalID, bxProbabilityChartID, bxBoxAndWhiskerByGroup,
                 bxHorizontalHighLowCategoryChartID, bxLineCat_Y_Val_X_Cat_ScatterSeries_ID,
                 bxLineCat_Y_Val_X_Cat_Line_ID, bxSequenceToSequenceID, bxBarLineCombinationCat_Y_Value_X_Cat_ID,
                 bxAreaLineCombinationCat_Y_Value_X_Cat_ID, bxQCChartFamilyChartID, bxBubbleMatrixID,
                 bxLineCat_2Y_Val_X_Cat_Line_ID, bx_2Way_Split_BW_BarEtc_Diagram, bx_3_Way_MeanBarChart});
    const int y = IsOneOf(
        t,
        {bxBarAreaLineCat_X_Value_Y_Cat_ID, bxTheFirstVectorPlotID, bxUnivariateCategoricalHistverticalID,
         bxVerticalHighLowCategoryChartID, bxLineCat_X_Val_Y_Cat_ScatterSeries_ID, bxLineCat_X_Val_Y_Cat_Line_ID,
         bxSequenceToSequenceID, bxBarLineCombinationCat_X_Value_Y_Cat_ID, bxAreaLineCombinationCat_X_Value_Y_Cat_ID,
         bxQCChartFamilyChartID, bxBubbleMatrixID, bxLineCat_2X_Val_Y_Cat_Line_ID});
    if (maskX) *maskX = x;
    if (maskY) *maskY = y;
    return x || y;
}

void ViewerInteraction::SetTheCursorRegardless()
{
    // No cursor is set here. The value -1 matches none of the tool numbers handled below, so the
    // next move in the drawing area does not take the early exit for a cursor that already shows.
    window.currentCursor = -1;
    window.cursorReset = 1;
    tracking.hoverRegion = 0;
}

// ---- the coordinate tag

std::string ViewerInteraction::ComposeTheCoordinateTag(double x, double y)
{
    std::string text;
    char value[64];
    const bool hasX = x != UNDEFINED_VALUE, hasY = y != UNDEFINED_VALUE;
    if (hasX) {
        realtostr(value, sizeof value, x);
        text += "X: ";
        text += value;
    }
    if (hasY) {
        realtostr(value, sizeof value, y);
        text += hasX ? " Y: " : "Y: ";
        text += value;
    }
    // The length needs both coordinates as well as an anchor. With the anchor at (1, 2) and the
    // pointer at (4, 6) it is the root of 9 + 16, so 5 in the chart's own units.
    if (tracking.anchorSet && hasX && hasY) {
        const double dx = x - tracking.anchor[0], dy = y - tracking.anchor[1];
        realtostr(value, sizeof value, std::sqrt(dx * dx + dy * dy));
        text += " L: ";
        text += value;
    }
    return text;
}

void ViewerInteraction::ShowTheCoordinateTag(Point local, double x, double y)
{
    const std::string text = ComposeTheCoordinateTag(x, y);
    // The text is stored before the test for empty, so a point without coordinates also clears the
    // text kept from the last tag.
    std::snprintf(tracking.coordinateTag, sizeof tracking.coordinateTag, "%s", text.c_str());
    if (text.empty()) return;
    const bool both = x != UNDEFINED_VALUE && y != UNDEFINED_VALUE;
    // The hot rectangle lies above and to the right of the pointer, 100 pixels wide for two
    // coordinates and 50 for one. For a pointer at h 200, v 300 with both, it runs from 216 to 316
    // across and from 256 to 268 down.
    Rect hot{static_cast<int16_t>(local.v - 44), static_cast<int16_t>(local.h + 16), static_cast<int16_t>(local.v - 32),
             static_cast<int16_t>(local.h + (both ? 116 : 66))};
    // The help manager takes the hot rectangle in global coordinates, while the pointer arrives in
    // local ones.
    LocalToGlobalRect(&hot);
    HMHelpContentRec record;
    record.absHotRect = hot;
    record.tagSide = kHMDefaultSide;
    // The short and the expanded form of the tag get the same text. A Pascal string keeps its
    // length in the first byte, hence the limit of 255 characters.
    for (HMHelpContent& c : record.content) {
        c.contentType = kHMPascalStrContent;
        const size_t n = std::min<size_t>(text.size(), 255);
        c.tagString[0] = static_cast<unsigned char>(n);
        std::memcpy(c.tagString + 1, text.data(), n);
    }
    HMDisplayTag(&record);
    tracking.coordinateTagShown = 1;
}

void ViewerInteraction::HideTheCoordinateTag()
{
    // The flag makes the call free to repeat: with no coordinate tag up, HMHideTag is not called
    // and a help tag shown by other code stays.
    if (!tracking.coordinateTagShown) return;
    HMHideTag();
    tracking.coordinateTagShown = 0;
}

// The chart coordinates of a point of the pane, when the chart has them and option is held.
bool ViewerInteraction::ChartCoordinatesAt(Point local, double* x, double* y)
{
    // The frame is kept in page pixels and the pointer is in window pixels, so the frame is
    // shifted first. Outside it the method answers false and leaves x and y untouched.
    const Rect r = Shifted(chart.frame, drawing.globalOffset);
    if (!PtInRect(local, &r)) return false;
    *x = *y = UNDEFINED_VALUE;
    // Both values start as undefined, so a conversion that fills just one still counts as a
    // success and the tag shows that one alone.
    return FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(&local, x, y) != 0 &&
           (*x != UNDEFINED_VALUE || *y != UNDEFINED_VALUE);
}

// ---- the placard

void ViewerEditCommands::DrawMousePositionInPositionPlacard(Point* point)
{
    if (!point || !tracking.placardShown || !GetBaseWindowPort()) return;
    double x = 0.0, y = 0.0;
    GetRealWordCoordinatesForCoordinates(point->h, point->v, &x, &y, 1);
    // At least one decimal: a whole number gets ".0", a value with decimals keeps them all
    // (cutting 2.54 cm to 2.5 would misreport an inch).
    auto format = [](char* text, size_t size, double value) {
        realtostr(text, size, value);
        // A comma, an apostrophe or an exponent also counts as a sign that the number is not a
        // plain whole one: 12 is sent on for a decimal, while 2.54 and 1e-05 stay as they are.
        if (!std::strpbrk(text, ".,'eE")) EnsureXDecimals(text, size, 1);
    };
    char a[64], b[64];
    format(a, sizeof a, x);
    format(b, sizeof b, y);
    const char* unit = window.gridSettings.unit == kGridUnitCentimetres   ? " cm"
                       : window.gridSettings.unit == kGridUnitMillimetres ? " mm"
                                                                          : " \"";
    std::snprintf(tracking.placardText, sizeof tracking.placardText, "X: %s Y: %s%s", a, b, unit);
    DrawThePositionPlacard();
}

void ViewerEditCommands::DrawThePositionPlacard()
{
    if (!tracking.placardShown || !GetBaseWindowPort()) return;
    Rect port{};
    GetPortBounds(GetBaseWindowPort(), &port);
    // The place is fixed at the window's lower edge, 161 pixels wide and 16 high. With the port's
    // bottom at 600 it runs from 585 to 601, one pixel past the port.
    const Rect placard{static_cast<int16_t>(port.bottom - 15), 70, static_cast<int16_t>(port.bottom + 1), 231};
    GrafPtr previous = nullptr;
    GetPort(&previous);
    // GetClip, ClipRect and the drawing calls act on the current port, so the port is switched
    // before the clip is saved, and the clip is put back before the port is.
    SetPort(GetBaseWindowPort());
    RgnHandle saved = NewRgn();
    if (saved) GetClip(saved);
    const bool active = GetWindowPtr() && IsWindowHilited(GetWindowPtr());
    // A theme may draw the placard's frame only: the last position must not show through.
    // The erase has the placard for its clip: the port's clip at a mouse move may be the
    // page's, and the old text was then left under the new.
    ClipRect(&placard);
    // SetThemeBackground changes the port's background for the erase, so the old colour is kept
    // and put back before the placard is drawn.
    RGBColor back{};
    GetBackColor(&back);
    SetThemeBackground(kThemeBrushDialogBackgroundActive, 32, true);
    EraseRect(&placard);
    RGBBackColor(&back);
    DrawThemePlacard(&placard, active ? kThemeStateActive : kThemeStateInactive);
    Rect inside = placard;
    InsetRect(&inside, 4, 2);
    // The narrower clip keeps a long position text from running over the placard's frame.
    ClipRect(&inside);
    Rect box = placard;
    box.left += 6;
    box.top += 2;
    if (CFStringRef text = CFStringCreateWithCString(nullptr, tracking.placardText, kCFStringEncodingUTF8)) {
        DrawThemeTextBox(text, kThemeLabelFont, active ? kThemeStateActive : kThemeStateInactive, false, &box, 0,
                         nullptr);
        CFRelease(text);
    }
    if (saved) {
        SetClip(saved);
        DisposeRgn(saved);
    }
    // Drawn at a mouse move, outside any update: the screen shows the new position only
    // when the port is flushed, which nothing else does until the next click.
    Rect shown = placard;
    FlushPortBufferForRect(&shown);
    SetPort(previous);
}

// ---- mouse moved

void ViewerInteraction::ChooseTheToolsCursor(int tool, Point local)
{
    const uint32_t keys = GetCurrentKeyModifiers();
    // A cursor is set only when the tool's own is not showing yet, so repeated moves do not set it
    // again. Code that puts up another cursor in between has to store -1 in currentCursor to get
    // past this test.
    auto take = [&](int16_t cursor, bool theme) {
        if (window.currentCursor == tool) return;
        if (theme)
            SetThemeCursor(cursor);
        else
            BxSetTheCursor(cursor);
        window.cursorReset = 1;
        tracking.hoverRegion = 0;
        window.currentCursor = tool;
    };
    switch (tool) {
    case 0: take(kMarqueeCursor, false); return;
    case 1: take(kLassoCursor, false); return;
    case 2:
        // Because take does nothing while this tool's cursor shows, a modifier pressed without
        // leaving the area is answered by ModifierKeyPressed, which chooses between the same two
        // cursors. The pairs must stay alike.
        if (grid.zoomMode == 1)
            take(kMZoomCursor, false);
        else if (grid.zoomMode == 2)
            take(kZZoomCursor, false);
        else
            take(keys & (shiftKey | optionKey | cmdKey | controlKey) ? kXZoomLassoCursor : kXZoomCursor, false);
        return;
    case 4:
        take(window.textTool == 1 ? kTextFrameCursor : window.textTool == 2 ? kTableCursor : kTextLineCursor, false);
        return;
    case 5:
    case 6: take(kThemeCrossCursor, true); return;
    // The selection tool has no single cursor: it depends on the label, title or handle under the
    // pointer, so the code below runs at each move and not just on a change of tool.
    case kSelectionTool: break;
    default: window.currentCursor = tool; return;
    }
    if (chart.chartType == bxTheMatrixScatterID || chart.chartType == bxTheCombinedMatrixScatterHistogramID)
        tracking.hoveredMatrixCell = MatrixScatterCellUnder(local);
    // Coming from another tool, the arrow is set and handleCursor cleared together, so that the
    // comparison further down starts from the cursor that really shows.
    if (window.currentCursor != kSelectionTool) {
        SetThemeCursor(kThemeArrowCursor);
        tracking.handleCursor = 0;
    }
    ApplicationNamesAndClicks* app = TheApplicationNamesAndClicks();
    long pane = 0;
    typeoftextbox kind = 0;
    Point at = local;
    // A label or title wins over handles beneath it. The call gets a copy of the point, so the
    // handle test still works from the unchanged one.
    if (app && app->HitInLabelOrTitle(&at, &pane, &kind)) {
        SetThemeCursor(kThemeArrowCursor);
        tracking.handleCursor = 0;
    } else {
        // The search stops at the first hit, so the order of the lists is their priority: a point
        // in rectangles of lists 0 and 2 gets 5013. The cursor is then set only if it differs from
        // the last handle cursor.
        int16_t over = 0;
        for (int k = 0; k < 4 && !over; ++k)
            if (RectStack* stack = window.frameStacks[k])
                for (int32_t i = 0; i < stack->Howmany() && !over; ++i)
                    if (Rect* r = stack->GetItem(i); r && PtInRect(local, r)) over = kHandleCursors[k];
        if (over && over != tracking.handleCursor) {
            BxSetTheCursor(over);
            tracking.handleCursor = over;
        } else if (!over && tracking.handleCursor) {
            SetThemeCursor(kThemeArrowCursor);
            tracking.handleCursor = 0;
        }
    }
    window.cursorReset = 0;
    tracking.hoverRegion = 0;
    window.currentCursor = kSelectionTool;
}

void ViewerInteraction::TrackThePointerInTheDrawingArea(Point local)
{
    const int tool = GetSelectedActionSelButton();
    // The tag is taken down at each move and put up again at the new point if it still applies, so
    // it cannot stay behind at the old position.
    HideTheCoordinateTag();
    const bool pointing = tool == 0 || tool == 1;
    const int32_t type = chart.chartType;
    // Legends take the arrow with the pointing tools.
    for (int k = 0; k < 2 && pointing; ++k) {
        if (k == 1 && !ChartTypeHasSecondLegend(type)) break;
        if (!chart.legendShown[k] || !chart.legendOn) continue;
        const Rect legend = Shifted(chart.legendRect[k], drawing.globalOffset);
        if (PtInRect(local, &legend)) {
            SetThemeCursor(kThemeArrowCursor);
            // Storing -1 brings the tool's cursor back once the pointer leaves the legend;
            // otherwise the arrow would stay, as the tool would seem to have its cursor already.
            window.currentCursor = -1;
            tracking.hoverRegion = 0;
            return;
        }
    }
    if (type != bxTheMatrixScatterID && type != bxTheCombinedMatrixScatterHistogramID && pointing) {
        double x = 0.0, y = 0.0;
        if (ChartCoordinatesAt(local, &x, &y)) {
            ShowTheCoordinateTag(local, x, y);
            return;
        }
    }
    if ((type == bxTheMatrixScatterID || type == bxTheCombinedMatrixScatterHistogramID) && pointing) {
        tracking.hoveredMatrixCell = MatrixScatterCellUnder(local);
        // A negative cell means the pointer is over none. The cell is kept in tracking together
        // with region 6, since the region alone does not tell which cell was meant.
        if (tracking.hoveredMatrixCell >= 0) {
            BxSetTheCursor(kAxisCursor);
            window.currentCursor = -1;
            tracking.hoverRegion = 6;
            return;
        }
        if (window.currentCursor != tool) BxSetTheCursor(tool == 0 ? kMarqueeCursor : kLassoCursor);
        window.currentCursor = tool;
        window.cursorReset = 1;
        tracking.hoverRegion = 0;
        return;
    }
    if (UsesBinaryAxisClicks()) {
        // The regions follow the order of axisHotRects: rectangle 0 gives region 3, 1 gives 4, 2
        // gives 2 and 3 gives 1. Changing one order without the other would report the wrong axis.
        static constexpr int32_t kRegions[4] = {3, 4, 2, 1};
        for (int k = 0; k < 4; ++k) {
            const Rect axis = window.axisHotRects[k];
            // A rectangle of at most one pixel both ways stands for no axis. One that is thin in a
            // single direction, such as 1 by 200, is still tested.
            if (axis.right - axis.left <= 1 && axis.bottom - axis.top <= 1) continue;
            if (PtInRect(local, &axis)) {
                BxSetTheCursor(kAxisCursor);
                window.currentCursor = -1;
                tracking.hoverRegion = kRegions[k];
                return;
            }
        }
    }
    if (type == bxStratigraphic1ID && pointing && PtInRect(local, &window.axisHotRects[kColumnGraphAxisRect])) {
        BxSetTheCursor(kAxisCursor);
        tracking.hoverRegion = 5;
        return;
    }
    if (pointing && PtIsInAnUnspecifiedAxisRegion(&local)) {
        BxSetTheCursor(kAxisCursor);
        tracking.hoverRegion = 7;
        return;
    }
    ChooseTheToolsCursor(tool, local);
}

void ViewerInteraction::ArmTheHeaderHelpTag(Point local)
{
    ApplicationNamesAndClicks* app = TheApplicationNamesAndClicks();
    if (!app || !app->AreHelpTagsOn()) return;
    Rect port{};
    GetPortBounds(GetBaseWindowPort(), &port);
    if (!PtInRect(local, &port)) return;
    int found = -1;
    if (RectStack* areas = window.helpAreas)
        for (int32_t k = 0; k < areas->Howmany() && found < 0; ++k)
            if (Rect* area = areas->GetItem(k); area && PtInRect(local, area)) found = k;
    if (found < 0) {
        if (requests.shownHelpTag >= 0) HideTheHelpTag();
        if (requests.shownHelpTag >= 0 || requests.shownHelpTag == -2) requests.shownHelpTag = -1;
        return;
    }
    const int number = HelpTagNumberOfHeaderArea(found);
    // The header areas are kept in window coordinates. A copy is converted to global ones, which
    // leaves the stored rectangle fit for the next hit test.
    Rect global = *window.helpAreas->GetItem(found);
    LocalToGlobalRect(&global);
    // The first move over an area only records its number, rectangle, time and point; no tag is
    // put up here.
    if (!requests.tagArmed) {
        requests.tagArmed = 1;
        requests.tagNumber = number;
        requests.tagRect = global;
        requests.tagStamp = TickCount();
        requests.tagPoint = local;
    } else if (requests.shownHelpTag < 0 && !WithinXPixels(2, &local, &requests.tagPoint)) {
        // The time starts again only when another area is reached, so moving about within one area
        // does not put the tag off. Moves inside the 2 pixel tolerance change nothing.
        if (number != requests.tagNumber) requests.tagStamp = TickCount();
        requests.tagNumber = number;
        requests.tagRect = global;
        requests.tagPoint = local;
    } else if (requests.shownHelpTag >= 0 && !WithinXPixels(8, &local, &requests.tagPoint)) {
        // A tag that is up allows more movement, 8 pixels from the recorded point, before it is
        // taken down.
        HideTheHelpTag();
        requests.shownHelpTag = -1;
    }
    if (requests.shownHelpTag == -2) requests.shownHelpTag = -1;
}

void ViewerInteraction::MouseMoved(EventRecord&)
{
    CGrafPtr port = GetBaseWindowPort();
    if (!port) return;
    ApplicationNamesAndClicks* app = TheApplicationNamesAndClicks();
    // If one of the four regions cannot be made, tracking is skipped, but the move region, the
    // port and the disposal below are still seen to.
    RgnHandle visible = NewRgn(), saved = NewRgn(), clip = NewRgn(), chartClip = NewRgn();
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(port);
    Point global{};
    GetGlobalMouse(&global);
    if (visible && saved && clip && chartClip) {
        if (tracking.recentre && app) app->RelocateMouseMoveRegion(global);
        // GlobalToLocal works in the current port, so this depends on the SetPort above.
        Point local = global;
        GlobalToLocal(&local);
        GetClip(saved);
        Rect content{};
        GetContentRect(content);
        GetPortVisibleRegion(port, visible);
        // ClipRect followed by GetClip turns the content rectangle into a region. This overwrites
        // the port's clip, so it must come after the clip was saved.
        ClipRect(&content);
        GetClip(clip);
        SectRgn(clip, visible, clip);
        Rect big{};
        MakeBigScreenClipRectForChart(&big);
        // Only the top and left come from the printable area; right and bottom stay as the chart's
        // clip gave them. The inset by one pixel then keeps the border itself out.
        big.top = static_cast<int16_t>(well.livePrintableArea.top);
        big.left = static_cast<int16_t>(well.livePrintableArea.left);
        InsetRect(&big, 1, 1);
        RectRgn(chartClip, &big);
        SectRgn(clip, chartClip, clip);
        if (!EmptyRgn(clip)) {
            if (PtInRgn(local, clip)) {
                // Over the palette the drawing area's tracking is held back, and -1 makes the
                // tool's cursor be chosen afresh afterwards. The placard and rulers still follow
                // the pointer.
                if (IsMouseHoveringOverNewLayerPallette()) {
                    window.cursorReset = 1;
                    window.currentCursor = -1;
                    tracking.hoverRegion = 0;
                } else {
                    TrackThePointerInTheDrawingArea(local);
                }
                DrawMousePositionInPositionPlacard(&local);
                DrawMousePositionInRuler(&local);
            } else if (IsMouseHoveringOverNewLayerPallette()) {
                window.cursorReset = 1;
                window.currentCursor = -1;
                tracking.hoverRegion = 0;
            } else {
                ArmTheHeaderHelpTag(local);
                // The arrow is set once on leaving the area and the flag then cleared, so further
                // moves outside do not set it again.
                if (window.cursorReset) {
                    SetThemeCursor(kThemeArrowCursor);
                    tracking.handleCursor = 0;
                    window.cursorReset = 0;
                    window.currentCursor = -1;
                    tracking.hoverRegion = 0;
                }
            }
        }
        SetClip(saved);
    }
    if (app) app->RelocateMouseMoveRegion(global);
    tracking.recentre = 1;
    SetPort(previous);
    for (RgnHandle r : {visible, saved, clip, chartClip})
        if (r) DisposeRgn(r);
}

// ---- modifier keys

uint32_t ViewerInteraction::ModifierKeyPressed(unsigned long)
{
    const uint32_t keys = GetCurrentKeyModifiers();
    const int tool = GetSelectedActionSelButton();
    if (tool == 2) {
        if (grid.zoomMode == 0) BxSetTheCursor(keys & (shiftKey | optionKey | cmdKey | controlKey) ? kXZoomLassoCursor
                                                                                                  : kXZoomCursor);
        return keys;
    }
    if (tool != 0 && tool != 1) return keys;
    // Hiding comes before the test of the option key, so letting go of option removes the tag and
    // the anchor without waiting for a mouse move.
    HideTheCoordinateTag();
    if (!(keys & optionKey)) {
        tracking.anchorSet = 0;
        return keys;
    }
    const Point local = PointerInTheWindow();
    double x = 0.0, y = 0.0;
    if (ChartCoordinatesAt(local, &x, &y)) ShowTheCoordinateTag(local, x, y);
    return keys;
}

// Where the pointer is in the window's coordinates, whatever port is current.
Point ViewerInteraction::PointerInTheWindow()
{
    Point local{};
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    // GetMouse answers in the current port's coordinates, so the port is switched just for this
    // call.
    GetMouse(&local);
    SetPort(previous);
    return local;
}

void ViewerInteraction::ModifierKeyPressedNumKeysChanged(char)
{
    const int tool = GetSelectedActionSelButton();
    if (tool > 1) return;
    const uint32_t keys = GetCurrentKeyModifiers();
    // Shift with option places the anchor, shift alone leaves things as they are, and without
    // shift the anchor is dropped and the tag is composed again without its length.
    if (keys & shiftKey) {
        if (!(keys & optionKey)) return;
        const Point local = PointerInTheWindow();
        double x = 0.0, y = 0.0;
        // The anchor needs both coordinates, as the distance could not be worked out from one.
        if (ChartCoordinatesAt(local, &x, &y) && x != UNDEFINED_VALUE && y != UNDEFINED_VALUE) {
            tracking.anchor[0] = x;
            tracking.anchor[1] = y;
            tracking.anchorSet = 1;
        }
        // When the pointer gives no full pair but an earlier anchor exists, that one is kept and
        // the tag is still refreshed.
        if (!tracking.anchorSet) return;
    } else {
        tracking.anchorSet = 0;
    }
    // The tag is shown again at once, so a new anchor is visible before the pointer moves, with a
    // length of 0 while the pointer rests on it.
    ModifierKeyPressed(0);
}
