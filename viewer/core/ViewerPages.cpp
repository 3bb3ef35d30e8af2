// The pages of a viewer: making a page, switching the active page, and the deleted pages
// that can be restored or thrown away. Only the active page's lists live in the viewer's
// members; every other page keeps them in a ViewerPage record on its page-list entry.
#include "viewer/core/ViewerInteraction.h"
#include "viewer/core/ViewerPage.h"
#include "viewer/core/ViewerPageDrawerWindow.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

// Pages are switched by swapping pointers: the active page's objects, charts and groups sit in the
// viewer's members, and LeaveTheActivePage parks them in a ViewerPage record before another page's
// lists are loaded or an empty page is started. Deleting and restoring a page moves its record
// between the page list and the deleted-pages list without touching the contents. Contents are
// freed when a deleted page is thrown away or when ReleaseTheOtherPagesAndTheGroups takes the
// lists down. Charts on different pages may share one data view, so releasing a chart first
// searches the loaded chart, the live chart list and the stored records for another reader.
ViewerPage::ViewerPage(VoidPointerStack* o, VoidPointerStack* c, VoidPointerStack* g, char**, char**, long active,
                       longRect* area)
    : objects(o), charts(c), groups(g), activeChart(static_cast<int32_t>(active))
{
    if (area) printableArea = *area;
}

// Copies the pointers, not the lists, so afterwards the record and the caller name the same lists.
// A null out-parameter is skipped, and the two text parameters are ignored.
void ViewerPage::ViewerPageFillInData(VoidPointerStack** o, VoidPointerStack** c, VoidPointerStack** g, char***,
                                      char***, long* active, longRect* area)
{
    if (o) *o = objects;
    if (c) *c = charts;
    if (g) *g = groups;
    FillInActiveAndLivePrintableArea(active, area);
}

void ViewerPage::FillInActiveAndLivePrintableArea(long* active, longRect* area)
{
    if (active) *active = activeChart;
    if (area) *area = printableArea;
}

namespace {
// A null list holds nothing, which covers a page still in the single-chart form. The chart given
// as except is passed over, so a chart about to be released does not count as a reader of its own
// view.
bool ListHoldsView(VoidPointerStack* charts, BXVirtualDataBase* view, TheViewersSwapSpaceClass* except)
{
    for (int32_t k = 0; charts && k < charts->Howmany(); ++k) {
        auto* owner = static_cast<TheViewersSwapSpaceClass*>(charts->GetItem(k));
        TheViewersSwapSpace* record = owner && owner != except ? owner->GetPointerToViewerSwapSpace() : nullptr;
        if (record && record->dataView == view) return true;
    }
    return false;
}

// skip: the active page's entry, whose record is a stale copy of the members' lists.
bool PageRecordsHoldView(SearchableBxNamedObjectList* list, BXVirtualDataBase* view,
                         TheViewersSwapSpaceClass* except, int32_t skip)
{
    // An entry may carry no record, for example a page that was created and has not been left yet.
    for (int32_t k = 0; list && k < list->Howmany(); ++k) {
        auto* record = static_cast<ViewerPage*>(list->GetPointerToDataAbsolutePos(k));
        if (record && k != skip && ListHoldsView(record->charts, view, except)) return true;
    }
    return false;
}
} // namespace

// Answers 1 as soon as one reader is found, looking at the loaded chart, the live chart list, the
// other pages and then the deleted pages. Deleted pages count because they can be restored and
// would need the view again.
int ViewerDrawingLoop::IsThisViewReadByAnotherChart(BXVirtualDataBase* view, TheViewersSwapSpaceClass* except)
{
    if (!view) return 0;
    if (chart.dataView == view) return 1;
    if (ListHoldsView(pages.chartList, view, except)) return 1;
    // With no page list the index is -1, which matches no entry; the deleted pages are searched
    // with -1 too, since none of them is active.
    const auto active = pages.pageList ? static_cast<int32_t>(pages.pageList->GetActiveItem()) : -1;
    return PageRecordsHoldView(pages.pageList, view, except, active) ||
                   PageRecordsHoldView(pages.deletedPages, view, except, -1)
               ? 1
               : 0;
}

void ViewerDrawingLoop::ReleaseAStoredChartKeepingSharedViews(TheViewersSwapSpaceClass* owner)
{
    if (!owner) return;
    // A page made beside a chart reads that chart's view: the last chart to go frees it.
    TheViewersSwapSpace* record = owner->GetPointerToViewerSwapSpace();
    // Clearing the pointer detaches the view before the chart is released. If charts on two pages
    // read one view, releasing the first finds the second and leaves the view alone; releasing the
    // second finds no reader and lets the view go with it.
    if (record && IsThisViewReadByAnotherChart(record->dataView, owner)) record->dataView = nullptr;
    ReleaseTheOwnerOfAStoredChart(owner);
}

