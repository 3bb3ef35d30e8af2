// The variable-choice sheets of the viewer: the list, the use box and the getters.
#include "dialogs/data/VariableChoiceSheet.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/appearance/Appearance.h"
#include "platform/dialogs/Dialogs.h"

namespace {
// The list is inserted after item 11, the slider, so it takes number 12 and the items the code
// addresses by number keep theirs.
constexpr short kChoiceUseItem = 3, kChoiceHeadingItem = 7, kChoiceSliderItem = 11, kChoiceAfterItem = 11;
constexpr DataBrowserPropertyID kChoiceNameColumn = 'Cnam', kChoiceTypeColumn = 'Ctyp';
constexpr int kTextVariableType = 15;
// The label sheet's items: 6 decimals (entry n is n - 1), 8 format (1 fixed, 2 scientific).
constexpr short kLabelDecimalsItem = 6, kLabelFormatItem = 8;
constexpr short kLabelDecimalsMenuID = 3188, kLabelFormatMenuID = 3026;

// The token remover edits its argument in place, so it is given a copy and the stored name stays
// whole. Returning through c_str() builds the result anew up to the first null byte, which drops
// the tail left behind when the text became shorter. A null name shows the fixed placeholder.
std::string ShownName(const char* name)
{
    std::string copy = name ? name : "puooe";
    RemoveSubAndSupercriptEtcControlCharsFromString(copy.data());
    return copy.c_str();
}
} // namespace

// Builds the sheet in steps and gives up at the first one that fails. Each early return leaves
// list null, and the methods that use the list test for that, so a sheet without a view or a list
// still answers calls.
VariableChoiceSheet::VariableChoiceSheet(BaseWindow* parent, char* title, const Layout& layout)
    : DialogFrame(layout.dialogID, parent, title, 1), textOnly(layout.textOnly)
{
    if (!dialogRecord) return;
    headingText = layout.heading;
    InstallHeadingPane(kChoiceHeadingItem);
    view = parent ? parent->GetVirtualDataBase() : nullptr;
    if (!view) return;
    InstallTranslucencySlider(kChoiceSliderItem);
    const Rect top = ItemBounds(layout.listTop), bottom = ItemBounds(layout.listBottom);
    // The fields run top, left, bottom, right. With the upper item ending at 60 and the lower one
    // starting at 300, the list reaches from 72 to 288; its right edge is taken from the lower
    // item.
    const Rect bounds{static_cast<int16_t>(top.bottom + 12), top.left, static_cast<int16_t>(bottom.top - 12), bottom.right};
    ControlRef made = MakeDialogList(bounds, 8);
    if (!made) return;
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemData;
    callbacks.u.v1.itemCompareCallback = CompareByName;
    callbacks.u.v1.itemNotificationCallback = MyItemNotification;
    // From here each step runs only if the ones before it succeeded, so a single test at the end
    // covers them all.
    bool ok = SetDataBrowserCallbacks(made, &callbacks) == noErr;
    ok = ok && AddDialogListColumn(made, {kChoiceNameColumn, layout.nameTitle, 130, 280, 10});
    ok = ok && AddDialogListColumn(made, {kChoiceTypeColumn, "Type", 100, 150, 0, kDataBrowserTextType, true});
    // One row is asked for per variable, also on a text-only sheet; ListRowAdmitted decides which
    // of them may appear.
    ok = ok && AddDialogListRows(made, static_cast<int32_t>(VariableCount()));
    ok = ok && ::SetDataBrowserSelectionFlags(made, kDataBrowserSelectOnlyOne) == noErr;
    ok = ok && InsertDialogItem(dialogRecord, kChoiceAfterItem, kControlDialogItem, reinterpret_cast<Handle>(made),
                                &bounds) == noErr;
    // Until the insertion succeeds the control belongs to this function alone and must be disposed
    // of here. The member is set only afterwards, so a list that is not null is complete and part
    // of the dialog.
    if (!ok) {
        DisposeControl(made);
        return;
    }
    list = made;
    SetDataBrowserSortProperty(list, kChoiceNameColumn);
    SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
}

