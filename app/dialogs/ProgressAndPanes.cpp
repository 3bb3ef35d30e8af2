// The progress dialog, the multi-pane templates and the missing-sources dialog.
#include "app/dialogs/ProgressAndPanes.h"

#include "app/application/ApplicationCloseDown.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"

#include <cstring>

namespace {

// Shows an operation's progress, swaps panes of dialog items in and out, and lists missing data
// sources in a sorted Data Browser. SetProgressState draws at once instead of waiting for an
// update event. A pane appends its items when constructed and takes them off the end when
// destroyed, so the old pane must go before the next one comes. The missing-sources list knows its
// rows by number; the free callbacks find the dialog through the control's reference, and the
// dialog turns the number into a name from the list it owns.
constexpr short kProgressDialogID = 4200;
constexpr short kMissingSourcesDialogID = 3016;
// The column, the sort property and the data callback must share this ID; the callback supplies no
// text for any other property.
constexpr DataBrowserPropertyID kMissingFileColumn = 'xLId';



} // namespace

// ---- the progress dialog ---------------------------------------------------------------------------------

ProgressDialog::ProgressDialog(BaseWindow* parent, char* title) : BaseDialog(kProgressDialogID)
{
    // Without a dialog record the object still exists but has nothing to show, so SetProgressState
    // makes the same test before it draws.
    if (!dialogRecord) return;
    PortScope port(windowPort);
    parentWindow = parent;
    SetWindowTitle(title ? title : "");
    SetWindowType(kWindowTypeMovableModal);
    lastMessage[0] = 0;
    DialogKindScope kind(platformWindow);
    SetDialogDefaultItem(dialogRecord, 1);
    UDialogUtils::EnableDialogItem(dialogRecord, 1, true);
    ShowWindow(platformWindow);
}

// Updates the bar on every call and the text when it differs from what was last shown. A null
// message leaves the old text standing; an empty one after a real message erases it.
void ProgressDialog::SetProgressState(int value, char* message)
{
    if (!dialogRecord) return;
    PortScope port(windowPort);
    UDialogUtils::SetItemValue(dialogRecord, 1, static_cast<int16_t>(value));
    Rect bar;
    UDialogUtils::GetItemRect(dialogRecord, 1, &bar);
    char cut[sizeof lastMessage];
    if (message) CopyTextWithinSize(cut, sizeof cut, message);
    // The cut copy is compared, not the caller's text. Otherwise a message too long for the buffer
    // would differ from lastMessage every time and be redrawn on each call.
    if (message && std::strcmp(cut, lastMessage) != 0) {
        std::memcpy(lastMessage, cut, sizeof lastMessage);
        // Rect runs top, left, bottom, right: a bar with its top at 80 gives a text line from 47
        // to 77, as wide as the bar.
        const Rect line = {bar.top - 33, bar.left, bar.top - 3, bar.right};
        // The text box does not clear what lies beneath it, so the former message has to be erased
        // first.
        EraseRect(&line);
        CFStringRef text = CFStringCreateWithCString(nullptr, lastMessage, kCFStringEncodingUTF8);
        // The conversion yields null for bytes that are not valid UTF-8; the line then stays
        // blank.
        if (text) {
            DrawThemeTextBox(text, kThemeViewsFont, kThemeStateActive, false, &line, teFlushDefault, nullptr);
            CFRelease(text);
        }
    }
    // The bar is redrawn even when the text is unchanged, so that progress shows while the
    // operation keeps the event loop from running.
    ControlRef control = nullptr;
    if (GetDialogItemAsControl(dialogRecord, 1, &control) == noErr && control) Draw1Control(control);
}

void ProgressDialog::HandleClick(EventRecord& event) { PassTheEventToTheDialogManager(event); }

// ---- panes ------------------------------------------------------------------------------------------------

MultiPaneTemplate::MultiPaneTemplate(OpaqueDialogPtr* target, short before, short ditlID, int setFont)
    : dialog(target), itemsBefore(before)
{
    if (!dialog) return;
    // The overlay method places the new items relative to the dialog's own origin, so their
    // coordinates are not shifted past the existing items.
    AppendDialogItemList(dialog, ditlID, overlayDITL);
    if (!setFont || !TheGlobalApplicationClass) return;
    const DialogItemIndex count = CountDITL(dialog);
    // Item numbers start at 1, so the appended ones begin just after itemsBefore: with 12 before
    // and 7 added, the loop covers 13 to 19.
    for (DialogItemIndex item = static_cast<DialogItemIndex>(itemsBefore + 1); item <= count; ++item) {
        ControlRef control = nullptr;
        // The order of the tests matters: the font is set once a control is known to exist. An
        // item that fails is logged and the loop goes on.
        if (GetDialogItemAsControl(dialog, item, &control) != noErr || !control ||
            !TheApplicationControlFonts()->SetControlFont(control, 1))
            SendCharMessage("C font set err");
    }
}

