// The curve-fit sheet: the chart's one fit, or fits per variable pair from the application's
// pair list, and the way into the user-defined regression sheet.
//
// Record fields and items: fitting on 53; kind 26; order 28/29; pen 20 (shown: 1 for 255,
// else v + 1); equation display 13 with pop-up 5 (a value of 0 or below keeps the pop-up
// item as its absolute value); draw curve 6; per object group 15; item-17 value 17; mode 3
// (1 one fit, 2 per pair; others open as 1); pair kind 40; the block's belt 12, belt fill 10,
// level 8 (0 opens as 5), linear method 31 (item − 1) and the hidden flag 11. The pair
// definitions' option bytes 0 to 3 hold linear method, belt, fill and level.
#include "dialogs/viewer/ViewerSettingDialogs.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "dialogs/common/SmallDialogLists.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "numerics/fit/CurveFitParameters.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "prefs/curvefit/CurveFitDefinitions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Edits a chart's curve-fit settings on two copies of the parameter record: item hits change
// `working`, and Cancel copies `opening` back over it. The constructor fills the controls, builds
// the lists and parks the unused pane, in that order. ApplyItemHit then turns hits into changes of
// the record or of the selected pair definition, which lives in the application's own list and is
// edited in place. EnableDisableAsRequired derives the enabled state from the record, the controls
// and `shownMode`. A mode change runs as a window resize that StartTheModeAnimation begins and
// PostYAnimationActions completes, and `shownMode` follows at the end.
constexpr short kCurveFitDialogID = 3202;
// Item numbers in the dialog resource, so a renumbered resource needs the same change here. Some
// neighbours, such as 41 and 55, appear as bare numbers in the enabling code.
enum : short {
    kOK = 1, kCancel = 2, kModePopup = 3, kSeeThrough = 4, kStatisticPopup = 5, kDrawCurve = 6, kLevelLabel = 7,
    kLevelPopup = 8, kSeeThroughLabel = 9, kFillBelt = 10, kHiddenFlag = 11, kBelt = 12, kShowEquation = 13,
    kStatisticLabel = 14, kByGroup = 15, kApply = 16, kItem17 = 17, kPenPopup = 20, kOneFitKind = 26,
    kOneFitOrder = 28, kOneFitArrows = 29, kOneFitMethod = 31, kPairKind = 40, kPairOrder = 42, kPairArrows = 43,
    kAddPair = 44, kFittingOn = 53, kPairMethod = 56,
};
// The fit kinds are also the item positions in both kind pop-ups: ApplyItemHit stores a pop-up's
// item as the kind with no translation, so reordering a menu would change the meaning of stored
// records.
constexpr int kUserDefinedKind = 9;
constexpr int kPolynomialKind = 2;
constexpr int kLinearKind = 1;

// The panes and their pixel amounts, which the resource's layout fixes: the per-pair pane
// lies 72 pixels below its shown place, below the one-fit pane; the sheet opens 365 pixels
// shorter in the one-fit mode and 72 in the per-pair mode, 293 apart.
const std::vector<short> kOneFitPane = {24, 57, 25, 26, 27, 28, 29, 30, 31};
// The three lists belong to this pane too, but they get their item numbers when they are inserted,
// so PairPaneItems adds them at run time.
const std::vector<short> kPairPaneItems = {35, 38, 45, 47, 39, 40, 46, 41, 42, 43, 55, 56, 44, 48, 49};
// OK, Cancel, Apply and the see-through label and slider stay in view in both modes and move with
// the bottom edge of the window.
const std::vector<short> kBottomRow = {1, 2, 16, 9, 4};
constexpr int kOneFitShortening = 365;
constexpr int kPairShortening = 72;
constexpr int kModeHeightChange = kOneFitShortening - kPairShortening;   // 293
constexpr int kShrinkStep = 12, kGrowStep = 16;
// Parking is a relative move, so the pane comes back by the same amount with the sign reversed.
constexpr int kParked = 3000;   // a pane out of view lies this far to the right

// BuildTheLists makes columns with these identifiers and ItemData answers for them. A new column
// needs an entry in both, or its cells are refused as an unsupported property.
constexpr DataBrowserPropertyID kVariableNameColumn = 'Vnam';
constexpr DataBrowserPropertyID kVariableTypeColumn = 'Vtyp';
constexpr DataBrowserPropertyID kActiveColumn = 'acti';
constexpr DataBrowserPropertyID kPairNameColumn = 'Pnam';
constexpr DataBrowserPropertyID kIndependentColumn = 'Pind';
constexpr DataBrowserPropertyID kDependentColumn = 'Pdep';
constexpr DataBrowserPropertyID kTypeColumn = 'Ptyp';
constexpr DataBrowserPropertyID kFunctionColumn = 'Pfun';
constexpr DataBrowserPropertyID kParametersColumn = 'Ppar';

// The list callbacks are static and receive just the control, so the dialog is recovered from the
// control's reference value.
Curve_Fit_Dialog* DialogOf(ControlRef browser)
{
    return browser ? reinterpret_cast<Curve_Fit_Dialog*>(GetControlReference(browser)) : nullptr;
}

// The one bounds check for the pair list. Positions are zero-based: with three pairs, 0 to 2 give
// a definition, while −1 and 3 give null, so a "nothing selected" −1 may be passed straight in.
TheVariablePairCurveFitDefinition* PairAt(SearchableBxNamedObjectList* pairs, long position)
{
    if (!pairs || position < 0 || position >= pairs->Howmany()) return nullptr;
    return static_cast<TheVariablePairCurveFitDefinition*>(pairs->GetPointerToDataAbsolutePos(static_cast<int32_t>(position)));
}

// The codes are stripped inside the string's own buffer, which can leave its recorded length too
// long. Returning through c_str() measures again up to the new terminator. Null text gives an
// empty string.
std::string WithoutControlCodes(const char* text)
{
    std::string copy = text ? text : "";
    RemoveSubAndSupercriptEtcControlCharsFromString(copy.data());
    return copy.c_str();
}

