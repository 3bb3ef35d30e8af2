// The matrix-scatter instance mode of the two-dimensional axis dialog: the dialog edits one
// entry at a time of a clone of the chart's per-variable axis set, chosen in a list above the
// panes. Range, step, scale and direction edits go on into the opposite entry of the same
// variable; item 134 copies the entry's look to others after asking which parts (dialog 1623).
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DInstanceRows.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisItem.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/events/Events.h"
#include "platform/core/System.h"
#include "platform/resources/Resources.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr DataBrowserPropertyID kInstanceListProperty = kAxisEntryListProperty;
constexpr short kAttributeQuestionDialog = 1623;
constexpr int16_t kInstanceLeftBoundItem = 175;
constexpr int16_t kInstanceTopRightItem = 122;

// The list's callbacks get only the control, so the dialog is read back from the control's
// reference. A null control gives null, and callers must test for it.
Axis2DDialogNewMachO* InstanceDialogOfList(ControlRef browser)
{
    return browser ? reinterpret_cast<Axis2DDialogNewMachO*>(GetControlReference(browser)) : nullptr;
}

} // namespace

// Shows the entry of the given variable and side, and selects its row in the list. The clone and
// the list are made once: a later call stores the new name and kind but goes on with the existing
// clone, so edits already made to other entries are kept.
int Axis2DDialogNewMachO::InstallTheInstance(SingleVariableParametersForMatrixScatter* parameters, char* variableName,
                                             WhichAxisAreWeGoingToDraw kind)
{
    instanceParameters = parameters;
    instanceVariable = variableName ? variableName : "";
    instanceKind = static_cast<int>(kind);
    if (!GetfDialogPtr()) return 0;
    if (!instanceClone) {
        instanceClone = parameters ? parameters->CreateAClone() : nullptr;
        // The caller's own set is never edited: the viewer deletes it when it adopts the
        // dialog's, so without a clone nothing is shown and the creator drops the dialog.
        if (!instanceClone) {
            SendCharMessage("@ Axis2DDialogNewMachOSingleVariable l fail");
            SysBeep(100);
            return 0;
        }
    }
    AxisPropertyItem* entry =
        instanceClone->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(const_cast<char*>(instanceVariable.c_str()), kind);
    if (!entry) return 0;
    // From here on the entry is known by its position in the clone, which is not its row in the
    // list: instanceRows maps rows to positions.
    instanceEntry = instanceClone->GetIndexOfThis(const_cast<char*>(instanceVariable.c_str()), kind);
    currentIndex = 0;
    // The controls are filled before the list is built, so the entry is already shown when
    // building the list fails.
    InstallAxisObject(nullptr, 0, entry);
    if (!variableList && BuildTheInstanceList() == 0) return 0;
    if (!variableList) return 0;
    // Position to row: with instanceRows {4, 5, 0}, position 5 is found at row 1 and so has item
    // ID 2.
    int row = instanceEntry;
    const auto found = std::find(instanceRows.begin(), instanceRows.end(), instanceEntry);
    if (found != instanceRows.end()) row = static_cast<int>(found - instanceRows.begin());
    if (row < 0 || row >= static_cast<int>(instanceRows.size())) return 0;
    // Item IDs are row + 1 because the data browser reserves 0 for "no item".
    const DataBrowserItemID id = static_cast<DataBrowserItemID>(row + 1);
    SetDataBrowserSelectedItems(variableList, 1, &id, kDataBrowserItemsAssign);
    // Kept in step with the browser's selection: it is passed on when the list is hit and names
    // the source entry when attributes are propagated.
    selectedRow = row;
    return static_cast<int>(RevealDataBrowserItem(variableList, id, kInstanceListProperty, kDataBrowserRevealOnly));
}

void Axis2DDialogNewMachO::HandleMouseWheelAxisY(int a, int b, int c, int d, int delta)
{
    if (instanceMode) HandleMouseWheelAxisYForMatrixScatter(a, b, c, d, delta);
    else AttributeDialogBase::HandleMouseWheelAxisY(a, b, c, d, delta);
}

