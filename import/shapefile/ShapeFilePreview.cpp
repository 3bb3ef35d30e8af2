// The shapefile picker's map preview (item 6): the viewed parts drawn through a graphics
// port on the pane, the selected ones highlighted, and the marquee, lasso and magnifier
// that select parts by position or zoom.
#include "import/shapefile/ImportDataFromShapeFileDialog.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/HitLists.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/ThemeButtons.h"
#include "foundation/text/CoreText.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/PolygonBuild.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"
#include "platform/events/Events.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr double kNothingLow = 1.7976931348623156e306;
constexpr short kMarqueeCursor = 5006, kLassoCursor = 5000, kMagnifierCursor = 5015;

// The world rectangle spanned by two pixel corners.
DFPRect Ordered(double x1, double y1, double x2, double y2)
{
    return DFPRect{std::fmax(y1, y2), std::fmin(y1, y2), std::fmin(x1, x2), std::fmax(x1, x2)};
}

// A point of a part that has a position (the reader gives none to coordinates that are not
// finite numbers).
bool PointHasPosition(double x, double y) { return x != UNDEFINED_VALUE && y != UNDEFINED_VALUE; }

// A span that can be drawn: its width with the margins of a twentieth is a finite number
// (the sides of a box near the largest double give none, and no pixel could be found).
bool DrawableSpan(double low, double high) { return std::isfinite((high - low) * 1.1); }

std::string Number(double value)
{
    char text[128] = "";
    if (TheGlobalApplicationClass) TheApplicationNumberFormat()->realtostr(text, sizeof text, value);
    else realtostr(text, sizeof text, value);
    return text;
}

} // namespace

void ImportDataFromShapeFileDialog::MyUserPaneDrawProc1(ControlRef pane, ControlPartCode)
{
    if (auto* self = pane ? reinterpret_cast<ImportDataFromShapeFileDialog*>(GetControlReference(pane)) : nullptr)
        self->DrawTheSelectedDataItems(pane);
}

void ImportDataFromShapeFileDialog::RedrawMap()
{
    if (!dialogRecord || IsUpdateOrDrawBlocked()) return;
    ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, kMap);
    if (!pane) return;
    PortScope portScope(windowPort);
    DrawTheSelectedDataItems(pane);
    QDFlushPortBuffer(windowPort, nullptr);
}

