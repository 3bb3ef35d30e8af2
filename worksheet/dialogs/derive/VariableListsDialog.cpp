#include "worksheet/dialogs/derive/VariableListsDialog.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/DrawingUtilities.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/reorder/ReorderableListDialog.h"

#include <memory>

bool VariableListsDialog::IsAdmitted(Admits admits, int type)
{
    switch (admits) {
        case Admits::kNoTextVariables: return type != kMenuText;
        case Admits::kOnlyTextVariables: return type == kMenuText;
        case Admits::kEveryVariable: break;
    }
    return true;
}

VariableListsDialog::VariableListsDialog(short dialogID, BaseWindow* parent, const char* title, const char* heading,
                                         short headingPane, short slider, Point minimum)
    : DialogFrame(dialogID, parent, title, 1), sliderItem(slider), minimumSize(minimum)
{
    if (!platformWindow) return;
    if (heading) headingText = heading;
    SetWindowResizeLimits(platformWindow, &minimumSize, nullptr);
    if (headingPane) InstallHeadingPane(headingPane);
    if (sliderItem) InstallTranslucencySlider(sliderItem);
}

VariableListsDialog::~VariableListsDialog() = default;

int VariableListsDialog::TakeTheVariables(SearchableBxNamedObjectList* list, BXVirtualDataBase* data)
{
    if (!list || !lists.empty() || !dialogRecord) return 0;
    names = list;
    view = data;
    return 1;
}

