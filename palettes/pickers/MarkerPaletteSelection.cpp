// The marker picker: the grid of markers on two tabs, picking by click and by drag, and
// the tab strip at the bottom.
#include "palettes/pickers/MarkerPaletteSelection.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PaletteTabControls.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/markers/SymbolMod.h"
#include "palettes/pickers/PopUpWindow.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/windows/Windows.h"

#include <algorithm>

// Shows one set of cells that stands for two ranges of marker numbers, and turns a click or drag
// into a cell and the visible tab into an offset of 1000. The tab strip is a user pane control
// whose static procedures find the picker through the control's reference and forward to its
// methods. A press on the strip follows hotTab, the tab under the mouse, and makes it currentTab
// on release, while presses on the grid move selectedCell and its ring. The names here are in tab
// order, so index 0 belongs to tab 1.
char* MarkerPaletteSelection::TabNames[2] = {const_cast<char*>("Quorel Symbols"), const_cast<char*>("Unicode Glyphs")};

namespace {

constexpr RGBColor kMarkerPaletteSelectionBlack{0, 0, 0};
constexpr RGBColor kMarkerPaletteSelectionWhite{65535, 65535, 65535};
constexpr long kCellsPerRow = 16;
constexpr int32_t kCellStep = 19;
constexpr int32_t kStripHeight = 22;

RGBColor ApplicationColour(int index, RGBColor fallback)
{
    // Without an application object, or when it has no colour at that index, the caller's fallback
    // is used, so drawing does not depend on the application's colours.
    if (TheGlobalApplicationClass)
        if (const RGBColor* c = TheApplicationDrawingResources()->GetDefaultColor(index)) return *c;
    return fallback;
}

MarkerPaletteSelection* PickerOf(ControlRef control)
{
    return control ? reinterpret_cast<MarkerPaletteSelection*>(GetControlReference(control)) : nullptr;
}

// Takes the release of a press the picker has dealt with, so that it does not end the
// picker as a release in its content would.
void ConsumeRelease()
{
    // The empty event mask lets each WaitNextEvent pass time without taking an event from the
    // queue. WaitMouseUp itself removes the release once the button is up.
    EventRecord idle;
    while (WaitMouseUp()) WaitNextEvent(0, &idle, 1, nullptr);
}

} // namespace

MarkerPaletteSelection::MarkerPaletteSelection(Point where, long* number)
{
    // Read before the next line overwrites it, as the variable serves for both input and status. A
    // null pointer opens the picker on cell 0.
    const long initial = number ? *number : 0;
    if (number) *number = 0;
    if (!WasWindowCreationSuccessful()) return;
    markerCount = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetNumberOfSymbols() : 0;
    // 1005 opens tab 2 on cell 5, and 5 opens tab 1 on the same cell. The tab is settled before
    // the range check, so an unusable 1000-range number still opens on the second tab.
    currentTab = initial >= 1000 ? 2 : 1;
    selectedCell = initial >= 1000 ? initial - 1000 : initial;
    // With no markers at all each number fails this test, and cell 0 is then held although there
    // is nothing to draw for it.
    if (selectedCell < 0 || selectedCell >= markerCount) {
        selectedCell = 0;
        SendCharMessage("Markerpal ok err");
    }
    endsOnMouseUp = 1;
    pressedInside = 0;
    // 176 markers make 11 rows and a height of 11 * 19 + 36 = 245. The grid's block then ends at
    // 219 and the strip begins at 223.
    const short height = static_cast<short>(Rows() * kCellStep + 36);
    hotTab = 0;
    const Rect strip{height - kStripHeight, 0, height, 318};
    // A strip that cannot be created does not stop the picker: tabStrip is tested before a click
    // uses it, and the status still becomes 1.
    if (CreateUserPaneControl(platformWindow, &strip, kControlSupportsEmbedding, &tabStrip) == noErr && tabStrip) {
        // Stored before the procedures are installed, because they receive just the control. With
        // no reference PickerOf returns null and they do nothing.
        SetControlReference(tabStrip, reinterpret_cast<SRefCon>(this));
        ControlUserPaneDrawUPP draw = MyUserPaneDrawProc;
        ControlUserPaneHitTestUPP hit = MyUserPaneHitTestProc;
        SetControlData(tabStrip, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof draw, &draw);
        SetControlData(tabStrip, kControlEntireControl, kControlUserPaneHitTestProcTag, sizeof hit, &hit);
    }
    PlacePopUpWindow(this, where, 318, height, "@ stat err hhhhh uuuu 8391045789j  sdddd G");
    lastDragRingDrawn = 0;
    if (number) *number = 1;
}

// ---- geometry

long MarkerPaletteSelection::Rows() const
{
    // Rounds up, so a partly filled last row counts: 176 markers give 11 rows, 177 give 12.
    return markerCount / kCellsPerRow + (markerCount % kCellsPerRow ? 1 : 0);
}

