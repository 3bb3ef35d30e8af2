// Drawing of page objects into any GraphicsPort (window, offscreen, PDF, printer), the
// selection handles on screen, and the members of a chart anchor in the chart's coordinates.
//
// A drawing, in order: the port's opacities swapped for the object's; the object's colours
// saved; a colour theme's colours put in for this drawing; the kind drawn; then, on every
// path, the object's colours and the port's pen, colour and opacities put back. Drawing
// never changes what is stored, except the frames of text lines and lines (recomputed from
// the text and the ends) and the cached PDF of a text frame.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "app/application/ApplicationColourThemes.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/OffscreenImages.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"
#include "platform/icons/Icons.h"
#include "prefs/themes/ColorThemes.h"
#include "viewer/pageobjects/ChartPort.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr RGBColor kPageObjectDrawingDefaultDrawingColour{0, 0, 0};
constexpr RGBColor kSelectionFrameColour{0xEFFF, 0xEFFF, 0xEFFF};

// Theme slots of page objects: text frames and tables, text lines, shape outlines, shape fills.
constexpr int kThemeTextFrameSlot = 20;
constexpr int kPageObjectDrawingThemeTextLineSlot = 21;
constexpr int kPageObjectDrawingThemeShapeLineSlot = 22;
constexpr int kPageObjectDrawingThemeShapeFillSlot = 23;

// Sizes are in pixels, as the heads are drawn from device coordinates. The notched flag picks
// which of the port's two arrow calls draws the head.
struct ArrowSize {
    int halfWidth, length, back;
    bool notched;
};

// The arrowhead of a termination code and where it sits: 1 origin, 2 end, 3 both.
bool ArrowOf(int code, ArrowSize* size, int* at)
{
    if (code < 1 || code > 18) return false;
    static const ArrowSize sizes[3] = {{6, 10, 8, true}, {5, 7, 5, true}, {4, 5, 4, true}};
    // Three codes share a group and the three sizes repeat after group 2. Code 11 gives group 3,
    // hence the first size, not notched, and position 2, the end.
    const int group = (code - 1) / 3;   // 0 to 5
    *size = sizes[group % 3];
    // Overrides the flag copied from the table: groups 0 to 2 are notched, 3 to 5 are not.
    size->notched = group < 3;
    *at = (code - 1) % 3 + 1;
    return true;
}

// Null means draw with the object's own colours; that covers both a missing theme service and a
// negative theme number.
ViewerColorThemeRecord* ActiveTheme()
{
    ApplicationColourThemes* app = TheApplicationColourThemes();
    if (!app) return nullptr;
    const int id = app->TheViewerWhichDrawsActiveColorTheme();
    return id >= 0 ? app->GetPointerToColorThemeNo(id) : nullptr;
}

// The object's state around one drawing: opacities swapped into the port and back, colours kept.
class DrawingFrame {
public:
    // Holds pointers to the object's colour fields and copies of their values, so the object and
    // the port must outlive this guard. It has to be built before theme colours are written, or
    // those would be what gets restored.
    DrawingFrame(GraphicsPort* p, double line, double fill, RGBColor* lineColour, RGBColor* fillColour)
        : port(p), lc(lineColour), fc(fillColour), savedLine(*lineColour), savedFill(*fillColour)
    {
        l = float(line), f = float(fill), a = float(line);
        // After this exchange l, f and a hold the port's earlier opacities, which the destructor
        // gives back.
        port->SetPortOpaquenessReturnCurrent(&l, &f, &a);
    }
    ~DrawingFrame()
    {
        *lc = savedLine;
        *fc = savedFill;
        // Pen and colour go to fixed defaults, a pen of 1 by 1 and black, not to what the port had
        // before. Code that draws after an object must set its own.
        port->PenThickness(1, 1);
        port->RGBForeColor(&kPageObjectDrawingDefaultDrawingColour);
        port->SetPortOpaquenessReturnCurrent(&l, &f, &a);
    }
    // A copy would run the destructor twice and exchange the opacities a second time, so copying
    // is ruled out.
    DrawingFrame(const DrawingFrame&) = delete;
    DrawingFrame& operator=(const DrawingFrame&) = delete;

private:
    GraphicsPort* port;
    RGBColor *lc, *fc;
    RGBColor savedLine, savedFill;
    float l, f, a;
};