// The wheel goes first to the list, and only if the list did not take it to the group of controls
// that has the keyboard focus. Nothing happens without a focus or while the mouse is outside the
// window's port.
void Axis2DDialogNewMachO::HandleMouseWheelAxisYForMatrixScatter(int, int, int, int, int delta)
{
    DialogRef d = dialogRecord;
    if (!d || !platformWindow) return;
    PortScope portScope(windowPort);
    if (!TheMouseIsInThePort()) return;
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    if (!focus) return;
    if (ScrollTheFocusedAxisEntryList(platformWindow, variableList, delta)) return;
    if (!current) return;
    // The group writes the entry shown only: the instance mode has no partner axis.
    if (StepAndWriteTheFocusedGroup(focus, delta > 0) != 61) return;
    // Item 51 is read after the step has been written, so item 75 follows the new angle. An angle
    // of 90 enables it for a left Y axis and disables it for a lower X axis, which needs 0.
    const int angle = UDialogUtils::GetItemValue(d, 51);
    switch (static_cast<int>(current->WhatAxisAreYou())) {
    case kLowerXAxis:
    case kUpperXAxis:
        UDialogUtils::EnableDialogItem(d, 75, angle == 0);
        break;
    case kLeftYAxis:
    case kRightYAxis:
    case static_cast<int>(kHistogramYAxis):
    case static_cast<int>(kHistogramXAxis):
        UDialogUtils::EnableDialogItem(d, 75, angle == 90 || angle == -90);
        break;
    default:
        break;   // an entry of no side leaves the box as it is
    }
}

// Hands the edited clone over and forgets it, so a second call returns null. The list and
// mirroring methods test for the clone and do nothing afterwards, so call this when editing is
// finished.
SingleVariableParametersForMatrixScatter* Axis2DDialogNewMachO::GetPointerToEditedAxesProps()
{
    SingleVariableParametersForMatrixScatter* handed = instanceClone;
    instanceClone = nullptr;
    return handed;
}

// The text of a list row, also used in the attribute question. Without a clone, for a row out of
// range or for an empty name it returns a fixed placeholder, so callers need no test of their own.
std::string Axis2DDialogNewMachO::InstanceRowName(int row) const
{
    if (!instanceClone || row < 0 || row >= static_cast<int>(instanceRows.size())) return "puooe";
    const char* name = instanceClone->GetPointerToListsName(instanceRows[static_cast<size_t>(row)]);
    if (!name || !*name) return "puooe";
    std::string shown = name;
    RemoveSubAndSupercriptEtcControlCharsFromString(shown.data());
    // The control characters are removed inside the buffer, which can move the terminator forward.
    // The string is cut there so that its length agrees with its text again.
    shown.resize(std::strlen(shown.c_str()));
    return shown;
}

// Creates the list control, fills it and adds it to the dialog as an extra item. variableList is
// set only when every step has succeeded, so after a 0 the next InstallTheInstance tries again.
int Axis2DDialogNewMachO::BuildTheInstanceList()
{
    DialogRef d = dialogRecord;
    if (!d || !platformWindow || !instanceClone) return 0;
    DialogKindScope kindScope(platformWindow);
    PortScope portScope(windowPort);
    Rect left, topRight, marker;
    UDialogUtils::GetItemRect(d, kInstanceLeftBoundItem, &left);
    UDialogUtils::GetItemRect(d, kInstanceTopRightItem, &topRight);
    UDialogUtils::GetItemRect(d, kAxis2DMarkerItem, &marker);
    // The list fills the gap between neighbouring items: right of item 175, from the top of item
    // 122, ending 23 pixels left of it and 10 above the marker item. Rect order is top, left,
    // bottom, right. If the items leave no area, a fixed rectangle is used.
    Rect bounds = {topRight.top, left.right, static_cast<short>(marker.top - 10), static_cast<short>(topRight.left - 23)};
    if (bounds.bottom <= bounds.top || bounds.right <= bounds.left) bounds = {103, 19, 309, 352};

    AxisEntryListSpec spec;
    spec.bounds = bounds;
    spec.header = "Variable - Cell Axis";
    spec.minimumWidth = 145;
    spec.maximumWidth = 300;
    spec.dialog = this;
    spec.itemData = MyGetSetItemData;
    spec.itemCompare = MyItemComparison;
    spec.itemNotification = MyItemNotification;
    ControlRef list = nullptr;
    if (!CreateAxisEntryList(platformWindow, spec, &list)) return 0;
    // Until the dialog has taken the control as an item, it must be disposed of here on failure.
    auto fail = [&list] {
        DisposeControl(list);
        return 0;
    };
    // The rows arrive in their shown order: the chart's variables by name, or every entry
    // as stored; the list itself keeps that order.
    instanceRows = MatrixScatterInstanceRows(instanceClone, usedNames[0], usedNames[1]);
    std::vector<DataBrowserItemID> ids(instanceRows.size());
    for (size_t k = 0; k < ids.size(); ++k) ids[k] = static_cast<DataBrowserItemID>(k + 1);
    if (!ids.empty() &&
        AddDataBrowserItems(list, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty) != noErr)
        return fail();
    // Counted before the insertion: the list goes behind the last item, so with 180 items it
    // becomes item 181.
    const DialogItemIndex last = CountDITL(d);
    if (InsertDialogItem(d, last, kControlDialogItem, reinterpret_cast<Handle>(list), &bounds) != noErr) return fail();
    variableList = list;
    listItem = static_cast<short>(last + 1);
    return 1;
}