long MarkerPaletteSelection::GetSelectedMarkerNum()
{
    return currentTab == 2 ? selectedCell + 1000 : selectedCell;
}

bool MarkerPaletteSelection::InGridArea(Point p) const
{
    return p.h >= 8 && p.h < 391 && p.v >= 8 && p.v < Rows() * kCellStep + 9;
}

long MarkerPaletteSelection::CellAt(Point p) const
{
    // The point (v 50, h 100) gives row 44 / 19 = 2 and column 94 / 19 = 4, hence cell 36. The
    // inner maximum keeps the upper bound from dropping below 0 when there are no rows, which
    // std::clamp does not allow. In a partly filled last row the result can be markerCount or
    // more, so callers compare it before use.
    const long row = std::clamp<long>((p.v - 6) / kCellStep, 0, std::max(0L, Rows() - 1));
    const long column = std::clamp<long>((p.h - 6) / kCellStep, 0, kCellsPerRow - 1);
    return row * kCellsPerRow + column;
}

Rect MarkerPaletteSelection::RingOf(long cell) const
{
    // Cell 36 is row 2, column 4, with the ring at top 44, left 82, bottom 65, right 103, two
    // pixels outside the cell's frame. At 21 pixels wide and a pitch of 19, neighbouring rings
    // overlap by two pixels.
    const int32_t r = static_cast<int32_t>(cell / kCellsPerRow), c = static_cast<int32_t>(cell % kCellsPerRow);
    return Rect{6 + kCellStep * r, 6 + kCellStep * c, 27 + kCellStep * r, 27 + kCellStep * c};
}

// ---- drawing

void MarkerPaletteSelection::DrawBackground(int16_t depth, int16_t, GDHandle, SRefCon data)
{
    reinterpret_cast<MarkerPaletteSelection*>(data)->DrawBackgroundRealThing(depth);
}

void MarkerPaletteSelection::DrawBackgroundRealThing(int16_t)
{
    Rect content;
    GetContentRect(&content);
    EraseWithListBackground(platformWindow, content);
    const Rect block{4, 4, static_cast<int32_t>(Rows() * kCellStep + 10), 314};
    RGBForeColor(&kMarkerPaletteSelectionWhite);
    PaintRect(&block);
    RGBForeColor(&kMarkerPaletteSelectionBlack);
    FrameRect(&block);

    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    CGContextRef context = CreateMixedCGContextForPortInWindowPropagateForSymbols();
    // Symbols draw into a context held by the application's drawing resources, so it has to be
    // provided before the first DrawSymbol. The second argument tells whether there is a context.
    if (app) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(context, context ? 1 : 0);
        app->ProvideTheOpaquenessForSymbols(1.0f, 0.75f, 1);
    }
    const RGBColor cellFrame = ApplicationColour(15, RGBColor{57343, 57343, 57343});
    const RGBColor single = ApplicationColour(25, RGBColor{20479, 20479, 20479});
    const RGBColor filled = ApplicationColour(26, RGBColor{45055, 40959, 40959});
    for (long cell = 0; cell < markerCount && app; ++cell) {
        const int32_t x = 8 + kCellStep * static_cast<int32_t>(cell % kCellsPerRow);
        const int32_t y = 8 + kCellStep * static_cast<int32_t>(cell / kCellsPerRow);
        const Rect frame{y, x, y + 17, x + 17};
        RGBForeColor(&cellFrame);
        FrameRect(&frame);
        SymbolMod* marker = app->GetSymbol(static_cast<int>(currentTab == 2 ? 1000 + cell : cell));
        if (!marker) continue;
        // The order of the tests matters: a marker with one colour for fill and line takes the
        // first choice even if it also has a fill. The colour is a fresh local for each marker
        // because DrawSymbol gets its address.
        RGBColor colour = marker->DefaultHaveUniColorFillAndLine() ? single
                          : marker->DefaultHaveFill()               ? filled
                                                                    : kMarkerPaletteSelectionBlack;
        marker->DrawSymbol(x + 8, y + 8, 0, &colour);
    }
    // Flushed before the ring is drawn, so that the markers are already in the window when the
    // ring goes on top.
    if (context) CGContextFlush(context);
    if (app) {
        // The shared resources must let go of the context before it is released below, or later
        // symbol drawing would use a dead one.
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    if (context) CGContextRelease(context);
    if (selectedCell < markerCount) FrameSelectionRing(RingOf(selectedCell), kMarkerPaletteSelectionBlack);
    RGBForeColor(&kMarkerPaletteSelectionBlack);
}

void MarkerPaletteSelection::Draw()
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    DrawContentThroughDeviceLoop(&MarkerPaletteSelection::DrawBackground);
    // Cleared before the controls are drawn, so a full repaint shows the strip with no tab marked
    // as under the mouse.
    hotTab = 0;
    DrawControls(platformWindow);
    FlushPortBuffer();
}

