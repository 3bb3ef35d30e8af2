// The road of a mouse-down in the worksheet window: from the position and the modifier
// keys it finds the element hit (a header control, the link button, the header and corner
// triggers, a row or column placard, or the grid) and hands the press to what handles it,
// a tracker, a picker, a dialog or the in-cell editor.
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/commands/CommandSupport.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/HelpTags.h"
#include "foundation/records/ObjectParameters.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "palettes/pickers/MarkerPaletteSelection.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Alerts.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "foundation/dialogs/UserAlerts.h"
#include "worksheet/dialogs/DateVariablePropertyDialog.h"
#include "worksheet/dialogs/InfoDialogForWorkSheet.h"
#include "worksheet/dialogs/TextVariablePropertyDialog.h"
#include "worksheet/dialogs/TimeVariablePropertyDialog.h"
#include "worksheet/dialogs/VariablePropertyDialog.h"
#include "worksheet/mouse/MouseSupport.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// Arguments follow the field order of Rect: top, left, bottom, right. Coordinates are worked out
// as int and narrowed to 16 bits here, so they must fit a signed 16-bit value.
Rect ClickRect(int top, int left, int bottom, int right)
{
    return Rect{static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                static_cast<int16_t>(right)};
}

// Clears the stack of the application's undo clipboard. Without an application object or an undo
// clipboard it does nothing, so callers need no checks of their own.
void EmptyTheUndoStore()
{
    if (GlobalApplicationClass* app = TheGlobalApplicationClass)
        if (InternalClipboard* undo = app->GetUndoClipboard()) undo->ClearStack();
}

} // namespace

namespace worksheetmouse {

// Shows the sizes -10 to 10 as menu items 1 to 21, an offset of 11. A current size of 3 opens the
// menu on item 14, and picking item 9 gives back -2. The result is 1 when an item was picked; on 0
// the caller's variable is left untouched.
int PopUpMarkerSizeMenu(Point local, int current, int* chosen)
{
    MenuRef menu = GetMenu(kMarkerSizeMenu);
    if (!menu) {
        SendCharMessage("Marker size menu missing");
        return 0;
    }
    // A position of -1 puts the menu in the part of the menu list kept for submenus and pop-ups,
    // where PopUpMenuSelect looks for it. It has to leave that list again before it is disposed
    // of.
    InsertMenu(menu, -1);
    Point global = local;
    LocalToGlobal(&global);
    // A size outside the range still opens the menu on a real item: 25 would give 36 and is held
    // at 21, and -15 would give -4 and is held at 1.
    const int item = std::clamp(current + 11, 1, 21);
    const int32_t result = PopUpMenuSelect(menu, global.v, global.h, static_cast<int16_t>(item));
    DeleteMenu(kMarkerSizeMenu);
    DisposeMenu(menu);
    // The low word of the result is the item number and the high word is the menu's ID. An item of
    // 0 means the menu was left without a choice.
    const int picked = result & 0xFFFF;
    if (picked < 1 || picked > 21) return 0;
    *chosen = picked - 11;
    return 1;
}

// Opens the colour picker at the press and returns 1 with the chosen number, or 0 with the
// caller's variable unchanged when there is no table, no memory or no choice. The point is in
// local coordinates, so the current port must be that of the window.
int PickColour(Point local, RGBColor* table, long current, long* chosen)
{
    if (!table) return 0;
    Point global = local;
    LocalToGlobal(&global);
    // This variable goes in holding the current colour and is then read back as a flag through the
    // address given to the picker. Zero after construction skips the modal loop, and zero at the
    // end means no choice is reported.
    long status = current;
    auto* picker = new (std::nothrow) ColorPaletteSelection(0, global, table, &status);
    if (!picker) return 0;
    if (status) picker->ModalMainEventLoop();
    // The number has to be read while the picker still exists; whether it counts is decided after
    // the delete, from the status.
    const long number = picker->GetSelectedColorNum();
    delete picker;
    if (!status) return 0;
    *chosen = number;
    return 1;
}

// Works by the same protocol as PickColour: the status carries the current marker in and is tested
// as a flag after construction and after the loop. The caller's variable is written on success
// alone.
int PickMarker(Point local, long current, long* chosen)
{
    Point global = local;
    LocalToGlobal(&global);
    long status = current;
    auto* picker = new (std::nothrow) MarkerPaletteSelection(global, &status);
    if (!picker) return 0;
    if (status) picker->ModalMainEventLoop();
    const long marker = picker->GetSelectedMarkerNum();
    delete picker;
    if (!status) return 0;
    *chosen = marker;
    return 1;
}

} // namespace worksheetmouse

