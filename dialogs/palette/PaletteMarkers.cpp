// The palette builder's two markers on the strip, the ramps along a polyline on the wheels
// and scales, the fill from the sliders, rotation, and the value mapping.
#include "dialogs/palette/ColorPaletteBuild.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"
#include "platform/events/Events.h"

#include <algorithm>
#include <cstdio>

namespace {

// Upper and lower refer to places on the strip, not to size: the upper marker has the smaller
// entry number.
constexpr short kMarkersUpperValue = 9, kMarkersLowerValue = 10;

} // namespace

// The lower marker is clamped against the already clamped upper one, so upperIndex <= lowerIndex
// holds whatever is passed: (-5, 300) gives 0 and 255, (200, 50) gives 200 and 200. Only the two
// value fields are refreshed here, not the strip.
void ColorPaletteBuild::SetMarkers(int upper, int lower)
{
    upperIndex = std::clamp(upper, 0, kPaletteEntries - 1);
    lowerIndex = std::clamp(lower, upperIndex, kPaletteEntries - 1);
    DrawRealUpperValue();
    DrawRealLowerValue();
}

// Guards the code that indexes the 256-entry arrays by marker. The tests run on after a failure,
// so one call can report several messages. Equal markers pass and mean a range of one entry.
bool ColorPaletteBuild::TheMarkersAreInRange()
{
    bool ok = true;
    if (upperIndex < 0) SendCharMessage("up bug"), ok = false;
    if (upperIndex >= kPaletteEntries) SendCharMessage("up bug 2"), ok = false;
    if (lowerIndex < 0) SendCharMessage("lo bug"), ok = false;
    if (lowerIndex >= kPaletteEntries) SendCharMessage("lo bug 2"), ok = false;
    if (lowerIndex < upperIndex) SendCharMessage("alo bug 3"), ok = false;
    return ok;
}

// ---- the markers ---------------------------------------------------------------------------------------

void ColorPaletteBuild::GetCurrectPosition(int which, Rect* position, Rect* label)
{
    const int entry = which == 1 ? upperIndex : lowerIndex;
    // Each entry takes one pixel row, starting one row below the strip's top: with a top of 20,
    // entry 100 lies at y = 121. DrawMovableObject inverts this formula, so the two must change
    // together.
    const int x = stripRect.right, y = stripRect.top + 1 + entry;
    // Only top and left carry meaning; bottom and right stay 0, so this is a point stored in a
    // Rect and not an area to draw or test against.
    if (position) *position = Rect{static_cast<int16_t>(y), static_cast<int16_t>(x), 0, 0};
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", entry);
    Str255 p;
    CopyCStringToPascal(text, p);
    // StringWidth measures in the port's current font, so the font must be set first, and to the
    // one DrawAMarker uses. It remains set on return.
    UseThemeFont(kThemeSmallSystemFont, smSystemScript);
    // DrawAMarker starts the number 28 pixels right of the strip, hence width + 28. The 26 rows
    // reach the far edge of its swatch: for y = 121 the upper label spans 95 to 124, the lower one
    // 118 to 147.
    const int width = StringWidth(p);
    *label = which == 1 ? Rect{static_cast<int16_t>(y - 26), static_cast<int16_t>(x), static_cast<int16_t>(y + 3),
                               static_cast<int16_t>(x + width + 28)}
                        : Rect{static_cast<int16_t>(y - 3), static_cast<int16_t>(x), static_cast<int16_t>(y + 26),
                               static_cast<int16_t>(x + width + 28)};
}

