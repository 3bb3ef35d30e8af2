// Objects attached to a chart, drawn in the chart's coordinates after the chart: their
// geometry is held in chart units (the scaling rectangle, a polygon's world points), so they
// move and scale with the axes, linear, logarithmic or reversed.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "app/application/ApplicationColourThemes.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/platform/OffscreenImages.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "prefs/themes/ColorThemes.h"
#include "viewer/pageobjects/ChartPort.h"
#include "viewer/pageobjects/UndoStore.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

// The caller owns the returned port; a null result means there is no pane or no complete set of
// axes, or that memory ran out. The port maps the lower x axis and left y axis onto the pane,
// which is what lets geometry held in chart units be drawn without conversion by the caller.
GraphicsPort* MakeChartPort(AxisProperty* axes, double marginX, double marginY, longRect* paneRect, DFPRect* paneWorld,
                            double magnification)
{
    if (!axes || !paneRect || !axes->HasAllFourItems()) return nullptr;
    AxisPropertyItem* x = axes->GetLowerXAxis();
    AxisPropertyItem* y = axes->GetLeftYAxis();
    // Without an exact pane rectangle the integer one is widened to doubles. The initialiser order
    // is top, bottom, left, right, not the top, left, bottom, right of a Rect.
    const DFPRect exact = paneWorld ? *paneWorld
                                    : DFPRect{double(paneRect->top), double(paneRect->bottom), double(paneRect->left),
                                              double(paneRect->right)};
    auto* port = new (std::nothrow) GraphicsPort(*paneRect, exact);
    if (!port) return nullptr;
    port->SetPortMagnification(magnification);
    // The margins are fractions of the axis range, added at both ends. An x axis from 0 to 10 with
    // marginX 0.05 gives dx 0.5, so the port's world runs from -0.5 to 10.5.
    const double dx = (x->GetMax() - x->GetMin()) * marginX, dy = (y->GetMax() - y->GetMin()) * marginY;
    port->World(x->GetMin() - dx, y->GetMin() - dy, x->GetMax() + dx, y->GetMax() + dy);
    port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    return port;
}

// Runs for an anchor whose members are chart elements; anchors whose members are positions are
// left out. The port is made for this one pass and freed on return, so members must not keep a
// pointer to it.
void BXOtherPlotObjects::DrawYourMembersIntoThisCoordinateSystem(BaseWindow* window, void* windowRef,
                                                                 AxisProperty* axes, void*, int mode, double marginX,
                                                                 double marginY, longRect* pane, DFPRect* exact,
                                                                 double magnification, long chartType)
{
    if (!IsAnchor() || mode == 3 || !DoYouContainChartElements() || membersArePositions) return;
    std::unique_ptr<GraphicsPort> port(MakeChartPort(axes, marginX, marginY, pane, exact, magnification));
    if (!port) return;
    if (window) window->ProvideCGContextToSubSystems(port.get());
    port->BeginDrawing(static_cast<OpaqueWindowPtr*>(windowRef), 1);
    for (int32_t i = 0; i < members->Howmany(); ++i) {
        // An anchor nested in the list is passed over, as is a member recorded for another chart
        // type, so one list can serve several chart types and a call draws just the members of its
        // own.
        auto* r = static_cast<AnchoredMemberRecord*>(members->GetItem(i));
        if (r && r->object && r->object->state != kPageObjectChartAnchor && r->chartType == chartType)
            r->object->DrawAsChartElement(port.get());
    }
    port->EndDrawing();
}

namespace {
constexpr RGBColor kDefaultDrawingColour{0, 0, 0};
constexpr int kThemeTextLineSlot = 21;
constexpr int kThemeShapeLineSlot = 22;
constexpr int kThemeShapeFillSlot = 23;

// The scaling rectangle's corner of a line's corner code: 2 left-top, 3 left-bottom,
// 4 right-top, 5 right-bottom; anything else left-top.
void Corner(const DFPRect& r, int code, double* x, double* y)
{
    *x = (code == 4 || code == 5) ? r.right : r.left;
    *y = (code == 3 || code == 5) ? r.bottom : r.top;
}
} // namespace

