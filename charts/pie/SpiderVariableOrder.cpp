// The spider chart's variable-order guide: the names of the chart's variables in the order
// the user wants its axes, kept with the chart beside its selection so that reordering
// never changes what is selected. Names are matched without regard to letter case; a
// variable that gives no name is skipped when the guide is built or completed and sorts
// first when a list is put into the guide's order.
#include "charts/pie/SpiderVariableOrder.h"

#include "charts/common/ChartContext.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "viewer/core/ViewerStateRecords.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <new>

namespace {
int32_t Position(long value)
{
    return value < 0 || value > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(value);
}

// The variable's name in the view's variable list; a number outside it is logged by the
// list and gives none.
const char* NameOfVariable(BXVirtualDataBase* view, long variable)
{
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    return variables ? variables->GetPointerToTextAbsolutePos(Position(variable)) : nullptr;
}

// The first entry whose name equals this one ignoring case, or -1.
int32_t PositionIgnoringCase(SearchableBxNamedObjectList* list, const char* name)
{
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        const char* entry = list->GetPointerToTextAbsolutePos(i);
        if (entry && strcmpUpper(entry, name) == 0) return i;
    }
    return -1;
}

struct SelectionCopy {
    long* values = nullptr;
    long count = 0;
    ~SelectionCopy() { delete[] values; }
};
} // namespace

SearchableBxNamedObjectList* BuildTheVariableListToHandleOrderOfVariablesInSpiderChart(ChartContext& context)
{
    ViewerChartMirrors& mirrors = context.mirrors;
    delete mirrors.spiderOrder;
    mirrors.spiderOrder = nullptr;
    auto list = std::unique_ptr<SearchableBxNamedObjectList>(new (std::nothrow) SearchableBxNamedObjectList);
    if (!list) return nullptr;
    SelectionCopy selection;
    selection.values = context.services.GetViewerToolsSelectionList(0, &selection.count);
    for (long i = 0; selection.values && i < selection.count; ++i) {
        const char* name = NameOfVariable(context.chart.dataView, selection.values[i]);
        if (!name) continue;
        int ok = 0;
        if (!list->Insert(name, &ok)) return nullptr;
    }
    return list->Howmany() > 0 ? list.release() : nullptr;
}

void EnsureAllSelectedVariablesForSpiderIsPresentInTheList(ChartContext& context)
{
    ViewerChartMirrors& mirrors = context.mirrors;
    SearchableBxNamedObjectList* guide = mirrors.spiderOrder;
    if (!guide) {
        mirrors.spiderOrder = BuildTheVariableListToHandleOrderOfVariablesInSpiderChart(context);
        return;
    }
    SelectionCopy selection;
    selection.values = context.services.GetViewerToolsSelectionList(0, &selection.count);
    for (long i = 0; selection.values && i < selection.count; ++i) {
        const char* name = NameOfVariable(context.chart.dataView, selection.values[i]);
        if (!name || PositionIgnoringCase(guide, name) >= 0) continue;
        int ok = 0;
        if (!guide->Insert(name, &ok)) return;
    }
}

int ReorderVariableNameListForSpiderChart(ChartContext& context, long* order, long count)
{
    ViewerChartMirrors& mirrors = context.mirrors;
    SearchableBxNamedObjectList* guide = mirrors.spiderOrder;
    if (!guide || !order || count != guide->Howmany()) return 0;
    auto list = std::unique_ptr<SearchableBxNamedObjectList>(new (std::nothrow) SearchableBxNamedObjectList);
    if (!list) return 0;
    for (long j = 0; j < count; ++j) {
        const char* name = guide->GetPointerToTextAbsolutePos(Position(order[j]));
        int ok = 0;
        if (!list->Insert(name ? name : "", &ok)) return 0;
    }
    mirrors.spiderOrder = list.release();
    context.services.SpiderOrderGuideReplaced(guide);
    delete guide;
    return 1;
}

void ReorderSelectionListForSpiderIfGuideExist(ChartContext& context, long* variables, long count)
{
    ViewerChartMirrors& mirrors = context.mirrors;
    if (!variables || count <= 0 || count > std::numeric_limits<int32_t>::max() || !mirrors.spiderOrder) return;
    EnsureAllSelectedVariablesForSpiderIsPresentInTheList(context);
    SearchableBxNamedObjectList* guide = mirrors.spiderOrder;
    if (!guide) return;
    const auto n = static_cast<int32_t>(count);
    std::unique_ptr<int32_t[]> keys(new (std::nothrow) int32_t[n]);
    std::unique_ptr<int32_t[]> index(new (std::nothrow) int32_t[n]);
    std::unique_ptr<long[]> before(new (std::nothrow) long[n]);
    if (!keys || !index || !before) return;
    for (int32_t j = 0; j < n; ++j) {
        before[j] = variables[j];
        const char* name = NameOfVariable(context.chart.dataView, variables[j]);
        const int32_t at = name ? PositionIgnoringCase(guide, name) : -1;
        keys[j] = at < 0 ? 0 : at;
    }
    SortlongVectorIndex(keys.get(), index.get(), n);
    for (int32_t j = 0; j < n; ++j) variables[j] = before[index[j]];
}

void PreProcessVariableSelectionListForVasOrODI(long* variables, long* count, int step)
{
    if (!variables || !count || *count <= 1 || step <= 1) return;
    long kept = 1;
    long last = variables[0];
    for (long j = 1; j < *count; ++j) {
        if (variables[j] - step >= last) {
            last = variables[j];
            variables[kept++] = last;
        } else {
            variables[j] = -1;
        }
    }
    *count = kept;
}
