// What a control- or command-click into a chart's legend opens: a pop-up menu of legend
// actions (or its first action directly), or the legend's editor. One editor of each kind
// is open at a time; a request for an editor already open opens nothing, and a colour
// legend whose editor is open falls through to the standard legend editor.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "dialogs/legends/BubbleLegendDialog.h"
#include "dialogs/legends/ColorLegendDialog.h"
#include "dialogs/legends/StandardLegendDialog.h"
#include "dialogs/viewer/LegendEditors.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/platform/StringToolbox.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <new>

namespace {

constexpr int16_t kLegendMenu = 3068;
constexpr int kZLevelPalette = 4;
// A caller passes this point to do without the menu; the control-click action then runs its first
// item directly.
const Point kNoMenu{-1000, -1000};
bool IsNoMenu(Point p) { return p.h == kNoMenu.h && p.v == kNoMenu.v; }

// Each side is narrowed to 16 bits, so the legend's coordinates must lie between -32768 and 32767.
Rect ToRect(const longRect& r)
{
    return Rect{static_cast<int16_t>(r.top), static_cast<int16_t>(r.left), static_cast<int16_t>(r.bottom),
                static_cast<int16_t>(r.right)};
}

} // namespace

// The editor placed beside the legend and shown with a zoom from it: on the legend's left,
// or on its right where the editor would not fit on the left (at a small page scale the
// legend lies near the screen's left edge, and the desktop correction would push the editor
// down over the chart).
void ViewerDrawingLoop::OpenTheLegendEditor(BaseWindow* editor, int legend)
{
    if (!editor) return;
    // Only the value 2 picks the second rectangle; every other value uses the first.
    Rect origin = ToRect(chart.legendRect[legend == 2 ? 1 : 0]);
    {
        // The conversion to screen coordinates depends on the current port, so the viewer's own
        // port must be set while it runs.
        PortScope scope(GetBaseWindowPort());
        LocalToGlobalRect(&origin);
    }
    Rect frame{};
    editor->GetWindowPortRectInGlobaCoordinates(&frame);
    // Only the editor's would-be top left corner is tested. With the legend's left edge at 250 and
    // an editor 300 wide, the corner falls at -50; if the desktop begins at 0, the editor goes to
    // the right.
    const bool fitsOnTheLeft = editor->ThePointInGrayRegion(origin.left - (frame.right - frame.left), origin.top) != 0;
    editor->MoveWindowRelativeGlobalCoorRect(&origin, fitsOnTheLeft ? kMoveWindowToTheLeft : kMoveWindowToTheRight);
    if (WindowRef w = editor->GetWindowPtr()) {
        TransitionWindow(w, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &origin);
        ShowWindow(w);
    }
}

// The result points into the chart's own record, not to a copy, and is handed on to the editor. A
// null result selects the editor's form without a title text.
const char* ViewerDrawingLoop::TitleTextOfTheColourLegend()
{
    switch (chart.chartType) {
    case bxContourMapID:
    case bxContourMapID_Thematic:
    case bxBubbleMatrixID:
    case bxHeatMapDiagram: return chart.colourScaleTitle;
    case bxContour3DID: return chart.threeDAxis.title[2];
    default: return nullptr;
    }
}

void ViewerDrawingLoop::OpenTheColourLegendEditor(const char* title, const char* text, int legend)
{
    // A chart whose legend title is a text of its own edits it in the titled form.
    char* windowTitle = const_cast<char*>(title);
    auto* editor = text ? new (std::nothrow) ColorLegendDialog(this, windowTitle, &chart.colorLegend,
                                                               const_cast<char*>(text), &mirrors.colourLegendExtras)
                        : new (std::nothrow)
                              ColorLegendDialog(this, windowTitle, &chart.colorLegend, &mirrors.colourLegendExtras);
    if (!editor) return;
    // A dialog without a window is deleted before it is stored, so the slot stays null and a later
    // click can try again.
    if (!editor->WasWindowCreationSuccessful()) {
        delete editor;
        return;
    }
    // This slot is how EditTheLegend learns of success, since this method returns nothing.
    legendEditors.colour = editor;
    editor->PermitColorRamp(LogRampPermittedForColorPallette());
    OpenTheLegendEditor(editor, legend);
}

