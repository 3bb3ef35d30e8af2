// The message hub: windows do not keep pointers to each other, to the variable palette or
// to the registry of data sources. They talk through the application object, which
// forwards each message to its receiver: between the front viewer and the floating
// variable palette (the palette serves the last viewer activated), between data sources
// and their users (through the registry), and the process events.
#include "app/hub/MessageHub.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/BaseWindow.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/CoreText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "prefs/windows/PreferenceWindowAccess.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>

namespace {


// Chart types whose palette is designed even for plain variable boxes.
bool IsDesignedChartType(int chartType)
{
    // The list is scanned from end to end and needs no order, so a new type can be added anywhere
    // in it. Type 24 is found and gives true; type 25 is not in the list and gives false, which
    // sends a viewer of palette kind 0 down the plain path where the boxes are installed one by
    // one.
    static const int kTypes[] = {4, 15, 16, 17, 24, 44, 45, 46, 76, 77, 78, 82, 86, 90, 91, 111, 115, 116, 127, 129,
                                 138, 139};
    for (int type : kTypes)
        if (type == chartType) return true;
    return false;
}

void Log(const char* text) { SendCharMessage(text); }

} // namespace

// Brings the selections into the range of the view's variables, in place, so the caller's own
// values change. With preset on, an unusable selection gets a default: 0 for the first box, 1 for
// the second, 2 for the third, 3 for the fourth. With preset off nothing is chosen for the user,
// and -1 stands for no selection.
void BoundTheVariableSelections(long boxes, long variables, int preset, long* sel1, long* sel2, long* sel3,
                                long* sel4)
{
    const long n = variables;
    if (preset) {
        if (*sel1 < 0 || *sel1 >= n) *sel1 = 0;
        // The second to fourth defaults apply when that box exists. With two boxes and four
        // variables, selections of -1, -1, -1, -1 become 0, 1, -1, -1.
        if (boxes > 1 && (*sel2 < 0 || *sel2 >= n)) *sel2 = 1;
        if (boxes > 2 && *sel3 < 0) *sel3 = 2;
        if (boxes > 3 && (*sel4 < 0 || *sel4 >= n)) *sel4 = 3;
        // The defaults are box positions, not checked indices, so they can lie past the last
        // variable. With two boxes and one variable, the second selection becomes 1 above and is
        // pulled back to 0 here.
        for (long* sel : {sel1, sel2, sel4})
            if (*sel >= n) *sel = n - 1;
    } else {
        // Without preset, an index that is too large is dropped instead of moved to another
        // variable: with 4 variables, 7 becomes -1 and 3 stays. Negative values are left as they
        // came.
        for (long* sel : {sel1, sel2, sel4})
            if (*sel >= n) *sel = -1;
    }
}

// ---- the viewer and its palette ---------------------------------------------------------------------

int ApplicationMessageHub::MakeTheVariablePalette(int onThePathWithoutBoxes)
{
    // Creation can fail in two ways: no memory gives a null pointer, while a failure inside the
    // constructor comes back through error with an object that still has to be deleted. The
    // argument selects nothing but whether a failure is logged.
    int error = 0;
    auto* palette = new (std::nothrow) NewVariableSelPallette(&error, 1);
    if (!palette) {
        if (onThePathWithoutBoxes) Log("@ 88%");
        return 0;
    }
    if (error) {
        if (onThePathWithoutBoxes) Log("@ 8811%");
        delete palette;
        return 0;
    }
    // The member is set once the palette is known to be good, so the rest of the hub can take a
    // non-null pointer as a finished palette. A new palette also forgets that the user had hidden
    // the former one.
    TheVariableSelPallette = palette;
    ThePalletteWasHiddenByTheUser = 0;
    return 1;
}