// Supplies the text of a row when the browser asks for it. Requests to set data are refused, so
// rows cannot be renamed in the list.
OSStatus Axis2DDialogNewMachO::MyGetSetItemData(ControlRef browser, DataBrowserItemID item,
                                                DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                                Boolean set)
{
    Axis2DDialogNewMachO* dialog = InstanceDialogOfList(browser);
    if (!dialog || set || property != kInstanceListProperty) return errDataBrowserPropertyNotSupported;
    const std::string name = dialog->InstanceRowName(static_cast<int>(item) - 1);
    CFStringRef text = CFStringCreateWithCString(nullptr, name.c_str(), kCFStringEncodingUTF8);
    // No string is created when the name is not valid UTF-8.
    if (!text) return errDataBrowserPropertyNotSupported;
    const OSStatus status = SetDataBrowserItemDataText(data, text);
    CFRelease(text);
    return status;
}

// Orders rows by the same key as MatrixScatterInstanceRows, so both agree. The two sides of one
// variable compare equal. Without a clone the IDs decide.
Boolean Axis2DDialogNewMachO::MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                               DataBrowserPropertyID)
{
    Axis2DDialogNewMachO* dialog = InstanceDialogOfList(browser);
    if (!dialog || !dialog->instanceClone) return one < two;
    auto key = [dialog](DataBrowserItemID id) {
        // ID 0 wraps round to the largest size_t, fails the range test and gets the key of an
        // empty name.
        const size_t row = static_cast<size_t>(id) - 1;
        const char* name = row < dialog->instanceRows.size()
                               ? dialog->instanceClone->GetPointerToListsName(dialog->instanceRows[row])
                               : nullptr;
        char out[1024];
        MatrixScatterInstanceSortName(name, out, sizeof out);
        return std::string(out);
    };
    return strcmpUpper(key(one).c_str(), key(two).c_str()) < 0;
}

void Axis2DDialogNewMachO::MyItemNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

// Shows the entry of the row that was hit. Row and position change only once the entry has been
// found, so a failed lookup leaves the previous entry current.
void Axis2DDialogNewMachO::InstanceListWasHit()
{
    if (!variableList || !instanceClone) return;
    // A click beside the rows keeps the row shown.
    const int row = TheEntryListRowHit(variableList, selectedRow);
    if (row < 0 || row >= static_cast<int>(instanceRows.size())) return;
    const int32_t position = instanceRows[static_cast<size_t>(row)];
    char* name = instanceClone->GetPointerToListsName(position);
    AxisPropertyItem* entry = name ? instanceClone->GetPointerToAxisPropertyItem(name) : nullptr;
    if (!entry) return;
    selectedRow = row;
    instanceEntry = position;
    InstallAxisObject(nullptr, 0, entry);
    DrawControls(platformWindow);
}

// Passes an edit of the entry shown on to the other entry of its variable. The values are read
// from the current entry, not from the controls, so the edit must be written there before this is
// called. Items not listed here stay with the one entry.
void Axis2DDialogNewMachO::MirrorIntoTheOppositeEntry(short item)
{
    if (!instanceClone || !current || instanceEntry < 0) return;
    char* name = instanceClone->GetPointerToListsName(instanceEntry);
    if (!name) return;
    switch (item) {
    case 12: case 17: instanceClone->SyncMin(name, current->GetMin(), current->GetMinStart()); break;
    case 13: case 18: instanceClone->SyncMax(name, current->GetMax(), current->GetMaxStop()); break;
    case 14: instanceClone->SyncStep(name, current->GetStep()); break;
    case 136:
        instanceClone->SyncSetAxisScale(name, current->GetTheScaleType(),
                                        dialogRecord ? UDialogUtils::GetItemValue(dialogRecord, 51) : 0);
        break;
    case 115: instanceClone->SyncSetAxisReverseFlag(name, current->IsAxisReversed()); break;
    default: break;
    }
}

