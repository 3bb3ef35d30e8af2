#include "dialogs/axes2d/Axis2DSharedItems.h"

#include "dialogs/common/PopupCodings.h"
#include "app/application/GlobalApplicationClass.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/platform/ControlUtilities.h"
#include "graphics/axes/records/AxisItem.h"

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

} // namespace

void FillSharedAxisAttributeControls(DialogRef d, AxisPropertyItem* a, const Axis2DSharedItemNumbers& n)
{
    if (!d || !a) return;
    SelectSharedAxisPopup(d, n.axisThickness, ThicknessPopupItem(a->GetMajorPenthickness()));
    SelectSharedAxisPopup(d, 32, ThicknessPopupItem(a->GetMajorTagPenthickness()));
    SelectSharedAxisPopup(d, 34, ThicknessPopupItem(a->GetMinorTagPenThickness()));
    UDialogUtils::SetItemValue(d, n.axisShown, a->GetAxisState() ? 1 : 0);
    SelectSharedAxisPopup(d, 22, TickTypePopupItem(a->GetMajorTickType()));
    SelectSharedAxisPopup(d, 25, TickTypePopupItem(a->GetMinorTickType()));
    SelectSharedAxisPopup(d, 24, GridTypePopupItem(a->GetMajorGridType()));
    SelectSharedAxisPopup(d, 27, GridTypePopupItem(a->GetMinorGridType()));
    SelectSharedAxisPopup(d, 28, a->GetNumberOfMinorTicks());
    SelectSharedAxisPopup(d, 50, ShownPopupItem(a->GetTitleState()));
    SelectSharedAxisPopup(d, 55, ShownPopupItem(a->GetLabelState()));
    SelectSharedAxisPopup(d, 49, StylePopupItem(a->GetTitleStyle()));
    SelectSharedAxisPopup(d, 54, StylePopupItem(a->GetLabelStyle()));
    UDialogUtils::SetItemValue(d, 90, a->GetLeadingZeroFlag() ? 1 : 0);
    UDialogUtils::SetItemValue(d, 91, a->GetLabelPrefixFlag() ? 1 : 0);
    UDialogUtils::SetItemValue(d, 93, a->GetLabelSuffixFlag() ? 1 : 0);
    SelectSharedAxisPopup(d, 69, std::max(1, a->GetShadowPosition()));
    UDialogUtils::SetItemValue(d, 66, a->GetTitleShadowState() ? 1 : 0);
    UDialogUtils::SetItemValue(d, 67, a->GetLabelShadowState() ? 1 : 0);
    UDialogUtils::SetItemValue(d, 71, static_cast<int16_t>(a->GetShadowTransparency() + 0.1));
    UDialogUtils::SetItemValue(d, 95, a->GetSkipThousandSeparartor() ? 1 : 0);
    SelectSharedAxisPopup(d, 39, static_cast<int>(a->GetMajorTickLength() + 0.1));
    SelectSharedAxisPopup(d, 42, static_cast<int>(a->GetMinorTickLength() + 0.1));
    SelectSharedAxisPopup(d, 78, a->GetSkipEveryWhichLabel() & 0xFF);
    UDialogUtils::SetItemValue(d, 75, a->GetAlternateLabelPosition() ? 1 : 0);
    UDialogUtils::SetItemValue(d, n.antialias, a->GetAxisAntialiasState() ? 1 : 0);
}