void ImportDataFromShapeFileDialog::DrawTheSelectedDataItems(ControlRef pane)
{
    if (!pane || !reader) return;
    PortScope portScope(windowPort);
    Rect bounds;
    GetControlBounds(pane, &bounds);
    Rect well = {static_cast<int16_t>(bounds.top + 3), static_cast<int16_t>(bounds.left + 4),
                 static_cast<int16_t>(bounds.bottom - 3), static_cast<int16_t>(bounds.right - 4)};
    DrawThemeGenericWell(&well, kThemeStateActive, false);
    Rect inside = well;
    InsetRect(&inside, 2, 1);
    const RGBColor white{65535, 65535, 65535}, black{0, 0, 0}, grey{0x8FFF, 0x8FFF, 0x8FFF};
    RGBForeColor(&white);
    PaintRect(&inside);
    RGBForeColor(&black);
    drawnPoints.clear();

    const std::vector<bool> selected = SelectedRows();
    double xmin = kNothingLow, ymin = kNothingLow, xmax = -kNothingLow, ymax = -kNothingLow;
    for (long r = 0; r < rowCount; ++r) {
        if (!viewFlags[static_cast<size_t>(r)]) continue;
        ShapeFileRecord* record = reader->GetRecord(recordPositions[static_cast<size_t>(r)]);
        if (!record) continue;
        double box[4];
        record->GetXYMinMax(&box[0], &box[1], &box[2], &box[3]);
        // A box without a position on one side adds nothing to the extent: the parts
        // beside it still show.
        if (!PointHasPosition(box[0], box[2]) || !PointHasPosition(box[1], box[3])) continue;
        if (!DrawableSpan(box[0], box[1]) || !DrawableSpan(box[2], box[3])) continue;
        xmin = std::fmin(xmin, box[0]);
        xmax = std::fmax(xmax, box[1]);
        ymin = std::fmin(ymin, box[2]);
        ymax = std::fmax(ymax, box[3]);
    }
    if (xmax == -kNothingLow || !(xmin <= xmax) || !(ymin <= ymax)) {
        dataRect.left = -1;
        return;
    }
    if (!zoomStack.empty()) {
        const DFPRect& top = zoomStack.back();
        xmin = top.left;
        xmax = top.right;
        ymin = top.bottom;
        ymax = top.top;
    }
    // Records at opposite ends of the number range together may still span more than a
    // double holds: nothing can be mapped to pixels then, and nothing is shown.
    if (!DrawableSpan(xmin, xmax) || !DrawableSpan(ymin, ymax)) {
        dataRect.left = -1;
        return;
    }
    // A part of one point or one line still gets an extent to draw in.
    if (xmax - xmin <= 0) {
        xmin -= 0.5;
        xmax += 0.5;
    }
    if (ymax - ymin <= 0) {
        ymin -= 0.5;
        ymax += 0.5;
    }

    CGContextRef context = nullptr;
    Rect portBounds;
    GetPortBounds(windowPort, &portBounds);
    if (QDBeginCGContext(windowPort, &context) != noErr) context = nullptr;
    if (context) {
        SyncCGContextOriginWithPort(context, windowPort);
        RgnHandle clip = NewRgn();
        GetClip(clip);
        ClipCGContextToRegion(context, &portBounds, clip);
        DisposeRgn(clip);
        CGContextTranslateCTM(context, 0, portBounds.bottom - portBounds.top);
        CGContextScaleCTM(context, 1, -1);
    }
    {
        GraphicsPort port(inside.left, inside.top, inside.right, inside.bottom);
        if (context) {
            longRect reference{portBounds.top, portBounds.bottom, portBounds.left, portBounds.right};
            port.ProvideCGContextForScreenDrawingOnlyForReference(context, &reference);
        }
        port.BeginDrawing(platformWindow, 0);
        const double dx = (xmax - xmin) / 20, dy = (ymax - ymin) / 20;
        port.World(xmin - dx, ymin - dy, xmax + dx, ymax + dy);
        port.AxisOrientation(0, 0);
        port.PenThickness(1, 1);
        port.SetFont("Helvetica");
        port.SetTextSize(12);
        int left = 0, top = 0, right = 0, bottom = 0;
        port.GetIntegerCoordinates(xmin, ymax, &left, &top);
        port.GetIntegerCoordinates(xmax, ymin, &right, &bottom);
        dataRect = longRect{top, bottom, left, right};
        dataExtent = DFPRect{ymax, ymin, xmin, xmax};
        // One pixel in world units: points closer than that to the last one kept add nothing.
        const double pixelX = (xmax - xmin + 2 * dx) / std::fmax(1.0, inside.right - inside.left);
        const double pixelY = (ymax - ymin + 2 * dy) / std::fmax(1.0, inside.bottom - inside.top);
        const Rect extentRect = {static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                                 static_cast<int16_t>(right)};
        // A part's side that lies on the extent's border falls on the frame's pixels or, on the
        // right and at the bottom, just past them: the frame comes first, so that the part is
        // drawn over it rather than hidden under it, and the clip takes in the column and the
        // row past the extent's last ones.
        port.RGBForeColor(&grey);
        port.FrameRect(&extentRect);
        const Rect clipRect = {extentRect.top, extentRect.left, static_cast<int16_t>(bottom + 1),
                               static_cast<int16_t>(right + 1)};
        if (context) {
            CGContextSaveGState(context);
            CGContextClipToRect(context, CGRectMake(left, top, right - left + 1, bottom - top + 1));
        } else {
            ClipRect(&clipRect);
        }
        auto drawPart = [&](long r) {
            const size_t i = static_cast<size_t>(r);
            ShapeFileRecord* record = reader->GetRecord(recordPositions[i]);
            long parts = 0, points = 0;
            const int32_t* starts = nullptr;
            const double *xs = nullptr, *ys = nullptr;
            if (record) record->GetPolygonOrPolyLinesSetFromRecord(&parts, &starts, &points, &xs, &ys);
            const long part = partIndices[i];
            if (!starts || part >= parts) return;
            const long first = starts[part], end = part + 1 < parts ? starts[part + 1] : points;
            if (end <= first) return;
            // A point without a position ends the line; the next one with a position starts
            // a new line.
            double lastX = 0, lastY = 0;
            bool stacking = false;
            long kept = 0;
            for (long p = first; p < end; ++p) {
                if (!PointHasPosition(xs[p], ys[p])) {
                    if (stacking) port.DrawPolyLine(nullptr);
                    stacking = false;
                    continue;
                }
                if (!stacking) {
                    lastX = xs[p];
                    lastY = ys[p];
                    port.StartStackingLineDrawingCommands(lastX, lastY);
                    stacking = true;
                    ++kept;
                    continue;
                }
                if (std::fabs(xs[p] - lastX) <= pixelX && std::fabs(ys[p] - lastY) <= pixelY) continue;
                lastX = xs[p];
                lastY = ys[p];
                port.StackNewLineNode(lastX, lastY);
                ++kept;
            }
            if (stacking) port.DrawPolyLine(nullptr);
            drawnPoints.push_back(kept);
        };
        port.RGBForeColor(&black);
        for (long r = 0; r < rowCount; ++r)
            if (viewFlags[static_cast<size_t>(r)] && !selected[static_cast<size_t>(r)]) drawPart(r);
        RGBColor highlight{0, 0, 0x8000};
        if (TheGlobalApplicationClass) TheApplicationUserData()->GetDarkenedSystemHighlightColor(&highlight);
        port.RGBForeColor(&highlight);
        port.SaveAndSetCGGraphicsStateToNoAntialias();
        for (long r = 0; r < rowCount; ++r)
            if (viewFlags[static_cast<size_t>(r)] && selected[static_cast<size_t>(r)]) drawPart(r);
        port.RestoreCGGraphicsState();
        if (context) CGContextRestoreGState(context);
        else ClipRect(&portBounds);

        port.RGBForeColor(&black);
        port.RGBTextColor(&black);
        const int height = port.GetStringHeight("A");
        const std::string xRange = "Range: " + Number(xmin) + " to " + Number(xmax);
        const std::string yRange = "Range: " + Number(ymin) + " to " + Number(ymax);
        port.MoveTo(left, bottom + static_cast<int>(1.4 * height));
        port.DrawCharStr(xRange.c_str());
        port.MoveTo(left - static_cast<int>(0.55 * height), bottom);
        port.DrawCharStrAngle(yRange.c_str(), 90);
        port.EndDrawing();
    }
    if (context) QDEndCGContext(windowPort, &context);
}