// Takes over all three lists and their contents, so the caller must drop its own pointers to them
// afterwards. Objects and charts may be null.
void ViewerDrawingLoop::DeleteThePagesLists(VoidPointerStack* objects, VoidPointerStack* charts,
                                                 VoidPointerStack* groups)
{
    if (objects) {
        void* item = nullptr;
        while (objects->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
        delete objects;
    }
    // Pop takes a chart off the list before the search for other readers runs. Two charts of this
    // page sharing a view are therefore handled in turn: the first still sees the second in the
    // list, the second sees nobody here.
    if (charts) {
        void* item = nullptr;
        while (charts->Pop(&item)) ReleaseAStoredChartKeepingSharedViews(static_cast<TheViewersSwapSpaceClass*>(item));
        delete charts;
    }
    DeleteTheChartGroups(groups);
}

long ViewerDrawingLoop::GetNumberOfPages()
{
    return pages.pageList ? pages.pageList->Howmany() : 0;
}

// Without a page list the answer is 0, the same as for the first page, so callers that need a real
// page test the list as well.
long ViewerDrawingLoop::GetActivePage()
{
    return pages.pageList ? static_cast<long>(pages.pageList->GetActiveItem()) : 0;
}

void ViewerDrawingLoop::PurgePageActiveChartLocalMarkerCaches()
{
    // The loop variable is a reference, so setting it to null clears the member's own slot and a
    // second call finds nothing to free. The entries' data goes through free, so it must come from
    // malloc.
    for (SearchableBxNamedObjectList*& cache : pages.localMarkerCaches) {
        if (!cache) continue;
        for (int32_t i = 0; i < cache->Howmany(); ++i) std::free(cache->GetPointerToDataAbsolutePos(i));
        delete cache;
        cache = nullptr;
    }
}

// Parks the members' lists in a fresh record on the active entry. The members still point at the
// same lists on return, so the caller must replace them at once, by loading another record or
// starting an empty page. On 0 the callers stop before changing the active page.
int ViewerDrawingLoop::LeaveTheActivePage()
{
    const auto active = static_cast<int32_t>(pages.pageList->GetActiveItem());
    // A record left from the last time this page was loaded is out of date. The entry is set to
    // null straight after, so an early return below leaves no pointer to the deleted record.
    delete static_cast<ViewerPage*>(pages.pageList->GetPointerToDataAbsolutePos(active));
    pages.pageList->SetPointerToDataAbsolutePos(active, nullptr);
    // A page in the single-chart form has no chart list, and a record can store charts only
    // through one, so the list is made here. SetActivePage undoes this when the page comes back
    // with one chart.
    if (!pages.chartList && !MakeTheChartListForTheLoadedChart()) return 0;
    ShuffleOutCurrentChartToChartList(pages.activeChart);
    // The page keeps the area its items are measured in, so that coming back after a
    // change of scale or window size maps them from there.
    pages.printableArea = well.livePrintableArea;
    auto* record = new (std::nothrow) ViewerPage(pages.objects, pages.chartList, pages.groups, nullptr, nullptr,
                                                 pages.activeChart, &pages.printableArea);
    if (!record) return 0;
    pages.pageList->SetPointerToDataAbsolutePos(active, record);
    return 1;
}

// The old pointers are dropped, not freed, because the record of the page just left now holds
// those lists. Calling this without a successful LeaveTheActivePage first would lose them.
void ViewerDrawingLoop::InitializePageSpecificData()
{
    pages.objects = nullptr;
    pages.chartList = nullptr;
    pages.groups = nullptr;
    chart.chartType = kChartTypeNone;
    pages.activeChart = pages.loadedChart = 0;
    ForgetAllDynamicStorage();
    pages.objects = new (std::nothrow) VoidPointerStack;
    if (!pages.objects) return;
    // A new page starts with one object, the unselected chart anchor. The stack owns it once
    // pushed; if the push fails it is deleted here.
    auto* anchor = new (std::nothrow) BXOtherPlotObjects(this);
    if (!anchor) return;
    anchor->SetState(kPageObjectChartAnchor);
    anchor->SetSelected(0);
    if (!pages.objects->Push(anchor)) delete anchor;
}

int ViewerDrawingLoop::CreateNewPage(long)
{
    PurgePageActiveChartLocalMarkerCaches();
    if (!pages.pageList) return 0;
    char name[64];
    // The number is taken before the insertion: with three pages in the list the new one is called
    // "untitled page 4".
    std::snprintf(name, sizeof name, "untitled page %ld", GetNumberOfPages() + 1);
    if (!LeaveTheActivePage()) return 0;
    InitializePageSpecificData();
    int ok = 0;
    // The entry gets no record, because the new page's lists are in the members until the page is
    // left. Insertion is at the end, so with three pages before, the new page becomes active at
    // index 3.
    pages.pageList->Insert(name, nullptr, &ok);
    pages.pageList->SetActiveItem(static_cast<uint32_t>(pages.pageList->Howmany() - 1));
    UpdateAllViewerSettingsToMatchWhatIsInMemory();
    HandlePossibleNoChartSelectedForViewerPalette();
    InvalidateDrawingArea();
    return 1;
}

void ViewerInteraction::ToggleThePagesDrawer()
{
    auto* drawer = static_cast<ViewerPageDrawerWindow*>(toolWindows.pagesDrawer.get());
    if (!drawer) {
        auto made = std::make_unique<ViewerPageDrawerWindow>(this, kWindowEdgeRight);
        // If the window could not be made, the drawer is destroyed on return and the member stays
        // empty, so the next toggle tries again.
        if (!made->GetWindowPtr()) return;
        // The plain pointer is taken before the move, which leaves made empty; from then on
        // toolWindows owns the drawer.
        drawer = made.get();
        toolWindows.pagesDrawer = std::move(made);
        drawer->OpenYourself();
        return;
    }
    if (!drawer->GetWindowPtr()) return;
    // The rows are refreshed only when the toggle is about to open a closed drawer.
    if (GetDrawerState(drawer->GetWindowPtr()) == kWindowDrawerClosed) drawer->UpdateYourPageList();
    drawer->ToggleYourself();
}

// Stores the page being left, moves the active index, then loads the target's lists into the
// members. Returns 0 when the page is already active or the current one could not be stored. With
// notify 0 the palettes, the message and the redraw are left to the caller.
int ViewerInteraction::SetActivePage(long index, int notify)
{
    PurgePageActiveChartLocalMarkerCaches();
    if (!pages.pageList || index == GetActivePage()) return 0;
    if (!LeaveTheActivePage()) return 0;
    pages.pageList->SetActiveItem(static_cast<uint32_t>(index));
    auto* record = static_cast<ViewerPage*>(pages.pageList->GetPointerToDataAbsolutePos(static_cast<int32_t>(index)));
    if (record) {
        long active = 0;
        record->ViewerPageFillInData(&pages.objects, &pages.chartList, &pages.groups, nullptr, nullptr, &active,
                                     &pages.printableArea);
        // The active chart's index must be in place before the next call, which brings that chart
        // back from the list as the live one.
        pages.activeChart = static_cast<int32_t>(active);
        ShuffleBackActiveLiveChartFromChartList();
        // With two or more charts the list stays in use and the record stays on the entry, sharing
        // its pointers. As the members change, that record goes stale, which is why searches and
        // clean-up skip the active entry's lists.
        if (pages.chartList && pages.chartList->Howmany() == 1) {
            // Back to the single-chart form: the window takes the chart over.
            ReleaseTheOwnerOfTheLoadedChart(static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(0)));
            delete pages.chartList;
            pages.chartList = nullptr;
            pages.activeChart = pages.loadedChart = 0;
            // The record would still name the list and owner just released.
            delete record;
            pages.pageList->SetPointerToDataAbsolutePos(static_cast<int32_t>(index), nullptr);
        }
        // Mapped from the area the page was left in to the window's now.
        well.livePrintableArea = pages.printableArea;
        PlatenScaleHasChanged();
    } else {
        // An entry without a record opens as an empty page holding just the chart anchor.
        InitializePageSpecificData();
    }
    if (notify) {
        UpdateAllViewerSettingsToMatchWhatIsInMemory();
        HandlePossibleNoChartSelectedForViewerPalette();
        MessageFromSourceToUser(static_cast<SourceUserMessage>(12), nullptr, nullptr);
        InvalidateDrawingArea();
    }
    return 1;
}

