// The error-bar sheet of a viewer: per target variable, the plus side's and (optionally
// their own) minus side's lengths, the bars' colour, width, caps, clipping and dot, and one
// switch for all of them. The controls always show the current target's record; it is
// stored when the target changes and on OK and Apply.
#include "dialogs/attributes/ChartAttributeDialogs.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "dialogs/common/SmallDialogLists.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

// These are the dialog's item numbers. The numbers missing here are partly the ten radio buttons,
// listed by side in kPlusKinds and kMinusKinds. SynchronizeEnabledDisabled walks the items by
// number from kColour on, so a renumbered item has to be checked against that loop as well.
constexpr short kOK = 1, kCancel = 2, kColour = 3, kClip = 4, kPlusFactor = 9, kPlusFixed = 12, kWidth = 14,
                kMinusMode = 15, kMinusHeading = 16, kMinusFactor = 20, kMinusFixed = 23, kShow = 25, kCap = 26,
                kDot = 28, kSeeThrough = 29, kSeeThroughLabel = 30, kApply = 31;
// The three lists are not among items 1 to 31: BuildTheLists inserts them behind those, in this
// order. Able finds a list by subtraction, so kPlusList gives lists[33 - 32], the second one. The
// three numbers must stay consecutive and in the order of the array.
constexpr short kTargetList = 32, kPlusList = 33, kMinusList = 34;
constexpr short kLastResourceItem = 31;
// The cap pop-up's entry n stands for a cap width of n + 2: entry 1 is stored as 3 and entry 23 as
// 25.
constexpr int kCapOffset = 2;
// The radio buttons of kinds 1 to 5 on each side.
constexpr short kPlusKinds[5] = {6, 7, 8, 11, 13};
// The position in the array is the kind less one, on both sides alike: index 2 uses the factor
// field, index 3 the fixed value field and index 4 the variable list.
constexpr short kMinusKinds[5] = {17, 18, 19, 22, 24};
constexpr int kVariableKind = 5;
// These codes name the columns when the lists are built and again when a cell's text is asked for,
// so both places must use the same ones.
constexpr DataBrowserPropertyID kNameColumn = 'Enam', kTypeColumn = 'Etyp';

// An undefined value gives an empty field instead of the digits of the number that marks it.
std::string NumberText(double value)
{
    if (value == UNDEFINED_VALUE) return "";
    char text[64] = {};
    realtostr(text, sizeof text, value);
    return text;
}

// The list holds its records as untyped pointers, so they are deleted here one by one under their
// real type before the list goes. Null is accepted, which lets the destructor and the hand-back
// methods call it without a test.
void DeleteTheList(SearchableBxNamedObjectList* list)
{
    if (!list) return;
    for (int32_t i = 0; i < list->Howmany(); ++i)
        delete static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(i));
    delete list;
}

// A deep copy, byte slot 0 included; null without memory. Entries without a name or a
// record are not copied.
SearchableBxNamedObjectList* CopyOfTheList(SearchableBxNamedObjectList* list)
{
    auto* copy = new (std::nothrow) SearchableBxNamedObjectList;
    if (!copy) return nullptr;
    // Byte slot 0 is the one switch for all bars, shown by the kShow check box. A null source
    // gives an empty list with the switch off, not a failure.
    copy->SetunsignedcharNo(0, list ? list->GetunsignedcharNo(0) : 0);
    for (int32_t i = 0; list && i < list->Howmany(); ++i) {
        const char* name = list->GetPointerToTextAbsolutePos(i);
        auto* record = static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(i));
        if (!name || !record) {
            SendCharMessage("@ Mvast 79 KlammertSen");
            continue;
        }
        ErrorBarSettingsForAVariable* made = CreateErrorBarSettingsForAVariable();
        // The flag stays 0 both when no record could be made and when Insert refused it, so the
        // one test below covers both cases.
        int ok = 0;
        if (made) {
            *made = *record;
            copy->Insert(name, made, &ok);
        }
        if (!ok) {
            // A record that was not inserted is out of DeleteTheList's reach and has to be deleted
            // by itself. The half-filled copy goes too, so a caller gets either a finished copy or
            // null.
            delete made;
            SendCharMessage("@ Mvast 79 KlammertSen");
            DeleteTheList(copy);
            return nullptr;
        }
    }
    return copy;
}

// The size is that of the record's own field, so a longer name is cut to fit it. That is why a
// stored name is looked up through VariableKeptInFieldAs and not compared directly.
void CopyName(char* to, size_t size, const std::string& name)
{
    CopyTextWithinSize(to, size, name.c_str());
}

}  // namespace