void ApplicationMessageHub::PlaceTheVariablePaletteBesideTheViewer(BaseWindow* viewer)
{
    // Placing is optional: without a palette, a viewer or a palette window there is nothing to
    // move, and callers need not test for it.
    if (!TheVariableSelPallette || !viewer) return;
    WindowRef palette = TheVariableSelPallette->GetWindowPtr();
    if (!palette) return;
    Rect bounds;
    viewer->GetWindowPortRectInGlobaCoordinates(&bounds);
    // Beside the viewer's right edge, but on the screen: a viewer as wide as the screen
    // leaves no room there, and a palette moved past the edge while it is shown stays there,
    // out of sight, until it is hidden and shown again. It then lies over the viewer's
    // right side, as when it is first shown.
    int32_t left = bounds.right;
    // An open drawer on the viewer's right edge (its page drawer) is the viewer's there: the
    // palette stands beyond it, where it hides none of the drawer.
    for (WindowRef r = GetFrontWindowOfClass(kDrawerWindowClass, true); r;
         r = GetNextWindowOfClass(r, kDrawerWindowClass, true)) {
        // Drawers of other windows and drawers that are not fully open are passed over. The left
        // edge test keeps the drawers at the viewer's right side, with one unit of tolerance for
        // an overlapping border: with the viewer's right edge at 1000, a drawer from 999 to 1180
        // counts and moves the palette to 1180.
        Rect drawer;
        if (GetDrawerParent(r) == viewer->GetWindowPtr() && GetDrawerState(r) == kWindowDrawerOpen &&
            GetWindowBounds(r, kWindowStructureRgn, &drawer) == noErr && drawer.left >= bounds.right - 1)
            left = std::max<int32_t>(left, drawer.right);
    }
    Rect available, own;
    if (Bx_GetAvailableWindowPositioningBounds(palette, &available, 0) == noErr &&
        GetWindowBounds(palette, kWindowContentRgn, &own) == noErr) {
        const int32_t width = own.right - own.left;
        // With the available area ending at 1440, a left edge of 1300 and a palette 200 wide, 1500
        // is too far, so left becomes 1240. The inner maximum serves a palette wider than the
        // area: it starts at the area's left edge and runs over on the right. If either rectangle
        // cannot be read, the palette is moved without this limit.
        if (left + width > available.right) left = std::max<int32_t>(available.left, available.right - width);
    }
    // The last argument keeps the palette's place in the window order: it is moved, not brought to
    // the front.
    MoveWindow(palette, left, bounds.top, false);
}

// Makes the given viewer the one the palette serves and rebuilds the palette for it: old boxes
// out, new design, size, then selections, since selections need boxes to land in. It returns 0
// when the palette cannot be made or designed. By then the viewer is already recorded as the last
// activator.
int ApplicationMessageHub::AViewerHasComeToFront(BaseWindow* viewer, BXVirtualDataBase* view, long boxCount,
                                                 int paletteKind, int chartType, char** names, long sel1, long sel2,
                                                 long sel3, long sel4, long selectedObject, long** lists,
                                                 long* sizes, DiagramSlidersEtc* sliders)
{
    const int quartz = viewer ? viewer->ShouldWeUseQuartzForGraphics() : 1;
    // Must be worked out before the next line overwrites the last activator. It decides whether
    // the palette is moved beside the viewer: when the same viewer comes forward again, an
    // existing palette stays where the user put it.
    int changed = viewer != TheLastActivator;
    // Set before any work on the palette, because the palette's notices are forwarded to whatever
    // viewer this holds. Set later, a notice sent during the rebuild would reach the former
    // viewer.
    TheLastActivator = viewer;
    TellThePreferencesWindowAViewerCameToFront();

    // A viewer with no boxes and no tools still takes over the palette. It is emptied and hidden,
    // or created if there is none, and it reports its settings, so the viewer gets an answer in
    // this case too.
    if (boxCount == 0 && paletteKind == 0) {
        if (TheVariableSelPallette) {
            TheVariableSelPallette->HideTheWindow();
            TheVariableSelPallette->DeleteAllListBoxes();
        } else {
            if (!MakeTheVariablePalette(1)) return 0;
            changed = 1;
        }
        TheLastActivator = viewer;
        TheViewerToolPaletteKind = 0;
        TheVariableSelPallette->RevealYourSettingsToViewer();
        if (changed && viewer) PlaceTheVariablePaletteBesideTheViewer(viewer);
        return 1;
    }

    // Selections come in two forms. With lists, a box can have several selected variables and the
    // four single values are the fallback; without lists, the single values are used directly. The
    // object selection belongs to palette kind 1. With three boxes and two lists restored, 2 is
    // less than 3 and the object box is set as well.
    auto restoreSelections = [&]() {
        if (lists) {
            long restored = 0;
            TheVariableSelPallette->SetVariableSelectionsFallBackOnLongs(lists, sizes, &restored, sel1, sel2, sel3,
                                                                         sel4);
            // Fewer lists than there are boxes: the object box keeps its selection.
            if (restored < boxCount && paletteKind == 1) TheVariableSelPallette->SetObjectSelection(selectedObject);
        } else {
            TheVariableSelPallette->SetVariableSelections(sel1, sel2, sel3, sel4);
            if (paletteKind == 1) TheVariableSelPallette->SetObjectSelection(selectedObject);
        }
    };
    if (TheVariableSelPallette) {
        TheVariableSelPallette->DeleteAllListBoxes();
        if (!TheVariableSelPallette->DesignTheFloatingPalette(boxCount, view, paletteKind, chartType, names, sliders,
                                                              sel3, quartz))
            return 0;
        TheVariableSelPallette->SetCorrectPalletteSize();
        restoreSelections();
    } else {
        if (!MakeTheVariablePalette(0)) return 0;
        if (lists) {
            if (!TheVariableSelPallette->DesignTheFloatingPalette(boxCount, view, paletteKind, chartType, names,
                                                                  sliders, sel3, quartz))
                return 0;
            TheVariableSelPallette->SetCorrectPalletteSize();
            restoreSelections();
            changed = 1;
        }
    }
    if (changed && viewer) PlaceTheVariablePaletteBesideTheViewer(viewer);
    // Two independent conditions rule the showing: no block may be in force and the user's wish
    // for a visible palette must be on. The palette has been rebuilt either way, so it is up to
    // date when it is shown later.
    if (!TheBlockTheVariableFloatingPaletteState && TheGlobalPalletteShouldBeVisibleState) {
        TheVariableSelPallette->BuildOrCreateOrHideStratigraphicDiagramPallette(chartType == bxStratigraphic1ID);
        TheVariableSelPallette->ShowTheWindow();
    }
    TheLastActivator = viewer;
    TheVariableSelPallette->RevealYourSettingsToViewer();
    return 1;
}