// ---- the tools --------------------------------------------------------------------------------

void ImportDataFromShapeFileDialog::PixelToWorld(int h, int v, double* x, double* y) const
{
    const double width = dataRect.right - dataRect.left, height = dataRect.bottom - dataRect.top;
    *x = dataExtent.left + (width > 0 ? (h - dataRect.left) / width : 0) * (dataExtent.right - dataExtent.left);
    *y = dataExtent.bottom + (height > 0 ? (dataRect.bottom - v) / height : 0) * (dataExtent.top - dataExtent.bottom);
}

template <class Inside>
void ImportDataFromShapeFileDialog::SelectViewedRowsInside(Inside inside, bool shift)
{
    std::vector<bool> selected = SelectedRows();
    for (long r = 0; r < rowCount; ++r) {
        const size_t i = static_cast<size_t>(r);
        if (!viewFlags[i]) continue;
        ShapeFileRecord* record = reader->GetRecord(recordPositions[i]);
        long parts = 0, points = 0;
        const int32_t* starts = nullptr;
        const double *xs = nullptr, *ys = nullptr;
        if (record) record->GetPolygonOrPolyLinesSetFromRecord(&parts, &starts, &points, &xs, &ys);
        const long part = partIndices[i];
        bool all = starts && part < parts;
        if (all) {
            const long first = starts[part], end = part + 1 < parts ? starts[part + 1] : points;
            // Points without a position lie nowhere: they do not keep a part out, but a part
            // needs one point with a position to be inside.
            bool placed = false;
            for (long p = first; all && p < end; ++p) {
                if (!PointHasPosition(xs[p], ys[p])) continue;
                placed = true;
                all = inside(xs[p], ys[p]);
            }
            all = all && placed;
        }
        if (all) selected[i] = true;
        else if (!shift) selected[i] = false;
    }
    SelectRows(selected);
}