using namespace worksheetmouse;

// ---- the entry of every mouse-down ----------------------------------------------------------------

void BXTableWindow::HandleClick(EventRecord& event)
{
    // Lowered before the press is handled and read again at the very end, so that the selection is
    // synchronised and its users informed once per press, after all the handling is done.
    variableSelectionChanged = 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (app) app->SetPortMagnificationToUnity();
    // A press in an inactive window just brings it forward and gives it the focus; it goes no
    // further. With click-through turned on in the application, the same press goes on to the
    // click engine, which therefore has to check for an inactive window itself.
    if (!IsWindowActive() && !(app && app->ShouldWeUseClickThroughInAllWindows())) {
        if (platformWindow) {
            SelectWindow(platformWindow);
            SetUserFocusWindow(platformWindow);
        }
        return;
    }
    if (app) {
        app->ResumeMouseMovedEventsForApp();
        app->LetTheGlobalApplicationHandleTheMouseMoveEvent(this, 0);
        app->ChangeMouseMoveRadius(1);
        Point global;
        GetGlobalMouse(&global);
        app->RelocateMouseMoveRegion(global);
    }
    cursorSetFlag = 1;
    regionRelocateFlag = 1;
    {
        // The port scope covers the engine and the text menu update, because the engine converts
        // the press with GlobalToLocal, which works on the current port. The block ends before the
        // selection is cleaned up below.
        PortScope port(windowPort);
        if (platformWindow) SetUserFocusWindow(platformWindow);
        // The context is created for the length of this one press and may be null, hence the test
        // before its release.
        CGContextRef context = CreateMixedCGContextForPortInWindowPropagateForSymbols();
        HandleClickEngine(event);
        HandleTheTextMenuSettings(1);
        if (context) CGContextRelease(context);
        if (app) {
            // The application is handed null for both the context and the port once the context
            // has been released, so that later symbol drawing does not use a context that is gone.
            app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
            app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
        }
    }
    // The clean-up runs before the synchronisation, so users are informed of the selection as it
    // stands after superfluous parts are removed.
    CleanUpForSuperfluousDiscontinuousSelections();
    if (variableSelectionChanged) SynchVariableSelectionsToDiscontiuousVariableCellSelectionsAndInformUsers();
}

// The Return and Tab key methods are the items of their buttons' menus.
void BXTableWindow::TakeTheKeyMethodOfTheButton(ControlRef button)
{
    MenuItemIndex chosen = 0;
    // Menu items count from 1 and the stored methods from 0, so item 3 is kept as method 2. A
    // value below 1 means no item is set, and the present method stays.
    GetBevelButtonMenuValue(button, &chosen);
    if (chosen < 1) return;
    if (button == returnMethodButton) returnKeyMethod = static_cast<uint8_t>(chosen - 1);
    else if (button == tabMethodButton) tabKeyMethod = static_cast<uint8_t>(chosen - 1);
}

// A user's click on one of the header's toolkit buttons never reaches the window as a press
// in its content: the button keeps the press and reports the click as its hit once released.
// The key-method buttons have shown their menus by then; the colour and marker selectors are
// served as the click engine serves a press on them, so their pickers open and take the
// user's next click.
void BXTableWindow::NewHandleClick(ControlRef control)
{
    if (!control) return;
    if (control == returnMethodButton || control == tabMethodButton) {
        TakeTheKeyMethodOfTheButton(control);
        // These two rectangles are the same ones the click engine invalidates after a press on the
        // buttons. If the buttons move in the header, both places have to change together.
        Rect r = control == returnMethodButton ? ClickRect(36, 6, 46, 16) : ClickRect(36, 38, 46, 48);
        InvalWindowRect(platformWindow, &r);
        return;
    }
    // Of the remaining controls, the two selectors alone are passed on; a hit reported for another
    // control is ignored here.
    if (control != colorSelector && control != markerSelector) return;
    EventRecord event = PressAtTheCentreOfTheControl(control);
    {
        PortScope port(windowPort);
        // HandleClick expects a global position, as in a real mouse event, and the engine turns it
        // back into a local one. The conversion needs this window's port, and the scope is closed
        // before HandleClick sets up its own.
        LocalToGlobal(&event.where);
    }
    HandleClick(event);
}