// Rebuilds the palette at the request of the viewer it already serves, for instance with another
// number of boxes. Unlike the activation path it never creates a palette or moves it. The four
// selections go in and out: the bounded values are written back to the viewer's variables, even if
// a later step fails and 0 is returned.
int ApplicationMessageHub::TheCurrentViewerNeedsANewVariableSelectionNumber(
    BaseWindow* viewer, BXVirtualDataBase* view, long boxCount, int paletteKind, int chartType, char** names,
    long* sel1, long* sel2, long* sel3, long* sel4, long selectedObject, long** lists, long* sizes,
    DiagramSlidersEtc* sliders, int stratigraphic)
{
    if (!TheVariableSelPallette) {
        Log("The vi not created a pallette!");
        return 0;
    }
    // A viewer in the background must not redesign a palette that is showing another viewer's
    // variables.
    if (viewer != TheLastActivator) {
        Log("The viewer num is not the last activator!");
        return 0;
    }
    if (!view) {
        Log("The viewer which ask for new var sel num provided a NULL virt database!");
        return 0;
    }
    NewVariableSelPallette* palette = TheVariableSelPallette;
    // The viewer equals the last activator here, and both may be null; graphics then default to
    // Quartz, as they do on activation.
    const int quartz = TheLastActivator ? TheLastActivator->ShouldWeUseQuartzForGraphics() : 1;
    palette->DeleteAllListBoxes();
    if (boxCount == 0 && paletteKind == 0) {
        TheViewerToolPaletteKind = 0;
        palette->HideTheWindow();
        palette->DeleteAllListBoxes();
        palette->RevealYourSettingsToViewer();
        return 1;
    }
    // The value -1 lifts any block and shows the palette at once if it is meant to be visible.
    // This happens before the boxes are installed and before the checks below, so a refused
    // request leaves the palette unblocked.
    BlockTheVariableFloatingPalette(-1);
    // Counts 5 and 6 do not mean that many boxes. They ask for a single box whose index is one
    // less: 5 installs box 4 and 6 installs box 5. The bounding of selections, the design and the
    // stored palette kind are all skipped.
    if (boxCount == 5 || boxCount == 6) {
        palette->DeleteAllListBoxes();
        if (boxCount == 6) Log("IUIUII");
        if (!palette->InstallVariables(boxCount == 5 ? 4 : 5, view)) return 0;
        palette->RevealYourSettingsToViewer();
        return 1;
    }
    const int boxesBefore = palette->HowManyListBoxes();
    if (boxCount > 0) {
        if (boxCount > 4) {
            Log("Wrong numvarrequired in viewer needs new");
            return 0;
        }
        // Bounding needs at least one variable, since the highest index is the count minus one.
        // Requests with no boxes skip this test, so a palette with tools alone can serve an empty
        // view.
        const long variables = view->GetTheNumberOfVariables();
        if (variables <= 0) {
            Log("Viewer require at least 1 var");
            return 0;
        }
        BoundTheVariableSelections(boxCount, variables, ThePresetVariableSelections, sel1, sel2, sel3, sel4);
    }
    // Recorded after the checks above have passed, so a request refused by them leaves the former
    // kind in place.
    TheViewerToolPaletteKind = paletteKind;
    long restored = 0;
    if (paletteKind == 0) {
        palette->DeleteAllListBoxes();
        if (IsDesignedChartType(chartType)) {
            if (!palette->DesignTheFloatingPalette(boxCount, view, 0, chartType, names, sliders, *sel3, quartz))
                return 0;
        } else {
            // Whether the palette was wholly on the screen has to be asked before the boxes go in,
            // as installing them can change the answer. The earlier state is then handed to the
            // finishing call.
            const int wasAllOnscreen = palette->IsTheViewerToolCurrentlyAllOnscreen();
            for (int box = 0; box < boxCount; ++box)
                if (!palette->InstallVariables(box, view)) return 0;
            palette->TheVariablePalletteDesignIsFinnished(wasAllOnscreen);
        }
        palette->SetCorrectPalletteSize();
        // Lists take precedence and the bounded single values are the fallback, so this has to
        // follow both the bounding above and the installation of the boxes.
        palette->SetVariableSelectionsFallBackOnLongs(lists, sizes, &restored, *sel1, *sel2, *sel3, *sel4);
    } else if (paletteKind == 101 || paletteKind == 106) {
        if (boxCount > boxesBefore) {
            for (int box = boxesBefore; box < boxCount; ++box)
                if (!palette->InstallVariables(box, view)) return 0;
        } else {
            palette->DeleteAllListBoxes();
            for (int box = 0; box < boxCount; ++box)
                if (!palette->InstallVariables(box, view)) return 0;
        }
        palette->SetCorrectPalletteSize();
        palette->SetVariableSelectionsFallBackOnLongs(lists, sizes, &restored, *sel1, *sel2, *sel3, *sel4);
    } else {
        palette->DeleteAllListBoxes();
        if (!palette->DesignTheFloatingPalette(boxCount, view, paletteKind, chartType, names, sliders, *sel3, quartz))
            return 0;
        palette->SetCorrectPalletteSize();
        palette->SetVariableSelectionsFallBackOnLongs(lists, sizes, &restored, *sel1, *sel2, *sel3, *sel4);
        // Kinds 1 and 92 have an object selection to put back besides the variables. On activation
        // the same is done for kind 1 alone.
        if (paletteKind == 1 || paletteKind == 92) palette->SetObjectSelection(selectedObject);
    }
    palette->SetFocus(0);
    palette->RevealYourSettingsToViewer();
    palette->Draw();
    // The companion window for stratigraphic diagrams follows the flag in both directions: a
    // viewer that passes 0 also takes away what an earlier request brought up.
    palette->BuildOrCreateOrHideStratigraphicDiagramPallette(stratigraphic);
    return 1;
}