// The shape is 0 for a rectangle, 1 for a rounded rectangle and 2 for an oval; the oval argument
// matters for shape 1 alone. Pattern -1 means a plain fill in the given colour.
void FillWithPattern(GraphicsPort* port, int pattern, const RGBColor& colour, const Rect& r, int shape, int oval)
{
    port->RGBForeColor(&colour);
    if (pattern == -1) {
        if (shape == 0) port->PaintRect(&r);
        if (shape == 1) port->PaintRoundRect(&r, oval, oval);
        if (shape == 2) port->PaintOval(&r);
        return;
    }
    PatternDepotCoveringAllTypesOfPatterns depot{};
    GetApplicationPattern(pattern, &colour, &depot);
    if (shape == 0) port->FillCRect(&r, &depot);
    if (shape == 1) port->FillCRoundRect(&r, oval, oval, &depot);
    if (shape == 2) port->FillCOval(&r, &depot);
}

void HandleSquare(GraphicsPort* port, int x, int y, int locked, RectStack** stack)
{
    // The square is 8 pixels wide and reaches further right and down than left and up: for x 100,
    // y 50 it spans 97 to 105 across and 47 to 55 down.
    const Rect r{y - 3, x - 3, y + 5, x + 5};
    CIcon** icon = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetApplicationMenuIconHandle(locked ? 119 : 104)
                                             : nullptr;
    if (icon) {
        PlotCIcon(&r, icon);
    } else {
        port->RGBForeColor(&kPageObjectDrawingDefaultDrawingColour);
        port->FrameRect(&r);
    }
    // A locked object shows its handles but they are not recorded. For others the stack is made at
    // the first push and stored through the caller's pointer, so it outlives this call and belongs
    // to the caller.
    if (!stack || locked) return;
    if (!*stack) *stack = new (std::nothrow) RectStack;
    if (*stack) (*stack)->Push(&r);
}
} // namespace

// ---- small shapes

void BXOtherPlotObjects::DrawPoint(GraphicsPort* port, Point p)
{
    if (!port) return;
    // A QuickDraw rectangle excludes its right and bottom edges, so -2 and +3 make a box of 5
    // pixels centred on the point.
    const Rect r{p.v - 2, p.h - 2, p.v + 3, p.h + 3};
    port->FrameRect(&r);
}

void BXOtherPlotObjects::DrawRoundedPoint(GraphicsPort* port, Point p)
{
    if (!port) return;
    const Rect r{p.v - 3, p.h - 3, p.v + 4, p.h + 4};
    port->FrameOval(&r);
}

// ---- one object