SelecErrorBarsDialog::SelecErrorBarsDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(3090, parent, title, kChartInstanceMode)
{
    // Each early return leaves a partly built object: without a dialogRecord, without a view or
    // without some lists. The other methods therefore test these members before they use them.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    SetWindowType(100);
    SetDialogDefaultItem(dialogRecord, kOK);
    // Without a parent there is no view, and the lists, which take their rows from its variables,
    // are not built.
    view = parent ? parent->GetVirtualDataBase() : nullptr;
    if (!view) return;
    DialogKindScope kind(platformWindow);
    SetTransparencySlider(kSeeThrough);
    if (ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kSeeThrough)) MakeControlASmallVersion(bar);
    if (!BuildTheLists()) return;
    ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, kColour);
    if (!button) {
        SendCharMessage("SelecErrorBarsDialog err AsColorSelPal 1");
        return;
    }
    // The button is given the address of the member, not a colour. Showing a record sets this
    // member and repaints the button, and storing a record reads the member back, so it must live
    // as long as the dialog does.
    AddColourButton({kColour, &colour, {}});
    if (UDialogUtils::ChangePictBevelButtonColorPict(button, &colour, 1) != noErr)
        SendCharMessage("SelecErrorBarsDialog pict bevel err 1");
}

SelecErrorBarsDialog::~SelecErrorBarsDialog()
{
    // A list that was handed to the caller has been set to null here, so what is deleted is just
    // what the dialog still owns.
    DeleteTheList(working);
    DeleteTheList(opening);
}

long SelecErrorBarsDialog::VariableCount() const
{
    // The count is asked of the view at each call. It is 0 without a view or a variable list, and
    // the range checks built on it then refuse every index.
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    return variables ? variables->Howmany() : 0;
}

long SelecErrorBarsDialog::VariableNamed(const char* name) const
{
    // Null and empty names give -1, the answer for a name that is not found. When two variables
    // match, the first in the view's order wins.
    if (!name || !*name) return -1;
    const long n = VariableCount();
    for (long v = 0; v < n; ++v) {
        const char* own = view->GetPointerToVariableName(v);
        if (own && strcmpUpper(own, name) == 0) return v;
    }
    return -1;
}

ControlRef SelecErrorBarsDialog::GetList(long which) const
{
    // Lists are counted from 1 here: 1 is the target, 2 the plus side's values, 3 the minus
    // side's. Any other number gives null.
    return which >= 1 && which <= 3 ? lists[which - 1] : nullptr;
}

bool SelecErrorBarsDialog::BuildTheLists()
{
    struct ListPlace {
        const char* title;
        uint16_t nameMax;
        Rect bounds;
    };
    // The lists are laid out around the resource's items: the target list runs from 6 below the
    // show box to 10 above the width pop-up, and each value list starts 4 below its side's fifth
    // radio button. Moving one of these items in the resource moves or resizes a list.
    Rect show{}, width{}, plus{}, mode{}, minus{}, apply{};
    UDialogUtils::GetItemRect(dialogRecord, kShow, &show);
    UDialogUtils::GetItemRect(dialogRecord, kWidth, &width);
    UDialogUtils::GetItemRect(dialogRecord, kPlusKinds[4], &plus);
    UDialogUtils::GetItemRect(dialogRecord, kMinusMode, &mode);
    UDialogUtils::GetItemRect(dialogRecord, kMinusKinds[4], &minus);
    UDialogUtils::GetItemRect(dialogRecord, kApply, &apply);
    const ListPlace places[3] = {
        {"Target Variable", 250, {static_cast<int16_t>(show.bottom + 6), show.left, static_cast<int16_t>(width.top - 10), show.right}},
        {"Error Value", 230, {static_cast<int16_t>(plus.bottom + 4), plus.left, static_cast<int16_t>(mode.top - 10), mode.right}},
        {"Error Value", 230, {static_cast<int16_t>(minus.bottom + 4), minus.left, static_cast<int16_t>(apply.top - 14), mode.right}},
    };
    // All three lists show the same variables in the same order, so a row number means the same
    // variable in each of them.
    const long rows = VariableCount();
    for (int which = 0; which < 3; ++which) {
        Rect bounds = places[which].bounds;
        const DataBrowserSelectionFlags selection = kDataBrowserSelectOnlyOne;
        bool ok = false;
        ControlRef list = MakeASmallDialogList(platformWindow, bounds, this, MyGetSetItemDataVList, MyItemComparisonVList,
                                               MyItemNotificationVList, &selection, &ok);
        if (!list) {
            SendCharMessage(which == 0 ? "@ bommerangj tylsop 41 8 Klam" : "@ bommerangj tyls dop 41 8 Klam");
            return false;
        }
        // The columns select rows; neither sorts the list.
        const DialogListColumn columns[2] = {
            {kNameColumn, places[which].title, 100, places[which].nameMax, 10, kDataBrowserTextType, false, false, false,
             kThemeSmallSystemFont, kDataBrowserListViewSelectionColumn},
            {kTypeColumn, "Type", 70, 95, 0, kDataBrowserTextType, true, false, false, kThemeSmallSystemFont,
             kDataBrowserListViewSelectionColumn}};
        // Each step runs only if those before it succeeded, so one test after the last step is
        // enough.
        for (const DialogListColumn& c : columns) ok = ok && AddDialogListColumnTo(list, c);
        ok = ok && AddDataBrowserRowsOneToN(list, rows);
        // The index passed is the item to insert behind: 31 + 0 makes the first list item 32, and
        // the next two become 33 and 34. A failure ends the whole build, so a later list cannot
        // slip into an earlier one's number.
        ok = ok && InsertDialogItem(dialogRecord, static_cast<DialogItemIndex>(kLastResourceItem + which),
                                    kControlDialogItem, reinterpret_cast<Handle>(list), &bounds) == noErr;
        if (!ok) {
            DisposeControl(list);
            SendCharMessage(which == 0 ? "@ bommerangj tylsop 41 8 Klam" : "@ bommerangj tyls dop 41 8 Klam");
            return false;
        }
        // The list is entered here once it is a dialog item. After a failure its slot stays null,
        // which GetList and Able allow for.
        lists[which] = list;
    }
    return true;
}

