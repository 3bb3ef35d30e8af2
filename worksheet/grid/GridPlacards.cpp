// The placards left of the object names (one per visible row: active box, colour swatch,
// marker, name icon and row-number button), the column placards in the control row, the
// header elements round them, and the operations that change an attribute of every
// selected object at once.
#include "app/application/GlobalApplicationClass.h"
#include "foundation/platform/ThemeButtons.h"
#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "graphics/markers/SymbolMod.h"
#include "model/records/VariableGraphicsProperties.h"
#include "model/view/DataView.h"
#include "platform/core/Geometry.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/draw/QuickDraw.h"
#include "platform/icons/Icons.h"
#include "platform/windows/Windows.h"
#include "worksheet/grid/GridPainter.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstring>

namespace {

constexpr int kSmallThemeButton = 13;  // the theme buttons' code for a small bevel button

Rect R(int top, int left, int bottom, int right)
{
    return Rect{static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                static_cast<int16_t>(right)};
}

// The colour a placard marker is drawn in: dark grey for one-colour markers, red-grey for
// filled ones, black otherwise.
RGBColor MarkerColour(SymbolMod* symbol)
{
    if (symbol && symbol->DefaultHaveUniColorFillAndLine()) return RGBColor{0x4FFF, 0x4FFF, 0x4FFF};
    if (symbol && symbol->DefaultHaveFill()) return RGBColor{0xAFFF, 0x9FFF, 0x9FFF};
    return RGBColor{0, 0, 0};
}

void FrameInState(Rect r, unsigned long active)
{
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->FramRectInProvidedState(&r, active);
}

void PlotOtherIcon(int n, const Rect& r)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (CIcon** icon = app ? app->GetApplicationOtherIconHandle(n) : nullptr) PlotCIcon(&r, icon);
}

void PlotMenuIcon(int n, const Rect& r)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (CIcon** icon = app ? app->GetApplicationMenuIconHandle(n) : nullptr) PlotCIcon(&r, icon);
}

void DrawSmallCentredText(const char* text, const Rect& box, bool active, const RGBColor& frameGrey)
{
    CFStringRef string = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
    if (!string) return;
    RGBColor saved;
    GetForeColor(&saved);
    if (!active) RGBForeColor(&frameGrey);
    DrawThemeTextBox(string, kThemeSmallSystemFont, active ? kThemeStateActive : kThemeStateInactive, false, &box,
                     teCenter, nullptr);
    RGBForeColor(&saved);
    CFRelease(string);
}

}  // namespace

// ---- the row placards -------------------------------------------------------------------------

// The placard of visible row k, its controls drawn when the row holds an object.
void GridPainter::DrawRowPlacard(long k, unsigned long active, Rect port)
{
    GridPainter& p = *this;
    const long i = w->anchorObject + k;
    const int top = w->variableNameRowHeight + w->controlRowHeight + 32 + static_cast<int>(k) * w->rowHeight;
    Rect placard = R(top, port.left - 1, top + w->rowHeight + 1, w->placardColumnWidth);
    DrawThemePlacard(&placard, active ? kThemeStateActive : kThemeStateInactive);
    FrameInState(placard, active);
    Rect button = R(placard.top + 2, placard.right - 61, placard.bottom - 2, placard.right - 2);
    DrawOSButtonWithRightInt(&button, kSmallThemeButton, active, p.RowRangesHold(i + 1) ? 0 : 1, 0, i + 1);
    if (!p.view || i >= p.objects) return;
    ObjectParameters* record = p.view->GetObject(i);
    if (!record) return;
    const bool kind2 = w->GetObjectCheckboxType() == 2;
    const int left = placard.left;
    Rect box = kind2 ? R(top + 3, left + 4, top + 19, left + 18) : R(top + 1, left + 7, top + 16, left + 22);
    DrawOSButton(&box, w->GetObjectCheckboxType(), active, HasObjectBits(record, kObjectActiveBit) ? 0 : 1, 0);
    Rect swatch = kind2 ? R(top + 8, left + 24, top + 15, left + 31) : R(top + 5, left + 24, top + 12, left + 31);
    const RGBColor swatchColour = GetObjectSymbolColor(record);
    RGBForeColor(&swatchColour);
    PaintRect(&swatch);
    RGBForeColor(&p.frameGrey);
    FrameRect(&swatch);
    RGBForeColor(&p.textBlack);
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        if (SymbolMod* symbol = app->GetSymbol(GetEditableSymbol(record))) {
            RGBColor colour = MarkerColour(symbol);
            symbol->DrawSymbol(left + 41, top + (kind2 ? 10 : 8), w->placardMarkerSizeStep, &colour);
        }
    }
    PlotOtherIcon(HasObjectBits(record, kObjectNameToBeDrawnBit) ? 6 : 8,
                  kind2 ? R(top + 5, left + 52, top + 17, left + 64) : R(top + 3, left + 52, top + 15, left + 64));
}

