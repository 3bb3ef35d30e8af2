// Legend patches for hot-linked variables. A worksheet variable with line or fill
// properties of its own shows them in every chart drawn from it; before a legend action the
// active chart's legend attribute sets are backed up in the application's two backup
// records, each such variable's properties are written into the entry at its legend
// position and the patch maps record which variable each position received (-1: the
// chart's own values). After the action the backup is restored once: a second restore in
// the same action does nothing, so what the action wrote after the first survives.
//
// The chart-type id chooses the arrays and the selection lists (first match of the plan
// below). Positions are taken modulo 256, so a list longer than the legend writes its later
// variables over the earlier positions.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/view/DataView.h"
#include "viewer/records/ChartTypeTable.h"

#include <initializer_list>
#include <memory>

namespace {

// The ten per-entry arrays of a legend attribute set in the order the backups and the
// data view take them; a null array is left alone.
struct LegendPatchArrays {
    uint8_t* thickness = nullptr;
    uint8_t* type = nullptr;
    RGBColor* line = nullptr;
    RGBColor* fill = nullptr;
    RGBColor* marker = nullptr;
    uint16_t* pattern = nullptr;
    uint8_t* usePattern = nullptr;
    int16_t* markerNumber = nullptr;
    int8_t* markerSize = nullptr;
    uint8_t* shown = nullptr;
};

// Where the variables of one patched set come from.
enum class LegendPatchSource { kList, kPairs, kClassIndices, kXVariable };
enum class LegendPatchOrder { kAsPicked, kUsersOrder, kUsersBoxOrder };

struct LegendPatchList {
    LegendPatchSource source = LegendPatchSource::kList;
    int list = 0;                       // selection list read for kList and kPairs
    LegendPatchOrder order = LegendPatchOrder::kAsPicked;
    LegendPatchArrays into;             // the arrays written
    int map = 0;                        // 0 first patch map, 1 second
};

struct LegendPatchPlan {
    LegendPatchArrays backup[2];        // the first and second backup records
    bool secondBackup = false;
    LegendPatchList lists[2];
    int listCount = 0;
};

bool LegendPatchChartIs(long type, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (type == id) return true;
    return false;
}

LegendPatchArrays LegendLineEntryOf(SwapSeriesSet& set, int16_t* markerNumbers)
{
    LegendPatchArrays a;
    a.thickness = set.lineWidth;
    a.type = set.lineType;
    a.line = set.lineColour;
    a.marker = set.markerColour;
    a.markerNumber = markerNumbers;
    a.markerSize = set.markerSizeStep;
    a.shown = set.markersShown;
    return a;
}

LegendPatchArrays LegendFillEntryOf(RGBColor* colour, int16_t* pattern, uint8_t* usePattern)
{
    LegendPatchArrays a;
    a.fill = colour;
    a.pattern = reinterpret_cast<uint16_t*>(pattern);
    a.usePattern = usePattern;
    return a;
}

LegendPatchArrays LegendJoinedArrays(const LegendPatchArrays& line, const LegendPatchArrays& fill)
{
    LegendPatchArrays a = line;
    a.fill = fill.fill;
    a.pattern = fill.pattern;
    a.usePattern = fill.usePattern;
    return a;
}

// One of the user data's backup calls over the legend's arrays, when the application runs.
template <class Call>
void PassTheLegendArrays(Call call, const LegendPatchArrays& a)
{
    if (!TheGlobalApplicationClass) return;
    auto* size = reinterpret_cast<char*>(a.markerSize);
    (TheApplicationUserData()->*call)(a.thickness, a.type, a.line, a.fill, a.marker, a.pattern, a.usePattern,
                                      a.markerNumber, size, a.shown);
}

void LegendTakeBackup(int record, const LegendPatchArrays& a)
{
    PassTheLegendArrays(record == 0 ? &ApplicationUserData::TakeBackupOfTheVariablesGraphicProperties
                                    : &ApplicationUserData::TakeBackupOfTheVariablesGraphicProperties2,
                        a);
}

void LegendRestoreBackup(int record, const LegendPatchArrays& a)
{
    PassTheLegendArrays(record == 0 ? &ApplicationUserData::RestoreBackupOfTheVariablesGraphicProperties
                                    : &ApplicationUserData::RestoreBackupOfTheVariablesGraphicProperties2,
                        a);
}

} // namespace