void ViewerDrawingLoop::OpenTheStandardLegendEditor(int legend)
{
    auto* editor =
        new (std::nothrow) StandardLegendDialog(this, const_cast<char*>("Edit Legend"), &chart.standardLegend,
                                                chart.chartType, GetPallettesCheckBoxValue(0), GetPallettesPopupMenuValue(0));
    if (!editor) return;
    if (!editor->WasWindowCreationSuccessful()) {
        delete editor;
        return;
    }
    legendEditors.standard = editor;
    OpenTheLegendEditor(editor, legend);
}

// Returns 1 when the wanted editor is open at the end, 0 when none could be opened. The order of
// the tests sets the priority: bubble, then colour, then standard.
int ViewerDrawingLoop::EditTheLegend(int legend, bool commandClick)
{
    const int32_t type = chart.chartType;
    if (legend == 1) {
        const int pop0 = commandClick ? legendEditors.reportedPopUp0 : GetPallettesPopupMenuValue(0);
        // A pop-up value of 5 opens the bubble editor on a control-click, but on a command-click
        // it goes on to the colour and standard tests. The command-click also reads the reported
        // value instead of asking the palette.
        const bool bubbleCase = commandClick ? pop0 == 1 : (pop0 == 1 || pop0 == 5);
        if (type == bxBubbleScatterID && !legendEditors.bubble && bubbleCase) {
            // A missing pick ends the request here; it does not fall back to the standard editor.
            if (chart.picks[2] == -1) return 0;
            auto* editor = new (std::nothrow) BubbleLegendDialog(
                this, const_cast<char*>(commandClick ? "Edit Bubble Legend Properties" : "Edit Bubble Legend"),
                &chart.bubbleLegend);
            if (!editor) return 0;
            if (!editor->WasWindowCreationSuccessful()) {
                delete editor;
                return 0;
            }
            legendEditors.bubble = editor;
            OpenTheLegendEditor(editor, 1);
            return 1;
        }
        if (AColorBarLegendIsDrawn() && !legendEditors.colour) {
            OpenTheColourLegendEditor(commandClick ? "Edit Color Legend Properties" : "Edit Color Legend",
                                      TitleTextOfTheColourLegend(), 1);
            return legendEditors.colour ? 1 : 0;
        }
        if (!legendEditors.standard) OpenTheStandardLegendEditor(1);
        // This is also 1 when the standard editor was already open and nothing new was made.
        return legendEditors.standard ? 1 : 0;
    }
    // Only a control-click can reach the second legend's colour editor. A command-click on that
    // legend goes straight to the standard one.
    if (!commandClick && type == bxBubbleScatterID && !legendEditors.colour && AColorBarLegendIsDrawnAtSecondPos()) {
        if (chart.picks[2] == -1 || chart.picks[3] == -1) return 0;
        OpenTheColourLegendEditor("Edit Color Legend", nullptr, 2);
        return legendEditors.colour ? 1 : 0;
    }
    if (!legendEditors.standard) OpenTheStandardLegendEditor(2);
    return legendEditors.standard ? 1 : 0;
}