// One list column as BuildTheLists describes it; the type also decides whether the cells are
// editable or selectable.
struct ColumnSpec {
    DataBrowserPropertyID property;
    const char* title;
    DataBrowserPropertyType type;
    uint16_t width;
};

}  // namespace

// ---- opening -----------------------------------------------------------------------------------

Curve_Fit_Dialog::Curve_Fit_Dialog(BaseWindow* parent, char* title, Curve_Fit_Parameters* parameters)
    : AttributeDialogBase(kCurveFitDialogID, parent, title, kChartInstanceMode)
{
    // Both records are allocated without exceptions. If either is missing the constructor stops
    // early, which is why later methods test `dialogRecord` and `working` before using them.
    working = new (std::nothrow) Curve_Fit_Parameters();
    opening = new (std::nothrow) Curve_Fit_Parameters();
    if (!dialogRecord || !working || !opening) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    if (parameters) *working = *parameters;
    else Initialize_Curve_Fit_Parameters(working);
    *opening = *working;
    SetWindowType(100);
    view = parent ? parent->GetVirtualDataBase() : nullptr;
    if (!view) return;
    DialogKindScope kind(platformWindow);
    itemCount = static_cast<short>(CountDITL(dialogRecord));
    // The list belongs to the application's user data and this dialog never deletes it. It may be
    // null, in which case the pair list is not built.
    pairs = TheGlobalApplicationClass ? TheApplicationUserData()->GetPointerToPairedCurveFit() : nullptr;
    SetTransparencySlider(kSeeThrough);
    // The one-fit order goes straight into the working record. The per-pair group has no callback,
    // because ApplyItemHit writes its order into the selected definition.
    AddSliderGroup({kOneFitOrder, kOneFitArrows, false, [this](int v) { working->polynomialDegree = v; }});
    AddSliderGroup({kPairOrder, kPairArrows, false, nullptr});
    FillTheControls();
    // Read after FillTheControls, which has by then turned a mode other than 1 or 2 into 1; the
    // pane code below relies on having one of these two.
    shownMode = working->curveKindSource;
    if (!BuildTheLists()) return;
    EnableDisableAsRequired();
    // The arrows carry the polynomial order, 2 to 6. Value and text both start at 2 so that they
    // agree before a pair is selected.
    UDialogUtils::SetItemMinValue(dialogRecord, kPairArrows, 2);
    UDialogUtils::SetItemMaxValue(dialogRecord, kPairArrows, 6);
    UDialogUtils::SetItemValue(dialogRecord, kPairArrows, 2);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kPairOrder, "2");
    Able(kAddPair, CheckOutTheBrowsersForWhatShouldBeEnabled() != 0);
    SetDialogDefaultItem(dialogRecord, kOK);

    // The pane not in use goes out of view and the sheet is shortened at once; the per-pair
    // pane takes its shown place 72 pixels up in either mode.
    ParkPane(PairPaneItems(), shownMode == 1 ? kParked : 0, -kPairShortening);
    if (shownMode == 2) ParkPane(kOneFitPane, kParked, 0);
    const int shortening = shownMode == 1 ? kOneFitShortening : kPairShortening;
    // The bottom row rises by the same amount as the window shrinks: 365 pixels in the one-fit
    // mode, 72 in the per-pair mode.
    ParkPane(kBottomRow, 0, -shortening);
    Rect bounds{};
    GetWindowPortBounds(platformWindow, &bounds);
    SizeWindow(platformWindow, static_cast<short>(bounds.right - bounds.left),
               static_cast<short>(bounds.bottom - bounds.top - shortening), true);

    // Item 4 goes before item 3, because deleting 3 first would renumber 4 as 3. Both method
    // pop-ups are left with two items.
    for (short popUp : {kOneFitMethod, kPairMethod}) {
        UDialogUtils::DeleteMenuItemInPopupMenu(dialogRecord, popUp, 4);
        UDialogUtils::DeleteMenuItemInPopupMenu(dialogRecord, popUp, 3);
    }
    // Selected again now that the menus are shorter. FillTheControls allows items up to 4, so a
    // stored method of 3 would point at a deleted item; here it shows item 2, and the record keeps
    // its 3 until the pop-up is used.
    const int method = std::clamp<int>(working->linearTrendKind + 1, 1, 2);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kOneFitMethod, static_cast<int16_t>(method));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kPairMethod, 1);
    UDialogUtils::SetItemTitle(dialogRecord, kByGroup, "Regression by Object Group (For Binary Scatter)");
    UDialogUtils::SetItemTitle(dialogRecord, kBelt, "Confidence Belt");
}

// Frees the two records made by the constructor. The pair list is left alone because it is
// borrowed.
Curve_Fit_Dialog::~Curve_Fit_Dialog()
{
    delete working;
    delete opening;
}