// What the patch of the active chart backs up, where its variables come from and which
// arrays they go into; listCount 0 for a chart type without patches.
static LegendPatchPlan LegendPatchPlanFor(ViewerInteraction* v)
{
    TheViewersSwapSpace& c = v->chart;
    int16_t (*markers)[256] = v->mirrors.markerTables;
    const long type = c.chartType;
    LegendPatchArrays series;
    series.thickness = c.lineWidth;
    series.type = c.lineType;
    series.line = c.lineColour;
    series.marker = c.markerColour;
    series.markerNumber = markers[0];
    series.markerSize = c.markerSizeStep;
    series.shown = c.markersShown;
    const LegendPatchArrays barFill = LegendFillEntryOf(c.barFillColour, c.barFillPattern, c.barSeriesByte);
    const LegendPatchArrays pieFill = LegendFillEntryOf(c.pieSliceColour, c.pieFillPattern, c.pieSeriesByte);

    LegendPatchPlan plan;
    auto one = [&plan](const LegendPatchArrays& backup, LegendPatchList list) {
        plan.backup[0] = backup;
        plan.lists[0] = list;
        plan.listCount = 1;
    };
    auto two = [&plan](const LegendPatchArrays& first, const LegendPatchArrays& second) {
        plan.backup[0] = first;
        plan.backup[1] = second;
        plan.secondBackup = true;
        plan.lists[0] = {LegendPatchSource::kList, 0, LegendPatchOrder::kAsPicked, first, 0};
        plan.lists[1] = {LegendPatchSource::kList, 1, LegendPatchOrder::kAsPicked, second, 1};
        plan.listCount = 2;
    };
    using S = LegendPatchSource;
    using O = LegendPatchOrder;
    // The marker tables of the series sets: 1 and 2 the double-axis line pairs, 3 and 4
    // the double-axis scatter pairs, 5 the horizontal and vertical scatter, 6 survival.
    if (LegendPatchChartIs(type, {33, 34, 97, 98})) {
        const LegendPatchArrays set = LegendLineEntryOf(c.crossScatter, markers[5]);
        one(set, {S::kList, 0, O::kAsPicked, set, 0});
    } else if (LegendPatchChartIs(type, {35, 36, 56, 57})) {
        two(LegendLineEntryOf(c.doubleAxisScatter[0], markers[3]), LegendLineEntryOf(c.doubleAxisScatter[1], markers[4]));
    } else if (LegendPatchChartIs(type, {0, 1, 99, 100, 83, 133})) {
        one(series, {S::kList, 0, type == bx_WaterFallLineSeriesDiagram ? O::kUsersOrder : O::kAsPicked, series, 0});
    } else if (LegendPatchChartIs(type, {40})) {
        const LegendPatchArrays set = LegendLineEntryOf(c.survival, markers[6]);
        one(set, {S::kList, 0, O::kAsPicked, set, 0});
    } else if (LegendPatchChartIs(type, {37, 38, 52, 53, 118, 119})) {
        two(LegendLineEntryOf(c.doubleAxisLine[0], markers[1]), LegendLineEntryOf(c.doubleAxisLine[1], markers[2]));
    } else if (LegendPatchChartIs(type, {54, 55})) {
        one(series, {S::kPairs, 0, O::kAsPicked, series, 0});
    } else if (LegendPatchChartIs(type, {8, 9})) {
        const LegendPatchArrays all = LegendJoinedArrays(series, barFill);
        one(all, {S::kList, 0, v->GetPallettesPopupMenuValue(0) == 4 ? O::kAsPicked : O::kUsersOrder, all, 0});
    } else if (LegendPatchChartIs(type, {105, 106, 107, 108})) {
        plan.backup[0] = LegendJoinedArrays(series, barFill);
        plan.lists[0] = {S::kList, 0, O::kUsersOrder, barFill, 0};
        plan.lists[1] = {S::kList, 1, O::kAsPicked, series, 1};
        plan.listCount = 2;
    } else if (LegendPatchChartIs(type, {2, 3, 75, 79})) {
        one(barFill, {S::kList, 0, O::kUsersOrder, barFill, 0});
    } else if (LegendPatchChartIs(type, {41, 145})) {
        const LegendPatchArrays boxFill = LegendFillEntryOf(c.boxColour, c.boxFillPattern, c.boxByte);
        LegendPatchArrays backup = boxFill;
        backup.thickness = c.lineWidth;
        backup.type = c.lineType;
        backup.line = c.lineColour;
        one(backup, {S::kList, 0, O::kUsersBoxOrder, boxFill, 0});
    } else if (LegendPatchChartIs(type, {14, 112, 113, 117})) {
        one(pieFill, {S::kList, 2, O::kUsersOrder, pieFill, 0});
    } else if (LegendPatchChartIs(type, {123, 124, 142})) {
        one(pieFill, {S::kList, 0, O::kUsersOrder, pieFill, 0});
    } else if (LegendPatchChartIs(type, {122})) {
        one(pieFill, {S::kClassIndices, 0, O::kUsersOrder, pieFill, 0});
    } else if (LegendPatchChartIs(type, {125, 126})) {
        one(pieFill, {S::kList, 3, O::kUsersOrder, pieFill, 0});
    } else if (LegendPatchChartIs(type, {110})) {
        one(series, {S::kXVariable, 0, O::kAsPicked, series, 0});
    }
    // The polar charts (42, 141) keep their line entries in a set of their family, which
    // the chart record does not hold yet: nothing to patch for them.
    return plan;
}