// The marker of the entry: an arrowhead against the strip, a bent stem to the entry's
// number, and a swatch of its colour; the lower marker is the mirror image.
void ColorPaletteBuild::DrawAMarker(int which, int entry)
{
    if (UseThemeFont(kThemeSmallSystemFont, smSystemScript) != noErr) return;
    const int x = stripRect.right, y = stripRect.top + 1 + std::clamp(entry, 0, kPaletteEntries - 1);
    // Multiplies the vertical offsets of the stem and the second arrowhead, so one set of drawing
    // calls serves both markers.
    const int s = which == 1 ? -1 : 1;   // upwards for the upper marker
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    // A line to its own starting point paints one pixel. This and the next two columns, 1, 3 and 5
    // pixels high, form an arrowhead pointing left at the entry's row.
    MoveTo(x, y);
    LineTo(x, y);
    MoveTo(x + 1, y - 1);
    LineTo(x + 1, y + 1);
    MoveTo(x + 2, y - 2);
    LineTo(x + 2, y + 2);
    MoveTo(x + 3, y);
    LineTo(x + 11, y);
    LineTo(x + 11, y + s * 12);
    LineTo(x + 23, y + s * 12);
    // Columns of 5, 3 and 1 pixels form the second arrowhead, pointing right at the number.
    MoveTo(x + 24, y + s * 10);
    LineTo(x + 24, y + s * 14);
    MoveTo(x + 25, y + s * 11);
    LineTo(x + 25, y + s * 13);
    MoveTo(x + 26, y + s * 12);
    LineTo(x + 26, y + s * 12);
    MoveTo(x + 11, y + s * 12);
    LineTo(x + 11, y + s * 16);
    const Rect swatch = which == 1 ? Rect{static_cast<int16_t>(y - 26), static_cast<int16_t>(x + 6),
                                          static_cast<int16_t>(y - 16), static_cast<int16_t>(x + 16)}
                                   : Rect{static_cast<int16_t>(y + 16), static_cast<int16_t>(x + 6),
                                          static_cast<int16_t>(y + 26), static_cast<int16_t>(x + 16)};
    // The swatch goes through PolCol and so shows the colour as adjusted by the sliders, not the
    // raw one in the working copy.
    const RGBColor colour = PolCol(changedPalette[std::clamp(entry, 0, kPaletteEntries - 1)]);
    RGBForeColor(&colour);
    PaintOval(&swatch);
    RGBForeColor(&black);
    FrameOval(&swatch);
    char text[16];
    std::snprintf(text, sizeof text, "%d", entry);
    Str255 p;
    CopyCStringToPascal(text, p);
    FontInfo info{};
    GetFontInfo(&info);
    // DrawString places text by its baseline. The upper number stands on the stem's level, while
    // the lower one is pushed down by ascent and leading to hang below it.
    MoveTo(x + 28, which == 1 ? y - 12 : y + 12 + info.ascent + info.leading);
    DrawString(p);
}

// Modes 1 and 2 draw the upper and the lower marker at the position and make it the
// marker's entry; mode 3 is a press being dragged along the strip, which moves the marker
// the press chose (the markers merge rather than cross). The strip is redrawn whole with
// the pen copying, so the negative modes, which would undo an exclusive-or drawing, have
// nothing left to do.
void ColorPaletteBuild::DrawMovableObject(Rect* position, int mode)
{
    if (!position || mode < 0 || !dialogRecord) return;
    // Turns the row back into an entry; rows above or below the strip give entry 0 or 255.
    const int entry = std::clamp(position->top - stripRect.top - 1, 0, kPaletteEntries - 1);
    // Modes 1 and 2 stop at the other marker: with the lower marker at 100, a position at 120 sets
    // the upper one to 100.
    if (mode == 1) upperIndex = std::min(entry, lowerIndex);
    else if (mode == 2) lowerIndex = std::max(entry, upperIndex);
    else if (mode == 3) {
        // The first call after a press chooses the marker and moves it at once; later calls keep
        // that choice until markerDragStarted is cleared. If PaletteMarkerForPress returns neither
        // 1 nor 0, the rest of the drag moves nothing.
        if (!markerDragStarted) {
            mergedFromUpper = mergedFromLower = 0;
            draggedMarker = PaletteMarkerForPress(entry, upperIndex, lowerIndex);
            if (draggedMarker == 1) upperIndex = entry;
            else if (draggedMarker == 0) lowerIndex = entry;
            markerDragStarted = 1;
        } else if (draggedMarker == 1) {
            // Once the markers meet they stay together for the rest of the drag. With markers at
            // 50 and 100, dragging the upper to 120 puts both at 120, and going back to 80 puts
            // both at 80; without the flag the lower would stay behind at 120.
            if (entry >= lowerIndex || mergedFromUpper) {
                mergedFromUpper = 1;
                upperIndex = lowerIndex = entry;
            } else {
                upperIndex = entry;
            }
        } else if (draggedMarker == 0) {
            if (entry <= upperIndex || mergedFromLower) {
                mergedFromLower = 1;
                upperIndex = lowerIndex = entry;
            } else {
                lowerIndex = entry;
            }
        }
    } else {
        return;
    }
    // PenNormal resets the pen's size, mode and pattern, so the caller's pen state is saved and
    // put back around the strip drawing.
    PenState pen;
    GetPenState(&pen);
    PenNormal();
    DrawTheMainChangedColorPalett();
    SetPenState(&pen);
    DrawRealUpperValue();
    DrawRealLowerValue();
}