// Loads the controls from the working record. Most ranges are clamped for display alone; the mode
// and a zero confidence level are also corrected in the record, since later code reads them from
// there.
void Curve_Fit_Dialog::FillTheControls()
{
    ControlFill fill{*this};
    Curve_Fit_Parameters& r = *working;
    fill.Value(kFittingOn, r.curveFitOn ? 1 : 0);
    fill.Popup(kOneFitMethod, std::clamp<int>(r.linearTrendKind + 1, 1, 4));
    if (r.curveKindSource != 1 && r.curveKindSource != 2) r.curveKindSource = 1;
    fill.Popup(kModePopup, r.curveKindSource);
    fill.Popup(kPairKind, r.savedValue52 >= 1 && r.savedValue52 <= 9 ? r.savedValue52 : 1);
    // Examples: a stored 0 shows item 1, 3 shows item 4, 255 shows item 1, and anything else above
    // 10 stops at item 11.
    fill.Popup(kPenPopup, std::clamp<int>(r.penThickness == 255 ? 1 : r.penThickness + 1, 1, 11));
    // The sign of the label says whether the equation is shown and its size says which item is
    // chosen. So −2 gives item 2 with the box unchecked, and 0 gives item 1, unchecked.
    const int statistic = std::clamp(std::abs(r.equationLabel), 1, 2);
    fill.Popup(kStatisticPopup, statistic);
    fill.Value(kShowEquation, r.equationLabel > 0 ? 1 : 0);
    fill.Value(kHiddenFlag, r.dialogOption65);
    // The same clamped order goes to the arrows and to the text, so the two cannot open with
    // different numbers.
    const int order = std::clamp<int>(r.polynomialDegree, 2, 6);
    fill.Value(kOneFitArrows, order);
    SetFieldText(kOneFitOrder, std::to_string(order));
    fill.Popup(kOneFitKind, r.curveKind >= 1 && r.curveKind <= 9 ? r.curveKind : 1);
    fill.Value(kDrawCurve, r.fittedCurveStep ? 1 : 0);
    fill.Value(kByGroup, r.refitAfterChanges ? 1 : 0);
    fill.Value(kItem17, r.savedValue36);
    fill.Value(kBelt, r.showBelt ? 1 : 0);
    if (r.confidenceLevelCode == 0) r.confidenceLevelCode = 5;
    fill.Popup(kLevelPopup, std::clamp<int>(r.confidenceLevelCode, 1, 7));
    fill.Value(kFillBelt, r.showSecondBelt ? 1 : 0);
    if (ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kSeeThrough)) MakeControlASmallVersion(bar);
}

// Puts two variable lists and the pair list over the frames of items 45 to 47 and adds them to the
// dialog as items. Returns false as soon as a list, column, row or item cannot be made, and the
// constructor then stops.
bool Curve_Fit_Dialog::BuildTheLists()
{
    const short frames[3] = {45, 46, 47};
    const std::vector<ColumnSpec> variableColumns[2] = {
        {{kVariableNameColumn, "Variable (Independent)", kDataBrowserTextType, 170}, {kVariableTypeColumn, "Type", kDataBrowserTextType, 70}},
        {{kVariableNameColumn, "Variable (Dependent)", kDataBrowserTextType, 170}, {kVariableTypeColumn, "Type", kDataBrowserTextType, 70}},
    };
    const std::vector<ColumnSpec> pairColumns = {
        {kActiveColumn, "Active", kDataBrowserCheckboxType, 40},    {kPairNameColumn, "Name", kDataBrowserTextType, 70},
        {kIndependentColumn, "Independent Var", kDataBrowserTextType, 80}, {kDependentColumn, "Dependent Var", kDataBrowserTextType, 80},
        {kTypeColumn, "Type", kDataBrowserTextType, 80},            {kFunctionColumn, "Function", kDataBrowserTextType, 80},
        {kParametersColumn, "Parameters", kDataBrowserTextType, 80},
    };
    for (int which = 0; which < 3; ++which) {
        // Without a pair list the third slot is skipped and the result is still true; code that
        // uses `lists[2]` tests it for null.
        if (which == 2 && !pairs) break;
        Rect bounds{};
        UDialogUtils::GetItemRect(dialogRecord, frames[which], &bounds);
        // The variable lists allow one selected row, because a pair needs one name from each. The
        // pair list lets several rows be selected so that they can be deleted together.
        const DataBrowserSelectionFlags selection =
            which == 2 ? kDataBrowserCmdTogglesSelection : kDataBrowserSelectOnlyOne;
        bool ok = false;
        ControlRef list =
            MakeASmallDialogList(platformWindow, bounds, this, ItemData, CompareRows, RowNotification, &selection, &ok);
        if (!list) return false;
        lists[which] = list;
        // The check box column is edited in place; the others select and sort.
        for (const ColumnSpec& c : which == 2 ? pairColumns : variableColumns[which]) {
            // After a failed column the remaining ones are skipped, and `ok` carries the failure
            // to the test below.
            if (!ok) break;
            const DataBrowserPropertyFlags flags = c.type == kDataBrowserCheckboxType
                                                       ? DataBrowserPropertyFlags{kDataBrowserPropertyIsEditable}
                                                       : kDataBrowserListViewSelectionColumn |
                                                             kDataBrowserListViewSortableColumn;
            ok = AddDialogListColumnTo(list, {c.property, c.title, c.width, static_cast<uint16_t>(c.width * 3), 4, c.type,
                                              false, false, false, kThemeSmallSystemFont, flags});
        }
        // Rows are numbered from 1, so a row's identifier is its list position plus 1; the
        // callbacks subtract 1 to get back to the position.
        const long rows = which == 2 ? pairs->Howmany()
                                     : (view->GetVariableList() ? view->GetVariableList()->Howmany() : 0);
        ok = ok && AddDataBrowserRowsOneToN(list, rows);
        // The lists are inserted in order behind the resource's own items. The enabling loops,
        // which run to `itemCount` + 3, and ListItem depend on that order.
        ok = ok && InsertDialogItem(dialogRecord, static_cast<DialogItemIndex>(itemCount + which), kControlDialogItem,
                                    reinterpret_cast<Handle>(list), &bounds) == noErr;
        if (!ok) return false;
        SetDataBrowserSortProperty(list, which == 2 ? kPairNameColumn : kVariableNameColumn);
    }
    return true;
}

// ---- the rules ---------------------------------------------------------------------------------

void Curve_Fit_Dialog::Able(short item, bool on)
{
    if (!dialogRecord) return;
    if (on && item == lockedItem) return;
    UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

int Curve_Fit_Dialog::Value(short item) { return dialogRecord ? UDialogUtils::GetItemValue(dialogRecord, item) : 0; }

int Curve_Fit_Dialog::Popup(short item)
{
    return dialogRecord ? UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item) : 0;
}

// Sets the item's state, then keeps Able from enabling it again. There is one lock, so a second
// call with another item releases the first.
void Curve_Fit_Dialog::EnableDialogItemAndLock(long item, unsigned char on)
{
    lockedItem = item;
    if (dialogRecord) UDialogUtils::EnableDialogItem(dialogRecord, static_cast<int16_t>(item), on ? true : false);
}