VariableChoiceSheet::~VariableChoiceSheet() = default;

long VariableChoiceSheet::VariableCount()
{
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    return variables ? variables->Howmany() : 0;
}

bool VariableChoiceSheet::ListCellText(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                                       std::string* text)
{
    // Row ids start at 1 because the data browser reserves 0 for no item; row 1 is variable 0.
    const long variable = static_cast<long>(item) - 1;
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    const bool there = variables && variable >= 0 && variable < variables->Howmany();
    if (property == kChoiceNameColumn) {
        *text = ShownName(there ? variables->GetPointerToTextAbsolutePos(static_cast<int32_t>(variable)) : nullptr);
        return true;
    }
    if (property == kChoiceTypeColumn) {
        // The text stays "Number" when the row has no variable behind it, so the cell is never
        // left unset.
        char type[256] = "Number";
        if (there) GetVariableMainTypeTextFromPositionInMenuList(view->GetVariableMainTypeAsPositionInMenuList(variable), type);
        *text = type;
        return true;
    }
    return false;
}

bool VariableChoiceSheet::ListRowAdmitted(ControlRef, DataBrowserItemID item)
{
    // A sheet for all types admits each row without looking at the view. A text-only sheet admits
    // a row only when its variable exists and has main type 15.
    if (!textOnly) return true;
    const long variable = static_cast<long>(item) - 1;
    return view && variable >= 0 && variable < VariableCount() &&
           view->GetVariableMainTypeAsPositionInMenuList(variable) == kTextVariableType;
}

bool VariableChoiceSheet::NameSortsBefore(long a, long b)
{
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    // Positions outside the list, or a missing list, fall back to comparing the numbers, so the
    // sort still gets a consistent order. Equal names sort before each other in neither direction.
    if (!variables || a < 0 || b < 0 || a >= variables->Howmany() || b >= variables->Howmany()) return a < b;
    return strcmpUpper(variables->GetPointerToTextAbsolutePos(static_cast<int32_t>(a)),
                       variables->GetPointerToTextAbsolutePos(static_cast<int32_t>(b))) < 0;
}

// The toolbox calls this through a plain function pointer, so it is static and finds its sheet in
// the control's reference. Row ids are turned into variable positions before the names are
// compared; without a sheet the ids themselves decide.
Boolean VariableChoiceSheet::CompareByName(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                           DataBrowserPropertyID)
{
    auto* sheet = browser ? reinterpret_cast<VariableChoiceSheet*>(GetControlReference(browser)) : nullptr;
    if (!sheet) return a < b;
    return sheet->NameSortsBefore(static_cast<long>(a) - 1, static_cast<long>(b) - 1);
}

void VariableChoiceSheet::IntializeLabelDialog(long variable, int on)
{
    if (!dialogRecord) return;
    UDialogUtils::SetItemValue(dialogRecord, kChoiceUseItem, on ? 1 : 0);
    // The box is already set at this point, so -1 changes the box alone and leaves an earlier
    // selection standing.
    if (!list || variable == -1) return;
    const DataBrowserItemID id = static_cast<DataBrowserItemID>(variable + 1);
    // Assigning replaces the earlier selection instead of adding to it. A failure is only logged,
    // and the reveal below is tried all the same.
    if (const OSStatus s = SetDataBrowserSelectedItems(list, 1, &id, kDataBrowserItemsAssign); s != noErr)
        SendCharMessage("Set labdia sel prob lab", static_cast<long>(s));
    if (const OSStatus s = RevealDataBrowserItem(list, id, kChoiceNameColumn, kDataBrowserRevealOnly); s != noErr)
        SendCharMessage("Reveal problem lab", static_cast<long>(s));
}

