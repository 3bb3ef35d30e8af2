// Legend clicks of any kind on a headless viewer: fuzzer-chosen chart ids, option-palette
// values, legend rectangles and item sizes, selection lists of 0 to 10,000 variables (any
// indexes), order maps, hit points and modifier flags into the legend-hit entry, then the
// readers of the legend editors with items beyond the 256-entry arrays. No outside file
// reaches these operations; the target holds them to their bounds: no crash, no hang, no
// undefined behaviour. Without a display the editors cannot open their windows, so each row
// runs up to its editor and ends there.
#include "fuzz/FuzzBytes.h"
#include "fuzz/RecycledViewer.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

bool PrepareTheLegendViewer(BXGraphicsViewerWindow* v)
{
    // A chart-type cell selected, so the selection lists have a palette memory to live in.
    return SetChartTypeThroughGridCell(v, 0, 1) == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzedViewer made = MakeFuzzedViewer(
        "Data", {{"Height", kBXSubNumbers, {"1.5", "1.7", "1.9"}}, {"Weight", kBXSubNumbers, {"60", "70", "80"}}},
        PrepareTheLegendViewer);
    BXGraphicsViewerWindow* v = made.viewer;
    if (!v) return 0;
    FuzzBytes in{data, size};
    TheViewersSwapSpace& c = v->chart;
    c.chartType = in.Next<uint8_t>() % 146;
    const uint8_t flags = in.Next<uint8_t>();
    c.legendOn = flags & 1;
    c.legendShown[0] = (flags >> 1) & 1;
    c.legendShown[1] = (flags >> 2) & 1;
    c.localMarkerInUse = (flags >> 3) & 1;
    c.objectListMode = (flags >> 4) & 1 ? -1 : 0;
    v->legendEntries.globalMarkerMode[c.chartType] = (flags >> 5) & 1;
    for (int k = 0; k < 2; ++k) {
        const int16_t top = in.Next<int16_t>(), left = in.Next<int16_t>();
        c.legendRect[k] = longRect{top, top + in.Next<uint8_t>(), left, left + in.Next<uint8_t>()};
        c.legendItemSize[k] = in.Next<int8_t>();
    }
    SetPaletteValues(v, {static_cast<double>(in.Next<int8_t>())},
                     {in.Next<uint8_t>() & 1, in.Next<uint8_t>() & 1, in.Next<uint8_t>() & 1},
                     {in.Next<uint8_t>() % 16, in.Next<uint8_t>() % 16, in.Next<uint8_t>() % 16});
    std::vector<std::vector<long>> lists(2);
    for (auto& list : lists) {
        const uint16_t n = in.Next<uint16_t>() % 10001;
        list.resize(n);
        for (uint16_t k = 0; k < n; ++k) list[k] = k % 3 == 0 ? in.Next<int8_t>() : k;
    }
    SetSelectionLists(v, lists);
    for (int k = 0; k < 8 && in.size; ++k) c.orderMaps[in.Next<uint8_t>() % 7][in.Next<uint8_t>()] = in.Next<uint8_t>();
    Point where{in.Next<int16_t>(), in.Next<int16_t>()};
    const uint8_t keys = in.Next<uint8_t>();
    // Control-clicks pop up the legend's action menu, which has its own target; command and
    // option reach their editors.
    v->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&where, keys & 1, (keys >> 1) & 1,
                                                                      (keys >> 2) & 3, 0);
    const long item = in.Next<int32_t>();
    v->FillInPropertiesFrom_TheLineObjectDialog(item);
    v->FillInPropertiesFrom_TheLineObjecDialog_1_SevenCharts(item);
    v->FillInPropertiesFrom_TheLineObjectWithRegressionDialog(item);
    v->FillInPropertiesFrom_TheLineObjectWithRegressionForBinaryScatterDialogSkipObjects(item);
    v->legendEntries.editedItem = static_cast<int32_t>(item);
    v->ReadTheFillOfTheLegendEntries();
    v->ReadTheFillAndOutlineOfTheLegendEntries();
    v->CloseTheLegendEditors();
    return 0;
}