MultiPaneTemplate::~MultiPaneTemplate()
{
    // ShortenDITL removes from the end: 19 items less 12 before takes off 7. Items appended after
    // the pane would therefore go with it. The validity test covers a dialog that was disposed of
    // before its pane.
    if (dialog && IsValidDialog(dialog)) ShortenDITL(dialog, static_cast<DialogItemIndex>(CountDITL(dialog) - itemsBefore));
}

MultiPaneDialogTemplate::MultiPaneDialogTemplate(int dialogID) : BaseDialog(static_cast<short>(dialogID))
{
    selectorItem = 1;
    currentPane = nullptr;
    // Inside a constructor this virtual call reaches this class's version, not a subclass's
    // override. It sets the selector to 1 but makes no pane; a subclass has to create its first
    // one itself.
    SwitchPane(1);
}

MultiPaneDialogTemplate::~MultiPaneDialogTemplate()
{
    // The pane goes here, before the base destructor runs, because its own destructor still works
    // on the dialog.
    delete currentPane;
    currentPane = nullptr;
}

// Leaves currentPane null, so an override that calls this first can then append its pane to a
// dialog free of the old one's items.
void MultiPaneDialogTemplate::SwitchPane(short pane)
{
    if (pane == 0) return;
    delete currentPane;
    currentPane = nullptr;
    if (dialogRecord) UDialogUtils::SetItemValue(dialogRecord, static_cast<int16_t>(selectorItem), pane);
}

void MultiPaneDialogTemplate::HandleItemHit(short item)
{
    // A hit on the selector reads its new value and switches to that pane; other hits go to the
    // pane with the dialog's item number, not one counted from the pane's first item.
    if (item == 1) {
        if (dialogRecord) SwitchPane(UDialogUtils::GetItemValue(dialogRecord, 1));
    } else if (currentPane) {
        currentPane->ItemHit(item);
    }
}

void MultiPaneDialogTemplate::Idle()
{
    if (currentPane) currentPane->Idle();
}

// ---- the missing-sources dialog ---------------------------------------------------------------------------

InfoDialogForMissingDataSources::InfoDialogForMissingDataSources(char* title, SearchableBxNamedObjectList* given)
    : BaseDialog(kMissingSourcesDialogID)
{
    if (!dialogRecord) {
        // The dialog owns the names from the moment of the call, so each early exit before the
        // handover must delete them.
        delete given;
        return;
    }
    PortScope port(windowPort);
    SetWindowTitle(title ? title : "");
    SetWindowType(kWindowTypeMovableModal);

    Rect bounds, ok;
    GetPortBounds(windowPort, &bounds);
    UDialogUtils::GetItemRect(dialogRecord, 1, &ok);
    // The list fills the port from its top down to 12 pixels above item 1: with that item's top at
    // 300, the list ends at 288.
    bounds.bottom = ok.top - 12;
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &theList) != noErr || !theList) {
        theList = nullptr;
        delete given;
        return;
    }
    // The callbacks receive just the control; this reference is how they get back to the dialog,
    // so it must be set before rows are added.
    SetControlReference(theList, reinterpret_cast<SRefCon>(this));
    const ControlSize small = kControlSizeSmall;
    SetControlData(theList, kControlEntireControl, kControlSizeTag, sizeof small, &small);
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(theList, 8);

    UDialogUtils::SetStaticItemTextWithCString(
        dialogRecord, 2,
        "Quorel did not find the data source(s) of the viewer pipeline. To open the viewer,  locate the worksheet");
    UDialogUtils::SetStaticItemTextWithCString(
        dialogRecord, 3, "documents listed above and place them together with the viewer document in the same folder.");

    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(MyGetSetItemDataVList_InfoDialogForDataBase);
    callbacks.u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(MyItemComparisonVList_InfoDialogForDataBase);
    callbacks.u.v1.itemNotificationCallback =
        NewDataBrowserItemNotificationUPP(MyItemNotificationVList_InfoDialogForDataBase);
    if (SetDataBrowserCallbacks(theList, &callbacks) != noErr) {
        delete given;
        return;
    }
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = kMissingFileColumn;
    column.propertyDesc.propertyType = kDataBrowserTextType;
    column.propertyDesc.propertyFlags = 0x70000;   // selectable, movable and sortable
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = 500;
    column.headerBtnDesc.maximumWidth = 1500;
    column.headerBtnDesc.titleOffset = 10;
    column.headerBtnDesc.titleString = CFSTR("Missing File(s)");
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
    if (AddDataBrowserListViewColumn(theList, &column, kDataBrowserListViewAppendColumn) != noErr) {
        delete given;
        return;
    }
    // Rows come after the callbacks and the column, since the browser asks for their text through
    // both. From here on names owns the list.
    PovidingTheListTakeOverOwnership(given);
    {
        DialogKindScope kind(platformWindow);
        // Inserting after item 3 makes the list item 4 and leaves the numbers of the button and
        // the two texts as they were.
        InsertDialogItem(dialogRecord, 3, kControlDialogItem, reinterpret_cast<Handle>(theList), &bounds);
        SetDialogDefaultItem(dialogRecord, 1);
    }
    SetDataBrowserSortProperty(theList, kMissingFileColumn);
    SetDataBrowserSortOrder(theList, kDataBrowserOrderIncreasing);
}