// The walk over the visible rows' placards; onlyChanged skips rows whose object is not
// marked changed. The count of visible rows is the grid's.
void GridPainter::WalkRowPlacards(BXTableWindow* w, unsigned long active, unsigned char validate, bool onlyChanged)
{
    GridPainter p(w);
    Rect port;
    GetPortBounds(w->windowPort, &port);
    // A placard the clip leaves out would draw nothing: a one-row scroll clips to the rows
    // it uncovered, so only their placards are drawn. Validation still covers every row.
    Rect clip = port;
    RgnHandle savedClip = NewRgn();
    if (savedClip) {
        GetClip(savedClip);
        GetRegionBounds(savedClip, &clip);
    }
    // The strip ends where the cells do, above the horizontal bar's band: a placard drawn
    // into the band would stay there when the rows scroll, since a scroll moves and
    // redraws only the rows above it.
    Rect above = port;
    above.bottom = static_cast<int16_t>(port.bottom - 15);
    if (!SectRect(&clip, &above, &clip)) clip = Rect{0, 0, 0, 0};
    if (RgnHandle strip = NewRgn()) {
        RectRgn(strip, &above);
        if (savedClip) SectRgn(savedClip, strip, strip);
        SetClip(strip);
        DisposeRgn(strip);
    }
    for (long k = 0; w->anchorObject + k <= p.lastRow; ++k) {
        const long i = w->anchorObject + k;
        if (onlyChanged && p.view && i < p.objects) {
            const ObjectParameters* record = p.view->GetObject(i);
            if (!record || !HasObjectBits(record, kObjectChangedBit)) continue;
        }
        const int top = w->variableNameRowHeight + w->controlRowHeight + 32 + static_cast<int>(k) * w->rowHeight;
        Rect placard = R(top, port.left - 1, top + w->rowHeight + 1, w->placardColumnWidth);
        // Widened by a few pixels for the soft edges a theme placard may draw past its box.
        Rect reach = placard, shown;
        InsetRect(&reach, -4, -4);
        if (!SectRect(&reach, &clip, &shown)) {
            if (validate) ValidWindowRect(w->platformWindow, &placard);
            continue;
        }
        p.DrawRowPlacard(k, active, port);
        if (validate) ValidWindowRect(w->platformWindow, &placard);
    }
    if (savedClip) {
        SetClip(savedClip);
        DisposeRgn(savedClip);
    }
    w->lastVisibleObject = static_cast<int32_t>(p.lastRow);
}

void BXTableWindow::DrawTheObjectPlacards(unsigned long active, unsigned char validate)
{
    if (!windowPort) return;
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->SetPortMagnificationToUnity();
    Rect port;
    GetPortBounds(windowPort, &port);
    // The placards are see-through and soft-edged: drawn over what the rows showed before,
    // a row past the last object kept the boxes and marker of the object that stood there
    // and every edge darkened. They are drawn over the background, as a full redraw does.
    Rect rows = R(variableNameRowHeight + controlRowHeight + 32, port.left, port.bottom - 15, placardColumnWidth);
    EraseRect(&rows);
    Rect corner = R(controlRowHeight + 33, placardColumnWidth - 63, controlRowHeight + 33 + variableNameRowHeight,
                    placardColumnWidth);
    GridPainter p(this);
    p.LayTheCornerButtonsGround(corner, active);
    FrameInState(corner, active);
    InsetRect(&corner, 2, 2);
    DrawOSButton(&corner, kSmallThemeButton, 1, IsObjectCellObjectSelected(0) ? 0 : 1, 0);
    // The row placards over the corner button's shadow, as the full redraw draws them.
    GridPainter::WalkRowPlacards(this, active, validate, false);
    // The line under the name row is the grid's over the cells and black at the placards
    // and object names, as the full redraw leaves it: a page scroll draws no name row to
    // put the grid's colour back over a black line.
    const int y = variableNameRowHeight + controlRowHeight + 32;
    RGBForeColor(&p.gridLine);
    MoveTo(port.right - 1, y);
    LineTo(p.ObjectNameRightLine() + 1, y);
    RGBForeColor(&p.textBlack);
    MoveTo(p.ObjectNameRightLine(), y);
    LineTo(placardColumnWidth, y);
    MoveTo(placardColumnWidth - 63, y);
    LineTo(placardColumnWidth - 63, port.bottom - 15);
}

