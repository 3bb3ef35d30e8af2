// Any values (NaN, infinities, the undefined value, huge, equal and tiny) as the X and Y
// columns of a worksheet, drawn by the X-Y scatter's print drawer with fuzzed line and
// area modes into an image. Each drawing must end (libFuzzer's timeout catches a hang)
// without undefined behaviour.
#include "fuzz/FuzzBytes.h"
#include "fuzz/RecycledViewer.h"

#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

namespace {

constexpr int kRows = 40;

bool TheScatterOfXOnY(BXGraphicsViewerWindow* viewer)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetVariablePicks(viewer, 0, 1);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzedViewer fixture = MakeFuzzedViewer(
        "Fuzz", {FilledColumn("x", kBXSubNumbers, kRows), FilledColumn("y", kBXSubNumbers, kRows)}, TheScatterOfXOnY);
    BXGraphicsViewerWindow* viewer = fixture.viewer;
    if (!viewer) return 0;
    BXDataSheet* sheet = fixture.source->GetVirtualDataBase()->GetDataSheet(0);
    FuzzBytes in{data, size};
    const int line = in.Next<uint8_t>() % 16, area = in.Next<uint8_t>() % 9;
    const int n = 1 + in.Next<uint8_t>() % kRows;
    for (int i = 0; i < kRows; ++i) {
        const double x = i < n ? in.Next<double>() : UNDEFINED_VALUE;
        const double y = i < n ? in.Next<double>() : UNDEFINED_VALUE;
        sheet->SetValue(static_cast<long>(i), "x", x);
        sheet->SetValue(static_cast<long>(i), "y", y);
    }
    const int smooth = in.Next<uint8_t>() % 2, hide = in.Next<uint8_t>() % 2;
    SetPaletteValues(viewer, {}, {smooth, hide}, {line, area});
    RunThePrintDrawerIntoAnImage(viewer, &BXGraphicsViewerWindow::NewBinaryScatterPrintOrPict, 200);
    return 0;
}