// Handles the deactivation of a viewer. It returns 0 when it meets an unexpected deactivation with
// no palette present, and 1 otherwise.
int ApplicationMessageHub::AViewerHasBeenMovedAwayFromFront(BaseWindow* viewer)
{
    TellThePreferencesWindowAViewerLeftTheFront();
    // The next viewer may have been activated before this one is told that it left. The palette
    // then serves the new viewer already, and hiding it here would take it away from the wrong
    // one.
    if (TheVariableSelPallette && viewer == TheLastActivator) TheVariableSelPallette->HideTheWindow();
    // Without a palette, a repeated notice from the same viewer is accepted, and so is any notice
    // after the user has closed the palette. What remains is logged, and the remembered viewer is
    // left as it was.
    if (!TheVariableSelPallette && viewer != TheLastViewerMovedAwayFromFront && !ThePalletteWasHiddenByTheUser) {
        SendCharMessage("Different Viewer: deactivate without activate !", viewer ? viewer->GetPointerToWindowTitle() : "");
        return 0;
    }
    TheLastViewerMovedAwayFromFront = viewer;
    return 1;
}

void ApplicationMessageHub::TheCurrentViewerIsClosingDown(BaseWindow* viewer)
{
    const bool itsViewIsShown = TheLastActivator == viewer;
    // Cleared before the test for a palette, so the pointer is dropped even when no palette
    // exists. Later notices then end in a log line instead of a call into a window that is gone.
    if (itsViewIsShown) TheLastActivator = nullptr;
    if (!TheVariableSelPallette) return;
    TheVariableSelPallette->HideTheWindow();
    // The palette's lists read the view they show at their next redraw, which can come after
    // the viewer and its view are gone: they show none until the next viewer gives its own.
    if (itsViewIsShown) TheVariableSelPallette->ThIsIsTheLastActivatorViewersVirtualDataBase(nullptr);
}

// Closing either palette window hides it and keeps the object, so the boxes survive and the
// pointers to it stay valid. The result is 0 in all cases, also for a window that is neither of
// the two, which is logged.
int ApplicationMessageHub::VariableSelectionDialogIsClosingDown(BaseWindow* window)
{
    if (window && window == TheVariableSelPallette) {
        ThePalletteWasHiddenByTheUser = 1;
        TheVariableSelPallette->HideTheWindow();
        // Turning the wish off is what makes the closing last: otherwise the next viewer
        // activation or unblocking would show the palette again. ShowHideTheFloatingPalette with a
        // nonzero value turns it back on.
        TheGlobalPalletteShouldBeVisibleState = 0;
        if (TheLastActivator) TheLastActivator->YourPrimaryPalleteHasBeenHidden();
    } else if (window && TheVariableSelPallette && window == TheVariableSelPallette->GetYourStratigraphicPalleteWindow()) {
        window->HideTheWindow();
    } else {
        Log("Variable sel dialog not the one the application thinks !");
    }
    return 0;
}