// Recomputes the enabled state from scratch: everything is enabled broadly first, then cut back by
// pane, fit kind and method. The order matters, since a later call overrides an earlier one for
// the same item.
void Curve_Fit_Dialog::EnableDisableAsRequired()
{
    if (!dialogRecord || !working) return;
    // Three past the resource's items, which takes in the lists added by BuildTheLists.
    const short last = static_cast<short>(itemCount + 3);
    // With fitting off, the checkbox that turns it back on, the see-through slider with its label,
    // and Apply keep their state. Items 1 and 2 lie below the loop and are not touched.
    if (!working->curveFitOn) {
        for (short i = 3; i <= last; ++i)
            if (i != kFittingOn && i != kSeeThrough && i != kSeeThroughLabel && i != kApply) Able(i, false);
        return;
    }
    for (short i = 3; i <= last; ++i) {
        // The belt fill and the order fields are left out here because their own conditions decide
        // them further down.
        if (i == kFillBelt || (i >= 15 && i <= 23) || i == kOneFitOrder || i == kOneFitArrows || i == kPairOrder ||
            i == kPairArrows)
            continue;
        Able(i, true);
    }
    const bool oneFit = shownMode == 1;
    if (oneFit) {
        // Item 57 is excepted because it belongs to the one-fit pane in spite of its high number.
        for (short i = 35; i <= last; ++i)
            if (i != 38 && i != kFittingOn && i != 57) Able(i, false);
    } else {
        for (short i = 24; i <= 34; ++i) Able(i, false);
    }
    Able(kByGroup, true);
    // In the one-fit mode the kind comes from the record. In the per-pair mode the record's kind
    // describes the other pane, so the pop-up is asked instead.
    const int kind = oneFit ? working->curveKind : Popup(kPairKind);
    const int method = Popup(oneFit ? kOneFitMethod : kPairMethod);
    for (short i : oneFit ? std::vector<short>{27, 28, 29} : std::vector<short>{41, 42, 43}) Able(i, kind == kPolynomialKind);
    for (short i : oneFit ? std::vector<short>{30, 31} : std::vector<short>{55, 56}) Able(i, kind == kLinearKind);
    // Belts need a linear fit with a method other than item 2 or 4. A linear fit with item 1
    // enables them; a polynomial fit does not, whatever its method pop-up still shows.
    const bool belts = kind == kLinearKind && method != 2 && method != 4;
    for (short i : {kBelt, kLevelLabel, kLevelPopup}) Able(i, belts);
    // Filling also needs the belt and the drawn curve switched on in the record.
    Able(kFillBelt, belts && working->showBelt && working->fittedCurveStep);
    if (!oneFit) {
        Able(kByGroup, kind != kUserDefinedKind);
        Able(kStatisticPopup, kind != kUserDefinedKind);
    }
    // The statistic choice needs a displayed equation, a linear fit and the first method, all at
    // once.
    const bool statistic = Value(kShowEquation) && kind == kLinearKind && method == 1;
    Able(kStatisticLabel, statistic);
    Able(kStatisticPopup, statistic);
    Able(kAddPair, CheckOutTheBrowsersForWhatShouldBeEnabled() != 0);
}

// Returns 1 when both variable lists have a selection, 2 when just the pair list has one, and 0
// otherwise. Result 1 wins if all three are selected, so a new pair can be added while an old one
// is highlighted.
int Curve_Fit_Dialog::CheckOutTheBrowsersForWhatShouldBeEnabled()
{
    auto selected = [](ControlRef list) {
        int32_t count = 0;
        int32_t* rows = list ? GetSelectionList(list, &count) : nullptr;
        // GetSelectionList hands over an array that the caller must free; the count alone is
        // needed here.
        delete[] rows;
        return count > 0;
    };
    if (selected(lists[0]) && selected(lists[1])) return 1;
    if (selected(lists[2])) return 2;
    return 0;
}

// ---- the lists ---------------------------------------------------------------------------------

std::string Curve_Fit_Dialog::VariableName(long position)
{
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    if (!variables || position < 0 || position >= variables->Howmany()) return {};
    const char* name = variables->GetPointerToTextAbsolutePos(static_cast<int32_t>(position));
    return name ? name : "";
}

// Builds the Type cell. Kind 2 with order 3 reads "Polynomial(3)", kind 1 with method 1 reads
// "Linear(Zero)", and kind 1 with method 0 is plain "Linear". A value outside its range adds no
// suffix, and an unknown kind gives empty text.
std::string Curve_Fit_Dialog::PairTypeText(const TheVariablePairCurveFitDefinition* pair)
{
    if (!pair) return {};
    static const char* const kTexts[10] = {"",         "Linear",       "Polynomial", "Exponential", "Logarithmic",
                                           "Power",    "",             "Cubic Spline", "Fourier",   "User Defined"};
    const int kind = pair->curveFitType;
    std::string text = kind >= 1 && kind <= 9 ? kTexts[kind] : "";
    if (kind == kPolynomialKind && pair->polynomialOrder >= 2 && pair->polynomialOrder <= 6)
        text += "(" + std::to_string(pair->polynomialOrder) + ")";
    // Indexed by the stored method, which is the pop-up item minus 1. The last two remain readable
    // for existing definitions although the pop-ups no longer offer them.
    static const char* const kMethods[4] = {"", "(Zero)", "(Major)", "(RMA)"};
    if (kind == kLinearKind && pair->fitOptions[0] >= 1 && pair->fitOptions[0] <= 3) text += kMethods[pair->fitOptions[0]];
    return text;
}

