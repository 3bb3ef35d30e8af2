// Chart groups of a page (charts that are selected, moved and resized together) and
// thematic groups, whose members share the world rectangle of one thematic map, the
// master, while the page is drawn.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ForeignRecords.h"
#include "viewer/records/ChartTypeTable.h"

#include <new>
#include <vector>

namespace {
// These numbers are compared directly with the chartType held in chart records, so they must stay
// equal to the type numbers stored there. The three types are the ones that may act as master of a
// thematic group.
constexpr int kPolygonMap = 95, kPolylineMap = 96, kPointsInPolygonMap = 103;

// The list stores untyped pointers and the cast is unchecked, so nothing but id stacks may ever be
// pushed onto a groups list.
VERYLONGUNIQUEIDENTIFIERStack* GroupAt(VoidPointerStack* groups, int32_t k)
{
    return static_cast<VERYLONGUNIQUEIDENTIFIERStack*>(groups->GetItem(k));
}

// A null group counts as an empty one, so callers can pass the result of GroupAt without testing
// it.
bool GroupHolds(VERYLONGUNIQUEIDENTIFIERStack* group, uint64_t id)
{
    for (int32_t n = 0; group && n < group->Howmany(); ++n)
        if (group->GetItem(n) == id) return true;
    return false;
}
} // namespace

// The list holds bare pointers, so each group is popped and deleted before the list itself;
// deleting only the list would leak the groups. The argument is passed by value, so a caller that
// keeps its pointer must clear it afterwards.
void ViewerDrawingLoop::DeleteTheChartGroups(VoidPointerStack* groups)
{
    if (!groups) return;
    void* item = nullptr;
    while (groups->Pop(&item)) delete static_cast<VERYLONGUNIQUEIDENTIFIERStack*>(item);
    delete groups;
}

int ViewerEditCommands::IsThisLiveChartPartOfAGroup(uint64_t id)
{
    if (!pages.groups) return 0;
    for (int32_t k = 0; k < pages.groups->Howmany(); ++k)
        if (GroupHolds(GroupAt(pages.groups, k), id)) return 1;
    return 0;
}

// Asking about one chart twice is treated as a misuse: it beeps, sends a message and answers 0
// even when that chart is in a group. Otherwise one group must hold both ids; membership in two
// different groups gives 0.
int ViewerEditCommands::AreThesePArtOfTheSameGroup(uint64_t first, uint64_t second)
{
    if (first == second) {
        Core_Sys_Beep(100);
        SendCharMessage("@yu 89");
        return 0;
    }
    if (!pages.groups) return 0;
    for (int32_t k = 0; k < pages.groups->Howmany(); ++k) {
        VERYLONGUNIQUEIDENTIFIERStack* group = GroupAt(pages.groups, k);
        if (GroupHolds(group, first) && GroupHolds(group, second)) return 1;
    }
    return 0;
}

// Takes list positions, whereas the groups store unique ids, so each position is translated
// through its owner first. A position without an owner ends the search at once with 0, and the
// positions after it are not looked at.
int ViewerInteraction::AreAnyOfTheseChartsPartOfAGroup(long* indexes, long count)
{
    if (count <= 0 || !indexes || HowmanyViewerLiveChartsInSwapSpace() <= 1 || !pages.groups) return 0;
    for (long k = 0; k < count; ++k) {
        TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(indexes[k]);
        if (!owner) return 0;
        if (IsThisLiveChartPartOfAGroup(owner->GetTheUniqueIDForThisLiveChart())) return 1;
    }
    return 0;
}

// Makes one new group from the ids of the given charts, or changes nothing. All checks come before
// the first allocation, and a failed allocation or push is rolled back. There is no result, so a
// caller that must know whether the group exists has to ask afterwards.
void ViewerInteraction::JoinTheseLiveCharts(long* indexes, long count)
{
    const long charts = HowmanyViewerLiveChartsInSwapSpace();
    if (count <= 1 || !indexes || charts < 2) return;
    // The owners are dereferenced without a null test further down, so a position outside the list
    // has to be refused here.
    for (long k = 0; k < count; ++k)
        if (indexes[k] < 0 || indexes[k] >= charts) return;
    // A chart may belong to one group at most, so a single chart that is already grouped stops the
    // whole join.
    for (long k = 0; k < count; ++k)
        if (IsThisLiveChartPartOfAGroup(GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(indexes[k])
                                            ->GetTheUniqueIDForThisLiveChart()))
            return;
    // Remembers whether the groups list was created by this call. The rollback may delete only a
    // list made here; an older list still holds the page's other groups.
    bool madeList = false;
    if (!pages.groups) {
        pages.groups = new (std::nothrow) VoidPointerStack;
        if (!pages.groups) return;
        madeList = true;
    }
    auto* group = new (std::nothrow) VERYLONGUNIQUEIDENTIFIERStack;
    bool ok = group != nullptr;
    for (long k = 0; ok && k < count; ++k)
        ok = group->Push(GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(indexes[k])->GetTheUniqueIDForThisLiveChart());
    // A successful push hands the group over to the page's list. Until then it belongs to this
    // method, which is why the failure path below deletes it; deleting a null group there does
    // nothing.
    if (ok) ok = pages.groups->Push(group);
    if (ok) return;
    delete group;
    if (madeList) {
        delete pages.groups;
        pages.groups = nullptr;
    }
}