// Takes three sorts of value. A state of -1 lifts the block and shows the palette if it should be
// visible; 0 lifts the block and shows nothing; any other value blocks and hides. Blocking leaves
// the user's wish untouched, which is how -1 knows what to restore.
void ApplicationMessageHub::BlockTheVariableFloatingPalette(int state)
{
    if (state == -1) {
        TheBlockTheVariableFloatingPaletteState = 0;
        if (TheVariableSelPallette && TheGlobalPalletteShouldBeVisibleState) TheVariableSelPallette->ShowTheWindow();
        return;
    }
    TheBlockTheVariableFloatingPaletteState = state;
    if (state && TheVariableSelPallette) TheVariableSelPallette->HideTheWindow();
}

// The sign carries a second request: 1 shows the palette, while -1 shows it and also brings it to
// the front. Both store 1 as the wish, and 0 stores that it should be hidden.
void ApplicationMessageHub::ShowHideTheFloatingPalette(int show)
{
    TheGlobalPalletteShouldBeVisibleState = show < 0 ? -show : show;
    if (!TheVariableSelPallette) return;
    // During a block the wish has been stored but the palette is not shown. Unblocking with -1
    // reads the stored value and shows it then.
    if (TheBlockTheVariableFloatingPaletteState) {
        if (!show) TheVariableSelPallette->HideTheWindow();
        return;
    }
    if (!show) {
        TheVariableSelPallette->HideTheWindow();
        return;
    }
    TheVariableSelPallette->ShowTheWindow();
    if (show < 0 && TheVariableSelPallette->GetWindowPtr()) SelectWindow(TheVariableSelPallette->GetWindowPtr());
}

// ---- the palette's notices to the viewer it serves --------------------------------------------------------

BaseWindow* ApplicationMessageHub::LastActivatorOrLog(const char* message)
{
    // The notices below all pass through here. Having no viewer is logged and the notice is
    // dropped; it is not kept for the next viewer to be activated.
    if (!TheLastActivator) Log(message);
    return TheLastActivator;
}

static const char kNoActivator[] = "No valid activator and variable selection changed";

void ApplicationMessageHub::NewVariableSelectionOccurred(long a, long b, long c, long d, long e)
{
    if (BaseWindow* viewer = LastActivatorOrLog(kNoActivator)) viewer->ANewVariableSelectionHasOccured(a, b, c, d, e);
}

void ApplicationMessageHub::ReportToViewerActionButtonClicked(int a, int b)
{
    if (BaseWindow* viewer = LastActivatorOrLog(kNoActivator)) viewer->ReportToViewerActionButtonClicked(a, b);
}

void ApplicationMessageHub::ChangedSettingsToViewer(int a, int* b, double* c, char* d, int* e, int* f, long g)
{
    if (BaseWindow* viewer = LastActivatorOrLog(kNoActivator)) viewer->NewSettingsHasOccured(a, b, c, d, e, f, g);
}

void ApplicationMessageHub::ChangedStratigraphyDiagramDataToViewer(SearchableBxNamedObjectList* list, long count,
                                                                   int flag)
{
    if (BaseWindow* viewer = LastActivatorOrLog("No @ 2 valid activator and variable selection changed"))
        viewer->ChangedStratigraphyDiagramDataToViewer(list, count, flag);
}

// The palette asks a question here instead of giving a notice, so it needs an answer even without
// a viewer: 0, meaning no.
int ApplicationMessageHub::DoesThisBoxRepresentPolygonsorPolyLines(int box)
{
    BaseWindow* viewer = LastActivatorOrLog("No @ 2 valid activator and variable selection changed");
    return viewer ? viewer->DoesThisBoxRepresentPolygonsorPolyLines(box) : 0;
}

int ApplicationMessageHub::ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(int box)
{
    BaseWindow* viewer = LastActivatorOrLog("No @ 3 valid activator and variable selection changed");
    return viewer ? viewer->ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(box) : 0;
}

// Without a viewer the flag is not written, so the caller has to give it a usable value
// beforehand.
void ApplicationMessageHub::ProvideTheDataBrowserSelectionFlag(int box, unsigned long* flag)
{
    if (BaseWindow* viewer = LastActivatorOrLog("No @ 2 valid activator and variable selection changed"))
        viewer->ProvideTheDataBrowserSelectionFlag(box, flag);
}

void ApplicationMessageHub::RevealFistSelectedInVariableBoxesToViewer(long a, long b, long c, long d)
{
    if (BaseWindow* viewer = LastActivatorOrLog(kNoActivator)) viewer->HereIsFistSelectedInVariableBoxes(a, b, c, d);
}

void ApplicationMessageHub::ImmediateActionSliderValueChanged(int slider, double value)
{
    if (BaseWindow* viewer = LastActivatorOrLog("No valid activator and ImmediateActionSliderValueChanged"))
        viewer->ImmediateActionSliderValueChanged(slider, value);
}

