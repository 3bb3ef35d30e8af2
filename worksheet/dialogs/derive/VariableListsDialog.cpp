#include "worksheet/dialogs/derive/VariableListsDialog.h"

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
    ControlRef made = MakeDialogList(spec.bounds, 8);
    if (!made) return nullptr;
    // Known before the first row is asked for, so the callbacks can tell the lists apart.
    lists.emplace_back(made, spec);
    const DataBrowserSelectionFlags flags = spec.several ? DataBrowserSelectionFlags{kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection}
                                                         : DataBrowserSelectionFlags{kDataBrowserSelectOnlyOne};
    bool ok = ::SetDataBrowserSelectionFlags(made, flags) == noErr;
    const ListColumn nameColumn = {spec.nameColumn, spec.title, 150, 350, 10};
    const ListColumn typeColumn = {spec.typeColumn, "Type", 50, 120, 0, kDataBrowserTextType, true};
    ok = ok && AddDialogListColumn(made, nameColumn);
    if (ok) {
        SetDataBrowserListViewDisclosureColumn(made, spec.nameColumn, false);
        SetDataBrowserSortOrder(made, kDataBrowserOrderIncreasing);
    }
    if (ok && spec.typeColumnFirst) ok = AddDialogListColumn(made, typeColumn);
    ok = ok && AddDialogListRows(made, names->Howmany());
    if (ok && !spec.typeColumnFirst) ok = AddDialogListColumn(made, typeColumn);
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

bool VariableListsDialog::BuildListsBetweenTheMarks(ListSpec specs[3], short after, ControlRef* made[3])
{
    if (!dialogRecord) return false;
    PortScope portScope(windowPort);
    const Rect ok = ItemBounds(1), three = ItemBounds(3), four = ItemBounds(4), six = ItemBounds(6),
               seven = ItemBounds(7);
    specs[0].bounds = {four.bottom, four.right, three.top, ok.right};
    specs[1].bounds = {three.bottom, three.right, six.top, ok.right};
    specs[2].bounds = {six.bottom, six.right, static_cast<int16_t>(seven.top - 8), ok.right};
    for (int k = 0; k < 3; ++k) {
        *made[k] = BuildVariableList(specs[k], static_cast<short>(after + k));
        if (!*made[k]) return false;
    }
    SetKeyboardFocus(platformWindow, *made[2], kControlFocusNextPart);
    return true;
}

int VariableListsDialog::TypeOfVariable(long position)
{
    if (!names || position < 0 || position >= names->Howmany()) return kMenuNumber;
    const auto* byte = static_cast<const unsigned char*>(names->GetPointerToDataAbsolutePos(static_cast<int32_t>(position)));
    return byte ? int{*byte} : int{kMenuNumber};
}

// ---- the rows ---------------------------------------------------------------------------------

const VariableListsDialog::ListSpec* VariableListsDialog::SpecOf(ControlRef list)
{
    for (const auto& l : lists)
        if (l.first == list) return &l.second;
    return nullptr;
}

bool VariableListsDialog::ListRowAdmitted(ControlRef list, DataBrowserItemID item)
{
    const ListSpec* spec = SpecOf(list);
    return spec && IsAdmitted(spec->admits, TypeOfVariable(static_cast<long>(item) - 1));
}

bool VariableListsDialog::ListCellText(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                                       std::string* text)
{
    const ListSpec* spec = SpecOf(list);
    const long position = static_cast<long>(item) - 1;
    if (!spec || !names || position < 0 || position >= names->Howmany()) return false;
    if (property == spec->nameColumn) {
        *text = ReorderListRowText(static_cast<long>(item),
                                   names->GetPointerToTextAbsolutePos(static_cast<int32_t>(position)));
        return true;
    }
    if (property != spec->typeColumn) return false;
    char type[64] = {};
    GetVariableMainTypeTextFromPositionInMenuList(TypeOfVariable(position), type);
    *text = type;
    return true;
}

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
    if (!lists.empty()) ScrollListWithTheWheel(lists.back().first, delta);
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

bool VariableListsDialog::IsAnyOn(short first, short last)
{
    for (short item = first; item <= last; ++item)
        if (ItemIsOn(item)) return true;
    return false;
}