void BXOtherPlotObjects::Draw(GraphicsPort* port)
{
    // A group's member carries memberFlag, so drawing it directly does nothing; it appears when
    // its group clears the flag around the call.
    if (!port || invisible || state < 0 || state > 99 || memberFlag) return;
    // From here on each return runs the guard's destructor, which is why the code below may
    // overwrite the colours freely.
    DrawingFrame keep(port, lineOpacity, fillOpacity, &lineColor, &fillColor);

    bool themed = false;
    if (ViewerColorThemeRecord* theme = ActiveTheme()) {
        if (state == kPageObjectTextFrame || state == kPageObjectTable) {
            if (theme->switches[kThemeTextFrameSlot]) {
                lineColor = theme->colours[kThemeTextFrameSlot];
                themed = true;
                // The cached PDF of a text frame has its colour built in, so a PDF made without a
                // theme is dropped when a theme takes over and is built again further down.
                if (state == kPageObjectTextFrame && pdf && !themedPDF) {
                    KillPDFObjectForTextBox();
                    themedPDF = 1;
                }
            }
        } else if (state == kPageObjectTextLine) {
            if (theme->switches[kPageObjectDrawingThemeTextLineSlot]) lineColor = theme->colours[kPageObjectDrawingThemeTextLineSlot];
        } else {
            if (theme->switches[kPageObjectDrawingThemeShapeLineSlot]) lineColor = theme->colours[kPageObjectDrawingThemeShapeLineSlot];
            if (theme->switches[kPageObjectDrawingThemeShapeFillSlot]) fillColor = theme->colours[kPageObjectDrawingThemeShapeFillSlot];
        }
    }
    if (state == kPageObjectTextFrame) {
        // The reverse case: the theme is gone but the cached PDF still carries its colour, so it
        // is dropped and rebuilt in the text's own colours. With no PDF cached, the flag just
        // records how the next one will be made.
        if (pdf && themedPDF && !themed) {
            KillPDFObjectForTextBox();
            themedPDF = 0;
        } else if (!pdf) {
            themedPDF = themed ? 1 : 0;
        }
    }

    switch (state) {
    case kPageObjectTextLine: DrawTextLine(port); break;
    case kPageObjectLine: DrawLineObject(port); break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: DrawShape(port); break;
    case kPageObjectPolygon: DrawPolygonObject(port, false); break;
    case kPageObjectFilledPolygon: DrawPolygonObject(port, true); break;
    case kPageObjectTextFrame:
        if (text && rtfLength > 0) {
            // Built at the first drawing and kept for later ones. The line colour is passed only
            // for a themed PDF; otherwise null is passed. The line opacity serves as the text's
            // opacity.
            if (!pdf) {
                float opacity = static_cast<float>(lineOpacity);
                pdf = CreatePDFHandleForRTFObject(text, rtfLength, &oneToOneRect, themedPDF ? &lineColor : nullptr,
                                                  &opacity);
            }
            if (pdf) port->FillRectangleWithPDF(pdf, frame.left, frame.top, frame.right, frame.bottom);
        }
        break;
    case kPageObjectTable: {
        if (!table) break;
        table->SetEditingSession(0);
        // The table gets a copy of the port because its dimensions are changed below; the page's
        // port must keep its own for the objects drawn next.
        std::unique_ptr<GraphicsPort> copy(new (std::nothrow) GraphicsPort(port));
        if (!copy || !owner) break;
        // The table lays itself out in the pixels of the port it is given, from the port's
        // top-left corner: the copy becomes the frame's own pixel rectangle, so the table
        // starts at the frame's corner and keeps its rows at the port's magnification,
        // whatever the page port's world and size.
        int h = 0, v = 0;
        port->GetIntegerCoordinates(frame.left, frame.top, &h, &v);
        // Only the corner is mapped to pixels; width and height are taken from the frame
        // unchanged. A frame 200 wide and 60 high whose corner lands at h 75, v 150 gives top 150,
        // bottom 210, left 75, right 275.
        longRect r{v, v + (frame.bottom - frame.top), h, h + (frame.right - frame.left)};
        copy->ChangeGraphicsPortDimensions(r);
        if (themed) table->SetTableIntoThemeMode(1, &lineColor);
        table->Draw(copy.get(), &r, 0, 0, owner->GetWindowPtr());
        // The table outlives this drawing, so theme mode is switched off again whenever it was
        // switched on.
        if (themed) table->SetTableIntoThemeMode(0, nullptr);
        break;
    }
    case kPageObjectGroup:
        if (!members) {
            SendCharMessage("@ 88hh1122");
            break;
        }
        if (members->Howmany() == 0) {
            SendCharMessage("BS22 88hh1122");
            break;
        }
        for (int32_t i = 0; i < members->Howmany(); ++i)
            if (auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i))) {
                // Draw returns at once for a flagged member, so the flag is down just for this
                // call. Setting it again keeps the member from being drawn a second time outside
                // its group. Members use their own colours and opacities, not the group's, and a
                // nested group recurses through the same path.
                m->memberFlag = 0;
                m->Draw(port);
                m->memberFlag = 1;
            }
        break;
    default: break;
    }
}