// Moves a page to the deleted pages with its contents intact. The active page is refused, since
// its current lists are in the members and not in its record.
int ViewerDrawingLoop::DeletePage(long index)
{
    PurgePageActiveChartLocalMarkerCaches();
    if (!pages.pageList || index == GetActivePage()) return 0;
    // The list exists only while it is needed: it is made for the first deleted page and removed
    // again when its last entry goes.
    if (!pages.deletedPages) {
        pages.deletedPages = new (std::nothrow) SearchableBxNamedObjectList;
        if (!pages.deletedPages) return 0;
    }
    const auto at = static_cast<int32_t>(index);
    int ok = 0;
    // The record's pointer is handed over, so for a moment both lists name it. Inserting before
    // removing means a failed insertion leaves the page where it was.
    pages.deletedPages->Insert(pages.pageList->GetPointerToTextAbsolutePos(at),
                               pages.pageList->GetPointerToDataAbsolutePos(at), &ok);
    if (!ok) return 0;
    const long active = GetActivePage();
    pages.pageList->DeleteObjectAbsolutePos(at);
    // Removing an earlier entry shifts the active page down by one: with page 3 active, deleting
    // page 1 makes it page 2. Deleting page 4 instead leaves the index at 3.
    if (active > index) pages.pageList->SetActiveItem(static_cast<uint32_t>(active - 1));
    else pages.pageList->SetActiveItem(static_cast<uint32_t>(active));
    return 1;
}