int VariableChoiceSheet::GetSelectedVariableIfActive()
{
    if (!dialogRecord || !list || !UDialogUtils::GetItemValue(dialogRecord, kChoiceUseItem)) return -1;
    int32_t count = 0;
    int32_t* rows = GetSelectionList(list, &count);
    // The entries of this array are compared and returned as variable positions from 0, not as row
    // ids. One beyond the present variable count gives -1, so a caller never receives a position
    // past the list's end.
    const int chosen = count > 0 && rows && rows[0] < VariableCount() ? rows[0] : -1;
    // The selection array is handed over to the caller, so it is freed here, after its first entry
    // has been read.
    delete[] rows;
    return chosen;
}

void VariableChoiceSheet::HandleItemHit(short item)
{
    // The box does not flip by itself. It is toggled before the base class sees the hit, which
    // therefore runs with the new state.
    if (dialogRecord && item == kChoiceUseItem) UDialogUtils::ToggleCheckBox(dialogRecord, kChoiceUseItem);
    BaseDialog::HandleItemHit(item);
}

void VariableChoiceSheet::HandleClick(EventRecord& event) { HandleClickWithTranslucencySlider(event, kChoiceSliderItem); }

void VariableChoiceSheet::MouseMoved(EventRecord& event)
{
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->RelocateMouseMoveRegion(event.where);
    ControlRef focus = nullptr;
    // The arrow cursor is restored only while some control of the window has the keyboard focus.
    if (platformWindow && GetKeyboardFocus(platformWindow, &focus) == noErr && focus) InitCursor();
}

void VariableChoiceSheet::HandleMouseWheelAxisY(int, int, int, int, int delta) { ScrollListWithTheWheel(list, delta); }

// ---- the two sheets ----------------------------------------------------------------------------

SelectLabelVariableDialog::SelectLabelVariableDialog(BaseWindow* parent, char* title)
    : VariableChoiceSheet(parent, title,
                          {3031, "Label Data Points With Variable Values", "Select Variable", 3, 9, false})
{
    if (!dialogRecord) return;
    // Entry 3 stands for two decimals, since entry n means n - 1.
    AttachPopUpMenu(kLabelDecimalsItem, kLabelDecimalsMenuID, 3);
    AttachPopUpMenu(kLabelFormatItem, kLabelFormatMenuID, 1);
}

SelectLabelVariableDialog::~SelectLabelVariableDialog() = default;

void SelectLabelVariableDialog::SetFormatAndNumDecimals(BXNumericFormat format, int count)
{
    // The count is kept before the dialog is tested, so the getter hands it back even when there
    // are no menus to show it.
    decimals = count;
    if (!dialogRecord) return;
    // Each format other than 0 selects entry 2, so a format of 7 reads back as 1. For the
    // decimals, a count of 3 selects entry 4.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLabelFormatItem, format == 0 ? 1 : 2);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLabelDecimalsItem, static_cast<int16_t>(count + 1));
}

void SelectLabelVariableDialog::GetFormatAndNumDecimals(BXNumericFormat* format, long* count)
{
    // The format is read from its menu at the time of the call, while the decimals come from the
    // member. Either pointer may be null when the caller wants only the other value, and without a
    // dialog the format is 0.
    if (format) *format = dialogRecord && UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLabelFormatItem) != 1 ? 1 : 0;
    if (count) *count = decimals;
}

void SelectLabelVariableDialog::HandleItemHit(short item)
{
    // The getter does not look at the decimals menu, so a new choice counts only once it is copied
    // into the member here.
    if (dialogRecord && item == kLabelDecimalsItem)
        decimals = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLabelDecimalsItem) - 1;
    VariableChoiceSheet::HandleItemHit(item);
}

SelectLegendVariableForLocalMarkersDialog::SelectLegendVariableForLocalMarkersDialog(BaseWindow* parent, char* title)
    : VariableChoiceSheet(parent, title,
                          {3032, "Use Grouping Variable for Legend Items", "Select Grouping Variable (Text)", 9, 4, true})
{
}

SelectLegendVariableForLocalMarkersDialog::~SelectLegendVariableForLocalMarkersDialog() = default;