bool ApplySharedAxisAttributeHit(DialogRef d, AxisPropertyItem* a, short item, const Axis2DSharedItemNumbers& n)
{
    if (!d || !a) return false;
    auto entry = [d](int16_t i) { return SharedAxisPopupEntry(d, i); };
    if (item == n.axisThickness) a->SetAxisThickness(ThicknessFromPopupItem(entry(item)));
    else if (item == n.antialias) a->SetAxisAntialiasState(UDialogUtils::ToggleCheckBox(d, item));
    else if (item == n.axisShown) a->SetAxisState(UDialogUtils::ToggleCheckBox(d, item));
    else switch (item) {
        case 32: a->SetMajorPenThickness(ThicknessFromPopupItem(entry(32))); break;
        case 34: a->SetMinorPenThickness(ThicknessFromPopupItem(entry(34))); break;
        case 22: a->SetMajorAxisTickType(static_cast<AxisTickType>(TickTypeFromPopupItem(entry(22)))); break;
        case 25: a->SetMinorAxisTickType(static_cast<AxisTickType>(TickTypeFromPopupItem(entry(25)))); break;
        case 24: a->SetMajorAxisGridType(GridTypeFromPopupItem(entry(24))); break;
        case 27: a->SetMinorAxisGridType(GridTypeFromPopupItem(entry(27))); break;
        case 28: a->SetAxisNumberOfMinorTicks(entry(28)); break;
        case 39: a->SetMajorTickLength(entry(39)); break;
        case 42: a->SetMinorTickLength(entry(42)); break;
        case 49: a->SetAxisTitleFontStyle(static_cast<BXFontStyle>(StyleFromPopupItem(entry(49)))); break;
        case 54: a->SetAxisLabelFontStyle(static_cast<BXFontStyle>(StyleFromPopupItem(entry(54)))); break;
        case 50: a->SetTitleState(ShownFromPopupItem(entry(50))); break;
        case 55: a->SetLabelState(ShownFromPopupItem(entry(55))); break;
        case 90: a->SetLeadingZeroFlag(UDialogUtils::ToggleCheckBox(d, 90)); break;
        case 91: a->SetLabelPrefixFlag(UDialogUtils::ToggleCheckBox(d, 91)); break;
        case 93: a->SetLabelSuffixFlag(UDialogUtils::ToggleCheckBox(d, 93)); break;
        case 95: a->SetSkipThousandSeparartor(UDialogUtils::ToggleCheckBox(d, 95)); break;
        case 66: a->SetTitleShadowState(UDialogUtils::ToggleCheckBox(d, 66)); break;
        case 67: a->SetLabelShadowState(UDialogUtils::ToggleCheckBox(d, 67)); break;
        case 69: a->SetShadowPosition(entry(69)); break;
        case 75: a->SetAlternateLabelPosition(UDialogUtils::ToggleCheckBox(d, 75)); break;
        case 78: a->SetSkipEveryWhichLabel(entry(78)); break;
        default: return false;
        }
    return true;
}

int CreateAxisEntryList(WindowRef window, const AxisEntryListSpec& spec, ControlRef* out)
{
    *out = nullptr;
    Rect bounds = spec.bounds;
    ControlRef list = nullptr;
    if (CreateDataBrowserControl(window, &bounds, kDataBrowserListView, &list) != noErr || !list) return 0;
    auto fail = [&list] {
        DisposeControl(list);
        return 0;
    };
    MakeControlASmallVersion(list);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SetControlFont(list, 8);
    SetFrameAndFocusAndAdornmentsForDataBrowser(list, 1);
    SetControlReference(list, reinterpret_cast<SRefCon>(spec.dialog));
    if (::SetDataBrowserSelectionFlags(list, kDataBrowserSelectOnlyOne) != noErr) return fail();
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = spec.itemData;
    callbacks.u.v1.itemCompareCallback = spec.itemCompare;
    callbacks.u.v1.itemNotificationCallback = spec.itemNotification;
    if (SetDataBrowserCallbacks(list, &callbacks) != noErr) return fail();

    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = kAxisEntryListProperty;
    column.propertyDesc.propertyType = kDataBrowserTextType;
    column.propertyDesc.propertyFlags =
        kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn | kDataBrowserListViewSortableColumn;
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = spec.minimumWidth;
    column.headerBtnDesc.maximumWidth = spec.maximumWidth;
    column.headerBtnDesc.titleOffset = 10;
    column.headerBtnDesc.titleString = CFStringCreateWithCString(nullptr, spec.header, kCFStringEncodingUTF8);
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
    const bool added = AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn) == noErr;
    if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
    if (!added) return fail();
    *out = list;
    return 1;
}