// ---- the lists' cells ----------------------------------------------------------------------------

OSStatus SelecErrorBarsDialog::MyGetSetItemDataVList(ControlRef browser, DataBrowserItemID item,
                                                     DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                                     Boolean set)
{
    // The callback is static and gets just the control. The dialog was passed as `this` when the
    // list was made and is read back from the control's reference.
    auto* dialog = browser ? reinterpret_cast<SelecErrorBarsDialog*>(GetControlReference(browser)) : nullptr;
    if (!dialog) return errDataBrowserPropertyNotSupported;
    return dialog->MyGetSetItemDataVListRealThing(browser, item, property, data, set);
}

OSStatus SelecErrorBarsDialog::MyGetSetItemDataVListRealThing(ControlRef, DataBrowserItemID item,
                                                              DataBrowserPropertyID property,
                                                              DataBrowserItemDataRef data, Boolean set)
{
    OSStatus standing = noErr;
    // The questions the browser puts about a row itself are answered first. After that a request
    // to set data is refused, so the cells are read-only.
    if (AnswerTheRowStandingProperty(property, data, &standing)) return standing;
    if (set) return errDataBrowserPropertyNotSupported;
    // Row ids start at 1, because 0 means "no item" to the data browser: row 1 is variable 0.
    const long variable = static_cast<long>(item) - 1;
    const bool there = view && variable >= 0 && variable < VariableCount();
    if (property == kNameColumn) {
        std::string name = there && view->GetPointerToVariableName(variable) ? view->GetPointerToVariableName(variable)
                                                                              : "puooe";
        // The name was copied into a string, so the control codes are taken out of the copy and
        // the view's own name keeps them. The text is passed on as c_str(), up to its first null,
        // because an edit made in place does not change the string's length.
        RemoveSubAndSupercriptEtcControlCharsFromString(name.data());
        SetDataBrowserItemDataUTF8(data, name.c_str());
        return noErr;
    }
    if (property == kTypeColumn) {
        // The type text starts as "Number", which is what a row without a matching variable shows.
        char type[256] = "Number";
        if (there) GetVariableMainTypeTextFromPositionInMenuList(view->GetVariableMainTypeAsPositionInMenuList(variable), type);
        SetDataBrowserItemDataUTF8(data, type);
        return noErr;
    }
    return errDataBrowserPropertyNotSupported;
}

// Rows stay in the view's order whatever column is clicked (an answer of "before" for every
// pair would be no order at all for the list's sort).
Boolean SelecErrorBarsDialog::MyItemComparisonVList(ControlRef, DataBrowserItemID a, DataBrowserItemID b,
                                                    DataBrowserPropertyID)
{
    return a < b;
}