void ApplicationMessageHub::NewColorSelectionOccurred(RGBColor* colour)
{
    if (BaseWindow* viewer = LastActivatorOrLog("No valid activator and color selection changed"))
        viewer->ANewColorSelectionHasOccured(colour);
}

// ---- the viewer's requests to its palette ------------------------------------------------------------------

NewVariableSelPallette* ApplicationMessageHub::PaletteOfViewer(BaseWindow* viewer)
{
    // The gate for requests from viewers: a viewer gets the palette while it is the one being
    // served, and null otherwise, so a background viewer's request has no effect. Nothing is
    // logged, since such a request is ordinary.
    return TheVariableSelPallette && viewer == TheLastActivator ? TheVariableSelPallette : nullptr;
}

void ApplicationMessageHub::ForceVariableSelectionPaletteToReportSettings(BaseWindow* viewer)
{
    if (NewVariableSelPallette* palette = PaletteOfViewer(viewer)) palette->RevealYourSettingsToViewer();
}

void ApplicationMessageHub::SetVariableSelectionPaletteControlValue(BaseWindow* viewer, int kind, int index,
                                                                    double value)
{
    NewVariableSelPallette* palette = PaletteOfViewer(viewer);
    if (!palette) return;
    // Menus, check boxes and integer sliders need whole numbers. Rounding is to the nearest, with
    // halves away from zero: 2.9999 becomes 3, where a plain cast would give 2, and -2.5 becomes
    // -3. Kind 4 takes the value unrounded, and an unknown kind is ignored.
    const int whole = static_cast<int>(std::lround(value));
    switch (kind) {
    case 1: palette->SetPopUpMenuValue(index, whole); break;
    case 2: palette->SetCheckBoxValue(index, whole); break;
    case 3: palette->SetIntegerSliderValue(index, whole); break;
    case 4: palette->SetDFPSliderValue(index, value); break;
    default: break;
    }
}

// A result of 0 has two causes: the viewer is not being served, which is silent, or the palette
// did not accept the selections, which is logged.
int ApplicationMessageHub::SetVariableSelections(BaseWindow* viewer, long box, long* selections, long count)
{
    NewVariableSelPallette* palette = PaletteOfViewer(viewer);
    if (!palette) return 0;
    const int set = palette->SetVariableSelections(box, selections, count);
    if (!set) Log("@ 45 i 777 1 sd.");
    return set;
}

void ApplicationMessageHub::MessageFromViewerToItsViewerToolsIfIthasOne(BaseWindow* viewer,
                                                                        ViewerToViewerToolsMessage message)
{
    if (viewer != TheLastActivator) return;
    if (!TheVariableSelPallette) {
        Log("@ mmm888ggg666");
        return;
    }
    // The view is handed over before the lists are refilled, because they read from it. The viewer
    // can be null here, when there is no last activator either.
    TheVariableSelPallette->ThIsIsTheLastActivatorViewersVirtualDataBase(viewer ? viewer->GetVirtualDataBase() : nullptr);
    const int code = static_cast<int>(message);
    // Code 0 refills the variable boxes, code 1 the object box and code 2 both. Other codes do no
    // more than renew the view.
    if (code == 0 || code == 2) TheVariableSelPallette->ReInstallAllVariablesInAllVariableBoxes();
    if (code == 1 || code == 2) TheVariableSelPallette->ReInstallAllObjectsInAllInObjectBox();
}

void ApplicationMessageHub::SetVariableSelectionsForFirstPolygonList(BaseWindow* viewer, long* selections,
                                                                     long count)
{
    if (NewVariableSelPallette* palette = PaletteOfViewer(viewer))
        palette->SetVariableSelectionsForFirstPolygonList(selections, count);
}

// Puts back earlier selections in boxes that are already there; nothing is redesigned or resized.
// The unnamed parameter, in the place where other calls pass the selected object, is not used, and
// the number of restored lists is not reported.
void ApplicationMessageHub::TheCurrentViewerNeedsToRevertSelections(BaseWindow* viewer, long sel1, long sel2,
                                                                    long sel3, long sel4, long, long** lists,
                                                                    long* sizes)
{
    NewVariableSelPallette* palette = PaletteOfViewer(viewer);
    if (!palette) return;
    long restored = 0;
    palette->SetVariableSelectionsFallBackOnLongs(lists, sizes, &restored, sel1, sel2, sel3, sel4);
}

void ApplicationMessageHub::SetIsUsingQuartz(int quartz)
{
    if (TheVariableSelPallette) TheVariableSelPallette->SetIsUsingQuartz(quartz);
}

