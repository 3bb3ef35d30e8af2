// The split variable made from the viewer's data sources: each active source gets an
// identifier the user may edit, and a new text variable gives every object the identifier
// of the source it comes from. Both lists are kept by position, the source's position in
// the view, so an identifier stays with its source whatever order the list shows.
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <new>
#include <string>

namespace {

constexpr short kSplitDialogID = 3033;
constexpr short kSplitClose = 1, kSplitCreate = 2, kSplitName = 3, kSplitBelowList = 4, kSplitHeading = 7,
                kSplitAboveList = 9, kSplitSeeThrough = 11;
constexpr DataBrowserPropertyID kSourceColumn = 'Ssrc', kIdentifierColumn = 'Sids';
// Counted in bytes of UTF-8, not characters; the edit buffer adds one for the terminator.
constexpr size_t kLongestIdentifier = 510;

// The list's reference holds the dialog, set when the list is made. It is how the static callbacks
// reach their object.
SelectSourceProxyIDforSplitDialog* SplitDialogOf(ControlRef control)
{
    return control ? reinterpret_cast<SelectSourceProxyIDforSplitDialog*>(GetControlReference(control)) : nullptr;
}

}  // namespace

SelectSourceProxyIDforSplitDialog::SelectSourceProxyIDforSplitDialog(BaseWindow* parent, char* title)
    : DialogFrame(kSplitDialogID, parent, title, 1)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetWindowKind(platformWindow, kDialogWindowKind);
    SetDialogDefaultItem(dialogRecord, kSplitClose);
    headingText = "Create Source-Based Split Variable";
    InstallHeadingPane(kSplitHeading);
    // Without a parent view there are no sources, so the constructor stops before making a list,
    // and Create later does nothing.
    view = parent ? parent->GetVirtualDataBase() : nullptr;
    if (!view) return;
    sourceNames = view->CreateNamelistForActiveOriginDataSourceNames();
    const int32_t n = sourceNames ? sourceNames->Howmany() : 0;
    // With no active sources, or when the allocation fails, identifiers stays null. The loop
    // below, the cells and Create all check for that.
    if (n > 0) identifiers = new (std::nothrow) SearchableBxNamedObjectList;
    for (int32_t k = 0; identifiers && k < n; ++k) {
        int ok = 0;
        // Inserted in step with sourceNames, one for each position: three sources start as
        // Group_0, Group_1 and Group_2. This shared position is the only link between a source and
        // its identifier.
        identifiers->Insert(("Group_" + std::to_string(k)).c_str(), &ok);
    }
    InstallTranslucencySlider(kSplitSeeThrough);

    Rect above{}, below{};
    UDialogUtils::GetItemRect(dialogRecord, kSplitAboveList, &above);
    UDialogUtils::GetItemRect(dialogRecord, kSplitBelowList, &below);
    // The list fills the space between two dialog items with 12 pixels to spare at each end. If
    // the upper one ends at 60 and the lower one starts at 300, it runs from 72 to 288.
    Rect bounds{static_cast<int16_t>(above.bottom + 12), above.left, static_cast<int16_t>(below.top - 12), below.right};
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemDataForSources;
    callbacks.u.v1.itemCompareCallback = MyItemComparisonForSources;
    list = MakeDialogListControl(platformWindow, bounds, reinterpret_cast<SRefCon>(this), callbacks);
    if (!list) return;
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(list, 8);
    // Each step runs only if those before it succeeded. Insertion into the dialog comes last, so
    // after a failure the list is not yet a dialog item and can simply be disposed of; clearing
    // the pointer keeps later code from using it.
    bool ok = AddDialogListColumnTo(list, {kSourceColumn, "Source Item", 130, 280, 10});
    ok = ok && AddDialogListColumnTo(list, {kIdentifierColumn, "Editable Source ID", 100, 150, 0, kDataBrowserTextType,
                                            true, true});
    ok = ok && AddDataBrowserRowsOneToN(list, n);
    ok = ok && ::SetDataBrowserSelectionFlags(list, kDataBrowserSelectOnlyOne) == noErr;
    ok = ok && InsertDialogItem(dialogRecord, kSplitSeeThrough, kControlDialogItem, reinterpret_cast<Handle>(list),
                                &bounds) == noErr;
    if (!ok) {
        DisposeControl(list);
        list = nullptr;
        return;
    }
    SetDataBrowserSortProperty(list, kSourceColumn);
    SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
    SetWindowKind(platformWindow, kBaseWindowKind);
}

SelectSourceProxyIDforSplitDialog::~SelectSourceProxyIDforSplitDialog()
{
    delete sourceNames;
    delete identifiers;
}

// ---- the list -------------------------------------------------------------------------------------

