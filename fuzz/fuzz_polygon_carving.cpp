// Carving generated polylines by a generated carver: coordinates of any double (not-a-number,
// the undefined value, ±1e308, repeated points), any number of carver points and picked
// column pairs. Every carve must end without undefined behaviour, an overrun or a hang.
#include "fuzz/FuzzBytes.h"
#include "fuzz/RecycledViewer.h"
#include "app/application/ApplicationMenus.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewer.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {
constexpr int kRows = 24, kColumns = 6;

std::vector<BXTableWindow*> Sheets()
{
    std::vector<BXTableWindow*> sheets;
    BaseWindow* object = nullptr;
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w))
        if (TheApplicationMenus()->GetObjectFromWindow(w, &object))
            if (auto* sheet = dynamic_cast<BXTableWindow*>(object)) sheets.push_back(sheet);
    return sheets;
}

// The chart of the first chart-type button's first cell.
bool TheScatterOfTheFirstPair(BXGraphicsViewerWindow* viewer) { return SetChartTypeThroughGridCell(viewer, 0, 1) != 0; }

// Six columns, P0_X, P0_Y ... P2_Y, of kRows zeros.
std::vector<HeadlessColumn> ThreePairsOfColumns()
{
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < kColumns; ++c)
        columns.push_back(FilledColumn("P" + std::to_string(c / 2) + (c % 2 ? "_Y" : "_X"), kBXSubNumbers, kRows));
    return columns;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzedViewer fixture = MakeFuzzedViewer("Lines", ThreePairsOfColumns(), TheScatterOfTheFirstPair);
    BXGraphicsViewerWindow* v = fixture.viewer;
    if (!v) return 0;
    FuzzBytes in{data, size};
    // The values go into the worksheet's sheet by column name: the source's view keeps no
    // variable list of its own and refuses writes by column number.
    BXDataSheet* sheet = fixture.source->GetVirtualDataBase()->GetDataSheet(0);
    if (!sheet) return 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const std::string column = "P" + std::to_string(c / 2) + (c % 2 ? "_Y" : "_X");
            sheet->SetValue(static_cast<long>(r), column.c_str(), in.Next<double>());
        }
    std::vector<long> picks;
    const uint8_t pickBits = in.Next<uint8_t>();
    for (int c = 0; c < kColumns; ++c)
        if (pickBits & (1 << c)) picks.push_back(c);
    SetSelectionLists(v, {picks});
    const int n = in.Next<uint8_t>() % 16;
    auto* x = new double[n > 0 ? n : 1];
    auto* y = new double[n > 0 ? n : 1];
    for (int i = 0; i < n; ++i) {
        x[i] = in.Next<double>();
        y[i] = in.Next<double>();
    }
    PlainPolygon carver(x, y, n);
    char name[] = "P0_X1";
    std::set<BaseWindow*> before;
    for (BXTableWindow* sheet : Sheets()) before.insert(sheet);
    v->CarveAndAppendResultPolygon(&carver, name);
    // The worksheets made are closed again, so a long run stays bounded.
    for (BXTableWindow* sheet : Sheets())
        if (!before.count(sheet)) delete sheet;
    // The activations the new worksheet posted wait for an event loop this program does not
    // run; left queued, they carry from input to input until the queue's bound, and the
    // queue's storage then grows in one input and shrinks in another, which sends libFuzzer
    // to a leak check of the whole heap (a third of the run's time).
    FlushEvents(everyEvent, 0);
    return 0;
}