void ApplicationMessageHub::PassOurStratigraphyElementListToPallette(SearchableBxNamedObjectList* list, long count)
{
    if (TheVariableSelPallette) TheVariableSelPallette->PassOurStratigraphyElementListToPallette(list, count);
}

void ApplicationMessageHub::TakeActionOnAGraphObjectsInFocusForDeleteEtc()
{
    if (TheVariableSelPallette) TheVariableSelPallette->TakeActionOnAGraphObjectsInFocusForDeleteEtc();
}

int ApplicationMessageHub::GetSelectedVariables(long* sel1, long* sel2, long* sel3, long* sel4)
{
    if (TheVariableSelPallette) return TheVariableSelPallette->GetSelectedVariables(sel1, sel2, sel3, sel4);
    // Without a palette the outputs still get a defined value, -1 for no selection. A caller may
    // pass null on this path for a value it does not want.
    for (long* sel : {sel1, sel2, sel3, sel4})
        if (sel) *sel = -1;
    return 0;
}

// Hands the caller an array to release with delete[], or null. The count is set to 0 first and
// changed on success alone, so null comes with a count of 0 on every path. The caller may leave
// the count out by passing null.
long* ApplicationMessageHub::GetViewerToolsSelectionList(int row, long* count)
{
    if (count) *count = 0;
    if (!TheVariableSelPallette) return nullptr;
    long found = 0;
    long* list = TheVariableSelPallette->GetSelectionList(row, &found);
    // Pointer and count must agree. An array with no entries is released here, because the caller
    // receives null and could not do it; a count without an array is refused too. Null with a
    // count of 0 is a normal empty selection and passes without a log line.
    if (list && found == 0) {
        delete[] list;
        Log("Bs 232sdaqw3qwqqwasd");
        return nullptr;
    }
    if (!list && found != 0) {
        Log("Bs 232sdaasd");
        return nullptr;
    }
    if (count) *count = found;
    return list;
}

long ApplicationMessageHub::GetTheSelectedObject()
{
    return TheVariableSelPallette ? TheVariableSelPallette->GetTheSelectedObject() : -1;
}

int ApplicationMessageHub::DidTheViewerToolsHandleTheMouseWheelAxisY(int a, int b, int c, int d, int e)
{
    return TheVariableSelPallette ? TheVariableSelPallette->DidTheViewerToolsHandleTheMouseWheelAxisY(a, b, c, d, e) : 0;
}

// A result of 1 also proves that the palette exists. The copy and paste calls below rely on this
// when they use the pointer after the test without checking it again.
int ApplicationMessageHub::IsTheViewerToolPalletteVisible()
{
    if (!TheVariableSelPallette) return 0;
    WindowRef window = TheVariableSelPallette->GetWindowPtr();
    return window && IsWindowVisible(window) ? 1 : 0;
}

// Copies when the palette is visible and has something to copy. The result is 0 either way, so a
// caller cannot learn from it whether a copy was made; the paste call below behaves alike.
int ApplicationMessageHub::DoTheViewerToolPalletteCopyIfItShould()
{
    if (IsTheViewerToolPalletteVisible() && TheVariableSelPallette->CanYouCopy()) TheVariableSelPallette->DoCopyCommand();
    return 0;
}

int ApplicationMessageHub::DoTheViewerToolPallettePasteIfItShould()
{
    if (IsTheViewerToolPalletteVisible() && TheVariableSelPallette->CanYouPaste())
        TheVariableSelPallette->DoPasteCommand();
    return 0;
}

int ApplicationMessageHub::IsMouseHoveringOverAnyOfTheViewerToolPallettes()
{
    return TheVariableSelPallette ? TheVariableSelPallette->IsMouseHoveringOverAnyOfTheViewerToolPallettes() : 0;
}

int ApplicationMessageHub::AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete()
{
    return TheVariableSelPallette ? TheVariableSelPallette->AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete()
                                  : 0;
}

void ApplicationMessageHub::ViewerDidNotHandleKeyDown(EventRecord& event)
{
    if (TheVariableSelPallette) TheVariableSelPallette->HandleKeyDown(event);
}

void ApplicationMessageHub::ViewerDidNotHandleDoClearCommand()
{
    if (TheVariableSelPallette) TheVariableSelPallette->DoClearCommand();
}

// ---- sources and users ---------------------------------------------------------------------------------------

BXPrimaryVirtualDataItemList* ApplicationMessageHub::TheRegistryOrLog()
{
    // Callers must test the result: a missing registry is logged here, but it is the caller that
    // has to stop.
    if (!ThePrimaryList) Log("ThePrimaryList NULL");
    return ThePrimaryList;
}

void ApplicationMessageHub::MessageFromSourceToUser(SourceUserMessage message, BaseWindow* source, void* data)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryOrLog();
    if (!registry) return;
    // Messages sent while blocked are not kept for later.
    if (TheSourceToUserMessageBlock) return;
    // This is a local object, not a call: it lives until the closing brace and so spans the
    // registry's whole delivery. It has to be declared before the message is passed on.
    PortScope port;
    registry->MessageFromSourceToUser(message, source, data);
}