// The variables of one patched set: a new array the caller frees, or null.
static std::unique_ptr<long[]> LegendPatchVariables(ViewerInteraction* v, const LegendPatchList& list,
                                                    long* count)
{
    *count = 0;
    std::unique_ptr<long[]> values;
    switch (list.source) {
    case LegendPatchSource::kList:
    case LegendPatchSource::kPairs:
        values.reset(v->GetViewerToolsSelectionList(list.list, count));
        break;
    case LegendPatchSource::kClassIndices: {
        SearchableBxNamedObjectList* classes = v->window.legendNames[2];
        const long n = classes ? classes->Howmany() : 0;
        if (n <= 0) return nullptr;
        values.reset(new (std::nothrow) long[n]);
        if (!values) return nullptr;
        for (long i = 0; i < n; ++i) values[i] = i;
        *count = n;
        break;
    }
    case LegendPatchSource::kXVariable:
        if (v->chart.picks[0] < 0) return nullptr;
        values.reset(new (std::nothrow) long[1]);
        if (!values) return nullptr;
        values[0] = v->chart.picks[0];
        *count = 1;
        break;
    }
    if (!values || *count <= 0) {
        *count = 0;
        return nullptr;
    }
    if (list.order == LegendPatchOrder::kUsersOrder) v->TryToReorderVariablesAccordingToUsersWishes(values.get(), *count);
    if (list.order == LegendPatchOrder::kUsersBoxOrder)
        v->TryToReorderBoxVariablesAccordingToUsersWishes(values.get(), *count);
    return values;
}

void ViewerInteraction::PatchTheLegendsWithRespectToHotLinkedVariableData()
{
    const LegendPatchPlan plan = LegendPatchPlanFor(this);
    if (plan.listCount == 0) return;
    LegendTakeBackup(0, plan.backup[0]);
    if (plan.secondBackup) LegendTakeBackup(1, plan.backup[1]);
    BXVirtualDataBase* view = chart.dataView;
    if (!view) return;
    // Both lists are read before either is used.
    std::unique_ptr<long[]> values[2];
    long counts[2] = {0, 0};
    for (int k = 0; k < plan.listCount; ++k) values[k] = LegendPatchVariables(this, plan.lists[k], &counts[k]);
    for (int k = 0; k < plan.listCount; ++k) {
        const LegendPatchList& list = plan.lists[k];
        const LegendPatchArrays& a = list.into;
        if (!values[k]) continue;
        long* v = values[k].get();
        long n = counts[k];
        if (list.source == LegendPatchSource::kPairs) {
            // First members in entries 0 to n-1, their partners in n to 2n-1.
            long* raw = values[k].release();
            ReProcessVlistWhichWeMustDisposeForPairedDiagram(&raw, &n, GetPallettesCheckBoxValue(2));
            values[k].reset(raw);
            v = raw;
            n /= 2;
            if (!v || n <= 0) continue;
            for (long i = 0; i < n; ++i) {
                const long p = i % kSeriesCount;
                if (view->FillInIfAppropriateTheVariablesGraphicProperties(v[i], v[n + i], p, a.thickness, a.type,
                                                                           a.line, a.fill, a.marker, a.pattern,
                                                                           a.usePattern, a.markerNumber, a.markerSize,
                                                                           a.shown))
                    legendPatches.maps[list.map][p] = static_cast<int32_t>(v[i]);
            }
            continue;
        }
        for (long i = 0; i < n; ++i) {
            const long p = i % kSeriesCount;
            if (view->FillInIfAppropriateTheVariablesGraphicProperties(v[i], p, a.thickness, a.type, a.line, a.fill,
                                                                       a.marker, a.pattern, a.usePattern,
                                                                       a.markerNumber, a.markerSize, a.shown))
                legendPatches.maps[list.map][p] = static_cast<int32_t>(v[i]);
        }
    }
}

void ViewerInteraction::UnPatchTheLegendsWithRespectToHotLinkedVariableData()
{
    if (legendPatches.unpatched) return;
    legendPatches.unpatched = 1;
    const LegendPatchPlan plan = LegendPatchPlanFor(this);
    if (plan.listCount == 0) return;
    LegendRestoreBackup(0, plan.backup[0]);
    if (plan.secondBackup) LegendRestoreBackup(1, plan.backup[1]);
}

void ViewerInteraction::ResetTheLegendPatchMaps()
{
    for (auto& map : legendPatches.maps)
        for (int32_t& entry : map) entry = -1;
    legendPatches.unpatched = 0;
}

int ViewerInteraction::DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(Point* where, int shift,
                                                                                           int option, int command,
                                                                                           int control)
{
    ResetTheLegendPatchMaps();
    PatchTheLegendsWithRespectToHotLinkedVariableData();
    DoActionRealThingOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(where, shift, option, command, control);
    UnPatchTheLegendsWithRespectToHotLinkedVariableData();
    return 0;
}
