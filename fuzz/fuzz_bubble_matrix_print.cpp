// Any values (NaN, infinities, the undefined value, huge, equal and tiny) in the three
// columns of a worksheet, drawn by the bubble matrix's print drawer with fuzzed colouring,
// type, bubble scale, rotation, outlines and colour-legend ranges into an image. Each
// drawing must end without undefined behaviour.
#include "fuzz/FuzzBytes.h"
#include "fuzz/RecycledViewer.h"

#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "viewer/testing/HeadlessViewer.h"

namespace {

constexpr int kRows = 24;
const char* const kNames[3] = {"a", "b", "c"};

bool TheBubbleMatrixOverAllThreeColumns(BXGraphicsViewerWindow* viewer)
{
    if (SetChartTypeThroughGridCell(viewer, 8, 1) != 1 || SetSelectionLists(viewer, {{0, 1, 2}}) != 1) return false;
    viewer->chart.frame = longRect{10, 190, 10, 190};
    viewer->mirrors.liveDiagramArea = DFPRect{10, 190, 10, 190};
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{20, 0, 150, 0};
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzedViewer fixture = MakeFuzzedViewer(
        "Fuzz", {FilledColumn(kNames[0], kBXSubNumbers, kRows), FilledColumn(kNames[1], kBXSubNumbers, kRows),
                 FilledColumn(kNames[2], kBXSubNumbers, kRows)},
        TheBubbleMatrixOverAllThreeColumns);
    BXGraphicsViewerWindow* viewer = fixture.viewer;
    if (!viewer) return 0;
    BXDataSheet* sheet = fixture.source->GetVirtualDataBase()->GetDataSheet(0);
    FuzzBytes in{data, size};
    const int show = 1 + in.Next<uint8_t>() % 2, type = in.Next<uint8_t>() % 16, scale = in.Next<uint8_t>() % 8;
    const int rotate = in.Next<uint8_t>() % 2, noOutline = in.Next<uint8_t>() % 2;
    viewer->chart.colorLegend.kind = static_cast<int8_t>(in.Next<uint8_t>()) % 6;
    viewer->mirrors.colourLegendExtras.classStart = in.Next<double>();
    viewer->mirrors.colourLegendExtras.classWidth = in.Next<double>();
    const int n = 1 + in.Next<uint8_t>() % kRows;
    for (int i = 0; i < kRows; ++i)
        for (const char* name : kNames) sheet->SetValue(static_cast<long>(i), name, i < n ? in.Next<double>() : UNDEFINED_VALUE);
    SetPaletteValues(viewer, {}, {rotate, noOutline}, {show, type, type, scale});
    RunThePrintDrawerIntoAnImage(viewer, &BXGraphicsViewerWindow::NewBubbleMatrixPrintOrPict, 200);
    return 0;
}