// Selection changes are not acted on here. A new target is dealt with when the list is hit, in
// ApplyItemHit's kTargetList case.
void SelecErrorBarsDialog::MyItemNotificationVList(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

// ---- selections ------------------------------------------------------------------------------------

int SelecErrorBarsDialog::GetSelectedVariableIfActive(long which)
{
    ControlRef list = GetList(which == 1 || which == 2 ? which : 3);
    if (!list) return -1;
    int32_t count = 0;
    int32_t* rows = GetSelectionList(list, &count);
    // Just the first selected row counts. GetSelectionList's rows are used from 0, as variable
    // indexes, while SetVarBrowserSelectionDialog has to add 1 to get a row id. No selection, or a
    // row outside the view's variables, gives -1.
    const int chosen = count > 0 && rows && rows[0] >= 0 && rows[0] < VariableCount() ? rows[0] : -1;
    // The array was allocated for the caller, so it is released here on every path after the call.
    delete[] rows;
    return chosen;
}

void SelecErrorBarsDialog::SetVarBrowserSelectionDialog(long which, long index)
{
    ControlRef list = GetList(which == 1 || which == 2 ? which : 3);
    if (!list || index < 0 || index >= VariableCount()) return;
    const DataBrowserItemID id = static_cast<DataBrowserItemID>(index + 1);
    // Assigning replaces the old selection instead of adding to it. An index outside the view's
    // variables has already returned and leaves the selection as it was.
    if (const OSStatus s = SetDataBrowserSelectedItems(list, 1, &id, kDataBrowserItemsAssign); s != noErr)
        SendCharMessage(which == 1 ? "Set serr x sel prob lab" : which == 2 ? "Set serr y sel prob lab"
                                                                            : "Set serr z  sel prob lab",
                        static_cast<long>(s));
    if (const OSStatus s = RevealDataBrowserItem(list, id, kNameColumn, kDataBrowserRevealOnly); s != noErr)
        SendCharMessage("Reveal problem lab", static_cast<long>(s));
}

void SelecErrorBarsDialog::SetVarBrowserSelectionDialogByVariableName(long which, char* name)
{
    // The record's fields keep a long name cut: the view tells which variable it was.
    const long variable = view && name ? view->VariableKeptInFieldAs(name, sizeof(ErrorBarSettingsForAVariable::plusVariable)) : -1;
    // A name the view cannot place leaves the list's selection untouched.
    if (variable >= 0) SetVarBrowserSelectionDialog(which, variable);
}

// ---- the records -------------------------------------------------------------------------------

ErrorBarSettingsForAVariable* SelecErrorBarsDialog::RecordOfVariable(long variable)
{
    // Records are found by the variable's name, not by its index, because the working list has its
    // own order and need not have an entry for every variable. The pointer returned still belongs
    // to the working list.
    const char* name = view && variable >= 0 ? view->GetPointerToVariableName(variable) : nullptr;
    if (!working || !name) return nullptr;
    for (int32_t i = 0; i < working->Howmany(); ++i) {
        const char* entry = working->GetPointerToTextAbsolutePos(i);
        if (entry && strcmpUpper(entry, name) == 0)
            return static_cast<ErrorBarSettingsForAVariable*>(working->GetPointerToDataAbsolutePos(i));
    }
    return nullptr;
}

ErrorBarSettingsForAVariable* SelecErrorBarsDialog::AppendADefaultRecord(long variable)
{
    const char* name = view && variable >= 0 ? view->GetPointerToVariableName(variable) : nullptr;
    ErrorBarSettingsForAVariable* record = CreateErrorBarSettingsForAVariable();
    if (!working || !name || !record) {
        // The record may be null here, which delete accepts. Once Insert has succeeded the working
        // list owns the record, and DeleteTheList frees it later.
        delete record;
        SendCharMessage("@ asAas XMliso p");
        return nullptr;
    }
    int ok = 0;
    working->Insert(name, record, &ok);
    if (!ok) {
        delete record;
        SendCharMessage("@ asAas XMliso q");
        return nullptr;
    }
    return record;
}

void SelecErrorBarsDialog::InstallTheErrorBarParameters(SearchableBxNamedObjectList* settings)
{
    // Settings are taken up once: with a working list in place a further call does nothing, so
    // edits under way are not replaced.
    if (working || !dialogRecord) return;
    working = CopyOfTheList(settings);
    // Two copies are kept, both apart from the caller's list. The working one is edited, and the
    // opening one stays as it was, to be handed back after Cancel. It is copied from the working
    // list, so both hold the same entries.
    opening = working ? CopyOfTheList(working) : nullptr;
    if (!working || !opening) {
        DeleteTheList(working);
        DeleteTheList(opening);
        // Both pointers are cleared so that the destructor does not delete the lists a second
        // time.
        working = opening = nullptr;
        SendCharMessage("@ bommerangj tylsop 41 8 Klam");
        return;
    }
    Set(kShow, working->GetunsignedcharNo(0) ? 1 : 0);
    // The variable chosen last in any such dialog, else the first entry the view knows.
    long target = -1;
    const char* last = TheGlobalApplicationClass ? TheApplicationUserData()->GetPointerToLastSelectedGlobalVariable() : nullptr;
    // The first pass accepts just the variable chosen last, the second the first entry that the
    // view knows. With entries A and B and B chosen last, pass 0 skips A and takes B; if the view
    // has no B, pass 1 takes A. Entries without a name or record are passed over.
    for (int pass = 0; pass < 2 && target < 0; ++pass)
        for (int32_t i = 0; i < working->Howmany() && target < 0; ++i) {
            const char* name = working->GetPointerToTextAbsolutePos(i);
            if (!name || !working->GetPointerToDataAbsolutePos(i)) continue;
            if (pass == 0 && (!last || !*last || strcmpUpper(name, last) != 0)) continue;
            target = VariableNamed(name);
        }
    // No entry fits a variable of the view, so its first variable becomes the target and is given
    // a default record if it has none.
    if (target < 0 && VariableCount() > 0) {
        target = 0;
        if (!RecordOfVariable(0)) AppendADefaultRecord(0);
    }
    if (target < 0) return;
    ShowTarget(target);
}

void SelecErrorBarsDialog::ShowTarget(long variable)
{
    // currentTarget names the record that the controls stand for, so it is set together with the
    // list's selection. SynchronizeEnabledDisabled comes last, because filling in the controls
    // enables fields by kind alone and does not look at the show switch.
    currentTarget = variable;
    SetVarBrowserSelectionDialog(1, variable);
    ErrorBarSettingsForAVariable* record = RecordOfVariable(variable);
    if (!record) {
        SendCharMessage("@ vs 0 klm9");
        return;
    }
    InstallErrorBarParametersFromThisParaStructure(record);
    SynchronizeEnabledDisabled();
}

void SelecErrorBarsDialog::InstallErrorBarParametersFromThisParaStructure(ErrorBarSettingsForAVariable* record)
{
    if (!dialogRecord || !record) return;
    PortScope portScope(windowPort);
    // Setting one radio button does not clear its neighbours, so both groups are cleared before
    // one button on each side is set.
    for (short item : kPlusKinds) Set(item, 0);
    for (short item : kMinusKinds) Set(item, 0);
    // The kind is used as an array index just below, so it is brought into 1 to 5 first: 0 is
    // shown as kind 1 and 9 as kind 5.
    const int plus = std::clamp(record->plusKind, 1, 5), minus = std::clamp(record->minusKind, 1, 5);
    Set(kPlusKinds[plus - 1], 1);
    Set(kMinusKinds[minus - 1], 1);
    differentMinus = record->separateMinusSide != 0;
    Able(kPlusList, plus == kVariableKind);
    Able(kPlusFactor, plus == 3);
    Able(kPlusFixed, plus == 4);
    Able(kMinusList, minus == kVariableKind && differentMinus);
    Able(kMinusFactor, minus == 3);
    Able(kMinusFixed, minus == 4);
    SetFieldText(kPlusFactor, NumberText(record->plusFactor));
    SetFieldText(kMinusFactor, NumberText(record->minusFactor));
    SetFieldText(kPlusFixed, NumberText(record->plusFixedValue));
    SetFieldText(kMinusFixed, NumberText(record->minusFixedValue));
    // The last byte of each name is set to null in the record itself, so that a field filled to
    // its end is still a finished string when it is looked up.
    record->plusVariable[sizeof record->plusVariable - 1] = 0;
    record->minusVariable[sizeof record->minusVariable - 1] = 0;
    SetVarBrowserSelectionDialogByVariableName(2, record->plusVariable);
    SetVarBrowserSelectionDialogByVariableName(3, record->minusVariable);
    // Entry 2 means that the minus side has its own values, entry 1 that it has not. Storing the
    // record tests for entry 2 in the same way.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kMinusMode, differentMinus ? 2 : 1);
    Able(kMinusHeading, differentMinus);
    Set(kClip, record->clipToChart ? 1 : 0);
    Set(kDot, record->dotAtPoint ? 1 : 0);
    colour = record->color;
    PaintColourButtons();
    // Entry 1 stands for thickness 255, and entry n from 2 on for n - 1. So 1 shows as entry 2 and
    // 10 as entry 11; a greater thickness also shows as entry 11 and is then stored as 10.
    UDialogUtils::SetPopupMenuItemMenuSelect(
        dialogRecord, kWidth,
        static_cast<int16_t>(record->lineThickness == 255 ? 1 : std::clamp(record->lineThickness + 1, 1, 11)));
    // This undoes kCapOffset: width 3 is entry 1 and 25 is entry 23. Smaller widths show as entry
    // 1 and greater ones as entry 23.
    const int cap = record->capWidth - kCapOffset;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kCap, static_cast<int16_t>(cap > 0 ? std::min(cap, 23) : 1));
    FocusTheTargetList();
}

