/*
 * Moves settings between an axis item and the controls of a two-dimensional axis dialog, and
 * builds the entry list and record copies those dialogs work on. The fill functions read the axis
 * and set controls, while the hit functions take the item number of a control and write its new
 * value into the axis at once. Item numbers mostly come from the caller, so one routine serves
 * dialogs with different layouts; the date and time range fields are fixed at 12 to 14. No state
 * is kept here between calls: the dialog holds the list, the record and the selected row and
 * passes them in.
 */
#include "dialogs/axes2d/Axis2DSharedItems.h"

#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/common/PopupCodings.h"
#include "app/application/ApplicationControlFonts.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/NumberText.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"

#include <algorithm>

namespace {

int SharedAxisPopupEntry(DialogRef d, int16_t item)
{
    return static_cast<int>(UDialogUtils::GetPopupMenuItemMenuSelect(d, item));
}

void SelectSharedAxisPopup(DialogRef d, int16_t item, int entry)
{
    // An entry of 0 is a value the menu has no entry for: the pop-up keeps what it shows.
    if (entry > 0) UDialogUtils::SetPopupMenuItemMenuSelect(d, item, static_cast<int16_t>(entry));
}

// A range field's text, drawn at once.
void SetTheRangeItemText(DialogRef d, int16_t item, const char* text)
{
    // A dialog without this item is passed over silently, so the range fillers need no check of
    // their own.
    if (ControlRef c = UDialogUtils::GetItemControlHandle(d, item)) {
        SetControlTextUTF8(c, text);
        Draw1Control(c);
    }
}

} // namespace

// Stored values pass through the PopupItem codings to become menu entry numbers, counted from 1.
// ApplySharedAxisAttributeHit uses the opposite FromPopupItem codings, so a changed menu order
// must be changed in both directions or a filled value comes back as another one.
void FillSharedAxisAttributeControls(DialogRef d, AxisPropertyItem* a, const Axis2DSharedItemNumbers& n)
{
    if (!d || !a) return;
    // Item 0 marks a control this dialog lacks; the test keeps that number from reaching the
    // dialog utilities.
    auto popup = [d](int16_t item, int entry) {
        if (item) SelectSharedAxisPopup(d, item, entry);
    };
    auto check = [d](int16_t item, bool on) {
        if (item) UDialogUtils::SetItemValue(d, item, on ? 1 : 0);
    };
    popup(n.axisThickness, ThicknessPopupItem(a->GetMajorPenthickness()));
    popup(n.majorThickness, ThicknessPopupItem(a->GetMajorTagPenthickness()));
    popup(n.minorThickness, ThicknessPopupItem(a->GetMinorTagPenThickness()));
    check(n.axisShown, a->GetAxisState());
    popup(n.majorTickType, TickTypePopupItem(a->GetMajorTickType()));
    popup(n.minorTickType, TickTypePopupItem(a->GetMinorTickType()));
    popup(n.majorGrid, GridTypePopupItem(a->GetMajorGridType()));
    popup(n.minorGrid, GridTypePopupItem(a->GetMinorGridType()));
    // The count itself is the entry number, with no coding between them. A count of 0 therefore
    // leaves the pop-up as it was.
    popup(n.minorTicks, a->GetNumberOfMinorTicks());
    popup(n.titleShown, ShownPopupItem(a->GetTitleState()));
    popup(n.labelShown, ShownPopupItem(a->GetLabelState()));
    popup(n.titleStyle, StylePopupItem(a->GetTitleStyle()));
    popup(n.labelStyle, StylePopupItem(a->GetLabelStyle()));
    check(n.leadingZero, a->GetLeadingZeroFlag());
    check(n.prefixFlag, a->GetLabelPrefixFlag());
    check(n.suffixFlag, a->GetLabelSuffixFlag());
    // A position below 1 is shown as the first entry; passed on as 0 it would leave the pop-up
    // showing whatever it showed before.
    popup(n.shadowPosition, std::max(1, a->GetShadowPosition()));
    check(n.titleShadow, a->GetTitleShadowState());
    check(n.labelShadow, a->GetLabelShadowState());
    // The cast cuts off the fraction, so 0.1 is added first to keep a value just under a whole
    // number from dropping by one: 24.95 becomes 25.05 and shows 25, while 24.5 becomes 24.6 and
    // shows 24.
    if (n.shadowTransparency)
        UDialogUtils::SetItemValue(d, n.shadowTransparency, static_cast<int16_t>(a->GetShadowTransparency() + 0.1));
    check(n.noThousands, a->GetSkipThousandSeparartor());
    // The same allowance as for the transparency, but the result is an entry number: a length of 0
    // gives entry 0, and the pop-up stays unchanged.
    popup(n.majorTickLength, static_cast<int>(a->GetMajorTickLength() + 0.1));
    popup(n.minorTickLength, static_cast<int>(a->GetMinorTickLength() + 0.1));
    // Only the low byte selects the entry: 258 gives entry 2, and 256 gives 0, which changes
    // nothing.
    popup(n.labelSkipping, a->GetSkipEveryWhichLabel() & 0xFF);
    check(n.alternateLabel, a->GetAlternateLabelPosition());
    check(n.antialias, a->GetAxisAntialiasState());
}