// Recomputes the frame from the current text: left and bottom are the fixed corner, right and top
// follow from the measured size. The frame is that of the unrotated text, in page units.
void BXOtherPlotObjects::DrawTextLine(GraphicsPort* port)
{
    if (!text) return;
    port->SetTextRotationAngle(orientation);
    port->SetFont(font);
    // The letter A is measured at size 12, before the text's own size is set, so the line sample
    // drawn below has the same length for small and large text.
    port->SetTextSize(12);
    const int aWidthPixels = port->GetStringWidth("A");
    port->SetTextSize(fontSize);
    port->SetFontStyle(static_cast<BXFontStyle>(fontStyle));
    port->RGBTextColor(&lineColor);
    port->RGBForeColor(&lineColor);
    const int32_t width = int32_t(std::lround(port->GetWorldLengthInXFromIntX(port->GetStringWidth(text))));
    // The absolute value is needed because the converted height can be negative when the port's y
    // runs the other way.
    const int32_t height = int32_t(std::lround(std::fabs(port->GetWorldLengthInYFromIntY(port->GetStringHeight(text)))));
    const double aWidth = port->GetWorldLengthInXFromIntX(aWidthPixels);
    frame.right = frame.left + width;
    frame.top = frame.bottom - height;
    const double a = orientation * M_PI / 180.0;
    double startX = frame.left, startY = frame.bottom;
    // These two tags put a sample of a line in front of the text. With an A 8 units wide the frame
    // grows by 40, the sample is 36 long, and the text begins 40 along the baseline, which leaves
    // a gap of 4.
    if (equationTag == 2 || equationTag == -1) {
        frame.right += int32_t(5 * aWidth);
        const double half = height / 2.0;
        // Starts half a text height off the baseline, at right angles to it. At 0 degrees that is
        // straight up from the left-bottom corner; at 90 degrees it is to the left, because the
        // text then runs upwards.
        const double x0 = frame.left - half * std::sin(a), y0 = frame.bottom - half * std::cos(a);
        const double len = 0.9 * 5 * aWidth;
        // The sample takes the fill colour with the object's line type and thickness; the line
        // colour returns before the text is drawn.
        port->RGBForeColor(&fillColor);
        port->PenThickness(lineThickness, lineThickness);
        port->StartStackingLineDrawingCommands(x0, y0);
        port->StackNewLineNode(x0 + len * std::cos(a), y0 - len * std::sin(a));
        port->DrawPolyLine(GetLineTypeMask(lineType));
        port->RGBForeColor(&lineColor);
        startX += 5 * aWidth * std::cos(a);
        startY -= 5 * aWidth * std::sin(a);
    }
    port->PortMoveto(startX, startY);
    port->DrawCharStr(text);
    // The angle belongs to the port, so it is cleared to keep later text level.
    port->SetTextRotationAngle(0);
}

void BXOtherPlotObjects::DrawArrowheads(GraphicsPort* port, int ox, int oy, int px, int py, int qx, int qy, int ex,
                                        int ey)
{
    // (px, py) -> (ox, oy) is the segment of the origin head, (qx, qy) -> (ex, ey) the end's.
    ArrowSize size{};
    int at = 0;
    if (!ArrowOf(lineTermination, &size, &at)) return;
    auto head = [&](int x1, int y1, int x2, int y2) {
        if (size.notched)
            port->DrawArrowAtEnd(x1, y1, x2, y2, size.halfWidth, size.length, size.back);
        else
            port->DrawArrowAtEndSimple(x1, y1, x2, y2, size.halfWidth, size.length, size.back);
    };
    // The position works as two bits: 1 the origin, 2 the end, and 3 sets both. A head sits at the
    // second point passed to it and takes its direction from the first.
    if (at & 1) head(px, py, ox, oy);
    if (at & 2) head(qx, qy, ex, ey);
}

// The line is drawn in page coordinates, the heads in pixels. A line type above 24 draws no
// stroke, yet the frame is still updated and the heads still drawn.
void BXOtherPlotObjects::DrawLineObject(GraphicsPort* port)
{
    port->RGBForeColor(&lineColor);
    port->PenThickness(lineThickness, lineThickness);
    if (lineType == 1) {
        port->PortMoveto(origin.h, origin.v);
        port->Drawto(end.h, end.v);
        port->FlushPort();
    } else if (lineType <= 24) {
        port->StartStackingLineDrawingCommands(origin.h, origin.v);
        port->StackNewLineNode(end.h, end.v);
        port->DrawPolyLine(GetLineTypeMask(lineType));
    }
    frame = {std::min(origin.v, end.v), std::max(origin.v, end.v), std::min(origin.h, end.h), std::max(origin.h, end.h)};
    int oh = 0, ov = 0, eh = 0, ev = 0;
    port->GetIntegerCoordinates(origin.h, origin.v, &oh, &ov);
    port->GetIntegerCoordinates(end.h, end.v, &eh, &ev);
    // For a straight line each end is the other's neighbour: the origin's head runs from end to
    // origin, the end's from origin to end.
    DrawArrowheads(port, oh, ov, eh, ev, oh, ov, eh, ev);
}