void ColorPaletteBuild::DragAMarker(Point point)
{
    // Must come before tracking, or the first position would continue with the marker and merge
    // flags of the previous drag.
    StartAMarkerDrag();
    // Keeps the starting row within the limits given to the tracker. In a strip 258 pixels high,
    // bottom - 2 is the row of entry 255.
    const int v = std::clamp<int>(point.v, stripRect.top + 1, stripRect.bottom - 2);
    // The dragged object has no width or height; its top alone tells DrawMovableObject the row.
    Rect line{static_cast<int16_t>(v), stripRect.right, static_cast<int16_t>(v), stripRect.right};
    Rect limits{static_cast<int16_t>(stripRect.top + 1), stripRect.right, static_cast<int16_t>(stripRect.bottom - 2),
                stripRect.right};
    TrackHorOrVerticalObject(&line, &limits, 3);
    markerDragStarted = 0;
    DrawTheMainChangedColorPalett();
}

void ColorPaletteBuild::EraseRectWithWhite(Rect* rect)
{
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->EraseRectWithWhite(rect);
}

// The range check comes before the array access. An undefined value leaves the text empty, which
// clears the field instead of showing a number.
void ColorPaletteBuild::DrawRealUpperValue()
{
    if (!dialogRecord || !TheMarkersAreInRange()) return;
    char text[kRealToStrMaximum] = "";
    if (mappings[upperIndex] != UNDEFINED_VALUE) realtostr(text, sizeof text, mappings[upperIndex]);
    SetFieldText(kMarkersUpperValue, text);
}

void ColorPaletteBuild::DrawRealLowerValue()
{
    if (!dialogRecord || !TheMarkersAreInRange()) return;
    char text[kRealToStrMaximum] = "";
    if (mappings[lowerIndex] != UNDEFINED_VALUE) realtostr(text, sizeof text, mappings[lowerIndex]);
    SetFieldText(kMarkersLowerValue, text);
}

// ---- ramps ---------------------------------------------------------------------------------------------

std::vector<Point> ColorPaletteBuild::ThePolyline()
{
    // The points are copied in list order, so callers work on a snapshot. No list, or an empty
    // one, gives an empty vector, which callers take as no ramp.
    std::vector<Point> points;
    SearchableBxNamedObjectList* list = GetThePolygonForTracking();
    if (!list) return points;
    for (int32_t k = 0; k < list->Howmany(); ++k)
        if (auto* p = static_cast<Point*>(list->GetPointerToDataAbsolutePos(k))) points.push_back(*p);
    return points;
}

int ColorPaletteBuild::NewColorRampDefined(Point point, Rect* rect)
{
    if (!rect) return 0;
    Rect w = *rect;
    // The wheel sits 40 pixels inside its item on every side: a 300 by 300 item leaves a circle
    // 220 across.
    InsetRect(&w, 40, 40);
    RgnHandle region = NewRgn();
    if (!region) return 0;
    // Between OpenRgn and CloseRgn the oval is recorded as the region's outline and not drawn.
    OpenRgn();
    FrameOval(&w);
    CloseRgn(region);
    int made = 0;
    const Point before{static_cast<int16_t>(point.v - 1), static_cast<int16_t>(point.h - 1)};
    // The rectangle would also accept presses in the corners outside the circle; the region test
    // rejects them. The region is disposed of after tracking, so nothing may keep the handle.
    if (PtInRect(point, &w) && PtInRgn(before, region)) made = TrackNewColorRamp(point, &w, region);
    DisposeRgn(region);
    return made;
}

int ColorPaletteBuild::NewColorRampDefinedForRect(Point point, Rect* rect)
{
    if (!rect) return 0;
    Rect r = *rect;
    InsetRect(&r, 2, 2);
    const Point before{static_cast<int16_t>(point.v - 1), static_cast<int16_t>(point.h - 1)};
    // Both tests run before the region is allocated, so a miss has nothing to release. PtInRect
    // includes the left edge, so for an item whose left is 10 the first accepted column is 13.
    if (!PtInRect(point, &r) || !PtInRect(before, &r)) return 0;
    RgnHandle region = NewRgn();
    if (!region) return 0;
    RectRgn(region, &r);
    const int made = TrackNewColorRamp(point, &r, region);
    DisposeRgn(region);
    return made;
}

int ColorPaletteBuild::TrackNewColorRamp(Point point, Rect* rect, RgnHandle region)
{
    // Panes 1 to 3 are the ones that track a polyline; the slider panes fill with a single colour
    // instead.
    if (paneNumber < 1 || paneNumber > 3 || !dialogRecord) return 0;
    auto redraw = [&]() {
        DrawThePane();
        // Flushed explicitly so that the redrawn pane is on screen before tracking of a new line
        // begins.
        QDFlushPortBuffer(windowPort, nullptr);
    };
    // With item 23 on, the press edits the existing line; otherwise the old line is deleted and
    // the pane redrawn without it before a new one is tracked.
    if (UDialogUtils::GetItemValue(dialogRecord, 23)) {
        EditExistingLineSegments(point, region, rect);
        redraw();
    } else {
        DeleteThePolygonForTracking();
        redraw();
        TrackNewLineSegments(point, region, rect);
    }
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        app->ResumeMouseMovedEventsForApp();
        app->ChangeMouseMoveRadius(1);
    }
    // Reports whether a line exists now, not whether it changed: an edit that moved nothing still
    // returns 1.
    return ThePolyline().empty() ? 0 : 1;
}