int ViewerDrawingLoop::DoActionOnHitLegend_CONTROLCLICKEDTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(
    Point point, int, int, int, int legend)
{
    if (legend != 1 && legend != 2) return 0;
    // The test for 1 or 2 above must come first, because legend - 1 indexes a two-legend array
    // here.
    if (!chart.legendOn || !chart.legendShown[legend - 1]) return 0;
    const int32_t type = chart.chartType;
    const bool colourItems = (AColorBarLegendIsDrawn() || type == bxStructuralContourID) && legend == 1;
    const bool transparencyItem = type == bxContour3DIDXY || type == bxContour3DID;
    // Without a menu this value stands, so the call acts as if the first item had been chosen.
    int choice = 1;
    if (!IsNoMenu(point)) {
        MenuRef menu = GetMenu(kLegendMenu);
        if (!menu) return 0;
        if (AColorBarLegendIsDrawn() || (legend == 2 && AColorBarLegendIsDrawnAtSecondPos()))
            Bx_SetMenuItemTextWithCString(menu, 1, "Edit Color Scale Legend…");
        else if (type == bxBubbleScatterID)
            Bx_SetMenuItemTextWithCString(menu, 1, "Edit Bubble Size Legend…");
        // Items 2 and 3 need a colour scale at the first legend, or a structural contour chart.
        // The later tests only disable further items, so their order does not matter.
        if (!colourItems) {
            DisableMenuItem(menu, 2);
            DisableMenuItem(menu, 3);
        }
        SetMenuFont(menu, 0, 10);
        if (type == bx3DScatterID) DisableMenuItem(menu, 3);
        if (type == bxMosaicMatrixChart) {
            // A residual colouring has no Z-level palette to edit.
            if (GetPallettesPopupMenuValue(1) <= 4) DisableMenuItem(menu, 2);
            DisableMenuItem(menu, 3);
        }
        if (!transparencyItem) DisableMenuItem(menu, 4);
        // The menu has to be in the menu list while it pops up; DeleteMenu takes it out again
        // afterwards.
        InsertMenu(menu, hierMenu);
        Point global = point;
        GrafPtr previous = nullptr;
        GetPort(&previous);
        // The click is in the viewer's local coordinates, so its port is set for the conversion
        // and the previous one restored before the menu tracks the mouse.
        if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
        LocalToGlobal(&global);
        SetPort(previous);
        const int32_t chosen = bx_PopUpMenuSelect(menu, global.v, global.h, 1);
        DeleteMenu(kLegendMenu);
        // The low 16 bits hold the item and the high 16 bits the menu. Item 2 of menu 3068 arrives
        // as 201064450, which splits into 2 and 3068. A result of 0 leads to choice 0, which does
        // nothing.
        legendEditors.menuChoice[0] = chosen & 0xFFFF;
        legendEditors.menuChoice[1] = chosen >> 16 & 0xFFFF;
        // A disabled item cannot be chosen.
        choice = legendEditors.menuChoice[0] > 0 && IsMenuItemEnabled(menu, legendEditors.menuChoice[0])
                     ? legendEditors.menuChoice[0]
                     : 0;
        // Disposed only now because the enabled test above still reads the menu.
        DisposeMenu(menu);
    }
    switch (choice) {
    case 1: return EditTheLegend(legend, false);
    case 2: {
        Rect origin = chart.colourScaleLegendRect;
        return OpenTheZLevelPaletteEditor(&origin);
    }
    case 3: DoViewerContourAttributeDialog(); return 1;
    case 4: {
        if (legendEditors.transparency) return 0;
        // The dialog is given the pending value, which is refreshed from the current one at each
        // opening.
        legendEditors.pendingTransparency = legendEditors.xyPlaneTransparency;
        char title[] = "Define Transparency for X-Y Plane";
        auto* editor = new (std::nothrow) TransparencyDialog(this, legendEditors.pendingTransparency, title);
        if (!editor) return 0;
        legendEditors.transparency = editor;
        // The editor is placed beside the first legend, whichever legend was clicked.
        OpenTheLegendEditor(editor, 1);
        return 1;
    }
    default: return 0;
    }
}

// Shows no menu and ignores the point. The legend is the fourth argument after the point's place
// counted from one, that is, the last but one, whereas the control-click method takes it last;
// mixing them up passes the wrong number.
int ViewerDrawingLoop::DoActionOnHitLegend_COMMANDCLICKEDTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(
    Point, int, int, int legend, int)
{
    if (legend != 1 && legend != 2) return 0;
    if (!chart.legendOn || !chart.legendShown[legend - 1]) return 0;
    return EditTheLegend(legend, true);
}

void ViewerDrawingLoop::CloseTheLegendEditors()
{
    // Null slots are harmless to delete, and clearing each slot lets its editor be opened again. A
    // new kind of editor must be added here, since the dialogs are given this viewer and addresses
    // inside its chart.
    for (BaseWindow** editor : {&legendEditors.standard, &legendEditors.colour, &legendEditors.bubble,
                                &legendEditors.palette, &legendEditors.transparency}) {
        delete *editor;
        *editor = nullptr;
    }
    for (BaseWindow** editor : LegendEntryEditorSlots()) {
        delete *editor;
        *editor = nullptr;
    }
}
