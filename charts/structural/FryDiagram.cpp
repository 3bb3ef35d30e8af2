// The Fry diagram (86): every difference vector between two of the objects' (X, Y)
// points, each object in turn moved to the centre of the data's range and the others
// drawn around it as small markers; the axes, the filter regions of the two variables,
// halos, and with object markers the objects themselves, their labels and the legend. On
// request a live drawing hands the difference points over for a worksheet.
//
// No chart-type table reaches the chart: its drawers are complete for when one does.
//
// Stages: picks and arrays → ranges and the axis record → world and axes → clip rectangles
// and filter regions → the centre → the difference points (at most 500 objects unless the
// large data set is allowed), collected on request → hit list → halos → markers → labels →
// legend.
#include "charts/structural/FryDiagram.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/structural/StructuralChartParts.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/core/Geometry.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>


void DrawTheFryChart(ChartContext& c, GraphicsPort* port)
{
    auto& chart = c.chart;
    const ChartOutput output = c.output;
    if (!port || !chart.dataView) return;
    int32_t picks[2] = {chart.picks[0], chart.picks[1]};
    if (!c.services.ChartVariablesAreChosen(picks, 2, output, port)) return;
    std::unique_ptr<DefinedDataArrays> data(BuildChartDataArrays(c, picks, 2, port));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);
    BinaryChartRanges r;
    c.services.ObtainTheBinaryChartRanges(data.get(), output, &r);
    const long n = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(n, output);
    if (!hits) return;
    SeriesHitListRelease release{c, hits};
    char font[] = "Helvetica";
    if (!DrawTheFryDiagram(c, port, r.xMin, r.xMax, r.yMin, r.yMax, r.xStep, r.yStep, font, static_cast<BXFontStyle>(0),
                           10, c.services.CurrentAxis(), data->GetTheObjectList(), data->GetDefinedDFPArrays(),
                           data->GetDefinedArrayIndex(), data->GetDefinedObjectNames(), r.drawingMode, hits, n,
                           data.get()))
        SendCharMessage("Plot failed");
}

namespace {

// The collected difference points, freed unless handed over.
struct FryPointList {
    VoidPointerStack* list = nullptr;
    ~FryPointList()
    {
        if (!list) return;
        void* item = nullptr;
        while (list->Pop(&item)) std::free(item);
        delete list;
    }
};

}  // namespace