void SelecErrorBarsDialog::InstallControlValuesIntoErrorBarSettings(ErrorBarSettingsForAVariable* record)
{
    if (!dialogRecord || !record) return;
    // The first button found on decides the kind. If none is on, the record keeps the kind it had.
    for (int k = 0; k < 5; ++k)
        if (On(kPlusKinds[k])) {
            record->plusKind = k + 1;
            break;
        }
    for (int k = 0; k < 5; ++k)
        if (On(kMinusKinds[k])) {
            record->minusKind = k + 1;
            break;
        }
    record->separateMinusSide = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMinusMode) == 2 ? 1 : 0;
    // All four number fields are read, whichever kind is chosen, so a factor typed earlier is kept
    // while the side uses another kind.
    record->plusFactor = strtoreal(FieldText(kPlusFactor).c_str());
    record->minusFactor = strtoreal(FieldText(kMinusFactor).c_str());
    record->plusFixedValue = strtoreal(FieldText(kPlusFixed).c_str());
    record->minusFixedValue = strtoreal(FieldText(kMinusFixed).c_str());
    const int plusVariable = GetSelectedVariableIfActive(2), minusVariable = GetSelectedVariableIfActive(3);
    // An index of 0 or more implies that the view exists, since GetSelectedVariableIfActive checks
    // it against VariableCount. A list without a selection stores an empty name.
    const char* plusName = plusVariable >= 0 ? view->GetPointerToVariableName(plusVariable) : nullptr;
    const char* minusName = minusVariable >= 0 ? view->GetPointerToVariableName(minusVariable) : nullptr;
    CopyName(record->plusVariable, sizeof record->plusVariable, plusName ? plusName : "");
    CopyName(record->minusVariable, sizeof record->minusVariable, minusName ? minusName : "");
    record->color = colour;
    const int width = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kWidth);
    record->lineThickness = width <= 1 ? 255 : width - 1;
    record->capWidth = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kCap) + kCapOffset;
    record->clipToChart = On(kClip) ? 1 : 0;
    record->dotAtPoint = On(kDot) ? 1 : 0;
}