// Takes the kinds 0 to 5, 8 and 9 and returns for others before the port is touched. Drawing also
// rewrites frame, and for a line origin and end, with device pixels, so after this call those
// fields describe where the object landed on this port, while scalingRect and worldPoints keep the
// chart geometry.
void BXOtherPlotObjects::DrawAsChartElement(GraphicsPort* port)
{
    if (!port || (!(state <= 5 && state >= 0) && state != 8 && state != 9)) return;
    float l = float(lineOpacity), f = float(fillOpacity), a = float(lineOpacity);
    // The call exchanges values: afterwards l, f and a hold the port's former opacities, and the
    // same call at the end hands them back. They must not be altered in between.
    port->SetPortOpaquenessReturnCurrent(&l, &f, &a);
    const RGBColor savedLine = lineColor, savedFill = fillColor;
    ApplicationColourThemes* app = TheApplicationColourThemes();
    const int themeID = app ? app->TheViewerWhichDrawsActiveColorTheme() : -1;
    // Theme colours are written into the object's own fields because the drawing code below reads
    // those; the copies in savedLine and savedFill undo this at the end. A switch that is off
    // leaves the object's own colour in place.
    if (ViewerColorThemeRecord* theme = themeID >= 0 ? app->GetPointerToColorThemeNo(themeID) : nullptr) {
        if (state == kPageObjectTextLine) {
            if (theme->switches[kThemeTextLineSlot]) lineColor = theme->colours[kThemeTextLineSlot];
        } else {
            if (theme->switches[kThemeShapeLineSlot]) lineColor = theme->colours[kThemeShapeLineSlot];
            if (theme->switches[kThemeShapeFillSlot]) fillColor = theme->colours[kThemeShapeFillSlot];
        }
    }
    const DFPRect& w = scalingRect;
    // Maps two opposite corners and sorts them, since a reversed axis can exchange left with right
    // or top with bottom. Corners landing at h 120, v 300 and h 40, v 80 give top 80, left 40,
    // bottom 300, right 120.
    auto deviceRect = [&]() {
        int l1 = 0, t1 = 0, r1 = 0, b1 = 0;
        port->GetIntegerCoordinates(w.left, w.top, &l1, &t1);
        port->GetIntegerCoordinates(w.right, w.bottom, &r1, &b1);
        Rect r{std::min(t1, b1), std::min(l1, r1), std::max(t1, b1), std::max(l1, r1)};
        frame = {r.top, r.bottom, r.left, r.right};
        return r;
    };
    port->PenThickness(lineThickness, lineThickness);
    switch (state) {
    case kPageObjectTextLine:
        if (text) {
            port->SetTextRotationAngle(orientation);
            port->SetFont(font);
            port->SetTextSize(fontSize);
            port->SetFontStyle(static_cast<BXFontStyle>(fontStyle));
            port->RGBTextColor(&lineColor);
            int h = 0, v = 0;
            port->GetIntegerCoordinates(w.left, w.bottom, &h, &v);
            // The text hangs from its left-bottom corner, so the frame grows right and up from
            // there. It is measured as if unrotated, whatever the orientation.
            frame.left = h, frame.bottom = v;
            frame.right = h + port->GetStringWidth(text);
            frame.top = v - port->GetStringHeight(text);
            port->PortMoveto(w.left, w.bottom);
            port->DrawCharStr(text);
            port->SetTextRotationAngle(0);
        }
        break;
    case kPageObjectLine: {
        port->RGBForeColor(&lineColor);
        double ox, oy, ex, ey;
        // For a line, handleState and hasLine are corner codes for the origin and the end, not a
        // handle switch and an outline switch. Codes 3 and 4 draw from left-bottom to right-top.
        Corner(w, handleState, &ox, &oy);
        Corner(w, hasLine, &ex, &ey);
        int oh = 0, ov = 0, eh = 0, ev = 0;
        port->GetIntegerCoordinates(ox, oy, &oh, &ov);
        port->GetIntegerCoordinates(ex, ey, &eh, &ev);
        origin = {ov, oh};
        end = {ev, eh};
        if (lineType == 1) {
            port->PortMoveto(ox, oy);
            port->Drawto(ex, ey);
            port->FlushPort();
        } else if (lineType >= 2 && lineType <= 24) {
            port->StartStackingLineDrawingCommands(ox, oy);
            port->StackNewLineNode(ex, ey);
            port->DrawPolyLine(GetLineTypeMask(lineType));
        }
        frame = {std::min(ov, ev), std::max(ov, ev), std::min(oh, eh), std::max(oh, eh)};
        // Heads at both ends: the end's first, then the origin's.
        const int code = lineTermination;
        // Codes come in threes: origin, end, both. Code 6 gives at 3, so it is drawn as code 5,
        // the end's head, then as code 4, the origin's, both of the same size group. Passing 6
        // straight on would draw the origin's head first. The field is put back afterwards.
        const int at = code >= 1 && code <= 18 ? (code - 1) % 3 + 1 : 0;
        if (at == 3) {
            lineTermination = uint8_t(code - 1);
            DrawArrowheads(port, oh, ov, eh, ev, oh, ov, eh, ev);
            lineTermination = uint8_t(code - 2);
            DrawArrowheads(port, oh, ov, eh, ev, oh, ov, eh, ev);
            lineTermination = uint8_t(code);
        } else {
            DrawArrowheads(port, oh, ov, eh, ev, oh, ov, eh, ev);
        }
        break;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
        const Rect r = deviceRect();
        const bool round = state >= 4;
        // The corner oval is three quarters of the shorter side: a shape 100 wide and 40 high gets
        // 30.
        const int oval = std::min(int(0.75 * (r.bottom - r.top)), int(0.75 * (r.right - r.left)));
        if (state == 3 || state == 5) {
            if (state == 3 && picture) {
                if (!port->IsPortInQuickDrawState() && offscreen) {
                    EnsureThePictureHasAValidUnlockedGWorldAlwaysRegenerate();
                }
                // The offscreen image is tested again because the call above may have changed it;
                // with none left, the picture itself is drawn.
                if (!port->IsPortInQuickDrawState() && offscreen) {
                    SetAlphaForGWorld(offscreen, fillOpacity);
                    port->FillRectangleWithUnlockedGWorld(offscreen, w.left, w.top, w.right, w.bottom);
                } else {
                    port->FillRectangleWithPict(picture, w.left, w.top, w.right, w.bottom);
                }
            } else if (state == 3 && pdf) {
                port->FillRectangleWithPDF(pdf, w.left, w.top, w.right, w.bottom);
            } else {
                port->RGBForeColor(&fillColor);
                PatternDepotCoveringAllTypesOfPatterns depot{};
                const bool patterned = pattern != -1 && GetApplicationPattern(pattern, &fillColor, &depot);
                if (round)
                    patterned ? port->FillCRoundRect(&r, oval, oval, &depot) : port->PaintRoundRect(&r, oval, oval);
                else
                    patterned ? port->FillCRect(&r, &depot) : port->PaintRect(&r);
            }
        }
        if (hasLine) {
            port->RGBForeColor(&lineColor);
            if (round)
                port->FrameRoundRect(&r, oval, oval);
            else
                port->FrameRect(&r);
        }
        break;
    }
    case kPageObjectPolygon:
    case kPageObjectFilledPolygon: {
        if (!polygon || !worldPoints) break;
        // The world points' device positions stand in for the page points for this drawing.
        auto* device = new (std::nothrow) SearchableBxNamedObjectList;
        if (!device) break;
        // Stops at the shorter of the two lists, so a point lacking its partner is not drawn.
        for (int32_t i = 0; i < polygon->Howmany() && i < worldPoints->Howmany(); ++i) {
            double x = 0, y = 0;
            worldPoints->GetItem(i, &x, &y);
            int h = 0, v = 0;
            port->GetIntegerCoordinates(x, y, &h, &v);
            const char* name = polygon->GetPointerToTextAbsolutePos(i);
            auto* p = new (std::nothrow) PageObjectPoint{v, h};
            int ok = 0;
            if (p) device->Insert(name && name[0] ? name : " ", p, &ok);
            // The list takes over a point when the insert succeeds; a refused one is deleted here.
            if (!ok) delete p;
        }
        SearchableBxNamedObjectList* pagePoints = polygon;
        const int8_t handles = handleState;
        // DrawPolygonObject reads the members, so the device list is swapped in for the call.
        // pointsAreDevice stops the pixels from being mapped a second time, and a zero handleState
        // keeps point handles off the chart. The page points must be back in place before the
        // device list is freed.
        polygon = device;
        pointsAreDevice = 1;
        handleState = 0;
        DrawPolygonObject(port, state == kPageObjectFilledPolygon);
        pointsAreDevice = 0;
        handleState = handles;
        polygon = pagePoints;
        BXOtherObjectUndoDataStore::FreePolygon(device);
        break;
    }
    default: break;
    }
    // Reached by every kind, including those that break out early, so the theme's colours do not
    // stay in the object.
    lineColor = savedLine;
    fillColor = savedFill;
    port->PenThickness(1, 1);
    port->RGBForeColor(&kDefaultDrawingColour);
    port->SetPortOpaquenessReturnCurrent(&l, &f, &a);
}