// `row` is the one-based list identifier. The active state is returned as "1" or "0", which
// ItemData turns into a check box value.
std::string Curve_Fit_Dialog::PairCellText(DataBrowserItemID row, DataBrowserPropertyID property)
{
    const TheVariablePairCurveFitDefinition* p = PairAt(pairs, static_cast<long>(row) - 1);
    if (!p) return {};
    switch (property) {
        case kActiveColumn: return p->isActive == 1 ? "1" : "0";
        case kPairNameColumn: return pairs->GetPointerToTextAbsolutePos(static_cast<int32_t>(row - 1));
        // Reading stops at the field's size, so a name that fills the whole array without a
        // terminator does not run into the next field.
        case kIndependentColumn: return std::string(p->xVariableName, strnlen(p->xVariableName, sizeof p->xVariableName));
        case kDependentColumn: return std::string(p->yVariableName, strnlen(p->yVariableName, sizeof p->yVariableName));
        case kTypeColumn: return PairTypeText(p);
        case kFunctionColumn: return std::string(p->userEquation, strnlen(p->userEquation, sizeof p->userEquation));
        case kParametersColumn: return std::string(p->userParameters, strnlen(p->userParameters, sizeof p->userParameters));
        default: return {};
    }
}

// Anything other than 1 counts as inactive, so a stray value becomes 1 on the first click.
void Curve_Fit_Dialog::TogglePairActive(DataBrowserItemID row)
{
    if (TheVariablePairCurveFitDefinition* p = PairAt(pairs, static_cast<long>(row) - 1))
        p->isActive = p->isActive == 1 ? 0 : 1;
}

// Serves all three lists in both directions: with `set` false the browser asks for a cell, with
// `set` true it reports an edit. The Active box is the one cell that accepts edits; other writes
// are refused.
OSStatus Curve_Fit_Dialog::ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                    DataBrowserItemDataRef data, Boolean set)
{
    Curve_Fit_Dialog* d = DialogOf(browser);
    if (!d) return errDataBrowserPropertyNotSupported;
    if (browser == d->lists[2]) {
        if (property == kActiveColumn) {
            // The value offered by the browser is not read; an edit simply flips the stored state.
            // The line below then reports the state that results.
            if (set) d->TogglePairActive(item);
            return SetDataBrowserItemDataButtonValue(data, d->PairCellText(item, kActiveColumn) == "1" ? kThemeButtonOn
                                                                                                      : kThemeButtonOff);
        }
        if (set) return errDataBrowserPropertyNotSupported;
        if (property == kPairNameColumn || property == kIndependentColumn || property == kDependentColumn ||
            property == kTypeColumn || property == kFunctionColumn || property == kParametersColumn) {
            SetDataBrowserItemDataUTF8(data, WithoutControlCodes(d->PairCellText(item, property).c_str()));
            return noErr;
        }
        return errDataBrowserPropertyNotSupported;
    }
    if (set) return errDataBrowserPropertyNotSupported;
    const long position = static_cast<long>(item) - 1;
    if (property == kVariableNameColumn) {
        SetDataBrowserItemDataUTF8(data, WithoutControlCodes(d->VariableName(position).c_str()));
        return noErr;
    }
    if (property == kVariableTypeColumn) {
        char type[256] = {};
        // `view` needs no test here, because the constructor builds the lists only after finding
        // one.
        GetVariableMainTypeTextFromPositionInMenuList(d->view->GetVariableMainTypeAsPositionInMenuList(position), type);
        SetDataBrowserItemDataUTF8(data, type);
        return noErr;
    }
    return errDataBrowserPropertyNotSupported;
}

Boolean Curve_Fit_Dialog::CompareRows(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID)
{
    return a < b;   // list order, whatever the column
}

// Left empty because selection is handled elsewhere: ApplyItemHit reacts to a hit on the pair
// list, and HandleClick recomputes the enabling after every click.
void Curve_Fit_Dialog::RowNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

// Returns the zero-based position of the first selected pair, or −1 if there is none or it no
// longer names a definition. With several rows selected, the settings code works on this one
// alone.
long Curve_Fit_Dialog::SelectedPair()
{
    int32_t count = 0;
    int32_t* rows = lists[2] ? GetSelectionList(lists[2], &count) : nullptr;
    const long first = count > 0 && rows ? rows[0] : -1;
    delete[] rows;
    return PairAt(pairs, first) ? first : -1;
}

// Empties the list and adds the rows again, so that changed cells are redrawn and identifiers run
// from 1 to N without gaps after a deletion. This loses the selection: pass a position to restore
// it, or −1 to leave nothing selected.
void Curve_Fit_Dialog::RefillThePairList(long select)
{
    ControlRef list = lists[2];
    if (!list || !pairs) return;
    // A count of 0 with a null array means all items of the container.
    RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    const long rows = pairs->Howmany();
    if (rows > 0) {
        std::vector<DataBrowserItemID> ids(static_cast<size_t>(rows));
        for (long k = 0; k < rows; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
        AddDataBrowserItems(list, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty);
    }
    if (select >= 0 && select < rows) {
        // Position 2, for example, is selected as identifier 3.
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(select + 1);
        SetDataBrowserSelectedItems(list, 1, &id, kDataBrowserItemsAssign);
    }
}

// ---- what the per-pair controls do to the selected definition ---------------------------------

void Curve_Fit_Dialog::ShowThePairSettings()
{
    const TheVariablePairCurveFitDefinition* p = PairAt(pairs, SelectedPair());
    if (!p) return;
    // A user-defined pair leaves the kind pop-up as it was. An out-of-range kind is ignored in the
    // same way.
    if (p->curveFitType != kUserDefinedKind && p->curveFitType >= 1 && p->curveFitType <= 8)
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kPairKind, static_cast<int16_t>(p->curveFitType));
    if (p->curveFitType == kPolynomialKind && p->polynomialOrder >= 2 && p->polynomialOrder <= 6) {
        UDialogUtils::SetItemValue(dialogRecord, kPairArrows, p->polynomialOrder);
        SetFieldText(kPairOrder, std::to_string(p->polynomialOrder));
    }
    const bool polynomial = Popup(kPairKind) == kPolynomialKind;
    Able(kPairOrder, polynomial);
    Able(kPairArrows, polynomial);
    Able(55, working->savedValue52 == kLinearKind);
    Able(kPairMethod, working->savedValue52 == kLinearKind);
    UDialogUtils::SetItemValue(dialogRecord, kBelt, p->fitOptions[1] ? 1 : 0);
    // The fill option is stored as 1 only while the curve is drawn, so a filled pair also shows
    // the draw-curve box as checked.
    if (p->fitOptions[2]) {
        Able(kFillBelt, true);
        UDialogUtils::SetItemValue(dialogRecord, kFillBelt, 1);
        UDialogUtils::SetItemValue(dialogRecord, kDrawCurve, 1);
    } else {
        UDialogUtils::SetItemValue(dialogRecord, kFillBelt, 0);
    }
    if (p->fitOptions[3] >= 1 && p->fitOptions[3] <= 7)
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLevelPopup, p->fitOptions[3]);
    Able(kFillBelt, Value(kDrawCurve) && Value(kBelt));
}

