/*
 * Shows copies of the worksheet names followed by the database names in one reorderable list, and
 * turns the resulting order back into one order per kind. An entry's number in the combined list
 * tells its kind: below sheetCount it is a worksheet, otherwise a database. The list has to be
 * provided before there is an order to ask for; OrderChanged then keeps the kinds grouped, and the
 * two getters read their answers from that same order.
 */
#include "dialogs/viewer/ReorderPipelineMembersDialog.h"

#include "foundation/collections/NamedObjectList.h"
#include "platform/windows/Windows.h"

#include <algorithm>

namespace {
constexpr short kMembersOKItem = 1, kMembersCancelItem = 2, kMembersReverseItem = 3, kMembersHeadingItem = 4,
                kMembersListAfter = 4;
constexpr DataBrowserPropertyID kMemberKindColumn = kReorderTypeColumn;
} // namespace

ReorderPipelineMembersDialog::ReorderPipelineMembersDialog(BaseWindow* parent, char* title)
    : ReorderableListDialog(kReorderPipelineMembersDialogID, parent, title, kMembersListAfter, 0, Point{200, 360}, 0)
{
    if (dialogRecord) InstallHeadingPane(kMembersHeadingItem);
}

ReorderPipelineMembersDialog::~ReorderPipelineMembersDialog() = default;

int ReorderPipelineMembersDialog::ProvidePointerToTheSearchListToReorderOnlyAPointerList(
    SearchableBxNamedObjectList* sheets, SearchableBxNamedObjectList* databases)
{
    if (list || !dialogRecord) return 0;
    const int32_t nSheets = sheets ? sheets->Howmany() : 0, nDatabases = databases ? databases->Howmany() : 0;
    if (nSheets + nDatabases <= 0) return 0;
    auto copy = std::make_unique<SearchableBxNamedObjectList>();
    int ok = 1;
    // Worksheets must go in first, as every later test of an entry's kind compares its number with
    // sheetCount.
    for (int32_t k = 0; k < nSheets && ok; ++k) copy->Insert(sheets->GetPointerToTextAbsolutePos(k), &ok);
    for (int32_t k = 0; k < nDatabases && ok; ++k) copy->Insert(databases->GetPointerToTextAbsolutePos(k), &ok);
    if (!ok) return 0;
    Rect window;
    GetWindowPortBounds(platformWindow, &window);
    const int w = window.right - window.left, h = window.bottom - window.top;
    const Rect heading = ItemBounds(kMembersHeadingItem);
    const Rect bounds = {static_cast<int16_t>(heading.bottom + 8), 9, static_cast<int16_t>(h - 45),
                         static_cast<int16_t>(w - 7)};
    if (!BuildTheList(copy.get(), bounds,
                      {{kReorderNameColumn, "Drag and Drop to Reorder", 200, 520, 10}, {kMemberKindColumn, "Kind", 70, 110, 0}},
                      8))
        return 0;
    // Members are set only once the list exists, so a failure leaves them untouched. Moving the
    // pointer keeps the names at the address BuildTheList was given.
    shown = std::move(copy);
    sheetCount = nSheets;
    databaseCount = nDatabases;
    return 1;
}

std::string ReorderPipelineMembersDialog::ColumnText(DataBrowserPropertyID property, int32_t entry)
{
    if (property != kMemberKindColumn) return {};
    return entry < sheetCount ? "Worksheet" : "Database";
}

void ReorderPipelineMembersDialog::OrderChanged()
{
    // Stability keeps the user's order within each kind. With two worksheets, 2, 1, 3, 0 becomes
    // 1, 0, 2, 3.
    std::stable_partition(order.begin(), order.end(), [&](int32_t entry) { return entry < sheetCount; });
}

// Database entries are renumbered from 0: with two worksheets, the order 1, 0, 3, 2 gives 1, 0 for
// both kinds. A kind without members also answers null. The pointer refers to the vector in out,
// so the next call for that kind overwrites it.
int32_t* ReorderPipelineMembersDialog::OrderOfKind(bool databases, std::vector<int32_t>* out)
{
    out->clear();
    for (int32_t entry : order) {
        const bool isDatabase = entry >= sheetCount;
        if (isDatabase == databases) out->push_back(databases ? entry - sheetCount : entry);
    }
    for (size_t k = 0; k < out->size(); ++k)
        if ((*out)[k] != static_cast<int32_t>(k)) return out->data();
    return nullptr;
}

int32_t* ReorderPipelineMembersDialog::GetPointerToTheLongListWithTheNewOrder()
{
    return OrderOfKind(false, &sheetOrder);
}

int32_t* ReorderPipelineMembersDialog::GetPointerToTheLongListWithTheNewOrder2()
{
    return OrderOfKind(true, &databaseOrder);
}

void ReorderPipelineMembersDialog::LayOutForSize(int w, int h)
{
    if (!HasItems({kMembersCancelItem, kMembersOKItem, kMembersReverseItem, kMembersHeadingItem, listItem})) return;
    PlaceItem(kMembersCancelItem, w - 164, h - 32);
    PlaceItem(kMembersOKItem, w - 74, h - 32);
    PlaceItem(kMembersReverseItem, 12, h - 32);
    const Rect listBounds = ItemBounds(listItem);
    // The top stays put and the bottom lands at h - 45, the margins the list was built with.
    SizeItem(listItem, w - 16, h - listBounds.top - 45);
    const Rect heading = ItemBounds(kMembersHeadingItem);
    SizeItem(kMembersHeadingItem, w - 16, heading.bottom - heading.top);
}