// Outlines, plain fills and patterns use the pixel rectangle r, while pictures and PDFs are given
// the frame in page coordinates and left to the port to map.
void BXOtherPlotObjects::DrawShape(GraphicsPort* port)
{
    Rect r{};
    PixelFrame(port, &r);
    // States 2 and 3 are rectangles, 4 and 5 rounded rectangles, 6 and 7 ovals; the odd one of
    // each pair is filled. The corner oval is three quarters of the shorter side, so 200 by 80
    // gives 60.
    const int shape = state <= 3 ? 0 : state <= 5 ? 1 : 2;
    const int oval = std::min(int(0.75 * (r.right - r.left)), int(0.75 * (r.bottom - r.top)));
    const bool filled = state == 3 || state == 5 || state == 7;
    port->PenThickness(lineThickness, lineThickness);
    if (filled) {
        if (picture && shape == 0) {
            // The offscreen image can take the fill opacity but is used just when the port is not
            // in its QuickDraw state; otherwise the picture is drawn directly.
            if (!port->IsPortInQuickDrawState() && offscreen) {
                SetAlphaForGWorld(offscreen, fillOpacity);
                port->FillRectangleWithUnlockedGWorld(offscreen, frame.left, frame.top, frame.right, frame.bottom);
            } else {
                port->FillRectangleWithPict(picture, frame.left, frame.top, frame.right, frame.bottom);
            }
        } else if (picture && shape == 2) {
            port->FillRoundRectangleWithPict(picture, frame.left, frame.top, frame.right, frame.bottom);
        } else if (pdf && shape == 0) {
            port->FillRectangleWithPDF(pdf, frame.left, frame.top, frame.right, frame.bottom);
        } else if (!picture && !pdf && !unreadablePicture) {
            // A stored picture this system cannot read draws as nothing, not as a fill.
            FillWithPattern(port, pattern, fillColor, r, shape, oval);
        }
    }
    // Comes after the fill so that the outline lies on top of it.
    if (hasLine) {
        port->RGBForeColor(&lineColor);
        if (shape == 0) port->FrameRect(&r);
        if (shape == 1) port->FrameRoundRect(&r, oval, oval);
        if (shape == 2) port->FrameOval(&r);
    }
}

// Points that already are device pixels pass through unchanged; others are mapped by the port.
// DrawAsChartElement relies on this when it lends its device list to the polygon code.
void BXOtherPlotObjects::PointToPixel(GraphicsPort* port, const PageObjectPoint* p, int* h, int* v) const
{
    *h = p->h, *v = p->v;
    if (!pointsAreDevice) port->GetIntegerCoordinates(p->h, p->v, h, v);
}

void BXOtherPlotObjects::DrawPointHandles(GraphicsPort* port)
{
    if (!handleState || !polygon) return;
    port->RGBForeColor(&kPageObjectDrawingDefaultDrawingColour);
    port->PenThickness(1, 1);
    for (int32_t i = 0; i < polygon->Howmany(); ++i) {
        auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i));
        if (!p) continue;
        int h = 0, v = 0;
        PointToPixel(port, p, &h, &v);
        const char* name = polygon->GetPointerToTextAbsolutePos(i);
        // A point whose name begins with S gets a round marker, the rest a square one.
        if (name && name[0] == 'S')
            DrawRoundedPoint(port, Point{v, h});
        else
            DrawPoint(port, Point{v, h});
    }
}

