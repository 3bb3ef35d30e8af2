// What the worksheet window hears from the users of its data, what it announces to them,
// and the window-wide settings behind its header: colour, marker, link state and the
// coordinate or numeric type of a column.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/windows/Windows.h"

// Messages this window sent itself are dropped first, so that it does not react to its own
// announcements.
void BXTableWindow::MessageFromUserToSource(SourceUserMessage message, BaseWindow* sender, void*)
{
    if (sender == this) return;
    // The switch works on an int because plain numbers stand beside the named messages: 16 to 19
    // each share the action of the name below them.
    switch (static_cast<int>(message)) {
    case kDataValuesOrPropertiesChanged:
        SetWindowHasUnsavedChanges(1);
        InvalidateDrawingArea();
        break;
    case kUserShowFirstSelectedObject:
        ScrollTableViewToFirstSelectedAtTop();
        // This window goes behind the sender, so the window the user is working in stays in front
        // while the rows scroll.
        if (sender && sender->GetWindowPtr() && platformWindow) SendBehind(platformWindow, sender->GetWindowPtr());
        break;
    case 16:
    case kUserRollDownAllNameStacks: DoWorkSheetRollDownVariableNameStackForAllColumns(); break;
    case 17:
    case kUserRollUpAllNameStacks: DoWorkSheetRollUpVariableNameStackForAllColumns(); break;
    case 18:
    case kUserRollDownSelectedNameStacks: DoWorkSheetRollDownVariableNameStackForSelectedColumns(); break;
    case 19:
    case kUserRollUpSelectedNameStacks: DoWorkSheetRollUpVariableNameStackForSelectedColumns(); break;
    default: break;
    }
}

// A hosted window speaks in its owner's name, so users see the owner as the source. Hosted without
// an owner, it announces nothing and leaves the palette's list alone too.
void BXTableWindow::SendNewXVariableMessageToRegisteredUsers(long variable)
{
    if (!dataView || (hosted && !ownerWindow)) return;
    char* name = dataView->GetPointerToVariableName(variable);
    if (ApplicationMessageHub* app = TheApplicationMessageHub())
        app->MessageFromSourceToUser(kSourceNewXVariable, hosted ? ownerWindow : this, name);
    HandleVariableListPaletteAfterDatabaseChange(kSourceNewXVariable);
}

// The number is stored as given, but the colour stays black when there is no palette or the number
// lies outside 0 to 255: 300 stores black together with the number 300.
void BXTableWindow::ChangeTableWindowsColorID(int colourId)
{
    RGBColor colour = {0, 0, 0};
    if (TheGlobalApplicationClass)
        if (RGBColor* palette = TheApplicationColourPalettes()->GetPointerToTablesColorPalette())
            if (colourId >= 0 && colourId <= 255) colour = palette[colourId];
    // The button is redrawn only once its picture has really changed and there is a window to draw
    // in; the colour is stored either way.
    if (colorSelector && UDialogUtils::ChangePictBevelButtonColorPict(colorSelector, &colour, 1) == noErr && platformWindow)
        Draw1Control(colorSelector);
    windowColour = colour;
    colourNumber = colourId;
}

// The marker number is kept even when no symbol is found for it; only the button's picture then
// stays the same.
void BXTableWindow::ChangeTableWindowsMarkerID(int marker)
{
    SymbolMod* symbol = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(marker) : nullptr;
    if (markerSelector && symbol && UDialogUtils::ChangePictBevelButtonSymbolPict(markerSelector, symbol, 1) == noErr &&
        platformWindow)
        Draw1Control(markerSelector);
    markerNumber = marker;
}

void BXTableWindow::ChangeTableWindowLinkState(int state)
{
    SetWindowSelectionAndSelectionState(state);
    if (!windowPort || !platformWindow) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    // Rect takes top, left, bottom, right: with the port's left at 0 this is an area 14 wide and
    // 16 high, from (40, 15) to (54, 31), so the rest of the window is not redrawn.
    const Rect link = {15, port.left + 40, 31, port.left + 54};
    InvalWindowRect(platformWindow, &link);
}

// Text and location columns are refused both as the new type and as the present one. An accepted
// change goes to four places that must agree: the popup, the data view's list, the window's own
// type numbers and the variable's description.
void BXTableWindow::ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls(BXMainVariableType type,
                                                                                      long column)
{
    if (type == kBXText || type == kBXLocation || !dataView || column < 0) return;
    VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(column);
    if (!description) {
        // A column without a description gets an undefined value written to its first object, and
        // the lookup is then repeated. A failed write is logged, but the second lookup decides
        // whether to go on.
        if (!dataView->SetValue(0, column, UNDEFINED_VALUE)) SendCharMessage("failed to set value qqq st5r");
        description = dataView->GetVariableDescriptionForTableWindow(column);
    }
    if (!description) {
        SendCharMessage("Could not get a valid VDESC cha 454");
        return;
    }
    // The present type is checked before any of the four places is changed, so a refusal leaves
    // them all as they were.
    const BXMainVariableType current = description->GetVariableMainType();
    if (current == kBXText) {
        SendCharMessage("Text to cart");
        return;
    }
    if (current == kBXLocation) {
        SendCharMessage("Location to cart");
        return;
    }
    const int position = GetVariableMainTypeAsPositionInMenuList(type);
    // Popups are counted from the first column in view: with the anchor at 10, column 12 uses
    // popup 2, while column 9 gives -1 and is skipped. The type still changes for a column that
    // has no popup.
    const long popup = column - anchorVariable;
    if (variablePopups && popup >= 0 && popup < popupCount && variablePopups[popup])
        SetControl32BitValue(variablePopups[popup], TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(position));
    dataView->ChangeVariableListsVirtualVarMenuTypeNum(column, static_cast<unsigned char>(position));
    // Columns beyond the allocated count have no slot here, so the bound guards the write.
    if (columnTypeNumbers && column < allocatedColumnCount) columnTypeNumbers[column] = static_cast<uint8_t>(position);
    // The window's date settings go along with the type, so a column turned into dates takes the
    // window's current date style.
    description->SetVariableMainType(type, displayFormats.dateStyle == 1, displayFormats.dateSelector,
                                     displayFormats.customDateFormat);
}
