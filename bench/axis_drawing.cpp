// Chart axes drawn by DrawXYAxis, into an 800 x 600 image surface and into a PDF page:
//   FourLinear     four linear axes, two minor ticks, dotted minor and solid major grids,
//                  labels at 0 degrees (the lower X axis at 45);
//   Logarithmic    logarithmic X and Y from 1 to 10^6 (and 1 to 100, with minor labels);
//   TitleSearch    titles in reference mode 1 on all four sides (the search runs each time);
//   MatrixCells    100 DrawXYAxis calls on 60 x 60 cells, the axis offset unit scaled by 10
//                  as a matrix scatter draws its cells.
// Items are the drawings made per iteration; the fonts are the pinned ones.
#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "bench/BenchGlobals.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "platform/core/System.h"
#include "platform/draw/Quartz.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>

#include <memory>

namespace {

bool Ready() { return EnsureHeadlessApplication(); }

void Plain(AxisPropertyItem* item, WhichAxisAreWeGoingToDraw side, double max, double step)
{
    item->SetWhichAxisThisIs(side);
    item->SetMin(0);
    item->SetMax(max);
    item->SetStep(step);
    item->SetAxisFonts(const_cast<char*>("Helvetica"), const_cast<char*>("Helvetica"));
    item->SetAxisTitle(const_cast<char*>("Axis title"));
    item->SetAxisGridType(kSolidGrid, kDottedGrid);
    item->SetAxisNumberOfMinorTicks(2);
}

enum class Kind { FourLinear, Logarithmic, LogarithmicMinorLabels, TitleSearch };

std::unique_ptr<AxisProperty> Description(Kind kind)
{
    auto property = std::make_unique<AxisProperty>();
    AxisPropertyItem* items[4] = {new AxisPropertyItem, new AxisPropertyItem, new AxisPropertyItem, new AxisPropertyItem};
    Plain(items[0], kLowerXAxis, 10, 2);
    Plain(items[1], kLeftYAxis, 100, 20);
    Plain(items[2], kUpperXAxis, 10, 2);
    Plain(items[3], kRightYAxis, 100, 20);
    items[0]->SetAxisLabelFontAngle(45);
    for (AxisPropertyItem* item : items) {
        if (kind == Kind::Logarithmic || kind == Kind::LogarithmicMinorLabels) {
            item->SetAxisScale(kLogAxisScale);
            item->SetMin(1);
            item->SetMax(kind == Kind::Logarithmic ? 1e6 : 100);
        }
        if (kind == Kind::TitleSearch) item->SetTitleReferenceMode(1);
    }
    property->InsertLowerXAxis(items[0]);
    property->InsertLeftYAxis(items[1]);
    property->InsertUpperXAxis(items[2]);
    property->InsertRightYAxis(items[3]);
    return property;
}

// The world of a description: its lower X and left Y ranges.
void DrawInto(GraphicsPort& port, AxisProperty* property, Kind kind)
{
    if (kind == Kind::TitleSearch) {
        // Each drawing searches again: reference points 30 pixels outside the last places.
        for (AxisPropertyItem* item : {property->GetLowerXAxis(), property->GetUpperXAxis()}) {
            item->SetTitleReferenceMode(1);
            item->SetTitleReferencePoint(item->GetTitleReferencePoint() + (item == property->GetLowerXAxis() ? 30 : -30));
            item->SetTitleOffset(0, 0);
        }
        for (AxisPropertyItem* item : {property->GetLeftYAxis(), property->GetRightYAxis()}) {
            item->SetTitleReferenceMode(1);
            item->SetTitleReferencePoint(item->GetTitleReferencePoint() + (item == property->GetLeftYAxis() ? -30 : 30));
            item->SetTitleOffset(0, 0);
        }
    }
    AxisPropertyItem* lx = property->GetLowerXAxis();
    AxisPropertyItem* ly = property->GetLeftYAxis();
    port.World(lx->GetMin(), ly->GetMin(), lx->GetMax(), ly->GetMax());
    port.DrawXYAxis(property);
}

// An 800 x 600 image surface or PDF page with a Quartz-mode port over it.
struct Canvas {
    CairoQuartzPort page;
    GraphicsPort& port;
    explicit Canvas(bool pdf)
        : page(pdf ? cairo_pdf_surface_create(nullptr, 800, 600) : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600),
               800, 600, true),
          port(page.Port())
    {
    }
};

void Axes(benchmark::State& state, Kind kind, bool pdf)
{
    if (!Ready()) {
        state.SkipWithError("no application object");
        return;
    }
    auto property = Description(kind);
    Canvas canvas(pdf);
    GraphicsPort& port = canvas.port;
    port.ChangeGraphicsPortDimensions(longRect{100, 500, 100, 700});
    for (auto _ : state) {
        DrawInto(port, property.get(), kind);
        port.FlushPort();
    }
    state.SetItemsProcessed(state.iterations());
}

void MatrixCells(benchmark::State& state, bool pdf)
{
    if (!Ready()) {
        state.SkipWithError("no application object");
        return;
    }
    auto property = Description(Kind::FourLinear);
    Canvas canvas(pdf);
    GraphicsPort& port = canvas.port;
    const double unit = TheApplicationDrawingResources()->GetAxisMarkFactor();
    TheApplicationDrawingResources()->SetAxisMarkFactor(unit * 10);
    for (auto _ : state) {
        for (int cell = 0; cell < 100; ++cell) {
            const int left = 20 + (cell % 10) * 76, top = 20 + (cell / 10) * 56;
            port.ChangeGraphicsPortDimensions(longRect{top, top + 50, left, left + 60});
            DrawInto(port, property.get(), Kind::FourLinear);
        }
        port.FlushPort();
    }
    TheApplicationDrawingResources()->SetAxisMarkFactor(unit);
    state.SetItemsProcessed(state.iterations() * 100);
}

}  // namespace

BENCHMARK_CAPTURE(Axes, FourLinearImage, Kind::FourLinear, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Axes, FourLinearPdf, Kind::FourLinear, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Axes, LogarithmicImage, Kind::Logarithmic, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Axes, LogarithmicPdf, Kind::Logarithmic, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Axes, LogarithmicMinorLabelsImage, Kind::LogarithmicMinorLabels, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Axes, TitleSearchImage, Kind::TitleSearch, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Axes, TitleSearchPdf, Kind::TitleSearch, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatrixCells, Image, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatrixCells, Pdf, true)->Unit(benchmark::kMillisecond);