// ---- the tab strip

void MarkerPaletteSelection::DrawPalletesTabControl(ControlRef control)
{
    DrawBrennixPalletteBottomTabControl(control, &currentTab, hotTab, TabNames, 2);
}

long MarkerPaletteSelection::PalletesTabControlHitTest(ControlRef control, Point where)
{
    return HitInBrennixPalletteBottomTabControl(control, &where, TabNames, 2);
}

void MarkerPaletteSelection::PalletesTabControlMoveSpotAction(ControlRef control, short part)
{
    long chosen = 0;
    HitInBrennixPalletteBottomTabControlAction(control, part, &currentTab, &chosen);
    // While the mouse is over a tab hotTab names it. Leaving the tabs clears it and redraws the
    // strip once; further calls off the tabs find 0 and do nothing.
    if (chosen == 1 || chosen == 2) {
        hotTab = chosen;
    } else if (hotTab) {
        hotTab = 0;
        DrawPalletesTabControl(control);
    }
}

void MarkerPaletteSelection::MyUserPaneDrawProc(ControlRef control, ControlPartCode)
{
    if (MarkerPaletteSelection* picker = PickerOf(control)) picker->DrawPalletesTabControl(control);
}

ControlPartCode MarkerPaletteSelection::MyUserPaneHitTestProc(ControlRef control, Point where)
{
    MarkerPaletteSelection* picker = PickerOf(control);
    return static_cast<ControlPartCode>(picker ? picker->PalletesTabControlHitTest(control, where) : 0);
}

void MarkerPaletteSelection::MoveSpotActionProc(ControlRef control, ControlPartCode part)
{
    if (MarkerPaletteSelection* picker = PickerOf(control)) picker->PalletesTabControlMoveSpotAction(control, part);
}

// ---- the mouse and keys

void MarkerPaletteSelection::HandleClick(EventRecord& event)
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    Point p = event.where;
    GlobalToLocal(&p);
    Rect strip{0, 0, 0, 0};
    if (tabStrip) GetControlBounds(tabStrip, &strip);
    // The strip is handled first and returns without setting pressedInside, so a press on a tab is
    // not taken for a pick in the grid.
    if (tabStrip && PtInRect(p, &strip)) {
        hotTab = 0;
        const ControlPartCode part = HandleControlClick(tabStrip, p, event.modifiers, MoveSpotActionProc);
        // The release ends where the press was followed to: over a tab, that tab shows.
        MoveSpotActionProc(tabStrip, part);
        if (hotTab == 1 || hotTab == 2) {
            // Markers are redrawn only for a real change of tab. selectedCell stays as it is, so a
            // selection of 5 on the first tab becomes 1005 on the second.
            const long before = currentTab;
            currentTab = hotTab;
            hotTab = 0;
            DrawPalletesTabControl(tabStrip);
            if (currentTab != before) Draw();
        }
        ConsumeRelease();
        modalLoopFlag = 1;  // a tab choice keeps the picker open
        return;
    }
    pressedInside = 1;
    const Rect ring = RingOf(selectedCell);
    // A click on the ringed cell or outside the grid leaves the selection alone and also skips the
    // short pause at the end.
    if (PtInRect(p, &ring) || !InGridArea(p)) return;
    FrameSelectionRing(ring, kMarkerPaletteSelectionWhite);
    const long cell = CellAt(p);
    if (cell < markerCount) {
        FrameSelectionRing(RingOf(cell), kMarkerPaletteSelectionBlack);
        selectedCell = cell;
    } else {
        selectedCell = 0;  // an empty cell picks cell 0, without a ring
    }
    FlushPortBuffer();
    Delay(20, nullptr);
}

void MarkerPaletteSelection::TrackMouseDownMovementsIfRequired()
{
    if (!windowPort) return;
    Point p{0, 0};
    if (!NextMovementOverThePicker(&p)) return;
    const Rect ring = RingOf(selectedCell);
    if (PtInRect(p, &ring) || !InGridArea(p)) return;
    const PortScope scope(windowPort);
    const long cell = CellAt(p);
    if (cell < markerCount) {
        // The old ring goes first, since an adjoining new ring shares a two-pixel edge with it.
        FrameSelectionRing(ring, kMarkerPaletteSelectionWhite);
        lastDragRing = RingOf(cell);
        FrameSelectionRing(lastDragRing, kMarkerPaletteSelectionBlack);
        lastDragRingDrawn = 1;
        selectedCell = cell;
    } else {
        // Over an empty cell selectedCell becomes 0 and no longer tells where the last ring was
        // drawn. The remembered rectangle does, and the flag limits the erasing to once.
        if (lastDragRingDrawn) FrameSelectionRing(lastDragRing, kMarkerPaletteSelectionWhite);
        lastDragRingDrawn = 0;
        selectedCell = 0;
    }
    FlushPortBuffer();
}