// ---- the hit dispatcher ----------------------------------------------------------------------------

void BXTableWindow::HandleClickEngine(EventRecord& event)
{
    // The numbered tests below run in order and the first area that claims the press ends the
    // method, so an earlier area hides a later one where they overlap. Changing their order
    // changes what a press does.
    HideTheHelpTag();
    hiddenTextPending = 0;
    hiddenTextShown = 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    const bool active = IsWindowActive() != 0;
    Point point = event.where;
    GlobalToLocal(&point);
    // Each modifier is reduced to 0 or 1, because the trackers and selection methods take them as
    // plain int flags.
    const int shift = (event.modifiers & shiftKey) ? 1 : 0;
    const int option = (event.modifiers & optionKey) ? 1 : 0;
    const int command = (event.modifiers & cmdKey) ? 1 : 0;
    const int control = (event.modifiers & controlKey) ? 1 : 0;
    Rect P = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &P);
    // The layout is measured from these values: L is the right edge of the row placards, L + W the
    // right edge of the object-name column, and y0 the base from which the header triggers are
    // placed.
    const int L = placardColumnWidth, W = objectNameColumnWidth, V = variableNameRowHeight;
    const int c = controlRowHeight, C = controlRowHeight32;
    const int y0 = V + C;
    const long objects = dataView ? dataView->GetTheNumberOfObjects() : 0;
    const long variables = dataView ? dataView->GetTheNumberOfVariables() : 0;

    // 1. A control.
    ControlRef hit = nullptr;
    if (platformWindow) FindControl(point, platformWindow, &hit);
    // The root control and the header placard count as no control at all. Presses on the header's
    // background thus go on to the rectangles below, which are drawn parts and not controls.
    if (hit && hit != rootControl && hit != headerPlacard) {
        // In an inactive window a press on a control is used up without effect, even with
        // click-through on.
        if (!active) return;
        if (hit == editControl) {
            HandleControlClick(hit, point, event.modifiers, nullptr);
            SetWindowHasUnsavedChanges(1);
        } else if (hit == returnMethodButton || hit == tabMethodButton) {
            // HandleControlClick returns zero when the mouse is released outside the control, so
            // the method is taken over after a completed click. The button's area is repainted in
            // either case.
            if (HandleControlClick(hit, point, event.modifiers, nullptr)) TakeTheKeyMethodOfTheButton(hit);
            Rect r = hit == returnMethodButton ? ClickRect(36, 6, 46, 16) : ClickRect(36, 38, 46, 48);
            InvalWindowRect(platformWindow, &r);
        } else if (hit == infoIcon) {
            if (HandleControlClick(hit, point, event.modifiers, nullptr)) {
                char name[] = "Worksheet Information";
                SetWindowHasUnsavedChanges(1);
                auto* info = new (std::nothrow) InfoDialogForWorkSheet(this, name);
                // The variable names and the notebook text are handed over once the dialog exists
                // and its window was created; the dialog needs both before it opens as a sheet.
                if (info && info->WasWindowCreationSuccessful()) {
                    info->PovidingTheVariableNameList(dataView ? dataView->GetVariableList() : nullptr);
                    info->ProvideTheNotebookTextHandle(notebook);
                }
                OpenAsSheet(this, worksheetInfoDialog, info, "Mem Err");
            }
        } else if (hit == fontIcon) {
            if (HandleClickedInFontSizeIcon(point, hit, event)) {
                ChangeWorkSheetVariation();
                // The size passed is the one the window already has, taken from the port bounds at
                // the start of the press.
                Resize(static_cast<short>(P.right - P.left), static_cast<short>(P.bottom - P.top));
                InvalWindowRect(platformWindow, &P);
                SetWindowHasUnsavedChanges(1);
            }
        } else if (hit == colorIcon) {
            if (HandleClickedInColorPaletteForFontColor(point, hit, event)) {
                SetColorForAllSelectedCells(&textColour);
                SetWindowHasUnsavedChanges(1);
            }
        } else if (hit == colorSelector) {
            // A zero result from the palette leads to the palette editor, opened as a sheet. The
            // undo store is emptied and the sheet marked as unsaved whichever way it went.
            if (!HandleClickedInColorPalette(point, hit, event)) {
                char title[] = "Worksheet Color Palette Editor";
                RGBColor* table = app ? app->GetPointerToTablesColorPalette() : nullptr;
                OpenAsSheet(this, colorPaletteBuilder, new (std::nothrow) ColorPaletteBuild(this, title, table),
                            "Mem Err");
            }
            EmptyTheUndoStore();
            SetWindowHasUnsavedChanges(1);
        } else if (hit == markerSelector) {
            // With the control key the selector offers sizes, otherwise markers. Choosing the size
            // already in use tells nobody, yet the undo store is emptied after this branch even
            // when nothing was chosen.
            if (control) {
                int size = 0;
                if (PopUpMarkerSizeMenu(point, GetWindowMarkerSize(), &size) && size != GetWindowMarkerSize()) {
                    SetWindowMarkerSize(size);
                    TellTheUsersOfTheSheet(kSourceDisplayAttributesChanged, nullptr, 0);
                }
            } else {
                HandleClickedInMarkerPalette(point, hit, event);
            }
            EmptyTheUndoStore();
            SetWindowHasUnsavedChanges(1);
        } else if (hit == verticalScrollBar) {
            // A pending cell edit is accepted before the scrolling starts, while the cell is still
            // where the editor was opened.
            DoTheRequiredActionOnTextControl(kWSEditControlAccept);
            TrackControl(hit, point, ScrollBarActionVert);
            // Tracking can raise this flag to ask for a resize; it is carried out here, once the
            // mouse has been released.
            if (resizeRequiredAfterScroll) DoARequiredResizeAfterScroll();
        } else if (hit == horizontalScrollBar) {
            DoTheRequiredActionOnTextControl(kWSEditControlAccept);
            TrackControl(hit, point, ScrollBarActionHoriNewNew1_5);
            const long value = GetControl32BitValue(hit);
            // The bar counts variables from 1 and the anchor from 0: a bar value of 5 scrolls to
            // variable 4. The bar is then set from the anchor actually reached, so the two agree
            // even if the scroll ended elsewhere.
            ScrollToNewAnchorVaAndOb(anchorObject, value - 1);
            SetControl32BitValue(hit, anchorVariable + 1);
            resizeRequiredAfterScroll = 1;
        } else {
            // Controls not named above are taken for the variables' pop-up menus, so a new header
            // control needs its own branch before this one.
            HandleVariablePopupMenus(hit, point);
            InvalidateDrawingArea();
        }
        return;
    }

    // 2. The link button.
    Rect link = ClickRect(15, P.left + 40, 31, P.left + 54);
    if (active && PtInRect(point, &link)) {
        if (app && app->ActivePassiveButtonClicked(point, &link, GetWindowSelection(), 2)) {
            // Toggles the state: zero becomes 1 and a nonzero value becomes 0. The sheet's users
            // are told before the button is repainted.
            SetWindowSelectionAndSelectionState(GetWindowSelection() ? 0 : 1);
            TellTheUsersOfTheSheet(kSourceStructureChanged, nullptr, 0);
            InvalWindowRect(platformWindow, &link);
        }
        return;
    }

    // 3. The header triggers of the selected rows.
    Rect activity = ClickRect(y0 + 16, P.left + 5, y0 + 28, P.left + 17);
    Rect nameTrigger = activity;
    // The name trigger is the activity trigger moved 46 to the right: with P.left at 0 they span 5
    // to 17 and 51 to 63. A press on either ends here even when no row is selected.
    OffsetRect(&nameTrigger, 46, 0);
    const bool rowsSelected = AreThereAnyObjectSelections() != 0;
    if (PtInRect(point, &activity) || PtInRect(point, &nameTrigger)) {
        const bool isActivity = PtInRect(point, &activity);
        if (rowsSelected && app && app->TriggerButtonClicked(point, isActivity ? &activity : &nameTrigger)) {
            // Shift wins over option when both are held: the mode is 1 with shift, 2 with option
            // alone and 0 with neither.
            const int mode = shift ? 1 : option ? 2 : 0;
            if (isActivity) {
                SetActiveStateForAllObjectSelected(mode);
                DrawChangedObjects();
            } else {
                SetNameStateForAllObjectSelected(mode);
                DrawTheChangedObjectPlacards(1, 0);
                // Drawn between updates: shown now, or not until something uncovers it.
                FlushPortBuffer();
            }
            TellObjectUsers();
        }
        return;
    }

    // 4. The joint colour swatch.
    Rect swatch = ClickRect(y0 + 19, P.left + 23, y0 + 26, P.left + 30);
    // Unlike the two triggers above, this area claims the press only while rows are selected;
    // otherwise the later tests still get it.
    if (rowsSelected && PtInRect(point, &swatch) && app && dataView) {
        RGBColor joint;
        // If the selected rows share a colour, the picker starts on the palette entry nearest to
        // it. If they differ, it starts on the window's own colour number.
        const long start = GetJointColorForAllObjectSelected(&joint) ? app->FindBestMatchInViewersMarkerColorPalette(&joint)
                                                                      : colourNumber;
        long chosen = 0;
        if (PickColour(point, app->GetPointerToViewersMarkerColorPalette(), start, &chosen)) {
            RGBColor colour;
            app->GetColorFromViewersMarkerColorPalette(static_cast<int>(chosen), &colour);
            SetColorForAllObjectSelected(&colour);
            TellObjectUsers();
            DrawTheObjectPlacards(1, 0);
            FlushPortBuffer();
            dataView->MarkAllObjectsAsUnChanged();
        }
        return;
    }

    // 5. The joint marker.
    Rect jointMarker = ClickRect(y0 + 15, P.left + 33, y0 + 30, P.left + 48);
    if (PtInRect(point, &jointMarker) && rowsSelected && LastObjectSelected() >= 1 && app && dataView) {
        bool changed = false;
        if (control) {
            int size = 0;
            // The window's marker size stands in when the selected rows have no common size; the
            // marker itself is treated the same way below.
            if (!GetJointMarkerSizeForAllObjectSelected(&size)) size = GetWindowMarkerSize();
            int chosen = 0;
            if (PopUpMarkerSizeMenu(point, size, &chosen)) {
                SetMarkerSizeForAllObjectSelected(chosen);
                changed = true;
            }
        } else {
            int marker = 0;
            if (!GetJointMarkerForAllObjectSelected(&marker)) marker = GetWindowMarkerNum();
            long chosen = 0;
            if (PickMarker(point, marker, &chosen)) {
                SetMarkerForAllObjectSelected(static_cast<int>(chosen));
                changed = true;
            }
        }
        if (changed) {
            dataView->MarkAllObjectsAsUnChanged();
            TellObjectUsers();
            DrawTheObjectPlacards(1, 0);
            FlushPortBuffer();
        }
        return;
    }

    // 6. The all-rows and all-columns triggers.
    Rect allRows = ClickRect(35, L - 30, 47, L - 18);
    // The two triggers sit side by side with a gap of 3: for L = 100 they span 70 to 82 and 85 to
    // 97.
    Rect allColumns = ClickRect(35, L - 15, 47, L - 3);
    if (active && (PtInRect(point, &allRows) || PtInRect(point, &allColumns))) {
        const bool rowsTrigger = PtInRect(point, &allRows);
        if (app && app->TriggerButtonClicked(point, rowsTrigger ? &allRows : &allColumns)) {
            if (rowsTrigger) ObjectRangeCellSelectionTrigger(shift, option);
            else VariableRangeCellSelectionTrigger(shift, option);
            longRect all = {0, lastVisibleObject + 1, 0, static_cast<int32_t>(variables)};
            DrawTheDirtyRect(&all);
        }
        return;
    }

    // 7. The object-name column's button.
    Rect nameColumnButton = ClickRect(34, L + 1, C + 32, L + W - 3);
    if (active && PtInRect(point, &nameColumnButton)) {
        DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        // The index -1 stands for the object-name column in place of a variable number. An open
        // cell edit is accepted first, as before every change of selection made through these
        // buttons.
        TrackVariableButtonSelectionNew1_5(&point, &nameColumnButton, -1, shift, command);
        return;
    }

    // 8. The corner button.
    Rect corner = ClickRect(c + 35, L - 61, V + C + 31, L - 2);
    if (PtInRect(point, &corner)) {
        DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        // Here -1 takes the place of a row number, since the corner belongs to no row.
        TrackObjectButtonSelection(&point, &corner, -1, shift, command);
        return;
    }

    // 9. The row placards.
    Rect strip = ClickRect(c + V + 34, P.left, P.bottom - 15, L);
    if (PtInRect(point, &strip) && anchorObject < objects) {
        // Both outcomes return, so a press in the strip never reaches the grid, even when it hits
        // no part of a placard.
        if (HandleClickInRowPlacards(point, P, shift, command, control)) return;
        return;
    }

    // 10. The column placards.
    if (point.v < C + 34 && point.h >= L + W - 1) {
        if (HandleClickInColumnPlacards(point, P, active, shift, command)) return;
    }

    // 11. The grid.
    Rect content;
    GetContentRect(content);
    // An inactive window gets this far with click-through on. A press with the control key is
    // still served by the grid, while a plain one merely brings the window forward.
    if (PtInRect(point, &content) && (active || control)) {
        HandleClickInTableWindowContentRect(&point, shift, option, command, control, 0, 0, nullptr);
    } else if (!active && !control && platformWindow) {
        SelectWindow(platformWindow);
    }
}