void SelecErrorBarsDialog::PutErrorBarParametersBackIntoLastSelectedVarSinceChangehasOccured()
{
    // The record is found through currentTarget and not through the target list, because after a
    // click the list already shows the new variable while the controls still hold the old one's
    // values.
    const char* name = view && currentTarget >= 0 ? view->GetPointerToVariableName(currentTarget) : nullptr;
    if (!name) {
        SendCharMessage("@ Hy6 nnnJ8i");
        return;
    }
    ErrorBarSettingsForAVariable* record = RecordOfVariable(currentTarget);
    if (!record) {
        SysBeep(1);
        SendCharMessage("@uiuiui jk 88888 7 l");
        return;
    }
    InstallControlValuesIntoErrorBarSettings(record);
}

void SelecErrorBarsDialog::InstallParametersFromMainDataBrowser()
{
    long variable = GetSelectedVariableIfActive(1);
    // With nothing selected, the first variable is selected and shown. A variable without a record
    // gets a default one here, so records come into being as variables are chosen.
    if (variable < 0) {
        if (VariableCount() <= 0) return;
        variable = 0;
        SetVarBrowserSelectionDialog(1, 0);
    }
    ErrorBarSettingsForAVariable* record = RecordOfVariable(variable);
    if (!record) record = AppendADefaultRecord(variable);
    if (!record) {
        SendCharMessage("@ aQsAas XMliso p");
        return;
    }
    InstallErrorBarParametersFromThisParaStructure(record);
}