void ColorPaletteBuild::DrawPolyLinesOrArcIfAny()
{
    const std::vector<Point> points = ThePolyline();
    if (points.empty()) return;
    MoveTo(points.front().h, points.front().v);
    // The first LineTo ends where the pen already is, so a line of one point is valid here.
    for (const Point& p : points) LineTo(p.h, p.v);
    for (const Point& p : points) DrawPoint(p);
}

void ColorPaletteBuild::GetInterpolatedPointFromPolyLine(int lo, int hi, int j, Point* point)
{
    if (point) *point = PaletteRampPoint(ThePolyline(), lo, hi, j);
}

// Gives each entry from the upper to the lower marker, both included, the wheel colour under its
// point on the line: markers at 10 and 20 replace 11 entries. The others keep their colours, and
// without a line nothing changes.
void ColorPaletteBuild::InsertNewColorRampInColorPalette()
{
    const std::vector<Point> points = ThePolyline();
    if (points.empty() || !TheMarkersAreInRange()) return;
    for (int j = upperIndex; j <= lowerIndex; ++j) {
        Point p = PaletteRampPoint(points, upperIndex, lowerIndex, j);
        GetColorForCoordinateOnColorWheel(&p, &changedPalette[j]);
    }
    DrawTheMainChangedColorPalett();
}

void ColorPaletteBuild::InsertNewColorRampInColorPaletteFromRect(int scale)
{
    const std::vector<Point> points = ThePolyline();
    if (points.empty() || !TheMarkersAreInRange()) return;
    for (int j = upperIndex; j <= lowerIndex; ++j) {
        Point p = PaletteRampPoint(points, upperIndex, lowerIndex, j);
        GetColorForCoordinateOnRect(&p, &changedPalette[j], scale);
    }
    DrawTheMainChangedColorPalett();
}

void ColorPaletteBuild::InsertNewColorRampInColorPaletteFromRGBORCMY()
{
    if (paneNumber < 4 || !TheMarkersAreInRange()) return;
    // Read once before the loop, so the whole range gets one flat colour.
    const RGBColor colour = SliderColour();
    for (int j = upperIndex; j <= lowerIndex; ++j) changedPalette[j] = colour;
    DrawTheMainChangedColorPalett();
}

// ---- rotation ------------------------------------------------------------------------------------------

void ColorPaletteBuild::RotateThePallette(Rect*)
{
    SetThemeCursor(kThemeOpenHandCursor);
    handCursorShown = 1;
    Point previous{};
    GetMouse(&previous);
    for (;;) {
        Point where = previous;
        // Starts at 0 so that a tracking call which sets no result ends the loop below.
        unsigned short result = 0;
        BXTrackMouseLocation(windowPort, &where, &result);
        // Turns by the distance since the last position, not since the press, because the palette
        // already holds the earlier steps. Moving the mouse down gives a positive step, as in
        // RotateThePalletteDown.
        if (RotatePaletteEntries(changedPalette, where.v - previous.v)) {
            DrawTheMainChangedColorPalett();
            QDFlushPortBuffer(windowPort, nullptr);
        }
        previous = where;
        if (result == kMouseTrackingMouseUp || result == 0) break;
    }
    CopyAndNotify();
    // With Shift still held the hand cursor and its flag stay as they are.
    if (!(GetCurrentKeyModifiers() & shiftKey)) {
        SetThemeCursor(kThemeArrowCursor);
        handCursorShown = 0;
    }
}

void ColorPaletteBuild::RotateThePalletteUp(long n)
{
    // Up is a negative rotation, so moving up by 3 equals moving down by -3.
    RotatePaletteEntries(changedPalette, -n);
    DrawTheMainChangedColorPalett();
}

void ColorPaletteBuild::RotateThePalletteDown(long n)
{
    RotatePaletteEntries(changedPalette, n);
    DrawTheMainChangedColorPalett();
}

// ---- values ------------------------------------------------------------------------------------------

void ColorPaletteBuild::TryToModifyDFPpaletteScaling(int entry, double value)
{
    ModifyPaletteScaling(mappings, definedPoints, entry, value);
    // Both fields are rewritten whichever entry was given, since either marker may stand on it.
    DrawRealUpperValue();
    DrawRealLowerValue();
}