// Writes the belt, fill, level and method controls into the selected pair. ApplyItemHit calls it
// after its switch, when the check boxes already hold their new values.
void Curve_Fit_Dialog::IfAnythingSelectedThenUpdateTheConfidenceSettings()
{
    if (shownMode != 2) return;
    const long selected = SelectedPair();
    TheVariablePairCurveFitDefinition* p = PairAt(pairs, selected);
    if (!p) return;
    // Pop-up item 2 is stored as 1. The lower limit keeps a pop-up result of 0 from becoming −1,
    // which would wrap to 255 in the byte. Other kinds keep the method they had.
    if (p->curveFitType == kLinearKind) p->fitOptions[0] = static_cast<uint8_t>(std::max(Popup(kPairMethod) - 1, 0));
    p->fitOptions[1] = Value(kBelt) ? 1 : 0;
    p->fitOptions[2] = Value(kFillBelt) && Value(kDrawCurve) ? 1 : 0;
    p->fitOptions[3] = static_cast<uint8_t>(Popup(kLevelPopup));
    // The Type text can change with the method, so the rows are rebuilt and the same pair is
    // selected again.
    RefillThePairList(selected);
}

void Curve_Fit_Dialog::IfAnythingSelectedThenChangeToThisIfPossible(int kind)
{
    // Kind 9 needs an equation and parameters that this pane cannot supply, so an existing pair is
    // not switched to it here.
    if (kind > 8) return;
    const long selected = SelectedPair();
    TheVariablePairCurveFitDefinition* p = PairAt(pairs, selected);
    if (!p) return;
    p->curveFitType = kind;
    // The arrows are the source of the order. Hits on the order field or arrows come through here
    // as well, which is how a new order reaches the pair.
    if (kind == kPolynomialKind) p->polynomialOrder = static_cast<uint8_t>(Value(kPairArrows));
    RefillThePairList(selected);
}

// Handles the Add button. A predefined kind is added to the pair list at once and gives 0. The
// user-defined kind with both variables selected gives `kAddPair`, telling the caller to go on,
// with the names kept for FillInThenameOfIndepAndDepVars.
int Curve_Fit_Dialog::ButtonFortyFour()
{
    const int test = CheckOutTheBrowsersForWhatShouldBeEnabled();
    // Keeps the two selected names in the dialog's members and also returns them at full length,
    // so the size test below sees a name before it is cut to the member's size.
    auto rememberTheNames = [&] {
        int32_t count = 0;
        int32_t* x = GetSelectionList(lists[0], &count);
        const std::string independent = count > 0 && x ? VariableName(x[0]) : std::string();
        delete[] x;
        int32_t* y = GetSelectionList(lists[1], &count);
        const std::string dependent = count > 0 && y ? VariableName(y[0]) : std::string();
        delete[] y;
        std::memset(independentName, 0, sizeof independentName);
        std::memset(dependentName, 0, sizeof dependentName);
        CopyTextWithinSize(independentName, sizeof independentName, independent.c_str());
        CopyTextWithinSize(dependentName, sizeof dependentName, dependent.c_str());
        return std::make_pair(independent, dependent);
    };
    const int kind = Popup(kPairKind);
    if (test == 1 && kind != kUserDefinedKind) {
        if (!pairs) return 0;
        const auto [independent, dependent] = rememberTheNames();
        // A name that does not fit the definition's field would be another variable's name.
        if (independent.size() >= sizeof(TheVariablePairCurveFitDefinition::xVariableName) ||
            dependent.size() >= sizeof(TheVariablePairCurveFitDefinition::yVariableName)) {
            // The test uses >= so that one byte of the field remains for the terminator. Nothing
            // has been allocated yet, so the refusal can simply return.
            AlertTheUserWithThisMessage("The variable name is too long for a curve fit definition.",
                                        "Names of up to 127 bytes can be stored with a pair of variables.");
            return 0;
        }
        auto* p = new (std::nothrow) TheVariablePairCurveFitDefinition;
        if (!p) return 0;
        InitializeTheVariablePairCurveFitDefinition(p);
        p->curveFitType = std::max(kind, 0);
        // The fields are zeroed first because the copies below bring no terminator; the zero bytes
        // behind the name provide it.
        std::memset(p->xVariableName, 0, sizeof p->xVariableName);
        std::memset(p->yVariableName, 0, sizeof p->yVariableName);
        std::memcpy(p->xVariableName, independent.data(), independent.size());
        std::memcpy(p->yVariableName, dependent.data(), dependent.size());
        std::memset(p->userEquation, 0, sizeof p->userEquation);
        std::memset(p->userParameters, 0, sizeof p->userParameters);
        std::strcpy(p->userEquation, "N/A");
        std::strcpy(p->userParameters, "N/A");
        p->polynomialOrder = static_cast<uint8_t>(Value(kPairArrows));
        // The new pair takes its method, belt, fill and level from the controls, in the same
        // encoding that IfAnythingSelectedThenUpdateTheConfidenceSettings uses for an existing
        // pair.
        p->fitOptions[0] = static_cast<uint8_t>(std::max(Popup(kPairMethod) - 1, 0));
        p->fitOptions[1] = Value(kBelt) ? 1 : 0;
        p->fitOptions[2] = Value(kFillBelt) && Value(kDrawCurve) ? 1 : 0;
        p->fitOptions[3] = static_cast<uint8_t>(Popup(kLevelPopup));
        int ok = 0;
        pairs->Insert("Predefined", p, &ok);
        // After a successful insertion the list holds the definition; after a failed one it is
        // still owned here and must be disposed of.
        if (!ok) {
            DisposeTheVariablePairCurveFitDefinition(p);
            return 0;
        }
        RefillThePairList(-1);
        return 0;
    }
    // Reached with the user-defined kind, or without both variables selected; only the first case
    // passes this test.
    if (CheckOutTheBrowsersForWhatShouldBeEnabled() == 1) {
        rememberTheNames();
        return kAddPair;
    }
    return 0;
}