// Carries out the answer of the question dialog, which is a sum of bits: 5, for example, runs the
// first and the third step. A cancelled question gives -1 and changes nothing.
void Axis2DDialogNewMachO::PropagateTheInstanceAttributes()
{
    const int what = GetInfoOfWhatToSynchronize();
    if (what < 0 || !instanceClone || selectedRow < 0 || selectedRow >= static_cast<int>(instanceRows.size())) return;
    const int32_t position = instanceRows[static_cast<size_t>(selectedRow)];
    if (what & 1) instanceClone->SynchronizeLabelFormat(position);
    if (what & 2) instanceClone->SynchronizeOtherAttributes(position);
    if (what & 4) instanceClone->SetLabelAndOtherAttributesForAll(position);
}

// Runs the modal question and returns the chosen parts as bits 1, 2 and 4 for check boxes 3, 4 and
// 5, or -1 when it is cancelled or cannot be loaded.
int Axis2DDialogNewMachO::GetInfoOfWhatToSynchronize()
{
    // A window reference of -1 opens the dialog in front of all other windows.
    DialogRef question = GetNewDialog(kAttributeQuestionDialog, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!question) {
        char text[64];
        std::snprintf(text, sizeof text, "Res err code: %d", static_cast<int>(ResError()));
        SendCharMessage(text);
        return -1;
    }
    WindowRef window = GetDialogWindow(question);
    if (CFStringRef title = CFStringCreateWithCString(nullptr, "Define Which Attributes to Propagate",
                                                      kCFStringEncodingUTF8)) {
        SetWindowTitleWithCFString(window, title);
        CFRelease(title);
    }
    UDialogUtils::SetStaticItemTextWithCString(question, 7, InstanceRowName(selectedRow).c_str());
    // Centred on the axis dialog.
    if (platformWindow) {
        Rect over, box;
        GetWindowBounds(platformWindow, kWindowStructureRgn, &over);
        GetWindowBounds(window, kWindowStructureRgn, &box);
        // With the axis dialog from 100 to 700 and a box 300 wide, the left edge is (800 - 300) /
        // 2 = 250.
        MoveWindow(window, static_cast<short>((over.left + over.right - (box.right - box.left)) / 2),
                   static_cast<short>((over.top + over.bottom - (box.bottom - box.top)) / 2), false);
    }
    auto anyOn = [question] {
        return UDialogUtils::GetItemValue(question, 3) || UDialogUtils::GetItemValue(question, 4) ||
               UDialogUtils::GetItemValue(question, 5);
    };
    // OK is enabled and made the default only while a box is ticked; otherwise Return falls to
    // item 2. It runs once before the window is shown and again after each hit.
    auto settle = [&] {
        const bool on = anyOn();
        UDialogUtils::EnableDialogItem(question, 1, on);
        SetDialogDefaultItem(question, on ? 1 : 2);
    };
    settle();
    ShowWindow(window);
    DialogItemIndex item = 0;
    for (;;) {
        ::ModalDialog(nullptr, &item);
        if (item <= 0) break;
        // ModalDialog only reports the hit on a check box, so its value must be switched here.
        if (item >= 3 && item <= 5) UDialogUtils::ToggleCheckBox(question, static_cast<int16_t>(item));
        settle();
        // OK stays without effect while it is switched off.
        if (item == 2 || (item == 1 && anyOn())) break;
    }
    int result = -1;
    // The boxes must be read before the dialog is disposed of. Boxes 3 and 5 ticked give 1 + 4 =
    // 5.
    if (item == 1)
        result = UDialogUtils::GetItemValue(question, 3) + 2 * UDialogUtils::GetItemValue(question, 4) +
                 4 * UDialogUtils::GetItemValue(question, 5);
    DisposeDialog(question);
    return result;
}

// Checks only the entry shown: 1 when its range is accepted or no entry is shown, -2 after the
// user has been alerted.
int Axis2DDialogNewMachO::CheckThatValuesAreOKMatrixScatter()
{
    return CheckTheAxisEntryRange(current);
}