// Charts leave their groups one at a time, so a group can dissolve halfway through the loop. With
// a group of A, B and C, unjoining A leaves B and C together; unjoining B as well removes the
// group and frees C too.
void ViewerInteraction::UnJoinTheseLiveCharts(long* indexes, long count)
{
    if (!pages.chartList || !indexes || !AreAnyOfTheseChartsPartOfAGroup(indexes, count)) return;
    for (long k = 0; k < count; ++k)
        if (TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(indexes[k]))
            RemoveThisLiveChartfromAnyGroup(owner->GetTheUniqueIDForThisLiveChart());
}

// Rebuilds each group that holds the id without it, and drops groups that end up with fewer than
// two members. For ids 7, 9 and 12, removing 9 leaves a new group of 7 and 12; removing 12 after
// that leaves only 7, so the group is deleted.
void ViewerInteraction::RemoveThisLiveChartfromAnyGroup(uint64_t id)
{
    if (!pages.groups) return;
    int32_t k = 0;
    while (k < pages.groups->Howmany()) {
        VERYLONGUNIQUEIDENTIFIERStack* group = GroupAt(pages.groups, k);
        std::vector<uint64_t> rest;
        for (int32_t n = 0; group && n < group->Howmany(); ++n)
            if (group->GetItem(n) != id) rest.push_back(group->GetItem(n));
        if (group && rest.size() > 1) {
            // The sizes differ only when the id was found, so groups that do not hold it keep
            // their stack and cost no allocation.
            if (rest.size() != static_cast<size_t>(group->Howmany())) {
                auto* kept = new (std::nothrow) VERYLONGUNIQUEIDENTIFIERStack;
                bool ok = kept != nullptr;
                for (uint64_t each : rest)
                    if (ok) ok = kept->Push(each);
                // The new stack replaces the old one in the list before the old one is deleted, so
                // the list never points to freed memory. If the copy could not be completed, the
                // partial stack is dropped and the old group stays as it was.
                if (ok) {
                    pages.groups->SetItem(k, kept);
                    delete group;
                } else {
                    delete kept;
                }
            }
            ++k;
            continue;
        }
        // A group left with one chart or none goes; the walk starts again.
        pages.groups->DeleteItem(group);
        // DeleteItem takes the pointer out of the list and the group is then freed here.
        // Restarting at 0 cannot loop for ever, because every restart follows the removal of an
        // entry.
        delete group;
        k = 0;
    }
}

// The optional ok flag tells a real id from the 0 returned on failure. A page with one chart or
// none counts as failure, since nothing can be grouped there.
uint64_t ViewerInteraction::GetUniqueIDForThisChart(long index, int* ok)
{
    if (ok) *ok = 0;
    if (HowmanyViewerLiveChartsInSwapSpace() <= 1) return 0;
    TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(index);
    if (!owner) return 0;
    if (ok) *ok = 1;
    return owner->GetTheUniqueIDForThisLiveChart();
}

// The reverse of GetUniqueIDForThisChart, by linear search. It returns -1 for an unknown id and
// for a page with fewer than two charts. Positions change when charts are reordered while ids do
// not, so look the position up again when it is needed.
long ViewerInteraction::GetIndexForChartWithThisUniqueID(uint64_t id)
{
    const long n = HowmanyViewerLiveChartsInSwapSpace();
    if (n <= 1) return -1;
    for (long k = 0; k < n; ++k) {
        TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(k);
        if (owner && owner->GetTheUniqueIDForThisLiveChart() == id) return k;
    }
    return -1;
}

// Only the lowest bit of this setting marks the master, so the other bits are masked off and the
// answer is exactly 0 or 1.
int ViewerInteraction::IsThisChartAThematicMaster(long index)
{
    if (HowmanyViewerLiveChartsInSwapSpace() <= 1) return 0;
    TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(index);
    return record ? (record->integerSettings[kThematicMasterSetting] & 1) : 0;
}