void GridPainter::LayTheCornerButtonsGround(const Rect& corner, unsigned long active)
{
    // Between the frame's top and bottom lines, and as far out as the button's soft edge
    // reaches: the header placard, and the object label's box cleared inside its frame.
    // The faintest edge of the buttons above, one level in the row under the top line, is
    // not laid again.
    Rect ground = R(corner.top + 1, corner.left - 4, corner.bottom - 1, corner.right + 4);
    RgnHandle savedClip = NewRgn();
    RgnHandle within = NewRgn();
    if (!savedClip || !within) {
        if (savedClip) DisposeRgn(savedClip);
        if (within) DisposeRgn(within);
        return;
    }
    GetClip(savedClip);
    RectRgn(within, &ground);
    SectRgn(savedClip, within, within);
    SetClip(within);
    EraseRect(&ground);
    Rect port;
    GetPortBounds(w->windowPort, &port);
    Rect header = R(32, port.left - 1, w->controlRowHeight + w->variableNameRowHeight + 33,
                    w->placardColumnWidth + w->objectNameColumnWidth - 1);
    DrawThemePlacard(&header, active ? kThemeStateActive : kThemeStateInactive);
    Rect labelInside = R(w->controlRowHeight + 35, w->placardColumnWidth, w->controlRowHeight + w->variableNameRowHeight + 32,
                         w->placardColumnWidth + w->objectNameColumnWidth - 2);
    EraseRect(&labelInside);
    SetClip(savedClip);
    DisposeRgn(savedClip);
    DisposeRgn(within);
}

void BXTableWindow::DrawTheChangedObjectPlacards(unsigned long active, unsigned char validate)
{
    if (!windowPort) return;
    GridPainter::WalkRowPlacards(this, active, validate, true);
}

// ---- the column placards ----------------------------------------------------------------------

void GridPainter::DrawColumnPlacard(long variable, int left, int right, unsigned long active)
{
    Rect placard = Rect{32, static_cast<int16_t>(left), static_cast<int16_t>(w->controlRowHeight + 34),
                        static_cast<int16_t>(right)};
    DrawThemePlacard(&placard, active ? kThemeStateActive : kThemeStateInactive);
    FrameInState(placard, active);
    Rect button = placard;
    InsetRect(&button, 2, 2);
    DrawOSButtonWithCenteredInt(&button, kSmallThemeButton, active,
                                ColumnRangesHold(variable + 1) ? 0 : 1, 0, variable + 1);
    const int centre = (left + right) / 2;
    Rect small = R(2, centre - 10, 11, centre + 10);
    DrawOSButton(&small, kSmallThemeButton, active, 1, 0);
    if (view && variable < variables && view->DoYouHaveDefinedLineOrFillProperties(variable)) {
        VariableGraphicsProperties look;
        if (view->FillInIfAppropriateTheVariablesGraphicProperties(variable, &look)) {
            Rect lineSwatch = R(3, centre - 19, 10, centre - 12);
            Rect fillSwatch = R(3, centre + 12, 10, centre + 19);
            RGBForeColor(&look.lineColour);
            PaintRect(&lineSwatch);
            RGBForeColor(&look.fillColour);
            PaintRect(&fillSwatch);
            RGBForeColor(&frameGrey);
            FrameRect(&lineSwatch);
            FrameRect(&fillSwatch);
            RGBForeColor(&textBlack);
        }
    }
}