ControlRef VariableListsDialog::BuildVariableList(const ListSpec& spec, short after)
{
    if (!names || !dialogRecord) return nullptr;
    PortScope portScope(windowPort);
    ControlRef made = nullptr;
    if (CreateDataBrowserControl(platformWindow, &spec.bounds, kDataBrowserListView, &made) != noErr || !made)
        return nullptr;
    MakeControlASmallVersion(made);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SetControlFont(made, 8);
    SetFrameAndFocusAndAdornmentsForDataBrowser(made, 1);
    SetControlReference(made, reinterpret_cast<SRefCon>(this));
    // Known before the first row is asked for, so the callbacks can tell the lists apart.
    lists.emplace_back(made, spec);
    const DataBrowserSelectionFlags flags = spec.several ? DataBrowserSelectionFlags{kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection}
                                                         : DataBrowserSelectionFlags{kDataBrowserSelectOnlyOne};
    bool ok = ::SetDataBrowserSelectionFlags(made, flags) == noErr;
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemData;
    callbacks.u.v1.itemCompareCallback = MyItemComparison;
    callbacks.u.v1.itemNotificationCallback = MyItemNotification;
    ok = ok && SetDataBrowserCallbacks(made, &callbacks) == noErr;
    auto addColumn = [&](bool nameColumn) {
        DataBrowserListViewColumnDesc column = {};
        column.propertyDesc.propertyID = nameColumn ? spec.nameColumn : spec.typeColumn;
        column.propertyDesc.propertyType = kDataBrowserTextType;
        column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn |
                                            kDataBrowserListViewSortableColumn;
        column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
        column.headerBtnDesc.minimumWidth = nameColumn ? 150 : 50;
        column.headerBtnDesc.maximumWidth = nameColumn ? 350 : 120;
        column.headerBtnDesc.titleOffset = nameColumn ? 10 : 0;
        column.headerBtnDesc.titleString =
            CFStringCreateWithCString(nullptr, nameColumn ? spec.title : "Type", kCFStringEncodingUTF8);
        column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
        column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask | kControlUseJustMask;
        column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
        column.headerBtnDesc.btnFontStyle.just = static_cast<int16_t>(nameColumn ? int{teFlushLeft} : int{teCenter});
        const bool added = AddDataBrowserListViewColumn(made, &column, kDataBrowserListViewAppendColumn) == noErr;
        if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
        return added;
    };
    ok = ok && addColumn(true);
    if (ok) {
        SetDataBrowserListViewDisclosureColumn(made, spec.nameColumn, false);
        SetDataBrowserSortOrder(made, kDataBrowserOrderIncreasing);
    }
    if (ok && spec.typeColumnFirst) ok = addColumn(false);
    const int32_t n = names->Howmany();
    if (ok && n > 0) {
        std::vector<DataBrowserItemID> ids(static_cast<size_t>(n));
        for (int32_t k = 0; k < n; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
        ok = AddDataBrowserItems(made, kDataBrowserNoItem, static_cast<ItemCount>(n), ids.data(),
                                 kDataBrowserItemNoProperty) == noErr;
    }
    if (ok && !spec.typeColumnFirst) ok = addColumn(false);
    if (ok)
        ok = InsertDialogItem(dialogRecord, static_cast<DialogItemIndex>(after), kControlDialogItem,
                              reinterpret_cast<Handle>(made), &spec.bounds) == noErr;
    if (!ok) {
        lists.pop_back();
        DisposeControl(made);
        return nullptr;
    }
    // The name column takes what the type column leaves, within its limits.
    const int nameWidth = spec.bounds.right - spec.bounds.left - 140;
    SetDataBrowserTableViewNamedColumnWidth(made, spec.nameColumn,
                                            static_cast<uint16_t>(nameWidth < 150 ? 150 : nameWidth > 350 ? 350 : nameWidth));
    SetDataBrowserSortProperty(made, spec.nameColumn);
    return made;
}

int VariableListsDialog::TypeOfVariable(long position)
{
    if (!names || position < 0 || position >= names->Howmany()) return kMenuNumber;
    const auto* byte = static_cast<const unsigned char*>(names->GetPointerToDataAbsolutePos(static_cast<int32_t>(position)));
    return byte ? int{*byte} : int{kMenuNumber};
}

// ---- the rows ---------------------------------------------------------------------------------

OSStatus VariableListsDialog::MyGetSetItemData(ControlRef browser, DataBrowserItemID item,
                                               DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                               Boolean setValue)
{
    auto* dialog = browser ? reinterpret_cast<VariableListsDialog*>(GetControlReference(browser)) : nullptr;
    return dialog ? dialog->GetSetItemDataRealThing(browser, item, property, itemData, setValue)
                  : errDataBrowserPropertyNotSupported;
}

OSStatus VariableListsDialog::GetSetItemDataRealThing(ControlRef browser, DataBrowserItemID item,
                                                      DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                                      Boolean setValue)
{
    if (setValue) return errDataBrowserPropertyNotSupported;
    const ListSpec* spec = nullptr;
    for (const auto& l : lists)
        if (l.first == browser) spec = &l.second;
    if (!spec || !names) return errDataBrowserPropertyNotSupported;
    const long position = static_cast<long>(item) - 1;
    switch (property) {
        case kDataBrowserItemIsActiveProperty:
        case kDataBrowserItemIsSelectableProperty:
            return SetDataBrowserItemDataBooleanValue(itemData, IsAdmitted(spec->admits, TypeOfVariable(position)));
        case kDataBrowserContainerIsSortableProperty:
            return SetDataBrowserItemDataBooleanValue(itemData, true);
        case kDataBrowserItemIsEditableProperty:
        case kDataBrowserItemIsContainerProperty:
            return SetDataBrowserItemDataBooleanValue(itemData, false);
        default: break;
    }
    if (position < 0 || position >= names->Howmany()) return errDataBrowserPropertyNotSupported;
    std::string text;
    if (property == spec->nameColumn) {
        text = ReorderListRowText(static_cast<long>(item), names->GetPointerToTextAbsolutePos(static_cast<int32_t>(position)));
    } else if (property == spec->typeColumn) {
        char type[64] = {};
        GetVariableMainTypeTextFromPositionInMenuList(TypeOfVariable(position), type);
        text = type;
    } else {
        return errDataBrowserPropertyNotSupported;
    }
    CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!s) return errDataBrowserPropertyNotSupported;
    const OSStatus status = SetDataBrowserItemDataText(itemData, s);
    CFRelease(s);
    return status;
}

Boolean VariableListsDialog::MyItemComparison(ControlRef, DataBrowserItemID one, DataBrowserItemID two,
                                              DataBrowserPropertyID)
{
    // Whatever column is clicked, a list shows the worksheet's order.
    return one < two;
}

