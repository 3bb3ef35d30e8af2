// The structural charts through the viewer's print pass into an 800 x 600 image: the
// stereogram scatter (22, lines as markers on the equal-area meridional net), the
// contoured stereogram (21, interval 10 %), the rose (23, interval 10°) and the X-Y vector
// chart (46, one arrow per row at X, Y along the angle Y), over N rows of two columns
// uniform in 0 … 100 (fixed seed) read as trend and plunge, direction, or position.
// Expected growth: linear in N (the projection, the counting window per datum and the
// binning are constant work per row; the contours' tracing depends on the grid alone).
// N = 10^4, 10^5, 10^6.
#include "ViewerBench.h"

#include "graphics/axes/records/StructAxisProperty.h"
#include "viewer/records/ChartSettingCodes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

struct StructuralPage : viewerbench::BenchViewer {
    StructuralPage(long n, int chartType) : BenchViewer({viewerbench::UniformXY(n, 40u)}, 800, 600)
    {
        SetChartTypeByID(viewer, chartType);
        StructAxisProperty& record = viewer->chart.structuralAxis;
        record.equalAreaProjection = 1;
        record.netKind = 1;
        record.fullCircleRose = 1;
        viewer->chart.sliderSettings[kStereoContourIntervalSlider] = 10;
        viewer->chart.binCounts[kRoseCountingIntervalBin] = 10;
        SetPaletteValues(viewer, {}, {0, 0, 0}, {1, 1, 1, 1});
        // The X-Y vector chart takes its angles from the second column.
        SetVariablePicks(viewer, 0, 1, chartType == 46 ? 1 : -1);
        viewer->chart.sliderSettings[kVectorScaleSlider] = 1;
        RunTheScreenPass(viewer);
    }
};

StructuralPage& StructuralPageFor(long n, int chartType)
{
    return viewerbench::KeptPage<StructuralPage>(std::pair<long, int>{n, chartType},
                                                 [n, chartType] { return std::make_unique<StructuralPage>(n, chartType); });
}

void StructuralPrintIntoImage(benchmark::State& state, int chartType)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, StructuralPageFor(n, chartType).viewer, n);
}

#define STRUCTURAL_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(StructuralPrintIntoImage, stereogram_22, 22)->STRUCTURAL_SIZES;
BENCHMARK_CAPTURE(StructuralPrintIntoImage, contoured_21, 21)->STRUCTURAL_SIZES;
BENCHMARK_CAPTURE(StructuralPrintIntoImage, rose_23, 23)->STRUCTURAL_SIZES;
BENCHMARK_CAPTURE(StructuralPrintIntoImage, xy_vector_46, 46)->STRUCTURAL_SIZES;

}  // namespace