int ViewerDrawingLoop::UndeleteDeletedPage(long index)
{
    if (!pages.deletedPages) return 0;
    if (!pages.pageList) return 0;
    const auto at = static_cast<int32_t>(index);
    if (at < 0 || at >= pages.deletedPages->Howmany()) {
        // The list's own index message.
        pages.deletedPages->GetPointerToDataAbsolutePos(at);
        return 0;
    }
    // The restored page goes to the end of the list, so the active page keeps its index, which is
    // set again after the insertion.
    const long active = GetActivePage();
    int ok = 0;
    pages.pageList->Insert(pages.deletedPages->GetPointerToTextAbsolutePos(at),
                           pages.deletedPages->GetPointerToDataAbsolutePos(at), &ok);
    if (!ok) return 0;
    pages.pageList->SetActiveItem(static_cast<uint32_t>(active));
    // Only the deleted-pages entry is removed, because the page list now holds the record.
    return KillDeletedPageContainerDoNotTouchReferencedData(index);
}

// Removes the entry without freeing its record, so the record must already belong to the page list
// or have been deleted. A null list afterwards means there are no deleted pages, which ends the
// loop in TrashAllDeletedPages.
int ViewerDrawingLoop::KillDeletedPageContainerDoNotTouchReferencedData(long index)
{
    if (!pages.deletedPages) return 0;
    if (!pages.deletedPages->DeleteObjectAbsolutePos(static_cast<int32_t>(index))) return 0;
    if (pages.deletedPages->Howmany() == 0) {
        delete pages.deletedPages;
        pages.deletedPages = nullptr;
    }
    return 1;
}

int ViewerDrawingLoop::KillDeletedPageAndItsData(long index)
{
    if (!pages.deletedPages) return 0;
    const auto at = static_cast<int32_t>(index);
    if (at < 0 || at >= pages.deletedPages->Howmany()) return KillDeletedPageContainerDoNotTouchReferencedData(index);
    // A thrown-away page takes its objects, charts and groups with it.
    if (auto* record = static_cast<ViewerPage*>(pages.deletedPages->GetPointerToDataAbsolutePos(at))) {
        // The record stays on its entry while its charts go, so views shared within the page are
        // still found. It is then deleted and the entry cleared, so later searches do not read it.
        DeleteThePagesLists(record->objects, record->charts, record->groups);
        delete record;
        pages.deletedPages->SetPointerToDataAbsolutePos(at, nullptr);
    }
    return KillDeletedPageContainerDoNotTouchReferencedData(index);
}

void ViewerDrawingLoop::TrashAllDeletedPages()
{
    while (pages.deletedPages) {
        const int32_t before = pages.deletedPages->Howmany();
        KillDeletedPageAndItsData(0);
        // Stops when a pass removed nothing, which would otherwise repeat for ever.
        if (pages.deletedPages && pages.deletedPages->Howmany() == before) return;
    }
}

// Frees the deleted pages, then every stored page except the active one, then the active page's
// groups. The active page's objects and charts, held in the members, are not released here.
void ViewerDrawingLoop::ReleaseTheOtherPagesAndTheGroups()
{
    TrashAllDeletedPages();
    if (SearchableBxNamedObjectList* list = pages.pageList) {
        const auto active = static_cast<int32_t>(list->GetActiveItem());
        for (int32_t k = 0; k < list->Howmany(); ++k) {
            auto* record = static_cast<ViewerPage*>(list->GetPointerToDataAbsolutePos(k));
            if (!record) continue;
            // The active page's record is a stale copy of the lists in the members.
            if (k != active) DeleteThePagesLists(record->objects, record->charts, record->groups);
            delete record;
            // Clearing the entry matters inside the loop: releasing the next page's charts
            // searches all the records again and must not meet a deleted one.
            list->SetPointerToDataAbsolutePos(k, nullptr);
        }
        delete list;
        pages.pageList = nullptr;
    }
    DeleteTheChartGroups(pages.groups);
    pages.groups = nullptr;
}