void VariableListsDialog::MyItemNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

// ---- selections -------------------------------------------------------------------------------

int VariableListsDialog::FirstSelectedPosition(ControlRef list)
{
    return list ? static_cast<int>(GetDataBrowserFirstSelectedItem(list)) : -1;
}

int* VariableListsDialog::SelectedPositions(ControlRef list, long* count)
{
    if (count) *count = 0;
    if (!list) return nullptr;
    int32_t n = 0;
    std::unique_ptr<int32_t[]> selected(GetSelectionList(list, &n));
    if (!selected || n <= 0) return nullptr;
    int* result = new int[static_cast<size_t>(n)];
    for (int32_t k = 0; k < n; ++k) result[k] = static_cast<int>(selected[k]);
    if (count) *count = n;
    return result;
}

void VariableListsDialog::SelectAndReveal(ControlRef list, long position)
{
    if (!list || position < 0) return;
    const DataBrowserItemID id = static_cast<DataBrowserItemID>(position + 1);
    SetDataBrowserSelectedItems(list, 1, &id, kDataBrowserItemsAssign);
    RevealDataBrowserItem(list, id, kDataBrowserNoItem, kDataBrowserRevealOnly);
}

// ---- menus, wheel and size --------------------------------------------------------------------

void VariableListsDialog::AdjustMenus()
{
    DisableTheEditMenuWhileInFront();
}

void VariableListsDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (lists.empty() || !windowPort) return;
    ControlRef last = lists.back().first;
    {
        PortScope portScope(windowPort);
        Point mouse;
        GetMouse(&mouse);
        Rect bounds;
        GetPortBounds(windowPort, &bounds);
        if (!PtInRect(mouse, &bounds)) return;
    }
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || focus != last) return;
    ScrollTheDataBrowser(last, delta, 0);
}

void VariableListsDialog::Resize(short width, short height)
{
    if (lists.empty() || !platformWindow) return;
    SizeWindow(platformWindow, width, height, true);
    ClearKeyboardFocus(platformWindow);
    LayOutForSize(width, height);
}

void VariableListsDialog::RespondToLiveResize(EventRef)
{
    if (!platformWindow) return;
    Rect bounds;
    GetWindowPortBounds(platformWindow, &bounds);
    LayOutForSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

void VariableListsDialog::LayOutForSize(int width, int height)
{
    if (!dialogRecord) return;
    MoveDialogItem(dialogRecord, 2, static_cast<SInt16>(width - 158), static_cast<SInt16>(height - 40));
    MoveDialogItem(dialogRecord, 1, static_cast<SInt16>(width - 68), static_cast<SInt16>(height - 40));
    if (bottomLeftItem) MoveDialogItem(dialogRecord, bottomLeftItem, 9, static_cast<SInt16>(height - 40));
    if (!headingList) return;
    Rect listBounds;
    GetControlBounds(headingList, &listBounds);
    for (short item : headingItems) {
        const Rect r = ItemBounds(item);
        MoveDialogItem(dialogRecord, item, listBounds.left, r.top);
        SizeDialogItem(dialogRecord, item, static_cast<SInt16>(listBounds.right - listBounds.left),
                       static_cast<SInt16>(r.bottom - r.top));
    }
}

void VariableListsDialog::ActivateWithoutMouseTracking(EventRecord& event)
{
    if (!dialogRecord) return;
    windowIsActive = 1;
    InitializeTheGraphPort();
    SetThemeCursor(kThemeArrowCursor);
    DialogRef hitDialog = nullptr;
    DialogItemIndex item = 0;
    DialogKindScope kindScope(platformWindow);
    DialogSelect(&event, &hitDialog, &item);
}

Rect VariableListsDialog::ItemBounds(short item)
{
    Rect r = {0, 0, 0, 0};
    if (dialogRecord) UDialogUtils::GetItemRect(dialogRecord, item, &r);
    return r;
}

bool VariableListsDialog::IsAnyOn(short first, short last)
{
    for (short item = first; item <= last; ++item)
        if (ItemIsOn(item)) return true;
    return false;
}