void Curve_Fit_Dialog::DeleteSelectedPairs()
{
    if (!lists[2] || !pairs) return;
    int32_t count = 0;
    int32_t* rows = GetSelectionList(lists[2], &count);
    if (count > 0 && rows && DeleteItemsInListOrCancel()) {
        // Runs from the last selected row to the first, so that a deletion does not shift
        // positions still to be handled. With rows 1 and 3 in ascending order, deleting 1 first
        // would move 3 to position 2.
        for (int32_t k = count - 1; k >= 0; --k) {
            if (TheVariablePairCurveFitDefinition* p = PairAt(pairs, rows[k])) {
                DisposeTheVariablePairCurveFitDefinition(p);
                // Cleared before the entry is removed, so the list does not hold a pointer to a
                // definition already disposed of.
                pairs->SetPointerToDataAbsolutePos(rows[k], nullptr);
                pairs->DeleteObjectAbsolutePos(rows[k]);
            }
        }
        RefillThePairList(-1);
    }
    // Outside the condition, so the array is also freed when the user declines the deletion.
    delete[] rows;
}

// Clear acts on pairs only while the pair list has the keyboard focus; elsewhere it does nothing.
void Curve_Fit_Dialog::DoClearCommand()
{
    ControlRef focus = nullptr;
    if (!FetchTheKeyboardFocus(&focus)) return;
    if (focus && focus == lists[2]) DeleteSelectedPairs();
}

// ---- hits, clicks and keys ---------------------------------------------------------------------

int Curve_Fit_Dialog::ApplyItemHit(short item)
{
    if (!dialogRecord || !working) return item;
    Curve_Fit_Parameters& r = *working;
    int code = item;
    switch (item) {
        // FillIn_TheCurve_Fit_Parameters copies from the working record, so restoring it here
        // makes a cancelled sheet hand back its opening values.
        case kCancel: *working = *opening; break;
        case kModePopup: {
            const int mode = Popup(kModePopup);
            // Choosing the mode already set starts no resize.
            if (mode != r.curveKindSource) {
                r.curveKindSource = mode;
                StartTheModeAnimation(mode);
            }
            break;
        }
        case kStatisticPopup:
            // With the equation hidden the label is negative, and a new choice must not make it
            // positive, as that would show the equation.
            if (r.equationLabel > 0) r.equationLabel = Popup(kStatisticPopup);
            break;
        case kDrawCurve:
            r.fittedCurveStep = UDialogUtils::ToggleCheckBox(dialogRecord, kDrawCurve);
            Able(kFillBelt, r.showBelt && Value(kDrawCurve));
            break;
        case kLevelPopup: r.confidenceLevelCode = static_cast<uint8_t>(Popup(kLevelPopup)); break;
        case kFillBelt:
            r.showSecondBelt = r.showSecondBelt ? 0 : 1;
            UDialogUtils::SetItemValue(dialogRecord, kFillBelt, r.showSecondBelt);
            break;
        case kBelt:
            r.showBelt = r.showBelt ? 0 : 1;
            UDialogUtils::SetItemValue(dialogRecord, kBelt, r.showBelt);
            Able(kFillBelt, r.showBelt && r.fittedCurveStep);
            break;
        // Switching off keeps the choice as a negative number: item 2 is stored as 2 when shown
        // and −2 when hidden, so the choice survives being reopened.
        case kShowEquation:
            if (UDialogUtils::ToggleCheckBox(dialogRecord, kShowEquation)) {
                r.equationLabel = Popup(kStatisticPopup);
                const bool oneFit = shownMode == 1;
                const bool on = (oneFit ? r.curveKind : Popup(kPairKind)) == kLinearKind &&
                                Popup(oneFit ? kOneFitMethod : kPairMethod) == 1;
                Able(kStatisticLabel, on);
                Able(kStatisticPopup, on);
            } else {
                Able(kStatisticLabel, false);
                Able(kStatisticPopup, false);
                r.equationLabel = -Popup(kStatisticPopup);
            }
            break;
        case kByGroup: r.refitAfterChanges = UDialogUtils::ToggleCheckBox(dialogRecord, kByGroup); break;
        case kOneFitKind: r.curveKind = Popup(kOneFitKind); break;
        // Stored from 0 while the pop-up counts from 1: item 1 gives 0, item 2 gives 1.
        case kOneFitMethod: r.linearTrendKind = static_cast<int8_t>(Popup(kOneFitMethod) - 1); break;
        case kPairKind: {
            const int kind = Popup(kPairKind);
            Able(41, kind == kPolynomialKind);
            Able(kPairOrder, kind == kPolynomialKind);
            Able(kPairArrows, kind == kPolynomialKind);
            // The chosen kind is remembered even when no pair is selected, and FillTheControls
            // uses it to set this pop-up when the sheet opens.
            r.savedValue52 = kind;
            IfAnythingSelectedThenChangeToThisIfPossible(kind);
            Able(55, kind == kLinearKind);
            Able(kPairMethod, kind == kLinearKind);
            break;
        }
        case kPairOrder:
        case kPairArrows:
            r.savedValue52 = Popup(kPairKind);
            IfAnythingSelectedThenChangeToThisIfPossible(r.savedValue52);
            break;
        case kAddPair: code = ButtonFortyFour(); break;
        case kFittingOn:
            r.curveFitOn = r.curveFitOn ? 0 : 1;
            UDialogUtils::SetItemValue(dialogRecord, kFittingOn, r.curveFitOn ? 1 : 0);
            break;
        default: break;
    }
    // Selecting a pair loads its settings into the controls. This comes before the write-back
    // below, whose item list leaves out the pair list, so a selection alone does not write to the
    // definition.
    if (item == ListItem(2) && SelectedPair() >= 0) ShowThePairSettings();
    if (item == kDrawCurve || item == kLevelPopup || item == kBelt || item == kFillBelt || item == kPairMethod ||
        item == kPairKind)
        IfAnythingSelectedThenUpdateTheConfidenceSettings();
    return code;
}