// Compares the item with each number in turn and stops at the first match, so the numbers of one
// dialog must differ. The shadow transparency item and the prefix and suffix text fields have no
// branch: a hit of one of them returns false and is left to the caller.
bool ApplySharedAxisAttributeHit(DialogRef d, AxisPropertyItem* a, short item, const Axis2DSharedItemNumbers& n)
{
    // Rejecting items of 0 and below matters because absent controls are numbered 0; without it an
    // item of 0 would match the first control the dialog lacks.
    if (!d || !a || item <= 0) return false;
    auto entry = [d, item] { return SharedAxisPopupEntry(d, item); };
    // Toggling changes the check box as well as reporting its new state, so this is a function run
    // only in the matching branch. Evaluated up front, it would flip the box even for items that
    // belong to no branch.
    auto toggle = [d, item] { return UDialogUtils::ToggleCheckBox(d, item); };
    if (item == n.axisThickness) a->SetAxisThickness(ThicknessFromPopupItem(entry()));
    else if (item == n.antialias) a->SetAxisAntialiasState(toggle());
    else if (item == n.axisShown) a->SetAxisState(toggle());
    else if (item == n.majorThickness) a->SetMajorPenThickness(ThicknessFromPopupItem(entry()));
    else if (item == n.minorThickness) a->SetMinorPenThickness(ThicknessFromPopupItem(entry()));
    else if (item == n.majorTickType) a->SetMajorAxisTickType(static_cast<AxisTickType>(TickTypeFromPopupItem(entry())));
    else if (item == n.minorTickType) a->SetMinorAxisTickType(static_cast<AxisTickType>(TickTypeFromPopupItem(entry())));
    else if (item == n.majorGrid) a->SetMajorAxisGridType(GridTypeFromPopupItem(entry()));
    else if (item == n.minorGrid) a->SetMinorAxisGridType(GridTypeFromPopupItem(entry()));
    else if (item == n.minorTicks) a->SetAxisNumberOfMinorTicks(entry());
    else if (item == n.majorTickLength) a->SetMajorTickLength(entry());
    else if (item == n.minorTickLength) a->SetMinorTickLength(entry());
    else if (item == n.titleStyle) a->SetAxisTitleFontStyle(static_cast<BXFontStyle>(StyleFromPopupItem(entry())));
    else if (item == n.labelStyle) a->SetAxisLabelFontStyle(static_cast<BXFontStyle>(StyleFromPopupItem(entry())));
    else if (item == n.titleShown) a->SetTitleState(ShownFromPopupItem(entry()));
    else if (item == n.labelShown) a->SetLabelState(ShownFromPopupItem(entry()));
    else if (item == n.leadingZero) a->SetLeadingZeroFlag(toggle());
    else if (item == n.prefixFlag || item == n.suffixFlag) {
        // The fields show "$" and "%" for an axis that has no prefix or suffix: the box takes
        // what its field shows, so a ticked box always has a text to add to the labels.
        const bool prefix = item == n.prefixFlag;
        std::string text;
        // Without a field the text stays empty, and the empty text is still written to the axis.
        // Flag and text are written on each hit, also on one that clears the box.
        if (ControlRef field = UDialogUtils::GetItemControlHandle(d, prefix ? n.prefixField : n.suffixField))
            GetControlTextUTF8(field, &text);
        if (prefix) {
            a->SetLabelPrefixFlag(toggle());
            a->SetAxisLabelPrefix(const_cast<char*>(text.c_str()));
        } else {
            a->SetLabelSuffixFlag(toggle());
            a->SetAxisLabelSuffix(const_cast<char*>(text.c_str()));
        }
    }
    else if (item == n.noThousands) a->SetSkipThousandSeparartor(toggle());
    else if (item == n.titleShadow) a->SetTitleShadowState(toggle());
    else if (item == n.labelShadow) a->SetLabelShadowState(toggle());
    else if (item == n.shadowPosition) a->SetShadowPosition(entry());
    else if (item == n.alternateLabel) a->SetAlternateLabelPosition(toggle());
    else if (item == n.labelSkipping) a->SetSkipEveryWhichLabel(entry());
    else return false;
    return true;
}