// The block on messages from sources to users does not hold back this direction, nor messages
// between users.
void ApplicationMessageHub::MessageFromUserToSource(SourceUserMessage message, BaseWindow* user, void* data)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryOrLog();
    if (!registry) return;
    PortScope port;
    registry->MessageFromUserToSource(message, user, data);
    const int code = static_cast<int>(message);
    // Codes 20 to 23 concern the palette as well. Once the registry has dealt with the message,
    // everything in the first variable browser is selected, provided that the sender is the viewer
    // being served; a background user leaves the palette alone.
    if (code >= 20 && code <= 23 && user == TheLastActivator && TheVariableSelPallette)
        TheVariableSelPallette->SelectAllInFirstVariableBrowser();
}

void ApplicationMessageHub::MessageFromUserToUser(SourceUserMessage message, BaseWindow* user, void* data)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryOrLog();
    if (!registry) return;
    PortScope port;
    registry->MessageFromUserToUser(message, user, data);
}

void ApplicationMessageHub::ObjectPropertiesChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view, int redraw)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryOrLog();
    if (!registry) return;
    PortScope port;
    registry->ObjectPropertiesChangedByViewer(viewer, view, redraw);
}

void ApplicationMessageHub::VariableSelectionsChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryOrLog();
    if (!registry) return;
    PortScope port;
    registry->VariableSelectionsChangedByViewer(viewer, view);
}

void ApplicationMessageHub::ObjectPropertiesChangedByTableWindow(BXVirtualDataBase* view)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryOrLog();
    if (!registry) return;
    PortScope port;
    registry->ObjectPropertiesChangedByTableOrDataBaseWind(view);
}

void ApplicationMessageHub::InvalidateAllWindows()
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryOrLog();
    if (!registry) return;
    registry->InvalidateAllWindows();
}

// No registry counts as no registrants and is not logged. The reopen event below relies on that 0
// to decide whether to open the application's first window or leave things alone.
int ApplicationMessageHub::GetNumberOfRegistrants()
{
    return ThePrimaryList ? static_cast<int>(ThePrimaryList->GetNumberOfRegistrants()) : 0;
}

void ApplicationMessageHub::SelectAllInFirstVariableBrowser(BaseWindow* window)
{
    // The registry is not used for the selection itself; its presence is a condition, and its
    // absence is logged.
    if (!TheRegistryOrLog()) return;
    if (TheVariableSelPallette && window == TheLastActivator) TheVariableSelPallette->SelectAllInFirstVariableBrowser();
}

// Closes the windows that use a view, one after another, before the view itself may go. It returns
// 1 when no user is left, including when there was none. After a refusal it returns 0, and the
// users closed up to then stay closed.
int ApplicationMessageHub::OKToClose(BXVirtualDataBase* view)
{
    if (!ThePrimaryList) {
        Log("Bug no primary list ay OKtoclos");
        return 0;
    }
    // Each user says yes (and goes; its destructor unregisters it) or no (which stops).
    while (BaseWindow* user = ThePrimaryList->GetFirstUserForRegistrantDataBase(view)) {
        if (!user->OKToCloseTheWindow()) return 0;
        // The first user is asked for afresh in each round, so no position in the list is kept
        // across the deletion. The loop ends because every deletion shortens the list.
        delete user;
    }
    return 1;
}

// ---- process events ------------------------------------------------------------------------------------------

void ApplicationCommands::ResumeApplication(unsigned long)
{
    // The caret blink time is a system setting that can change while another application is in
    // front. The idle timer is reinstalled when the value differs from the remembered one, and
    // otherwise keeps running undisturbed.
    const uint32_t caret = GetCaretTime();
    if (caret != TheRememberedCaretTime) {
        TheRememberedCaretTime = caret;
        ReInstallTheIdleEventTimer();
    }
    if (TheInternalClipboard) TheInternalClipboard->TheApphasBeenResumedSoCheckIfClipboardhasChanged(1);
    // While a modal state is active, its owner's window must be the one in front after a switch
    // back. The owner and its window are both checked, since the state alone does not prove that
    // either exists.
    if (IsGlobalModalWhatToDoStateActive() && TheGlobalModalOwner && TheGlobalModalOwner->GetWindowPtr())
        SelectWindow(TheGlobalModalOwner->GetWindowPtr());
}

int ApplicationCommands::AppleReOpenApplicationEvent()
{
    // With registrants present the event needs no action and 0 is returned. Otherwise it is
    // treated like a first opening, and the result of that handler is passed on.
    return GetNumberOfRegistrants() > 0 ? 0 : AppleOpenApplicationEvent();
}
