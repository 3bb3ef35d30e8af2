// The axis ranges of two-dimensional charts and the range-colour index take whatever
// numbers a drawer computed from outside data: every double comes raw from the input (so
// not-a-numbers, infinities, the undefined value, equal and reversed bounds come too), with
// a chart type, a template or none, logarithmic axes, the zoom tool's box and the Option
// key. Every call must end without undefined behaviour.
//
// Each input begins with a zoom history of its own: the undo and redo stacks each empty or
// holding one entry of the input's chart type or of another, with ranges from the input. It
// ends with the templates and history it made freed, so that no input's allocations outlive
// it: the history and templates had been kept from input to input, so an input ended with
// more allocations than frees whenever it added to them, and libFuzzer then checked the
// whole heap for leaks.
#include "fuzz/FuzzBytes.h"
#include "fuzz/HeadlessDrawing.h"
#include "fuzz/RecycledViewer.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "viewer/services/PlotTemplateRecord.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cstddef>
#include <cstdint>

namespace {

// The zoom history's stacks emptied and the templates dropped for an empty list.
void ForgetTheTemplatesAndTheZoomHistory(BXGraphicsViewerWindow* v)
{
    v->DeleteAllPlotTemplateRecordsAndStack();
    v->chart.plotTemplates = new VoidPointerStack;
    for (AxisExtremalsWithIDStack*& s : v->window.zoomExtremals) {
        delete s;
        s = nullptr;
    }
}

// A stack of the zoom history as the byte's two bits give it: none, or one entry of the
// chart type or of the next one, each axis's range and labelling from `ranges`.
AxisExtremalsWithIDStack* ZoomHistory(int bits, int chartType, const double (&ranges)[5])
{
    if ((bits & 3) == 0) return nullptr;
    AxisExtremalsWithID entry{};
    entry.chartTypeID = (bits & 3) == 1 ? chartType : chartType + 1;
    const AxisExtremals axis{ranges[0], ranges[1], ranges[2], ranges[3], ranges[4]};
    entry.lowerX = entry.upperX = entry.leftY = entry.rightY = axis;
    auto* stack = new AxisExtremalsWithIDStack;
    stack->Push(&entry);
    return stack;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BXGraphicsViewerWindow* v = OnceMadeHeadlessViewer();
    if (!v || !v->factory.binary) return 0;
    FuzzBytes in{data, size};
    const int chartType = in.Next<uint8_t>() % kChartTypeCount;
    const uint8_t flags = in.Next<uint8_t>();
    SetChartTypeByID(v, chartType);
    SetVariablePicks(v, flags & 1 ? 0 : -1, flags & 2 ? 1 : -1);
    SetChangedFlags(v, {flags & 4, flags & 8}, {flags & 16, flags & 32, flags & 64});

    // Every input, the first too, begins with no templates and no zoom history.
    ForgetTheTemplatesAndTheZoomHistory(v);
    const uint8_t scales = in.Next<uint8_t>();
    if (flags & 128) {
        auto* t = new PlotTemplateRecord(chartType);
        auto* axes = new AxisProperty;
        if (axes->CloneFromThis(v->factory.binary)) {
            AxisPropertyItem* items[4] = {axes->GetLowerXAxis(), axes->GetUpperXAxis(), axes->GetLeftYAxis(),
                                          axes->GetRightYAxis()};
            for (int i = 0; i < 4; ++i) {
                items[i]->SetAxisScale((scales >> i) & 1 ? kLogAxisScale : kLinearAxisScale);
                items[i]->SetAxisExtremalValue(in.Next<double>(), in.Next<double>(), in.Next<double>());
                items[i]->SetMinMaxStepDefinedByUser((scales >> (4 + i)) & 1);
                items[i]->IsSynchronized(static_cast<char>(in.Next<uint8_t>() & 1));
                items[i]->SetAxisReverseFlag(in.Next<uint8_t>() & 1);
            }
        }
        t->InstallAxisProperty(axes);
        if (!v->InstallNewPlotTemplateRecord(t)) delete t;
    } else {
        for (AxisPropertyItem* item : {v->factory.binary->GetLowerXAxis(), v->factory.binary->GetLeftYAxis()})
            item->SetAxisScale(AxisScale(scales & 1));
    }
    if (v->controls.tools[kZoomTool]) SetControl32BitValue(v->controls.tools[kZoomTool], in.Next<uint8_t>() & 1);
    v->grid.zoomMode = in.Next<uint8_t>() % 3;
    v->RezoomRequested = in.Next<uint8_t>() & 1;
    v->ResetAxesToAutomatic = in.Next<uint8_t>() & 1;
    v->chart.axisHotRect = Rect{in.Next<int16_t>(), in.Next<int16_t>(), in.Next<int16_t>(), in.Next<int16_t>()};
    v->chart.secondAxisRect = Rect{in.Next<int16_t>(), in.Next<int16_t>(), in.Next<int16_t>(), in.Next<int16_t>()};

    double x[3], y[3], logs[4], second[10];
    for (double& d : x) d = in.Next<double>();
    for (double& d : y) d = in.Next<double>();
    for (double& d : logs) d = in.Next<double>();
    for (double& d : second) d = in.Next<double>();
    const double dx0 = in.Next<double>(), dx1 = in.Next<double>(), dy0 = in.Next<double>(), dy1 = in.Next<double>();
    const long firstCount = in.Next<int8_t>(), secondCount = in.Next<int8_t>();
    const uint8_t history = in.Next<uint8_t>();
    const double historyRanges[5] = {x[0], x[1], y[0], y[1], x[2]};
    v->window.zoomExtremals[0] = ZoomHistory(history, chartType, historyRanges);
    v->window.zoomExtremals[1] = ZoomHistory(history >> 2, chartType, historyRanges);
    v->GetNewAxisPropertyForBinaryAxis(&x[0], &x[1], &x[2], &y[0], &y[1], &y[2], &logs[0], &logs[1], &logs[2],
                                       &logs[3], dx0, dx1, dy0, dy1, firstCount, secondCount,
                                       (flags & 64) ? second : nullptr);
    v->factory.binary->GetLowerXAxis()->SetAxisScale(kLinearAxisScale);
    v->factory.binary->GetLeftYAxis()->SetAxisScale(kLinearAxisScale);

    ViewerColorLegendPropertyExtrasForVersion2& ranges = v->mirrors.colourLegendExtras;
    ranges.classStart = in.Next<double>();
    ranges.classWidth = in.Next<double>();
    const double value = in.Next<double>(), minimum = in.Next<double>(), maximum = in.Next<double>();
    const int index = v->RecodeFractionalIndexForRangeColors(value, minimum, maximum);
    if (index < 0 || index > 255) __builtin_trap();
    ForgetTheTemplatesAndTheZoomHistory(v);
    return 0;
}