// The users of the rows hear that object properties changed (through the owning
// database's view for a hosted sheet).
void BXTableWindow::TellObjectUsers()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return;
    // A hosted sheet without an owner view has nobody to report to: the message is logged and no
    // notice goes out, not even for the sheet's own view.
    if (hosted) {
        if (!ownerDataView) {
            SendCharMessage("@ HH&8@ owner view");
            return;
        }
        app->ObjectPropertiesChangedByTableWindow(ownerDataView);
        return;
    }
    app->ObjectPropertiesChangedByTableWindow(dataView);
}

// ---- the row placards ------------------------------------------------------------------------------

int BXTableWindow::HandleClickInRowPlacards(Point point, Rect P, int shift, int command, int control)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!dataView || !app) return 0;
    const long objects = dataView->GetTheNumberOfObjects();
    const int firstTop = variableNameRowHeight + controlRowHeight + 32;
    const bool kind2 = GetObjectCheckboxType() == 2;
    // Walks the rows down from the anchor until one contains the press. It gives up with 0 at the
    // first row that does not fit above P.bottom - 14 or lies past the last object.
    for (long k = 0;; ++k) {
        const long i = anchorObject + k;
        const int top = firstTop + static_cast<int>(k) * rowHeight;
        // Neighbouring rows share one line of pixels, and the upper row wins because it is tested
        // first. With a first top of 100 and a row height of 18, row 0 covers 100 to 118 and row 1
        // begins at 118, so a press at 118 goes to row 0.
        const int bottom = top + rowHeight + 1;
        if (bottom > P.bottom - 14 || i >= objects) return 0;
        if (point.v < top || point.v >= bottom) continue;
        const int left = P.left - 1;
        Rect button = ClickRect(top + 2, placardColumnWidth - 61, bottom - 2, placardColumnWidth - 2);
        if (PtInRect(point, &button)) {
            DoTheRequiredActionOnTextControl(kWSEditControlAccept);
            TrackObjectButtonSelection(&point, &button, i, shift, command);
            return 1;
        }
        ObjectParameters* record = dataView->GetObject(i);
        if (!record) return 0;
        // Checkbox type 2 has a different placard layout, with the parts placed 2 or 3 lower in
        // the row. The swatch, marker and name icon keep their horizontal positions in both
        // layouts.
        Rect box = kind2 ? ClickRect(top + 3, left + 4, top + 19, left + 18) : ClickRect(top + 1, left + 7, top + 16, left + 22);
        Rect swatch = kind2 ? ClickRect(top + 8, left + 24, top + 15, left + 31) : ClickRect(top + 5, left + 24, top + 12, left + 31);
        Rect marker = kind2 ? ClickRect(top + 2, left + 33, top + 18, left + 49) : ClickRect(top, left + 33, top + 16, left + 49);
        Rect nameIcon = kind2 ? ClickRect(top + 5, left + 52, top + 17, left + 64) : ClickRect(top + 3, left + 52, top + 15, left + 64);
        bool handled = false, redrawTriggers = false;
        if (PtInRect(point, &box)) {
            handled = true;
            if (app->ActivePassiveButtonClicked(point, &box, IsActive(record) ? 0 : 1, GetObjectCheckboxType())) {
                ToggleActiveFlag(record);
                SetChangeFlag(record);
                DrawChangedObjects();
                // The users are told whichever way the flag went, because a row that has just
                // become inactive concerns them too. The other parts tell them only for an active
                // row.
                TellObjectUsers();
            }
        } else if (PtInRect(point, &swatch)) {
            handled = redrawTriggers = true;
            long chosen = 0;
            RGBColor current = GetObjectSymbolColor(record);
            const long start = app->FindBestMatchInViewersMarkerColorPalette(&current);
            if (PickColour(point, app->GetPointerToViewersMarkerColorPalette(), start, &chosen)) {
                RGBColor colour;
                app->GetColorFromViewersMarkerColorPalette(static_cast<int>(chosen), &colour);
                // The comparison is with the row's own colour, not the palette entry the picker
                // started on. If that colour is not in the palette exactly, picking its nearest
                // match still counts as a change.
                if (colour.red != current.red || colour.green != current.green || colour.blue != current.blue) {
                    SetObjectSymbolColor(record, colour);
                    // Entry 255 of the tables' palette takes on the colour just chosen, so that
                    // table must hold at least 256 entries.
                    if (RGBColor* table = app->GetPointerToTablesColorPalette()) table[255] = colour;
                    SetChangeFlag(record);
                    DrawTheChangedObjectPlacards(1, 0);
                    // For an inactive row no notice is sent; the change marks are cleared here
                    // instead, so they do not linger until the next notice.
                    if (!IsActive(record)) dataView->MarkAllObjectsAsUnChanged();
                    else TellObjectUsers();
                }
            }
        } else if (PtInRect(point, &marker)) {
            handled = redrawTriggers = true;
            bool changed = false;
            if (control) {
                int size = 0;
                if (PopUpMarkerSizeMenu(point, GetEditableSymbolSize(record), &size) &&
                    size != GetEditableSymbolSize(record)) {
                    SetEditableSymbolSize(record, size);
                    changed = true;
                }
            } else {
                long chosen = 0;
                if (PickMarker(point, GetEditableSymbol(record), &chosen) && chosen != GetEditableSymbol(record)) {
                    SetEditableSymbol(record, static_cast<int>(chosen));
                    changed = true;
                }
            }
            if (changed) {
                SetChangeFlag(record);
                DrawTheChangedObjectPlacards(1, 0);
                if (!IsActive(record)) dataView->MarkAllObjectsAsUnChanged();
                else TellObjectUsers();
            }
        } else if (PtInRect(point, &nameIcon)) {
            handled = true;
            if (app->NameOnOffButtonClicked(point, &nameIcon, IsNameToBeDrawn(record))) {
                ToggleNameToBeDrawnFlag(record);
                SetChangeFlag(record);
                DrawChangedObjects();
                if (!IsActive(record)) dataView->MarkAllObjectsAsUnChanged();
                else TellObjectUsers();
            }
        }
        // From here on the press itself counts, not its outcome: a picker closed without a choice
        // still empties the undo store and marks the sheet as unsaved. A press between the parts
        // returns 0 and does neither.
        if (!handled) return 0;
        EmptyTheUndoStore();
        SetWindowHasUnsavedChanges(1);
        if (redrawTriggers) UpdateActiveAndNameTriggerButtons();
        // The placards were drawn outside an update event, so the port's buffer is flushed to
        // bring them to the screen at once.
        QDFlushPortBuffer(windowPort, nullptr);
        return 1;
    }
}