void BXTableWindow::DrawTheBorderPlacards(unsigned long active, unsigned char validate)
{
    if (!windowPort) return;
    GridPainter p(this);
    Rect port;
    GetPortBounds(windowPort, &port);
    // The link icon and the window's selection button with its label.
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (app) {
        if (OpaqueIconRef* link = app->GetIconRef(68)) {
            Rect r = R(2, port.left + 7, 30, port.left + 35);
            PlotIconRef(&r, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, link);
        }
    }
    Rect linkButton = R(15, port.left + 40, 31, port.left + 54);
    DrawOSButton(&linkButton, 2, active, GetWindowSelection() ? 0 : 1, 0);
    DrawSmallCentredText("Link", R(1, port.left + 30, 15, port.left + 64), active, p.frameGrey);
    // The column placards in the control row (the row placards come last).
    const int limit = resizeInProgress == 10 ? port.right + 200 : port.right - 14;
    lastVisibleVariable = anchorVariable;
    int left = placardColumnWidth + objectNameColumnWidth - 1;
    for (long j = anchorVariable;; ++j) {
        const int right = left + p.ColumnWidth(j);
        if (right > limit) break;
        p.DrawColumnPlacard(j, left - 1, right, active);
        if (right <= port.right - 14 && j > anchorVariable) ++lastVisibleVariable;
        left = right;
    }
    // The header placard behind the strip's and the object names' headers.
    Rect header = R(32, port.left - 1, controlRowHeight + variableNameRowHeight + 33,
                    placardColumnWidth + objectNameColumnWidth - 1);
    DrawThemePlacard(&header, active ? kThemeStateActive : kThemeStateInactive);
    if (validate) ValidWindowRect(platformWindow, &header);
    const int y = variableNameRowHeight + controlRowHeight + 32;
    MoveTo(port.left - 1, y);
    LineTo(placardColumnWidth - 1, y);
    MoveTo(placardColumnWidth - 63, y);
    LineTo(placardColumnWidth - 63, port.bottom - 15);
    UpdateActiveAndNameTriggerButtons();
    // The joint marker of the selected objects in the triggers' marker area.
    const int y0 = variableNameRowHeight + controlRowHeight;
    if (app) {
        int marker = 0;
        if (!GetJointMarkerForAllObjectSelected(&marker)) marker = 0;
        if (SymbolMod* symbol = app->GetSymbol(marker)) {
            const bool some = AreThereObjectSelectionsOtherThenThis(0) != 0;
            RGBColor colour = MarkerColour(symbol);
            if (!some) colour = symbol->DefaultHaveFill() && !symbol->DefaultHaveUniColorFillAndLine()
                                    ? RGBColor{0xDFFF, 0xDFFF, 0xDFFF}
                                    : p.frameGrey;
            symbol->DrawSymbol(port.left + 40, y0 + 22, placardMarkerSizeStep, &colour);
        }
    }
    // The triggers ask for the marker area to be drawn again; it just was, so that request
    // is taken back here: left standing, every update would post the next one.
    if (platformWindow) {
        Rect markerArea = R(y0 + 15, port.left + 33, y0 + 30, port.left + 48);
        ValidWindowRect(platformWindow, &markerArea);
    }
    static const int kReturnIcons[4] = {78, 75, 76, 77};
    static const int kTabIcons[4] = {82, 79, 80, 81};
    PlotMenuIcon(returnKeyMethod < 4 ? kReturnIcons[returnKeyMethod] : 78, R(36, 6, 45, 15));
    PlotMenuIcon(tabKeyMethod < 4 ? kTabIcons[tabKeyMethod] : 82, R(36, 38, 45, 47));
    Rect methodA = R(35, placardColumnWidth - 30, 47, placardColumnWidth - 18);
    Rect methodB = R(35, placardColumnWidth - 15, 47, placardColumnWidth - 3);
    DrawOSButton(&methodA, kSmallThemeButton, active, 1, 0);
    DrawOSButton(&methodB, kSmallThemeButton, active, 1, 0);
    // The theme's placard under the label may be see-through (a flat button), and an
    // activation draws the header again over the text it holds, without the erase a full
    // redraw starts from: the text went over itself, a shade bolder at every activation.
    // Inside its frame the label's box is cleared first, as that erase leaves it.
    const Rect labelBox = R(controlRowHeight + 34, placardColumnWidth - 1, controlRowHeight + variableNameRowHeight + 33,
                            placardColumnWidth + objectNameColumnWidth - 1);
    Rect labelInside = labelBox;
    InsetRect(&labelInside, 1, 1);
    EraseRect(&labelInside);
    DrawSmallCentredText("Object Label", labelBox, active, p.frameGrey);
    Rect corner = R(controlRowHeight + 33, placardColumnWidth - 63, controlRowHeight + 33 + variableNameRowHeight,
                    placardColumnWidth);
    FrameInState(corner, active);
    InsetRect(&corner, 2, 2);
    DrawOSButton(&corner, kSmallThemeButton, 1, IsObjectCellObjectSelected(0) ? 0 : 1, 0);
    Rect selector = R(32, placardColumnWidth - 1, controlRowHeight + 34, placardColumnWidth + objectNameColumnWidth - 1);
    DrawThemePlacard(&selector, active ? kThemeStateActive : kThemeStateInactive);
    FrameInState(selector, active);
    InsetRect(&selector, 2, 2);
    DrawOSButton(&selector, kSmallThemeButton, active, IsVariableCellVariableSelected(0) ? 0 : 1, 0);
    // The row placards last, over the shadow the corner button casts on the first row, as
    // a one-row scroll draws them.
    GridPainter::WalkRowPlacards(this, active, validate, false);
    placardObjectCount = static_cast<int32_t>(p.objects);
    placardVariableCount = static_cast<int32_t>(p.variables);
}