std::string SelectSourceProxyIDforSplitDialog::CellText(DataBrowserItemID item, DataBrowserPropertyID property)
{
    SearchableBxNamedObjectList* from = property == kSourceColumn ? sourceNames : identifiers;
    // Row IDs start at 1 and positions at 0, so row 3 reads position 2. An ID outside the list, or
    // a missing list, gives an empty cell.
    const int32_t at = static_cast<int32_t>(item) - 1;
    const char* text = from && at >= 0 && at < from->Howmany() ? from->GetPointerToTextAbsolutePos(at) : nullptr;
    std::string shown = text ? text : "";
    // The codes are taken out of this copy only, so the stored name keeps them. The removal works
    // on the raw characters and leaves the string's own length unchanged, hence the cut at the new
    // terminator.
    RemoveSubAndSupercriptEtcControlCharsFromString(shown.data());
    shown.resize(std::char_traits<char>::length(shown.c_str()));
    return shown;
}

// Serves both directions: with set false the browser asks for a cell's text, with set true it
// hands over an edit. The property questions are answered first, the same for every row, and
// describe a flat list of active, selectable rows.
OSStatus SelectSourceProxyIDforSplitDialog::MyGetSetItemDataForSources(ControlRef browser, DataBrowserItemID item,
                                                                      DataBrowserPropertyID property,
                                                                      DataBrowserItemDataRef data, Boolean set)
{
    SelectSourceProxyIDforSplitDialog* d = SplitDialogOf(browser);
    if (!d) return errDataBrowserPropertyNotSupported;
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
    case kDataBrowserContainerIsSortableProperty:
        return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsContainerProperty:
        return SetDataBrowserItemDataBooleanValue(data, false);
    case kDataBrowserItemIsEditableProperty:
        return SetDataBrowserItemDataBooleanValue(data, false);
    default:
        break;
    }
    if (property != kSourceColumn && property != kIdentifierColumn) return errDataBrowserPropertyNotSupported;
    if (!set) return SetDataBrowserItemDataUTF8(data, d->CellText(item, property));
    // Only an identifier takes an edit; it replaces the identifier of the row's source.
    if (property != kIdentifierColumn || !d->identifiers) return errDataBrowserPropertyNotSupported;
    CFStringRef edited = nullptr;
    if (GetDataBrowserItemDataText(data, &edited) != noErr || !edited) {
        SendCharMessage("@ dfdfw281");
        return noErr;
    }
    char text[kLongestIdentifier + 1] = {};
    const bool converted = CFStringGetCString(edited, text, sizeof text, kCFStringEncodingUTF8);
    // The text was handed over as a reference of our own, so it is released whether or not the
    // conversion worked.
    CFRelease(edited);
    const int32_t at = static_cast<int32_t>(item) - 1;
    // An edit that doesn't fit the buffer fails to convert and leaves the old identifier in place.
    // The row's ID leads to the source's position, so the sort order on screen has no influence on
    // which identifier changes.
    if (converted && at >= 0 && at < d->identifiers->Howmany()) d->identifiers->ChangeTextAbsolutePos(at, text);
    return noErr;
}

// Rows show in the sources' names' order, capitals and small letters alike.
Boolean SelectSourceProxyIDforSplitDialog::MyItemComparisonForSources(ControlRef browser, DataBrowserItemID a,
                                                                      DataBrowserItemID b, DataBrowserPropertyID)
{
    // The property is ignored, so sorting by either column gives the order of source names, and
    // editing an identifier never moves its row. Without names the IDs decide.
    SelectSourceProxyIDforSplitDialog* d = SplitDialogOf(browser);
    if (!d || !d->sourceNames) return a < b;
    return strcmpUpper(d->CellText(a, kSourceColumn).c_str(), d->CellText(b, kSourceColumn).c_str()) < 0;
}

// ---- items and events ----------------------------------------------------------------------------

void SelectSourceProxyIDforSplitDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    if (item == kSplitCreate) {
        // The view makes the name unique and the member worksheets append the variable.
        if (!view || !identifiers) return;
        const std::string name = ItemText(kSplitName);
        // Identifiers are passed in position order, matching the view's active sources. The dialog
        // stays open afterwards, as only Close is reported to the parent.
        view->FillInTextVariableInEveryActiveSource(name.c_str(), identifiers);
        return;
    }
    if (item == kSplitClose && parentWindow) ReportItemHitToParent(this, parentWindow, item);
}

void SelectSourceProxyIDforSplitDialog::HandleClick(EventRecord& event)
{
    HandleClickWithTranslucencySlider(event, kSplitSeeThrough);
}

void SelectSourceProxyIDforSplitDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    ScrollListWithTheWheel(list, delta);
}

void SelectSourceProxyIDforSplitDialog::MouseMoved(EventRecord& event)
{
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->RelocateMouseMoveRegion(event.where);
    ControlRef focus = nullptr;
    // The arrow cursor is restored only while some control in this window has the keyboard focus.
    if (platformWindow && GetKeyboardFocus(platformWindow, &focus) == noErr && focus) InitCursor();
}

void SelectSourceProxyIDforSplitDialog::Update(EventRecord& event)
{
    if (IsUpdateOrDrawBlocked() || !dialogRecord) return;
    // The base class's update runs with the window marked as a dialog; the scope puts the previous
    // kind back on return.
    DialogKindScope kind(platformWindow);
    BaseDialog::Update(event);
}