int ViewerEditCommands::CanThisBeAThematicMaster(int chartType)
{
    return chartType == kPolygonMap || chartType == kPolylineMap || chartType == kPointsInPolygonMap ? 1 : 0;
}

// Accepts a chart by its type, provided it is not already in a thematic group. Membership in an
// ordinary group is not tested here; TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue
// checks that separately.
int ViewerInteraction::CanYouBePartOfAThematicGroup(long index)
{
    if (IsThisLiveChartPartOfAThematicGroup(index) || !pages.chartList) return 0;
    TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(index);
    if (!record) return 0;
    switch (record->chartType) {
    case bxBubbleScatterID:
    case bxPieScatterID:
    case bxContourXYID:
    case bxContourMapID:
    case bxBinaryScatterID:
    case bxTheSecondScatterVectorPlotID:
    case bxVoronoiDiagramID:
    case bxThematicPolygonChart:
    case bxThematicPolylineChart:
    case bxPointFrequencyInPolygonID:
    case bxTrianglePieScatterID:
    case bxSquarePieScatterID:
    case bxBarScatterID:
    case bxWindRoseOverlappedScatterDiagram:
    case bxWindRoseStackedScatterDiagram:
    case bxContourXYID_Thematic:
    case bxContourMapID_Thematic: return 1;
    default:
        return 0;
    }
}

// A group is thematic when at least one member has the master bit set. The result is 1 only if the
// id and a master are in the same group, whereas inGroup becomes 1 for an ordinary group as well.
// So a result of 0 with inGroup at 1 means grouped, but not thematically.
int ViewerInteraction::IsThisLiveChartPartOfAThematicGroup(uint64_t id, int* inGroup, long* groupPosition,
                                                                long* masterIndex)
{
    if (inGroup) *inGroup = 0;
    const long charts = HowmanyViewerLiveChartsInSwapSpace();
    if (!pages.groups || charts <= 1) return 0;
    for (int32_t k = 0; k < pages.groups->Howmany(); ++k) {
        VERYLONGUNIQUEIDENTIFIERStack* group = GroupAt(pages.groups, k);
        // Both flags start afresh for each group, so a master in one group cannot make another
        // group thematic.
        bool found = false, master = false;
        for (int32_t n = 0; group && n < group->Howmany(); ++n) {
            const uint64_t member = group->GetItem(n);
            if (member == id) {
                found = true;
                if (inGroup) *inGroup = 1;
            }
            // The group stores ids but the master bit sits in the chart record, so each member is
            // searched for in the chart list. For a group of ids 5 and 8, where 8 is the master at
            // position 2, asking for 5 finds it first, then the master, and returns 1 with
            // masterIndex 2.
            for (long c = 0; c < charts; ++c) {
                TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(c);
                if (!owner) return 0;
                if (owner->GetTheUniqueIDForThisLiveChart() == member && IsThisChartAThematicMaster(c)) {
                    master = true;
                    // These outputs are written when a master is met, even in a group that lacks
                    // the id. They may be relied on only when the method returns 1.
                    if (groupPosition) *groupPosition = k;
                    if (masterIndex) *masterIndex = c;
                }
            }
            if (found && master) return 1;
        }
    }
    return 0;
}

int ViewerInteraction::IsThisLiveChartPartOfAThematicGroup(uint64_t id, int* inGroup)
{
    return IsThisLiveChartPartOfAThematicGroup(id, inGroup, nullptr, nullptr);
}

int ViewerInteraction::IsThisLiveChartPartOfAThematicGroup(long index)
{
    int ok = 0;
    const uint64_t id = GetUniqueIDForThisChart(index, &ok);
    if (!ok) return 0;
    int inGroup = 0;
    return IsThisLiveChartPartOfAThematicGroup(id, &inGroup);
}

int ViewerInteraction::AreAnyOfTheseChartsPartOfAThematicGroup(long* indexes, long count)
{
    if (count <= 0 || !indexes || HowmanyViewerLiveChartsInSwapSpace() <= 1 || !pages.groups) return 0;
    for (long k = 0; k < count; ++k) {
        TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(indexes[k]);
        if (!owner) return 0;
        int inGroup = 0;
        if (IsThisLiveChartPartOfAThematicGroup(owner->GetTheUniqueIDForThisLiveChart(), &inGroup)) return 1;
    }
    return 0;
}