// Returns true for each of the four pop-ups even when nothing was written, so a caller can stop
// looking for another handler. As in ApplySharedAxisAttributeHit, an item of 0 is refused first,
// so a pop-up numbered 0 never matches.
bool ApplyAxisFontOrSizeHit(DialogRef d, AxisPropertyItem* a, short item, int16_t titleFont, int16_t labelFont,
                            int16_t titleSize, int16_t labelSize)
{
    if (!d || !a || item <= 0) return false;
    if (item == titleFont || item == labelFont) {
        char name[256] = {};
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d, item, name, sizeof name);
        if (item == titleFont) a->SetAxisTitleFont(name);
        else a->SetAxisLabelFont(name);
        return true;
    }
    if (item == titleSize || item == labelSize) {
        char text[64] = {};
        int size = 0;
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d, item, text, sizeof text);
        // An entry whose text cannot be read as a size leaves the axis with the size it had.
        if (SizeFromPopupText(text, &size)) {
            if (item == titleSize) a->SetAxisTitleFontSize(size);
            else a->SetAxisLabelFontSize(size);
        }
        return true;
    }
    return false;
}

void PutViewerIconOnPaneButton(DialogRef d, int16_t item, int icon)
{
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    ControlRef button = d ? UDialogUtils::GetItemControlHandle(d, item) : nullptr;
    if (!app || !button) return;
    ControlButtonContentInfo content{};
    content.contentType = kControlContentIconRef;
    content.u.iconRef = app->GetViewersIconRef(icon);
    // The title is cleared only after the icon has been accepted. With no icon, or when the button
    // refuses it, the function has already returned and the button keeps its title.
    if (!content.u.iconRef || SetBevelButtonContentInfo(button, &content) != noErr) return;
    SetControlTitleWithCFString(button, CFSTR(""));
}

// The caller's pointer is null from the start and is set only at the very end, so a result of 0
// never comes with a usable-looking list.
int CreateAxisEntryList(WindowRef window, const AxisEntryListSpec& spec, ControlRef* out)
{
    *out = nullptr;
    Rect bounds = spec.bounds;
    ControlRef list = nullptr;
    if (CreateDataBrowserControl(window, &bounds, kDataBrowserListView, &list) != noErr || !list) return 0;
    // Once created, the control belongs to the window. Each later failure has to dispose of it, or
    // a half-built list would remain in the window with no one holding it.
    auto fail = [&list] {
        DisposeControl(list);
        return 0;
    };
    // The single-selection setting decides three things together: the small size, the control font
    // and the limit to one selected row. The font is set only when the global application object
    // exists.
    if (spec.singleSelection) {
        MakeControlASmallVersion(list);
        if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(list, 8);
    }
    SetFrameAndFocusAndAdornmentsForDataBrowser(list, 1);
    // The reference lets the callbacks, which receive only the control, find their dialog. It is
    // set before they are installed, so they never run without it.
    SetControlReference(list, reinterpret_cast<SRefCon>(spec.dialog));
    if (spec.singleSelection && ::SetDataBrowserSelectionFlags(list, kDataBrowserSelectOnlyOne) != noErr) return fail();
    // Initialising the structure fills in its version and clears the other callback slots; only
    // the three named below are then set.
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = spec.itemData;
    callbacks.u.v1.itemCompareCallback = spec.itemCompare;
    callbacks.u.v1.itemNotificationCallback = spec.itemNotification;
    if (SetDataBrowserCallbacks(list, &callbacks) != noErr) return fail();

    if (!AddDialogListColumnTo(list, {kAxisEntryListProperty, spec.header, spec.minimumWidth, spec.maximumWidth, 10}))
        return fail();
    *out = list;
    return 1;
}

