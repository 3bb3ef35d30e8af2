// The selections of a chart as the older viewer-file readers hand them on: any chart type,
// picks, counts (negative, past the name list, huge), lists and name lists either land in
// the chart type's palette memory as positions of variables the chart's data view has, or
// change nothing; never a read outside a list or the names.
//
// Input: chart type (int16; below 0 picks a type of the grid by position), a flags byte
// (1: no name list, 2: no picks, 4: no lists), the name count (byte) and each name as a
// length byte and its bytes, four picks (int32), eight counts (int32), then each list's
// entries (int32) for counts up to 4096 (a larger count comes without its list), and the
// slider record's bytes.
#include "FuzzBytes.h"
#include "HeadlessDrawing.h"
#include "RecycledViewer.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/DataView.h"
#include "viewer/records/ChartTypeTable.h"

#include <string>
#include <vector>

namespace {
constexpr long kLargestList = 4096;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessViewerApplicationReady()) return 0;
    BXGraphicsViewerWindow* viewer = RecycledHeadlessViewer();
    if (!viewer) return 0;
    FuzzBytes in{data, size};
    long chartType = in.Next<int16_t>();
    // Below the first chart type: the type of a cell of the grid.
    if (chartType < bxHorizontalLineID) chartType = viewer->grid.chartType[(-chartType) % kChartTypeGridCells];
    const uint8_t flags = in.Next<uint8_t>();

    SearchableBxNamedObjectList names;
    const int nameCount = in.Next<uint8_t>() % 33;
    for (int i = 0; i < nameCount; ++i) {
        std::string name;
        const int length = in.Next<uint8_t>() % 24;
        for (int k = 0; k < length; ++k) name.push_back(static_cast<char>(in.Next<uint8_t>()));
        int ok = 0;
        names.Insert(name.c_str(), &ok);
    }
    long picks[4];
    for (long& p : picks) p = in.Next<int32_t>();
    long counts[8];
    for (long& c : counts) c = in.Next<int32_t>();
    std::vector<long> storage[8];
    long* lists[8] = {};
    for (int j = 0; j < 8; ++j) {
        if (counts[j] <= 0 || counts[j] > kLargestList) continue;
        storage[j].resize(static_cast<size_t>(counts[j]));
        for (long& v : storage[j]) v = in.Next<int32_t>();
        lists[j] = storage[j].data();
    }
    DiagramSlidersEtc sliders = in.Next<DiagramSlidersEtc>();

    viewer->LoadTheDiagramSpecificParameters(chartType, (flags & 1) ? nullptr : &names, (flags & 2) ? nullptr : picks,
                                             counts, (flags & 4) ? nullptr : lists, &sliders);

    // Whatever was kept names a variable of the view.
    long column = -1, row = -1;
    if (!viewer->GetCoordinatesForDiaID(chartType, &column, &row)) return 0;
    DiagramSpecificParameters* record = viewer->PaletteMemoryOfCell(column, row);
    BXVirtualDataBase* view = viewer->chart.dataView;
    const long variables = view ? view->GetTheNumberOfVariables() : 0;
    for (int j = 0; record && j < 8; ++j) {
        const long n = record->GetSizeOfSelectionList(j);
        const long* list = record->GetPointerToTheSelectionList(j);
        for (long i = 0; list && i < n; ++i)
            if (list[i] < 0 || list[i] >= variables) __builtin_trap();
    }
    return 0;
}