// Returns 0 unless some chart on the page is a master; otherwise it counts every group with
// members, ordinary ones included. The rectangle stack built from this count is later read by
// position in the groups list, so ordinary groups need their entry too.
long ViewerInteraction::GetNumberOfThematicGroups()
{
    const long charts = HowmanyViewerLiveChartsInSwapSpace();
    if (!pages.groups || charts <= 1) return 0;
    bool anyMaster = false;
    for (long c = 0; c < charts; ++c) {
        if (!GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(c)) return 0;
        if (IsThisChartAThematicMaster(c)) anyMaster = true;
    }
    if (!anyMaster) return 0;
    long n = 0;
    for (int32_t k = 0; k < pages.groups->Howmany(); ++k) {
        VERYLONGUNIQUEIDENTIFIERStack* group = GroupAt(pages.groups, k);
        if (group && group->Howmany() > 0) ++n;
    }
    return n;
}

// Makes one entry for each counted group. The caller owns the stack; null means that there is no
// master, no group or not enough memory.
ThematicPaneTransFormAndDFPRectStack* ViewerInteraction::CreateDFPRectStackForThematicGroupsIfAny()
{
    const long n = GetNumberOfThematicGroups();
    if (n <= 0) return nullptr;
    auto* stack = new (std::nothrow) ThematicPaneTransFormAndDFPRectStack;
    if (!stack) return nullptr;
    ThematicPaneTransFormAndDFPRect entry{};
    // Four times -1 marks a rectangle as not yet calculated.
    // IfThisChartIsPartOfAThematicGroupEnsureItsExtremalsAreCalculated tests for this mark, so
    // both places must use the same value.
    entry.xMin = entry.xMax = entry.yMin = entry.yMax = -1;
    for (long k = 0; k < n; ++k)
        if (!stack->Push(&entry)) {
            delete stack;
            return nullptr;
        }
    return stack;
}

// Returns 1 for a member of a thematic group even when no rectangle can be supplied, so callers
// must test entry for null as well as the result. All outputs are reset first and hold -1 or null
// when the answer is 0.
int ViewerInteraction::IfThisChartIsPartOfAThematicGroupEnsureItsExtremalsAreCalculated(
    long index, long* groupPosition, long* masterIndex, ThematicPaneTransFormAndDFPRect** entry)
{
    long group = -1, master = -1;
    if (entry) *entry = nullptr;
    if (groupPosition) *groupPosition = -1;
    if (masterIndex) *masterIndex = -1;
    const long charts = HowmanyViewerLiveChartsInSwapSpace();
    if (charts <= 1) return 0;
    int ok = 0;
    const uint64_t id = GetUniqueIDForThisChart(index, &ok);
    if (!ok) return 0;
    int inGroup = 0;
    if (!IsThisLiveChartPartOfAThematicGroup(id, &inGroup, &group, &master)) return 0;
    if (groupPosition) *groupPosition = group;
    if (masterIndex) *masterIndex = master;
    ThematicPaneTransFormAndDFPRectStack* stack = editing.thematicExtremals;
    if (master < 0 || master >= charts || !stack) return 1;
    ThematicPaneTransFormAndDFPRect* shared = stack->GetItem(static_cast<int32_t>(group));
    if (!shared) return 1;
    if (entry) *entry = shared;
    TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(master);
    if (!record) return 1;
    const int type = record->chartType;
    if (CanThisBeAThematicMaster(type)) {
        // The untouched mark adds up to -1 - 1 - 1 - 1 = -4. The first member that asks triggers
        // the calculation, and later members reuse the filled entry.
        if (shared->xMin + shared->xMax + shared->yMin + shared->yMax == -4) {
            // The calculations receive only the rectangle and work on the loaded chart, so the
            // master has to be shuffled in before them and stored again after them. The master is
            // still the loaded chart on return, so a caller that needs another chart must shuffle
            // that one in again.
            ShuffleInThisChartFromChartList(master);
            if (type == kPolygonMap)
                CalculateExtremalsFor_bxThematicPolygonChart(shared);
            else if (type == kPolylineMap)
                CalculateExtremalsFor_bxThematicPolylineChart(shared);
            else
                CalculateExtremalsFor_bxPointFrequencyInPolygonID(shared);
            ShuffleOutCurrentChartToChartList(master);
        }
    } else {
        // The marked master no longer has a type that can lead a group. Putting the mark back lets
        // a later call calculate afresh if the type becomes suitable again.
        shared->xMin = shared->xMax = shared->yMin = shared->yMax = -1;
    }
    return 1;
}