int DrawTheFryDiagram(ChartContext& c, GraphicsPort* port, double xmin, double xmax, double ymin, double ymax,
                      double xstep, double ystep, char* fontName, BXFontStyle style, int textSize, AxisProperty* axes,
                      ObjectParameters** objects, double** arrays, int32_t* indexes, char** names, int useAxes,
                      ShortXYVectorWithDataPointer* hits, long n, DefinedDataArrays* data)
{
    auto& chart = c.chart;
    const bool screen = c.output == ChartOutput::Screen;
    BXVirtualDataBase* view = chart.dataView;
    // 1. to 4. World with the chart's margins, axes, their click targets and the clips;
    // 5. the filter regions; 6. the local markers' groups.
    Rect clip{};
    DFPRect world{};
    SetUpTheTwoAxisChart(c, port, xmin, xmax, ymin, ymax, xstep, ystep, chart.borderX, chart.borderY, fontName,
                         style, textSize, useAxes != 0 ? axes : nullptr, true, &clip, &world);
    char* xName = view ? view->GetPointerToVariableName(chart.picks[0]) : nullptr;
    char* yName = view ? view->GetPointerToVariableName(chart.picks[1]) : nullptr;
    if (!DrawTheMatchingFilterRegions(c, port, clip, xName, yName, "@ fry regions without chart")) {
        port->EndDrawing();
        return 0;
    }
    ListTheLocalMarkerGroups(c, objects, indexes, n);

    // 7. The centre of the data's range.
    double cx = 0, cy = 0;
    {
        double *lo = nullptr, *hi = nullptr;
        if (data && data->GetActualMinMaxValues(&lo, &hi) && lo && hi) {
            cx = lo[0] + (hi[0] - lo[0]) / 2;
            cy = lo[1] + (hi[1] - lo[1]) / 2;
        }
    }

    // 8. The difference points.
    if (n <= kFryObjectsWithoutLargeDataSet || c.services.GetPallettesCheckBoxValue(1)) {
        viewerrecords::PaletteActionRequests& requested = *c.pass.actionRequests;
        const bool collect = screen && requested.fryDiagram && *c.pass.activeChart;
        FryPointList collected;
        if (collect) collected.list = new (std::nothrow) VoidPointerStack;
        std::vector<double> distance(static_cast<size_t>(n));
        for (long i = 0; i < n; i++)
            distance[static_cast<size_t>(i)] = std::hypot(arrays[0][i] - cx, arrays[1][i] - cy);
        std::vector<int32_t> byDistance(static_cast<size_t>(n));
        if (n > 0) SortDPFVectorIndex(distance.data(), byDistance.data(), static_cast<int32_t>(n));
        SymbolMod* marker = GetMarkerForPort(0, port);
        RGBColor colour = chart.lineColour[0];
        OnePerPixelInALook once(clip);
        once.Look(marker, 0, colour);
        long count = 0;
        bool cut = false;
        for (long a = 0; a < n; a++) {
            const long j = byDistance[static_cast<size_t>(a)];
            for (long b = 0; b < n; b++) {
                const long k = byDistance[static_cast<size_t>(b)];
                if (k == j) continue;
                const double x = arrays[0][k] - arrays[0][j] + cx, y = arrays[1][k] - arrays[1][j] + cy;
                if (!PtInDFPRect(x, y, &world)) continue;
                int h = 0, vv = 0;
                port->GetIntegerCoordinates(x, y, &h, &vv);
                const Point p{static_cast<int16_t>(std::clamp(vv, -32768, 32767)),
                              static_cast<int16_t>(std::clamp(h, -32768, 32767))};
                if (!PtInRect(p, &clip)) continue;
                if (marker && once.First(h, vv)) marker->DrawSymbol(h, vv, 0, &colour);
                if (!collected.list) continue;
                // The worksheet takes at most a million rows; more would exhaust memory.
                if (count >= kFryMostCollectedPoints) {
                    if (!cut) SendCharMessage("@ fry points cut at a million");
                    cut = true;
                    continue;
                }
                auto* record = static_cast<FryPointRecord*>(std::malloc(sizeof(FryPointRecord)));
                if (!record) continue;
                record->x = x, record->y = y;
                if (collected.list->Push(record))
                    count++;
                else
                    std::free(record);
            }
        }
        if (collect) {
            // A request still waiting is freed by its own layout before this one.
            if (collected.list && c.services.HandTheWorksheetRecordsOver(collected.list, bxFryChartID))
                collected.list = nullptr;
            requested.fryDiagram = 0;
        }
    } else if (screen) {
        c.services.DrawViewerGraphPaneTips(PaneLargeDataSetBlocked, port);
    }

    // 9. to 11. Objects inside both clips (the pixel clip grown by 3 left and up, 2 right
    // and down) are hit, get their halos and, with object markers, their markers.
    Rect grown = clip;
    grown.top -= 3, grown.left -= 3, grown.bottom += 2, grown.right += 2;
    EnterTheObjectsInTheClip(port, hits, arrays[0], arrays[1], n, world, grown, indexes, objects, nullptr);
    SeriesPassInput in;
    DrawTheHalosOfTheEntries(c, &in, port, hits, data, objects, indexes, names, grown);
    const bool objectMarkers = c.services.GetPallettesCheckBoxValue(0) != 0;
    if (objectMarkers) {
        DrawTheSeriesMarkers(c, in);
        // 12. Labels.
        DrawTheSeriesLabels(c, in);
    }
    // 13. Plain state; 14. the legend with object markers.
    port->SetPortATSUMode(0);
    port->SetFontStyle(style);
    port->SetTextSize(textSize);
    port->SetFont(fontName);
    EndTheTwoAxisChart(c, port, in, objectMarkers);
    return 1;
}