InfoDialogForMissingDataSources::~InfoDialogForMissingDataSources()
{
    // After an early exit from the constructor names is still null, and deleting null does
    // nothing.
    delete names;
    names = nullptr;
}

void InfoDialogForMissingDataSources::PovidingTheListTakeOverOwnership(SearchableBxNamedObjectList* given)
{
    // Handing over the list already held must not free it, as it is stored again on the next line.
    if (given != names) delete names;
    names = given;
    // With no ID array the browser numbers the rows itself from 1, so three names become rows 1, 2
    // and 3.
    if (theList && names && names->Howmany() > 0)
        AddDataBrowserItems(theList, kDataBrowserNoItem, static_cast<ItemCount>(names->Howmany()), nullptr,
                            kDataBrowserItemNoProperty);
}

void InfoDialogForMissingDataSources::HandleItemHit(short item)
{
    // The close-down is scheduled rather than done here, so the dialog is not destroyed while its
    // own method is running.
    if (item == 1 && TheGlobalApplicationClass) TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(this);
}

void InfoDialogForMissingDataSources::HandleClick(EventRecord& event)
{
    BaseDialog::HandleClick(event);
}

void InfoDialogForMissingDataSources::HandleMouseWheelAxisY(int delta, int, int, int, int)
{
    if (!theList || !platformWindow) return;
    Point mouse;
    GetGlobalMouse(&mouse);
    Rect global;
    GetWindowPortRectInGlobaCoordinates(&global);
    ControlRef focus = nullptr;
    // The wheel scrolls the list when the pointer is over the window and the list has the keyboard
    // focus; both the pointer and the rectangle are in global coordinates.
    if (!PtInRect(mouse, &global) || GetKeyboardFocus(platformWindow, &focus) != noErr || focus != theList) return;
    ScrollTheDataBrowser(theList, delta, 0);
}

OSStatus InfoDialogForMissingDataSources::MyGetSetItemDataVListRealThing_InfoDialogForDataBase(
    DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data, Boolean setValue)
{
    // The browser also asks about properties of its own and may offer edited values; noErr with no
    // data leaves these alone.
    if (setValue || property != kMissingFileColumn || !names) return noErr;
    // Row IDs count from 1 and list positions from 0, so row 2 reads position 1. Row 0 stands for
    // no item.
    const char* text = item >= 1 && static_cast<int32_t>(item) <= names->Howmany()
                           ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(item) - 1)
                           : nullptr;
    CFStringRef shown = CFStringCreateWithCString(nullptr, text && *text ? text : "puooe", kCFStringEncodingUTF8);
    if (shown) {
        SetDataBrowserItemDataText(data, shown);
        CFRelease(shown);
    }
    return noErr;
}

// Supplies the sort order, ignoring case: true when a's name comes before b's. Equal names give
// false both ways, and a name that cannot be found counts as empty and sorts first.
Boolean InfoDialogForMissingDataSources::MyItemNotificationVList_InfoDialogForDataBaseRealThing(DataBrowserItemID a,
                                                                                               DataBrowserItemID b)
{
    if (!names) return true;
    auto text = [&](DataBrowserItemID id) -> const char* {
        const char* t = id >= 1 && static_cast<int32_t>(id) <= names->Howmany()
                            ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(id) - 1)
                            : nullptr;
        return t ? t : "";
    };
    return strcmpUpper(text(a), text(b)) < 0;
}

OSStatus MyGetSetItemDataVList_InfoDialogForDataBase(ControlRef browser, DataBrowserItemID item,
                                                     DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                                     Boolean setValue)
{
    auto* dialog = browser ? reinterpret_cast<InfoDialogForMissingDataSources*>(GetControlReference(browser)) : nullptr;
    // A nonzero status tells the browser that no data was supplied.
    if (!dialog) return 1;
    return dialog->MyGetSetItemDataVListRealThing_InfoDialogForDataBase(item, property, data, setValue);
}

// The property is ignored because the list has a single column to sort by.
Boolean MyItemComparisonVList_InfoDialogForDataBase(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                                    DataBrowserPropertyID)
{
    auto* dialog = browser ? reinterpret_cast<InfoDialogForMissingDataSources*>(GetControlReference(browser)) : nullptr;
    if (!dialog) return true;
    return dialog->MyItemNotificationVList_InfoDialogForDataBaseRealThing(a, b);
}

void MyItemNotificationVList_InfoDialogForDataBase(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}