void ViewerInteraction::SetThisChartAsThematicMaster(long index)
{
    if (HowmanyViewerLiveChartsInSwapSpace() < 2) return;
    TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(index);
    if (!record) return;
    record->integerSettings[kThematicMasterSetting] |= 1;
    // The active chart also exists as a loaded copy in chart. Both must carry the bit, or storing
    // the loaded copy could undo the change.
    if (index == pages.activeChart)
        chart.integerSettings[kThematicMasterSetting] = record->integerSettings[kThematicMasterSetting];
}

// Without a chart list the page has only the loaded chart, so the index is ignored. With a list
// the record is changed, and the loaded copy too when the chart is the active one.
void ViewerInteraction::SetDraw2DAxisForChart(long index, int on)
{
    if (!pages.chartList) {
        chart.axes2DDrawn = on;
        return;
    }
    if (index >= HowmanyViewerLiveChartsInSwapSpace()) return;
    TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(index);
    if (!record) return;
    record->axes2DDrawn = on;
    if (index == pages.activeChart) chart.axes2DDrawn = on;
}

// The ranking follows the order in which a master is chosen when a thematic group is made:
// polygons first, then points in polygons, then polylines. The numbers matter only relative to
// each other.
int ViewerInteraction::GetThematicPriority(int chartType)
{
    switch (chartType) {
    case kPolygonMap: return 100;
    case kPointsInPolygonMap: return 50;
    case kPolylineMap: return 10;
    default: return 0;
    }
}

int ViewerInteraction::GetThematicPriority(long index)
{
    TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(index);
    // The cast selects the overload that takes a chart type. A long argument would select this
    // overload again and treat the type as a list position.
    return record ? GetThematicPriority(static_cast<int>(record->chartType)) : 0;
}

// With create at 0 this is a pure test of whether the charts could form a thematic group;
// otherwise it also marks the master and joins them. Exactly one chart must qualify as master at
// the highest rank present.
int ViewerInteraction::TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(long* indexes, long count,
                                                                                       int create,
                                                                                       ContextIndicator kind)
{
    if (count <= 1 || !indexes || !pages.chartList) return 0;
    // For this kind the numbers are not yet live chart positions, so they are remapped first;
    // everything below, including the range check, reads them as positions in the chart list.
    if (static_cast<int>(kind) == 0 && !RemapAllListToLiveChartList(indexes, count)) return 0;
    const long charts = HowmanyViewerLiveChartsInSwapSpace();
    if (charts < 2) return 0;
    for (long k = 0; k < count; ++k)
        if (indexes[k] < 0 || indexes[k] >= charts) return 0;
    if (AreAnyOfTheseChartsPartOfAGroup(indexes, count)) return 0;
    for (long k = 0; k < count; ++k)
        if (!CanYouBePartOfAThematicGroup(indexes[k])) return 0;
    // Each position variable keeps the last chart seen of its type. That is enough, because it is
    // used only when the count for that type is 1.
    long polygons = 0, points = 0, polylines = 0, polygon = -1, point = -1, polyline = -1;
    for (long k = 0; k < count; ++k) {
        TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(indexes[k]);
        const int type = record ? record->chartType : chart.chartType;
        if (type == kPolygonMap) ++polygons, polygon = indexes[k];
        if (type == kPointsInPolygonMap) ++points, point = indexes[k];
        if (type == kPolylineMap) ++polylines, polyline = indexes[k];
    }
    long master;
    if (polygons + points + polylines == 0) return 0;
    // A higher rank decides alone, however many charts of lower rank there are. One polygon map
    // with two point maps makes the polygon map master; two point maps without a polygon map are
    // refused, even if a single polyline map is present.
    if (polygons > 0) {
        if (polygons > 1) return 0;
        master = polygon;
    } else if (points > 0) {
        if (points > 1) return 0;
        master = point;
    } else {
        if (polylines != 1) return 0;
        master = polyline;
    }
    if (!create) return 1;
    SetThisChartAsThematicMaster(master);
    JoinTheseLiveCharts(indexes, count);
    // The members are drawn in the master's world rectangle, so only the master keeps its 2D axes;
    // the others would draw a second set over them.
    for (long k = 0; k < count; ++k)
        if (indexes[k] != master) SetDraw2DAxisForChart(indexes[k], 0);
    return 1;
}

// The check boxes work in reverse: a ticked box means no borders. Box 3 serves the two polygon
// types and box 2 the polylines; any other type always reports borders on.
int ViewerEditCommands::AreBordersOnForActiveThisChart()
{
    if (chart.chartType == kPolygonMap || chart.chartType == kPointsInPolygonMap)
        return GetPallettesCheckBoxValue(3) ? 0 : 1;
    if (chart.chartType == kPolylineMap) return GetPallettesCheckBoxValue(2) ? 0 : 1;
    return 1;
}
