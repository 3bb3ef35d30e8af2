// The lists of names in the worksheet's dialogs: one set of data browser callbacks, one look
// and one way of adding columns and rows for every list dialog.
#include "worksheet/dialogs/frame/DialogFrame.h"

#include "app/application/ApplicationControlFonts.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/platform/ControlUtilities.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <vector>

// The list hands back only its reference, which MakeDialogList set to the dialog as a DialogFrame
// pointer, so the cast here has to name that same type. The virtual hooks then reach the derived
// dialog through MyGetSetItemDataRealThing.
OSStatus DialogFrame::MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef itemData, Boolean setValue)
{
    auto* dialog = browser ? reinterpret_cast<DialogFrame*>(GetControlReference(browser)) : nullptr;
    return dialog ? dialog->MyGetSetItemDataRealThing(browser, item, property, itemData, setValue)
                  : errDataBrowserPropertyNotSupported;
}

OSStatus DialogFrame::MyGetSetItemDataRealThing(ControlRef browser, DataBrowserItemID item,
                                                DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                                Boolean setValue)
{
    // Refusing every set keeps the rows read-only, so ListCellText only has to produce text and
    // never take any back.
    if (setValue) return errDataBrowserPropertyNotSupported;
    switch (property) {
        case kDataBrowserItemIsActiveProperty:
        case kDataBrowserItemIsSelectableProperty:
            // Both properties get the same answer, so a row the dialog does not admit is dimmed
            // and cannot be selected either.
            return SetDataBrowserItemDataBooleanValue(itemData, ListRowAdmitted(browser, item));
        case kDataBrowserContainerIsSortableProperty:
            return SetDataBrowserItemDataBooleanValue(itemData, true);
        case kDataBrowserItemIsEditableProperty:
        case kDataBrowserItemIsContainerProperty:
            return SetDataBrowserItemDataBooleanValue(itemData, false);
        default: break;
    }
    std::string text;
    // Property ids not handled above are taken as columns. A hook that returns false, as the
    // default one does, ends as an unsupported property, and its text is not used.
    if (!ListCellText(browser, item, property, &text)) return errDataBrowserPropertyNotSupported;
    return SetDataBrowserItemDataUTF8(itemData, text);
}

Boolean DialogFrame::MyItemComparison(ControlRef, DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID)
{
    // Strictly less, so a row compared with itself is not before itself. With ids from 1 to n, row
    // 2 comes before row 10 whatever their texts are.
    return one < two;
}

void DialogFrame::MyItemNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

bool DialogFrame::ListCellText(ControlRef, DataBrowserItemID, DataBrowserPropertyID, std::string*) { return false; }

bool DialogFrame::ListRowAdmitted(ControlRef, DataBrowserItemID) { return true; }

ControlRef DialogFrame::MakeDialogList(const Rect& bounds, int fontKind)
{
    if (!platformWindow) return nullptr;
    PortScope portScope(windowPort);
    ControlRef made = MakeDialogListControl(platformWindow, bounds, reinterpret_cast<SRefCon>(this), MyGetSetItemData,
                                            MyItemComparison, MyItemNotification);
    // Without an application object the list keeps the font it was made with and is still
    // returned, so a missing font is no failure.
    if (made && TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(made, fontKind);
    return made;
}

bool DialogFrame::AddDialogListColumn(ControlRef list, const ListColumn& c) { return AddDialogListColumnTo(list, c); }

bool DialogFrame::AddDialogListRows(ControlRef list, int32_t n) { return AddDataBrowserRowsOneToN(list, n); }

void DialogFrame::ScrollListWithTheWheel(ControlRef list, int delta)
{
    if (!list || !windowPort || !ThePointerIsInTheDialog()) return;
    ControlRef focus = nullptr;
    // The focus is asked of the whole window, so another field or list that holds it leaves this
    // list where it is.
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || focus != list) return;
    ScrollTheDataBrowser(list, delta, 0);
}

bool DialogFrame::ThePointerIsInTheDialog()
{
    // GetMouse answers in the local coordinates of the current port, so the dialog's port has to
    // be current before the call for the point to match the port bounds.
    PortScope portScope(windowPort);
    Point mouse;
    GetMouse(&mouse);
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    // PtInRect leaves out the bottom and right edges: in a port 300 wide starting at 0, h 299 is
    // inside and 300 is not.
    return PtInRect(mouse, &bounds);
}

Rect DialogFrame::ItemBounds(short item)
{
    // Without a dialog record the caller gets this empty rectangle.
    Rect r = {0, 0, 0, 0};
    if (dialogRecord) UDialogUtils::GetItemRect(dialogRecord, item, &r);
    return r;
}