void SelecErrorBarsDialog::EnforceSomethingInTheDataBrowsersInContext()
{
    if (!dialogRecord) return;
    // A side whose kind takes its lengths from a variable must have one selected, so the first
    // variable is chosen when there is none. The minus side needs it just when it has its own
    // values.
    if (On(kPlusKinds[4]) && GetSelectedVariableIfActive(2) < 0) SetVarBrowserSelectionDialog(2, 0);
    if (On(kMinusKinds[4]) && UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMinusMode) == 2 &&
        GetSelectedVariableIfActive(3) < 0)
        SetVarBrowserSelectionDialog(3, 0);
    if (GetSelectedVariableIfActive(1) < 0 && currentTarget >= 0) {
        SetVarBrowserSelectionDialog(1, currentTarget);
        InstallParametersFromMainDataBrowser();
    }
}

void SelecErrorBarsDialog::SynchronizeEnabledDisabled()
{
    if (!dialogRecord) return;
    const bool shown = On(kShow);
    const short last = shown ? kMinusList : kTargetList;
    // The loop starts at item 3, so OK and Cancel stay usable, and the show box is skipped because
    // it is the way to switch the bars back on. With the bars off, the loop ends at the target
    // list.
    for (short item = kColour; item <= last; ++item) {
        if (item == kShow || item == kSeeThrough || item == kSeeThroughLabel) continue;
        if (!shown && (item == kPlusList || item == kMinusList)) continue;
        Able(item, shown);
    }
    // The loop has just enabled the items wholesale; the lines below then narrow that by kind and
    // by the minus pop-up, so they have to come after it.
    if (!shown) return;
    // Each side's factor and fixed value only with their kind, the minus side's only with
    // its own values; the value lists only with kind 5.
    const bool own = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMinusMode) == 2;
    Able(kMinusHeading, own);
    Able(kMinusList, own && On(kMinusKinds[4]));
    Able(kMinusFactor, own && On(kMinusKinds[2]));
    Able(kMinusFixed, own && On(kMinusKinds[3]));
    Able(kPlusList, On(kPlusKinds[4]));
    Able(kPlusFactor, On(kPlusKinds[2]));
    Able(kPlusFixed, On(kPlusKinds[3]));
    FocusTheTargetList();
}

// ---- hits --------------------------------------------------------------------------------------

int SelecErrorBarsDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return item;
    PortScope portScope(windowPort);
    // A radio button of one side: that kind on, the side's other four off, and its factor,
    // fixed value and variable list enabled as the kind uses them.
    auto side = [this](const short* kinds, int k, short factor, short fixed, short list, bool listAllowed) {
        // A press on the button that is already on changes nothing, and the keyboard focus stays
        // where it is.
        if (On(kinds[k])) return;
        for (int j = 0; j < 5; ++j) Set(kinds[j], j == k ? 1 : 0);
        // Here k counts from 0, so 4 is the variable kind, 2 the factor and 3 the fixed value. The
        // field is enabled before the focus is moved to it.
        Able(list, k == 4 && listAllowed);
        Able(factor, k == 2);
        Able(fixed, k == 3);
        if (k == 2) SetKeyboardFocus(platformWindow, UDialogUtils::GetItemControlHandle(dialogRecord, factor), kControlFocusNextPart);
        else if (k == 3) SetKeyboardFocus(platformWindow, UDialogUtils::GetItemControlHandle(dialogRecord, fixed), kControlFocusNextPart);
        else if (k == 4 && listAllowed) SetKeyboardFocus(platformWindow, GetList(list - kTargetList + 1), kControlFocusNextPart);
        else FocusTheTargetList();
    };
    switch (item) {
    case kOK:
    case kApply:
        // OK and Apply both write the controls into the current target's record. The hand-back
        // methods pass on the working list, so edits still in the controls would otherwise be
        // missing from it.
        PutErrorBarParametersBackIntoLastSelectedVarSinceChangehasOccured();
        break;
    case kCancel:
        // This makes KillProvidedAndInsertYourOwnAndGiveUpOwnership give back the opening list
        // instead of the working one.
        cancelled = true;
        break;
    case kClip:
    case kDot:
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        break;
    case kMinusMode: {
        const bool own = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMinusMode) == 2;
        Able(kMinusHeading, own);
        Able(kMinusList, own && On(kMinusKinds[4]));
        differentMinus = own;
        FocusTheTargetList();
        break;
    }
    case kShow:
        UDialogUtils::ToggleCheckBox(dialogRecord, kShow);
        // The switch belongs to the whole list and not to one record, so it is stored at once,
        // after the box has been toggled. Clipping and dot stay in their controls until the record
        // is stored.
        if (working) working->SetunsignedcharNo(0, On(kShow) ? 1 : 0);
        SynchronizeEnabledDisabled();
        break;
    case kTargetList: {
        const long chosen = GetSelectedVariableIfActive(1);
        // A click on the row already shown is ignored, so what was typed for it stays. An empty
        // selection is put right further down.
        if (chosen != -1 && chosen != currentTarget) {
            // The order matters: the controls are stored while currentTarget is still the old
            // variable, and then the new one is set and its record shown. With currentTarget
            // changed first, the old variable's values would go into the new one's record.
            PutErrorBarParametersBackIntoLastSelectedVarSinceChangehasOccured();
            currentTarget = chosen;
            char* name = view->GetPointerToVariableName(chosen);
            // The name is remembered in the application's user data, where
            // InstallTheErrorBarParameters looks for it when it picks its first target.
            if (name && *name && TheGlobalApplicationClass) TheApplicationUserData()->SetNameOfLastSelectedGlobalVariable(name);
            InstallParametersFromMainDataBrowser();
        }
        break;
    }
    default:
        for (int k = 0; k < 5; ++k) {
            if (item == kPlusKinds[k]) side(kPlusKinds, k, kPlusFactor, kPlusFixed, kPlusList, true);
            if (item == kMinusKinds[k])
                side(kMinusKinds, k, kMinusFactor, kMinusFixed, kMinusList,
                     UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMinusMode) == 2);
        }
        break;
    }
    // The lists' selections are put right before the parent hears of the hit.
    EnforceSomethingInTheDataBrowsersInContext();
    return item;
}

void SelecErrorBarsDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord || !platformWindow) return;
    // A click on a disabled value list does nothing.
    Point where = event.where;
    {
        PortScope portScope(windowPort);
        // The conversion works on a copy of the point, so the base class still gets the event with
        // its global coordinates.
        GlobalToLocal(&where);
    }
    for (ControlRef list : {lists[1], lists[2]}) {
        if (!list || IsControlActive(list)) continue;
        Rect bounds{};
        GetControlBounds(list, &bounds);
        if (PtInRect(where, &bounds)) return;
    }
    AttributeDialogBase::HandleClick(event);
}

void SelecErrorBarsDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    ScrollTheFocusedListUnderTheWheel(lists, std::size(lists), delta);
}

void SelecErrorBarsDialog::PostYAnimationActions()
{
    if (!dialogRecord) return;
    // Items 1, 2, 16 and 31 are shown here and 17 to 24 below, before the base class does its own
    // part.
    for (short item : {kOK, kCancel, kMinusHeading, kApply}) UDialogUtils::ShowDialogItem(dialogRecord, item, true);
    for (short item = 17; item <= 24; ++item) UDialogUtils::ShowDialogItem(dialogRecord, item, true);
    AttributeDialogBase::PostYAnimationActions();
}

// ---- hand-back ---------------------------------------------------------------------------------

void SelecErrorBarsDialog::KillProvidedAndInsertYourOwnAndGiveUpOwnership(SearchableBxNamedObjectList** list)
{
    if (!list) return;
    // The caller's old list is deleted and replaced by one of the dialog's two. The pointer handed
    // over is then cleared, so the destructor frees just the list that stayed behind.
    DeleteTheList(*list);
    if (cancelled) {
        *list = opening;
        opening = nullptr;
    } else {
        *list = working;
        working = nullptr;
    }
}

void SelecErrorBarsDialog::KillProvidedAndCLONEAndInsertYourOwn(SearchableBxNamedObjectList** list)
{
    if (!list || !working) return;
    // The copy is made before the caller's list is deleted, so without memory the caller keeps
    // what it had. The dialog keeps its working list and can go on being edited.
    SearchableBxNamedObjectList* copy = CopyOfTheList(working);
    if (!copy) return;
    DeleteTheList(*list);
    *list = copy;
}

// ---- small helpers -------------------------------------------------------------------------------

void SelecErrorBarsDialog::Able(short item, bool on)
{
    if (!dialogRecord) return;
    // The lists are switched as controls through the lists array, the other items by their dialog
    // number. A list that was not built is skipped.
    if (item >= kTargetList && item <= kMinusList) {
        if (ControlRef list = lists[item - kTargetList]) {
            if (on) ActivateControl(list);
            else DeactivateControl(list);
        }
        return;
    }
    UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

bool SelecErrorBarsDialog::On(short item) { return dialogRecord && UDialogUtils::GetItemValue(dialogRecord, item) != 0; }

void SelecErrorBarsDialog::Set(short item, int value)
{
    if (dialogRecord) UDialogUtils::SetItemValue(dialogRecord, item, static_cast<int16_t>(value));
}

void SelecErrorBarsDialog::FocusTheTargetList()
{
    if (platformWindow && lists[0]) SetKeyboardFocus(platformWindow, lists[0], kControlFocusNextPart);
}