void Curve_Fit_Dialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    AttributeDialogBase::HandleClick(event);
    // Tested again in case the base handling has cleared `dialogRecord`; the enabling code works
    // on that dialog.
    if (!dialogRecord) return;
    EnableDisableAsRequired();
}

void Curve_Fit_Dialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    const char key = static_cast<char>(event.message & charCodeMask);
    // Escape takes the same route as a click on Cancel, so the working record is restored in one
    // place.
    if (key == 27) {
        UDialogUtils::FlashItem(dialogRecord, kCancel);
        HandleItemHit(kCancel);
        return;
    }
    if (key == 8) {
        ControlRef focus = nullptr;
        if (!FetchTheKeyboardFocus(&focus)) return;
        // Backspace deletes pairs only when the pair list has the focus. Otherwise it falls
        // through to the base class, so that text fields can still use it.
        if (focus && focus == lists[2]) {
            DeleteSelectedPairs();
            return;
        }
    }
    AttributeDialogBase::HandleKeyDown(event);
}

void Curve_Fit_Dialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    ScrollTheFocusedListUnderTheWheel(lists, std::size(lists), delta);
}

void Curve_Fit_Dialog::Update(EventRecord& event)
{
    if (!platformWindow) return;
    DialogKindScope kind(platformWindow);
    PortScope portScope(windowPort);
    BaseDialog::Update(event);
}

void Curve_Fit_Dialog::FillIn_TheCurve_Fit_Parameters(Curve_Fit_Parameters* parameters)
{
    if (parameters && working) *parameters = *working;
}

// Both buffers must be at least as large as the dialog's name fields, because the whole field is
// copied, zero bytes included. The names are those kept by the last use of the Add button; a null
// buffer is skipped.
void Curve_Fit_Dialog::FillInThenameOfIndepAndDepVars(char* independent, char* dependent)
{
    if (independent) std::memcpy(independent, independentName, sizeof independentName);
    if (dependent) std::memcpy(dependent, dependentName, sizeof dependentName);
}

// ---- the mode's panes --------------------------------------------------------------------------

std::vector<short> Curve_Fit_Dialog::PairPaneItems() const
{
    std::vector<short> items = kPairPaneItems;
    for (int which = 0; which < 3; ++which)
        if (lists[which]) items.push_back(ListItem(which));
    return items;
}

// Moves are relative and nothing records where a pane is, so each move out must be matched by one
// back. Parking the same pane twice would leave it 6000 pixels away.
void Curve_Fit_Dialog::ParkPane(const std::vector<short>& items, int dh, int dv)
{
    for (short item : items)
        UDialogUtils::MoveControlRelative(dialogRecord, item, static_cast<int16_t>(dh), static_cast<int16_t>(dv));
}

// First half of a mode change: hides the bottom row, parks the outgoing pane and starts the
// resize. The incoming pane stays parked until the window has its final height.
void Curve_Fit_Dialog::StartTheModeAnimation(int newMode)
{
    // A second start during a resize would park a pane again and work from a height still in
    // motion.
    if (animatingTo) return;
    for (short item : kBottomRow) HideDialogItem(dialogRecord, item);
    ParkPane(newMode == 1 ? PairPaneItems() : kOneFitPane, kParked, 0);
    animatingTo = newMode;
    Rect bounds{};
    GetWindowPortBounds(platformWindow, &bounds);
    // For example, a 700-pixel window heads for 407 in the one-fit mode, and from 407 back to 700
    // in the per-pair mode.
    const int height = bounds.bottom - bounds.top;
    if (newMode == 1) StartYResizeAnimation(height - kModeHeightChange, kShrinkStep);
    else StartYResizeAnimation(height + kModeHeightChange, kGrowStep);
}

// Second half of a mode change, run when the resize ends. A resize that StartTheModeAnimation did
// not begin leaves `animatingTo` at 0 and is ignored.
void Curve_Fit_Dialog::PostYAnimationActions()
{
    if (!dialogRecord || !animatingTo) return;
    PortScope portScope(windowPort);
    const int dv = animatingTo == 1 ? -kModeHeightChange : kModeHeightChange;
    // The row moves while still hidden and is shown at its new height, so it does not appear in
    // the old place.
    ParkPane(kBottomRow, 0, dv);
    for (short item : kBottomRow) ShowDialogItem(dialogRecord, item);
    ParkPane(animatingTo == 1 ? kOneFitPane : PairPaneItems(), -kParked, 0);
    // Must precede EnableDisableAsRequired, which picks the pane to enable from `shownMode`.
    // Clearing `animatingTo` allows the next mode change.
    shownMode = animatingTo;
    animatingTo = 0;
    EnableDisableAsRequired();
    Rect bounds{};
    GetPortBounds(windowPort, &bounds);
    InvalWindowRect(platformWindow, &bounds);
}