// ---- the column placards ---------------------------------------------------------------------------

int BXTableWindow::HandleClickInColumnPlacards(Point point, Rect P, bool active, int shift, int command)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!dataView || !app) return 0;
    const long variables = dataView->GetTheNumberOfVariables();
    long left = placardColumnWidth + objectNameColumnWidth - 1;
    // Adds up the column widths from the anchor until a column contains the press. With left at
    // 120 and widths of 80 and 60, a press at 210 passes the first column (120 to 200) and lands
    // in the second (200 to 260). A column reaching past P.right - 14 ends the search with 0.
    for (long j = anchorVariable;; ++j) {
        const long right = left + ColumnWidth(j);
        if (right > P.right - 14) return 0;
        if (point.h < left || point.h >= right) {
            left = right;
            continue;
        }
        const int centre = static_cast<int>((left + right) / 2);
        Rect button = ClickRect(34, left + 1, controlRowHeight32 + 32, right - 2);
        if (PtInRect(point, &button)) {
            // Returning 1 while inactive uses the press up, so the engine does not go on to bring
            // the window forward.
            if (!active) return 1;
            DoTheRequiredActionOnTextControl(kWSEditControlAccept);
            TrackVariableButtonSelectionNew1_5(&point, &button, j, shift, command);
            return 1;
        }
        // The small parts are placed around the column's centre. For a column from 200 to 260 the
        // centre is 230: the button spans 220 to 240, the line swatch 211 to 218 and the fill
        // swatch 242 to 249.
        Rect small = ClickRect(2, centre - 10, 11, centre + 10);
        if (PtInRect(point, &small)) {
            if (!active || !app->TriggerButtonClicked(point, &small)) return 1;
            OpenThePropertyDialogOfVariable(j, static_cast<int>(left), static_cast<int>(right));
            return 1;
        }
        Rect lineSwatch = ClickRect(4, centre - 19, 11, centre - 12);
        Rect fillSwatch = ClickRect(4, centre + 12, 11, centre + 19);
        const bool onLine = PtInRect(point, &lineSwatch), onFill = PtInRect(point, &fillSwatch);
        // The index is checked here because the walk also covers columns beyond the last variable;
        // the swatches exist just for variables with line or fill properties defined.
        if (active && (onLine || onFill) && j < variables && dataView->DoYouHaveDefinedLineOrFillProperties(j)) {
            VariableDescription* description = GetVariableDescriptionForTableWindowCreateIfNotExist(j);
            if (!description) return 1;
            // The colour picker called below takes no arguments: the colour and its palette number
            // travel through these members, and the chosen colour is read back from the same one.
            lineOrFillColour = onLine ? *description->GetPointerToLineColor() : *description->GetPointerToFillColor();
            if (RGBColor* table = app->GetPointerToTablesColorPalette())
                fillColourNumber = app->FindBestMatchInProvidedColorPalette(&lineOrFillColour, table);
            if (HandleClickedInLineOrFillColorForVariable()) {
                // A fill colour changed on a column other than the anchor has its own message. A
                // line colour, or a fill on the anchor column itself, is reported as a change of
                // display attributes.
                const SourceUserMessage message =
                    onFill && j != anchorVariable ? kSourceFillColourChanged : kSourceDisplayAttributesChanged;
                TellTheUsersOfTheSheet(message, nullptr, 0);
                if (onLine) description->SetLineColor(&lineOrFillColour);
                else description->SetFillColor(&lineOrFillColour);
                SetWindowHasUnsavedChanges(1);
                InvalidateDrawingArea();
            }
            return 1;
        }
        // The press lies in this column but on none of its parts, so the caller is told it is
        // still unclaimed.
        return 0;
    }
}