// Draws the open or the filled polygon from the point list that the polygon member holds at the
// moment, in page units or, with pointsAreDevice set, in pixels. The outline is smoothed when the
// object has smoothed points, except for a filled one of fewer than three points.
void BXOtherPlotObjects::DrawPolygonObject(GraphicsPort* port, bool filled)
{
    if (!polygon || polygon->Howmany() == 0) return;
    port->PenThickness(lineThickness, lineThickness);
    port->RGBForeColor(&lineColor);
    const int n = polygon->Howmany();
    const bool smooth = GetNumberOfSmoothedPoints() > 0 && !(filled && n < 3);
    // Stacks the outline in the port without drawing it and tells whether a line was begun, so
    // that callers do not stroke or fill nothing. The started flag, not the index, picks the
    // opening call, because null entries at the front are skipped.
    auto stackOutline = [&](bool closed) -> bool {
        if (!smooth) {
            bool started = false;
            for (int32_t i = 0; i < n; ++i)
                if (auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i))) {
                    if (pointsAreDevice) {
                        if (!started)
                            port->StartStackingLineScreenCoordinateDrawingCommands(p->h, p->v), started = true;
                        else
                            port->StackNewScreenCoordinateLineNode(p->h, p->v);
                    } else if (!started) {
                        port->StartStackingLineDrawingCommands(p->h, p->v), started = true;
                    } else {
                        port->StackNewLineNode(p->h, p->v);
                    }
                }
            // Closing repeats the first point, so a triangle is stacked as four nodes.
            if (closed && started)
                if (auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(0))) {
                    if (pointsAreDevice)
                        port->StackNewScreenCoordinateLineNode(p->h, p->v);
                    else
                        port->StackNewLineNode(p->h, p->v);
                }
            return started;
        }
        double *xs = nullptr, *ys = nullptr;
        // The arrays are handed over to the two unique pointers, which free them on the early
        // return as well. The coordinates are pixels, hence the screen variants of the stacking
        // calls.
        const int m = BuildOutline(port, closed, &xs, &ys);
        std::unique_ptr<double[]> fx(xs), fy(ys);
        if (m <= 0) return false;
        port->StartStackingLineScreenCoordinateDrawingCommands(int(xs[0]), int(ys[0]));
        for (int i = 1; i < m; ++i) port->StackNewScreenCoordinateLineNode(int(xs[i]), int(ys[i]));
        return true;
    };
    const char* mask = GetLineTypeMask(lineType);
    if (!filled) {
        // The test of hasLine comes first so that nothing is stacked when no stroke will follow.
        // Without a stroke there are no arrowheads either.
        if (hasLine && stackOutline(false)) {
            port->DrawPolyLine(mask);
            auto pixel = [&](int32_t i, int* h, int* v) {
                auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i));
                *h = *v = 0;
                if (p) PointToPixel(port, p, h, v);
            };
            // Heads take their direction from the neighbouring stored points, not from the
            // smoothed curve. With 5 points the origin's head runs from point 1 to 0 and the end's
            // from 3 to 4; with 2 points both use the same segment.
            if (n >= 2) {
                int ox, oy, px, py, qx, qy, ex, ey;
                pixel(0, &ox, &oy);
                pixel(1, &px, &py);
                pixel(n - 2, &qx, &qy);
                pixel(n - 1, &ex, &ey);
                DrawArrowheads(port, ox, oy, px, py, qx, qy, ex, ey);
            }
        }
        DrawPointHandles(port);
        return;
    }
    PatternDepotCoveringAllTypesOfPatterns depot{};
    // If the pattern cannot be fetched, the polygon is filled with the plain colour. A picture,
    // when there is one, takes precedence over both.
    const bool patterned = pattern != -1 && GetApplicationPattern(pattern, &fillColor, &depot);
    // A successful insert is paired with DeletePolygon below, even if no outline could be stacked.
    if (port->InsertPolygonInStream()) {
        if (stackOutline(true)) {
            port->ClosePolygonRecordPolyLineBuilderInPolygonIfQuickDrawButDoNotFlush();
            if (picture)
                port->FillPolygonWithPict(picture);
            else
                port->FillPolygonNew(&fillColor, patterned ? &depot : nullptr);
            if (hasLine) {
                port->RGBForeColor(&lineColor);
                port->PenThickness(lineThickness, lineThickness);
                // The closed outline is stacked anew for the stroke, after the fill, so the line
                // lies on top.
                stackOutline(true);
                port->DrawPolyLine(mask);
            }
        }
        port->DeletePolygon();
    }
    // Runs whether or not the fill worked, so that a half-built line does not run into the next
    // drawing.
    port->KillExistingPolyLineSegmentIfAny();
    DrawPointHandles(port);
}

// ---- handles