void BXTableWindow::UpdateActiveAndNameTriggerButtons()
{
    if (!windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    GridPainter p(this);
    const int y0 = variableNameRowHeight + controlRowHeight;
    const bool some = AreThereObjectSelectionsOtherThenThis(0) != 0;
    Rect activeTrigger = R(y0 + 16, port.left + 5, y0 + 28, port.left + 17);
    Rect nameTrigger = activeTrigger;
    OffsetRect(&nameTrigger, 46, 0);
    for (Rect* r : {&activeTrigger, &nameTrigger}) {
        if (!some) p.PaintWhite(*r);
        DrawOSButton(r, kSmallThemeButton, some ? 1ul : static_cast<unsigned long>(kThemeStateUnavailable), 1, 0);
    }
    Rect swatch = R(y0 + 19, port.left + 23, y0 + 26, port.left + 30);
    RGBColor joint{0, 0, 0};
    if (!GetJointColorForAllObjectSelected(&joint)) joint = RGBColor{0, 0, 0};
    RGBForeColor(&joint);
    PaintRect(&swatch);
    RGBForeColor(some ? &p.textBlack : &p.frameGrey);
    FrameRect(&swatch);
    RGBForeColor(&p.textBlack);
    Rect markerArea = R(y0 + 15, port.left + 33, y0 + 30, port.left + 48);
    if (platformWindow) InvalWindowRect(platformWindow, &markerArea);
}

void BXTableWindow::DrawTheFrameOfTheObjectNameColumnSelector(unsigned long active)
{
    if (!windowPort) return;
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(windowPort);
    FrameInState(R(32, placardColumnWidth - 1, controlRowHeight + 34, placardColumnWidth + objectNameColumnWidth - 1),
                 active);
    SetPort(savedPort);
}

void BXTableWindow::DrawAfterVerticalPageScroll()
{
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->SetPortMagnificationToUnity();
    if (!windowPort) return;
    RgnHandle region = NewRgn();
    if (!region) return;
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(windowPort);
    DrawTheObjectPlacards(platformWindow && IsWindowHilited(platformWindow) ? 1 : 0, 0);
    ShowTheRowScrollInTheFormulaSheets();
    Rect content;
    GetContentRect(content);
    RectRgn(region, &content);
    DeviceLoop(region, DrawTableView, reinterpret_cast<SRefCon>(this), 0);
    // Every row moved: the whole window is shown now, not at the next update, which a
    // scroll bar held down does not wait for.
    FlushPortBuffer();
    SetPort(savedPort);
    DisposeRgn(region);
}

void BXTableWindow::DrawTheVariableBox(int left, int right, long variable, int show)
{
    Rect content;
    GetContentRect(content);
    if (!show) {
        if (focusRectangleCount > 0) {
            focusRectangleCount = 0;
            longRect cells = focusRectangles[0];
            DrawTheDirtyRect(&cells);
        }
        variableBox = Rect{-1, -1, -1, -1};
    } else {
        focusRectangleCount = 1;
        long objects = dataView ? dataView->GetTheNumberOfObjects() : 0;
        focusRectangles[0] = longRect{0, static_cast<int32_t>(objects), static_cast<int32_t>(variable + 1),
                                      static_cast<int32_t>(variable + 1)};
        longRect cells = focusRectangles[0];
        DrawTheDirtyRect(&cells);
        variableBox = R(content.top + controlRowHeight - 2, left, content.bottom + 1, right);
    }
}

// ---- attributes of every selected object -------------------------------------------------------

namespace {

// Calls f(record) for every object whose row is object-selected.
template <typename F>
void ForEachSelectedObject(BXTableWindow* w, BXVirtualDataBase* view, F f)
{
    if (!view) return;
    // From the list of selected rows: asking each object whether it is selected walks the
    // ranges once per object, which with many ranges on a long sheet takes minutes.
    const long n = view->GetTheNumberOfObjects();
    long count = 0;
    long* rows = GridPainter(w).SelectedRows(&count);
    for (long k = 0; k < count; ++k) {
        const long i = rows[k] - 1;
        if (i < 0 || i >= n) continue;
        if (ObjectParameters* record = view->GetObject(i)) f(record);
    }
    delete[] rows;
}

void MarkChanged(ObjectParameters* record)
{
    SetObjectBits(record, kObjectChangedBit);
}

bool SameColour(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

}  // namespace

void BXTableWindow::SetActiveStateForAllObjectSelected(int mode)
{
    ForEachSelectedObject(this, dataView, [mode](ObjectParameters* r) {
        const bool active = HasObjectBits(r, kObjectActiveBit);
        if (mode == 0 || (mode == 1 && !active) || (mode == 2 && active)) {
            ToggleObjectBits(r, kObjectActiveBit);
            MarkChanged(r);
        }
    });
}

void BXTableWindow::SetNameStateForAllObjectSelected(int mode)
{
    ForEachSelectedObject(this, dataView, [mode](ObjectParameters* r) {
        if (mode == 0) ToggleObjectBits(r, kObjectNameToBeDrawnBit);
        else if (mode == 1) SetObjectBits(r, kObjectNameToBeDrawnBit);
        else if (mode == 2) ClearObjectBits(r, kObjectNameToBeDrawnBit);
        MarkChanged(r);
    });
}

void BXTableWindow::SetColorForAllObjectSelected(RGBColor* colour)
{
    if (!colour) return;
    ForEachSelectedObject(this, dataView, [colour](ObjectParameters* r) {
        if (SameColour(GetObjectSymbolColor(r), *colour)) return;
        SetObjectSymbolColor(r, *colour);
        MarkChanged(r);
    });
}

void BXTableWindow::SetMarkerForAllObjectSelected(int marker)
{
    ForEachSelectedObject(this, dataView, [marker](ObjectParameters* r) {
        if (GetEditableSymbol(r) == marker) return;
        SetEditableSymbol(r, static_cast<int16_t>(marker));
        MarkChanged(r);
    });
}

void BXTableWindow::SetMarkerSizeForAllObjectSelected(int size)
{
    ForEachSelectedObject(this, dataView, [size](ObjectParameters* r) {
        if (GetEditableSymbolSize(r) == size) return;
        SetEditableSymbolSize(r, static_cast<int16_t>(size));
        MarkChanged(r);
    });
}

void BXTableWindow::SetObjectParaMetersForAllObjectSelected(ObjectParameters* model)
{
    if (!model) return;
    const ObjectParameters copy = *model;
    ForEachSelectedObject(this, dataView, [&copy](ObjectParameters* r) {
        *r = copy;
        MarkChanged(r);
    });
}

ObjectParameters* BXTableWindow::GetObjectParaMetersForFirstObjectSelected()
{
    ObjectParameters* first = nullptr;
    ForEachSelectedObject(this, dataView, [&first](ObjectParameters* r) {
        if (!first) first = r;
    });
    return first;
}

namespace {

// 1 with the common value when every selected object has the same one; 0 when they
// differ (out then holds the first's) or none is selected (out untouched).
template <typename T, typename Get, typename Same>
int JointValue(BXTableWindow* w, BXVirtualDataBase* view, T* out, Get get, Same same)
{
    if (!out) return 0;
    bool any = false, differ = false;
    ForEachSelectedObject(w, view, [&](ObjectParameters* r) {
        const T value = get(r);
        if (!any) {
            *out = value;
            any = true;
        } else if (!same(*out, value)) {
            differ = true;
        }
    });
    return any && !differ ? 1 : 0;
}

}  // namespace

int BXTableWindow::GetJointColorForAllObjectSelected(RGBColor* colour)
{
    return JointValue(this, dataView, colour, [](ObjectParameters* r) { return GetObjectSymbolColor(r); }, SameColour);
}

int BXTableWindow::GetJointMarkerForAllObjectSelected(int* marker)
{
    return JointValue(this, dataView, marker, [](ObjectParameters* r) { return static_cast<int>(GetEditableSymbol(r)); },
                      [](int a, int b) { return a == b; });
}

int BXTableWindow::GetJointMarkerSizeForAllObjectSelected(int* size)
{
    return JointValue(this, dataView, size,
                      [](ObjectParameters* r) { return static_cast<int>(GetEditableSymbolSize(r)); },
                      [](int a, int b) { return a == b; });
}