// The small button above a column: the variable's property dialog as a sheet, chosen by
// its main type.
void BXTableWindow::OpenThePropertyDialogOfVariable(long variable, int left, int right)
{
    const char* name = dataView ? dataView->GetPointerToVariableName(variable) : nullptr;
    // A column without a name is passed over silently, while a named one without a description
    // brings up the alert below.
    if (!name || !name[0]) return;
    VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(variable);
    if (!description) {
        AlertTheUserWithThisMessage("There is no data in this column.", "Insert data in at least one cell and try again.");
        return;
    }
    DrawTheVariableBox(left, right, variable, 1);
    const int type = description->GetVariableMainType();
    // Each sheet is titled with the variable's name.
    std::vector<char> title(name, name + std::strlen(name) + 1);
    if (type == 11) {
        auto* d = new (std::nothrow) TextVariablePropertyDialog(this, title.data());
        if (d) d->PopulateTextVariablePropertyDialog(dataView, variable);
        OpenAsSheet(this, textVariablePropertyDialog, d, "Mem Err");
    } else if (type == 10) {
        auto* d = new (std::nothrow) TimeVariablePropertyDialog(this, title.data());
        if (d) d->PopulateVariablePropertyDialog(dataView, variable);
        OpenAsSheet(this, timeVariablePropertyDialog, d, "Mem Err");
    } else if (type == 9) {
        auto* d = new (std::nothrow) DateVariablePropertyDialog(this, title.data());
        if (d) d->PopulateVariablePropertyDialog(dataView, variable);
        OpenAsSheet(this, dateVariablePropertyDialog, d, "Mem Err");
    } else {
        auto* d = new (std::nothrow) VariablePropertyDialog(this, title.data());
        if (d) {
            // The mode is set before the dialog is filled. Types 1 to 4 and 6 to 8 get a special
            // mode; the rest, type 5 among them, keep the dialog's default.
            if (type >= 1 && type <= 4) d->SetDialogInLongLatMode();
            else if (type >= 6 && type <= 8) d->SetDialogInOrientationMode();
            d->PopulateVariablePropertyDialog(dataView, variable);
        }
        // Each mode has its own slot, so sheets of different modes are kept apart: type 3 uses
        // slot 1, type 7 slot 2 and type 5 slot 0. The ranges repeat those tested above and must
        // change with them.
        const int slot = type >= 1 && type <= 4 ? 1 : type >= 6 && type <= 8 ? 2 : 0;
        OpenAsSheet(this, variablePropertyDialogs[slot], d, "Mem Err");
    }
    SetWindowHasUnsavedChanges(1);
}