void BXOtherPlotObjects::DrawFrame(GraphicsPort* port, RectStack** stacks)
{
    if (!port || invisible || state < 0 || IsAnchor() || memberFlag || state > 20) return;
    int l = 0, b = 0, r = 0, t = 0;
    port->GetIntegerCoordinates(frame.left, frame.bottom, &l, &b);
    port->GetIntegerCoordinates(frame.right, frame.top, &r, &t);
    // The port's mapping may turn an axis round, so the pixel edges are sorted before handles and
    // frames are laid out from them.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    // Opposite handles share a stack: 2 holds left-top and right-bottom, 3 right-top and
    // left-bottom, 4 the middles of bottom and top, 5 the middles of left and right. A caller
    // passing stacks must therefore supply at least six entries.
    auto eight = [&](int L, int T, int R, int B, bool listed) {
        const int mh = L + (R - L) / 2, mv = T + (B - T) / 2;
        RectStack** s = listed && stacks ? stacks : nullptr;
        HandleSquare(port, L, T, locked, s ? &s[2] : nullptr);
        HandleSquare(port, R, B, locked, s ? &s[2] : nullptr);
        HandleSquare(port, R, T, locked, s ? &s[3] : nullptr);
        HandleSquare(port, L, B, locked, s ? &s[3] : nullptr);
        HandleSquare(port, mh, B, locked, s ? &s[4] : nullptr);
        HandleSquare(port, mh, T, locked, s ? &s[4] : nullptr);
        HandleSquare(port, L, mv, locked, s ? &s[5] : nullptr);
        HandleSquare(port, R, mv, locked, s ? &s[5] : nullptr);
    };
    if ((state >= 1 && state <= 10) || state == 15 || state == 20) {
        if (orientation != 0 || !selected) return;
        if (state == 6 || state == 7 || state == 10 || state == 20) {
            port->RGBForeColor(&kSelectionFrameColour);
            port->PenThickness(1, 1);
            // Objects reach the screen through the window's Quartz context, whose outline
            // covers the pixel frame's right column and bottom row; the frames' pass draws
            // in QuickDraw, whose rectangle stops short of its right and bottom, so there
            // the light frame is one pixel wider and taller to lie round those pixels
            // rather than over them.
            const int past = port->IsPortInQuickDrawState() ? 2 : 1;
            // For pixel edges left 10, top 20, right 50, bottom 60 the rectangle starts at left 9,
            // top 19 and ends at right 52, bottom 62 in QuickDraw, or at 51 and 61 elsewhere.
            const Rect around{t - 1, l - 1, b + past, r + past};
            port->FrameRect(&around);
        }
        if (state == kPageObjectLine) {
            int oh = 0, ov = 0, eh = 0, ev = 0;
            port->GetIntegerCoordinates(origin.h, origin.v, &oh, &ov);
            port->GetIntegerCoordinates(end.h, end.v, &eh, &ev);
            // A line has a handle at each end instead of eight round its frame, and these are not
            // recorded in the stacks.
            HandleSquare(port, oh, ov, locked, nullptr);
            HandleSquare(port, eh, ev, locked, nullptr);
        } else {
            eight(l, t, r, b, true);
        }
    } else if (state == kPageObjectTextLine && text && selected) {
        if (orientation == 0) {
            // Level text gets its handles 2 pixels outside the frame, clear of the letters, and
            // they are drawn without being recorded.
            eight(l - 2, t - 2, r + 2, b + 2, false);
            return;
        }
        // The rotated outline and a handle at each corner, turned about (left, bottom).
        int pl = 0, pb = 0;
        // The corner is mapped again because l and b may have been exchanged by the sorting above,
        // and the turn must be about the text's true starting corner.
        port->GetIntegerCoordinates(frame.left, frame.bottom, &pl, &pb);
        // The angle is negated because pixel rows grow downwards. For 90 degrees, width 100,
        // height 20 and a corner at h 40, v 200, the baseline's far end lands at 40, 100 and the
        // corner above it at 20, 100.
        const double w = r - l, h = b - t, a = -orientation * M_PI / 180.0;
        const double dx[4] = {0, w, w, 0}, dy[4] = {0, 0, -h, -h};
        int cx[4], cy[4];
        for (int k = 0; k < 4; ++k) {
            cx[k] = int(std::lround(pl + dx[k] * std::cos(a) - dy[k] * std::sin(a)));
            cy[k] = int(std::lround(pb + dx[k] * std::sin(a) + dy[k] * std::cos(a)));
        }
        port->RGBForeColor(&kPageObjectDrawingDefaultDrawingColour);
        port->PenThickness(1, 1);
        port->MoveTo(cx[0], cy[0]);
        // The remainder brings the last step, k 4, back to corner 0 and closes the outline.
        for (int k = 1; k <= 4; ++k) port->LineTo(cx[k % 4], cy[k % 4]);
        for (int k = 0; k < 4; ++k) HandleSquare(port, cx[k], cy[k], locked, nullptr);
    }
}