bool ScrollTheFocusedAxisEntryList(WindowRef window, ControlRef list, int delta)
{
    if (!window || !list) return false;
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(window, &focus) != noErr || focus != list) return false;
    // The mouse position comes in the local coordinates of the current port, so comparing it with
    // the control's bounds is valid only while that port is the window's.
    Point mouse;
    GetMouse(&mouse);
    Rect bounds;
    GetControlBounds(list, &bounds);
    if (!PtInRect(mouse, &bounds)) return false;
    ScrollTheDataBrowser(list, delta, 0);
    return true;
}

// Tries all four pop-ups even after one fails, so a missing font does not leave the sizes unset;
// the result only records that something failed. A null font name is passed to the callback as an
// empty string.
int SelectAxisFontsAndSizes(AxisPropertyItem* a, int16_t titleFont, int16_t labelFont, int16_t titleSize,
                            int16_t labelSize, const std::function<int(short, const char*)>& select)
{
    if (!a || !select) return 0;
    int filled = 1;
    if (!select(titleFont, a->GetPointerToTitleFontName() ? a->GetPointerToTitleFontName() : "")) filled = 0;
    if (!select(labelFont, a->GetPointerToLabelFontName() ? a->GetPointerToLabelFontName() : "")) filled = 0;
    char size[32];
    // The one buffer serves both sizes, so the callback must be finished with the title's text
    // before the label's size overwrites it.
    SizePopupText(a->GetTitlePointSize(), size, sizeof size);
    if (!select(titleSize, size)) filled = 0;
    SizePopupText(a->GetLabelPointSize(), size, sizeof size);
    if (!select(labelSize, size)) filled = 0;
    return filled;
}

std::string AxisRangeNumberText(double value)
{
    char text[64] = {};
    realtostrCleanIfPossible(text, sizeof text, value);
    return text;
}

std::string AxisRangeLimitText(double limit, double bound)
{
    std::string text = AxisRangeNumberText(limit);
    // The comparison is exact, with no tolerance. A limit of 10 with a bound of 12 gives "10;12",
    // and 10 with 10 gives just "10".
    if (bound != limit) text += ";" + AxisRangeNumberText(bound);
    return text;
}

// The axis takes its offsets only as pairs, so the current pair is read, one half replaced and
// both written back. With a title offset of (3, 7), writing 5 to the first component gives (5, 7).
// Values are narrowed to short on the way.
void SetAxisOffsetComponent(AxisPropertyItem* axis, bool title, bool first, int value)
{
    if (!axis) return;
    int x = 0, y = 0;
    if (title) axis->FillInTitleOffset(&x, &y);
    else axis->FillInLabelOffset(&x, &y);
    (first ? x : y) = value;
    if (title) axis->SetTitleOffset(static_cast<short>(x), static_cast<short>(y));
    else axis->SetLabelOffset(static_cast<short>(x), static_cast<short>(y));
}

// A bias of 50 shows an offset of -10 as 40. SetAxisOffsetComponent stores its value as given, so
// a dialog that fills with a bias must take it off before writing back.
void FillAxisOffsetItems(DialogRef dialog, AxisPropertyItem* axis, const AxisOffsetItems& items, int bias)
{
    if (!dialog || !axis) return;
    int x = 0, y = 0;
    axis->FillInTitleOffset(&x, &y);
    UDialogUtils::SetItemValue(dialog, items.titleSecond, static_cast<int16_t>(y + bias));
    UDialogUtils::SetItemValue(dialog, items.titleFirst, static_cast<int16_t>(x + bias));
    axis->FillInLabelOffset(&x, &y);
    UDialogUtils::SetItemValue(dialog, items.labelSecond, static_cast<int16_t>(y + bias));
    UDialogUtils::SetItemValue(dialog, items.labelFirst, static_cast<int16_t>(x + bias));
}

AxisPropertyItem* AxisOfRecordIndex(AxisProperty* record, int index)
{
    if (!record) return nullptr;
    switch (index) {
    case 0: return record->GetLowerXAxis();
    case 1: return record->GetLeftYAxis();
    case 2: return record->GetUpperXAxis();
    case 3: return record->GetRightYAxis();
    default: return nullptr;
    }
}

// The returned clone is a new record for the caller to keep; the held record is left alone. Null
// has two causes: a copy already held, which beeps and logs, and a missing record or failed clone,
// which is silent.
AxisProperty* CloneForTheFirstInstall(AxisProperty* held, AxisProperty* record, bool synchronise)
{
    if (held) {
        SysBeep(10);
        SendCharMessage("repeat initial axis creation");
        return nullptr;
    }
    AxisProperty* clone = record ? record->MakeACloneIncludingAllAxises() : nullptr;
    // The marks go on the clone, so the caller's record keeps its own. Axes missing from the clone
    // are skipped.
    if (clone && synchronise)
        for (int i = 0; i < 4; ++i)
            if (AxisPropertyItem* a = AxisOfRecordIndex(clone, i)) a->IsSynchronized(1);
    return clone;
}