void ImportDataFromShapeFileDialog::TrackMarqueForView(Point* start)
{
    if (!start || dataRect.left == -1 || !reader) return;
    Rect bounds = MapBounds();
    const bool shift = (GetCurrentKeyModifiers() & shiftKey) != 0;
    if (!TrackMarqueePassive(*start, &bounds)) return;
    double x1, y1, x2, y2;
    PixelToWorld(bounds.left, bounds.bottom, &x1, &y1);
    PixelToWorld(bounds.right, bounds.top, &x2, &y2);
    const DFPRect box = Ordered(x1, y1, x2, y2);
    SelectViewedRowsInside(
        [&](double x, double y) { return box.left <= x && x <= box.right && box.bottom <= y && y <= box.top; }, shift);
    RedrawMap();
}

void ImportDataFromShapeFileDialog::TrackLassoForView(Point* start)
{
    if (!start || dataRect.left == -1 || !reader) return;
    const bool shift = (GetCurrentKeyModifiers() & shiftKey) != 0;
    ShortXYVector* traced = nullptr;
    TrackLassoPassive(*start, MapBounds(), &traced);
    std::unique_ptr<ShortXYVector> vertices(traced);
    if (!vertices || vertices->HowMany() < 3) {
        if (!shift) SelectRows(std::vector<bool>(static_cast<size_t>(rowCount), false));
        RedrawMap();
        return;
    }
    PolygonBuild build;
    for (int32_t k = 0; k < vertices->HowMany(); ++k) {
        int16_t h = 0, v = 0;
        vertices->GetXAndY(k, &h, &v);
        double x, y;
        PixelToWorld(h, v, &x, &y);
        build.Add(x, y);
    }
    int ok = 0;
    PlainPolygon polygon(&build, &ok);
    if (!ok) SendCharMessage("Could not build new PlainPolygon");
    SelectViewedRowsInside([&](double x, double y) { return polygon.IsPointInPolygon(x, y) != 0; }, shift);
    RedrawMap();
}

void ImportDataFromShapeFileDialog::TrackMagnifierForView(Point* start)
{
    // While nothing is shown there is no rectangle to map, and the stacks stay as they are.
    if (!start || dataRect.left == -1) return;
    Rect bounds = MapBounds();
    const bool option = (GetCurrentKeyModifiers() & optionKey) != 0;
    if (!TrackMarqueePassive(*start, &bounds)) return;
    // A rectangle zooms only when it has a size in both directions: one of no height would
    // give the view no height at all.
    if (bounds.right - bounds.left >= 4 && bounds.bottom - bounds.top >= 4) {
        double x1, y1, x2, y2;
        PixelToWorld(bounds.left, bounds.bottom, &x1, &y1);
        PixelToWorld(bounds.right, bounds.top, &x2, &y2);
        zoomStack.push_back(Ordered(x1, y1, x2, y2));
    } else if (option) {
        if (!redoStack.empty()) {
            zoomStack.push_back(redoStack.back());
            redoStack.pop_back();
        }
    } else if (!zoomStack.empty()) {
        redoStack.push_back(zoomStack.back());
        zoomStack.pop_back();
    }
    RedrawMap();
}

void ImportDataFromShapeFileDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    Point local = event.where;
    {
        PortScope portScope(windowPort);
        GlobalToLocal(&local);
    }
    const Rect map = MapBounds();
    if (PtInRect(local, &map)) {
        lastClickPoint = local;
        if (tool == kMarquee) TrackMarqueForView(&local);
        else if (tool == kLasso) TrackLassoForView(&local);
        else TrackMagnifierForView(&local);
    } else {
        DialogFrame::HandleClick(event);
    }
    if (!dialogRecord) return;
    EnableTriggerButtons();
    RedrawMap();
}

void ImportDataFromShapeFileDialog::MouseMoved(EventRecord& event)
{
    if (!platformWindow) return;
    Point local = event.where;
    {
        PortScope portScope(windowPort);
        GlobalToLocal(&local);
    }
    const bool over = dataRect.left != -1 && dataRect.left <= local.h && local.h <= dataRect.right &&
                      dataRect.top <= local.v && local.v <= dataRect.bottom;
    if (!over) {
        SetThemeCursor(kThemeArrowCursor);
        return;
    }
    BxSetTheCursor(tool == kMarquee ? kMarqueeCursor : tool == kLasso ? kLassoCursor : kMagnifierCursor);
}