// The array is subscripted by axis index, lower X, left Y, upper X, right Y, which is not the
// order in which CheckAxisRanges examines the axes. Entries for missing axes are not touched, so
// the array should come in freshly initialised.
void TheFourAxisRangesToCheck(AxisProperty* record, AxisRangeToCheck axes[4])
{
    for (int i = 0; i < 4; ++i) {
        AxisPropertyItem* a = AxisOfRecordIndex(record, i);
        if (!a) continue;
        axes[i].minimum = a->GetMin();
        axes[i].maximum = a->GetMax();
        axes[i].step = a->GetStep();
        axes[i].scale = a->GetTheScaleType();
    }
}

// Copies in index order and stops at the first failure without undoing anything: if axis 2 fails,
// axes 0 and 1 of the target have already changed.
int CopyTheFourAxes(AxisProperty* to, AxisProperty* from)
{
    if (!to || !from) return 0;
    for (int i = 0; i < 4; ++i) {
        AxisPropertyItem* into = AxisOfRecordIndex(to, i);
        AxisPropertyItem* source = AxisOfRecordIndex(from, i);
        if (!into || !source || !into->CloneFromThis(source)) return 0;
    }
    return 1;
}

int TheEntryListRowHit(ControlRef list, int keptRow)
{
    DataBrowserItemID first = 0, last = 0;
    GetDataBrowserSelectionAnchor(list, &first, &last);
    // Row identifiers are the row plus one, because the data browser reserves 0 for no item. An
    // anchor of 5 is thus row 4, and an anchor of 0 means nothing is selected. In a list with
    // several rows selected, only the first end of the anchor counts.
    if (first != 0) return static_cast<int>(first) - 1;
    if (keptRow >= 0) {
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(keptRow + 1);
        // Assigning replaces the whole selection rather than adding to it. A kept row of 2 selects
        // identifier 3, yet the result is still -1, so the caller does not take it for a new
        // choice.
        SetDataBrowserSelectedItems(list, 1, &id, kDataBrowserItemsAssign);
    }
    return -1;
}

// The array must have room for six colours and the axis must exist; neither is checked here. The
// position in the array is the meaning of the colour, so the order must match the dialog's colour
// buttons.
void TakeTheAxisColours(AxisPropertyItem* axis, RGBColor* colours)
{
    axis->GetAxisColor(&colours[0]);
    axis->GetMajorColor(&colours[1]);
    axis->GetMinorColor(&colours[2]);
    axis->GetTitleColor(&colours[3]);
    axis->GetLabelColor(&colours[4]);
    axis->GetShadowColor(&colours[5]);
}

// The axis must not be null. Maximum and minimum are points in time and follow the date form,
// while the step is a length of time and goes through the interval text instead, so the date form
// does not affect it.
void FillTheSystemDateRangeItems(DialogRef dialog, AxisPropertyItem* axis, int dateForm)
{
    char text[256] = {};
    SystemDateRangeFieldText(axis->GetMax(), dateForm, text, sizeof text);
    SetTheRangeItemText(dialog, 12, text);
    SystemDateRangeFieldText(axis->GetMin(), dateForm, text, sizeof text);
    SetTheRangeItemText(dialog, 13, text);
    IntervalText(axis->GetStep(), IntervalKind::kDate, text, sizeof text);
    SetTheRangeItemText(dialog, 14, text);
}

// Works like FillTheSystemDateRangeItems on the same three fields, but takes no form argument, and
// the step is written as an interval of the time kind. The axis must not be null here either.
void FillTheTimeRangeItems(DialogRef dialog, AxisPropertyItem* axis)
{
    char text[256] = {};
    TimeRangeFieldText(axis->GetMax(), text, sizeof text);
    SetTheRangeItemText(dialog, 12, text);
    TimeRangeFieldText(axis->GetMin(), text, sizeof text);
    SetTheRangeItemText(dialog, 13, text);
    IntervalText(axis->GetStep(), IntervalKind::kTime, text, sizeof text);
    SetTheRangeItemText(dialog, 14, text);
}
