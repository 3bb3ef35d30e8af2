// The axis and frame records of 500 chart panes written to a block file and read back:
// each pane holds one four-axis description and the ternary, two structural, polar-extras,
// spider, three-dimensional and bar-series records, the mix a large viewer document saves.
#include "bench/BenchGlobals.h"
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Times the saving and the loading of axis records through BxFile_Handler. WritePanes opens the
// file and calls Save on one Pane after another; the reading benchmark first calls it untimed to
// get its input, then runs Read over a second set of panes in the same order. Both benchmarks
// share one path and delete the file when they finish, so neither depends on the other having run.
// Success is nonzero throughout, and a failure ends in SkipWithError.
constexpr int kPanes = 500;
const RGBColor kBlack = {0, 0, 0};
// RGBColor channels have 16 bits: 0x8FFF is 36863 of 65535, about 56 percent, and 0xDFFF is about
// 87.5 percent.
const RGBColor kGrey = {0x8FFF, 0x8FFF, 0x8FFF};
const RGBColor kLightGrey = {0xDFFF, 0xDFFF, 0xDFFF};

std::string BenchPath() { return BenchFolder() + "/panes.blk"; }

FSSpec Spec() { return BenchFileSpec(BenchPath()); }

// One pane's records, with factory values throughout (each factory setter clears its
// record first).
struct Pane {
    AxisProperty axes;
    std::unique_ptr<TernaryAxisProperty> ternary = std::make_unique<TernaryAxisProperty>();
    std::unique_ptr<StructAxisProperty> structural = std::make_unique<StructAxisProperty>();
    std::unique_ptr<StructAxisProperty> polar = std::make_unique<StructAxisProperty>();
    std::unique_ptr<StructAxisPropertyExtraStuffWhenUsedForPolar> extras =
        std::make_unique<StructAxisPropertyExtraStuffWhenUsedForPolar>();
    std::unique_ptr<SpiderAxisProperty> spider = std::make_unique<SpiderAxisProperty>();
    std::unique_ptr<ThreeDAxisProperty> threeD = std::make_unique<ThreeDAxisProperty>();
    std::unique_ptr<BarSeriesAxisProperty> bars = std::make_unique<BarSeriesAxisProperty>();
    // The four axis items go straight into axes, and the pane keeps no pointer to them.
    Pane()
    {
        axes.InsertLowerXAxis(new AxisPropertyItem);
        axes.InsertLeftYAxis(new AxisPropertyItem);
        axes.InsertUpperXAxis(new AxisPropertyItem);
        axes.InsertRightYAxis(new AxisPropertyItem);
        SetTernaryAxisPropertyFactoryValues(ternary.get(), kBlack, kLightGrey);
        SetStructAxisPropertyFactoryValues(structural.get(), kBlack, kGrey, kLightGrey);
        SetStructAxisPropertyFactoryValues(polar.get(), kBlack, kGrey, kLightGrey);
        SetStructAxisPropertyExtrasFactoryValues(extras.get());
        SetSpiderAxisPropertyFactoryValues(spider.get(), kBlack);
        SetThreeDAxisPropertyFactoryValues(threeD.get(), kBlack);
        SetBarSeriesAxisPropertyFactoryValues(bars.get(), kBlack);
    }
    // Returns 1 when all eight records were written; the && chain stops at the first failure,
    // leaving the later records unwritten.
    int Save(BxFile_Handler* f)
    {
        return axes.Save(f) && Save_TernaryAxisProperty(f, ternary.get()) &&
               Save_StructAxisProperty(f, structural.get()) && Save_StructAxisProperty(f, polar.get()) &&
               Save_StructAxisPropertyExtrasForPolar(f, extras.get()) && Save_SpiderAxisProperty(f, spider.get()) &&
               Save_ThreeDAxisProperty(f, threeD.get()) && Save_BarSeriesAxisProperty(f, bars.get());
    }
    // Must keep the order of Save. The structural and polar records go through the same function,
    // with nothing in the call to tell them apart, so only their position decides which is which.
    int Read(BxFile_Handler* f)
    {
        return axes.Read(f) && Read_TernaryAxisProperty(f, ternary.get()) &&
               Read_StructAxisProperty(f, structural.get()) && Read_StructAxisProperty(f, polar.get()) &&
               Read_StructAxisPropertyExtrasForPolar(f, extras.get()) && Read_SpiderAxisProperty(f, spider.get()) &&
               Read_ThreeDAxisProperty(f, threeD.get()) && Read_BarSeriesAxisProperty(f, bars.get());
    }
};

int WritePanes(std::vector<std::unique_ptr<Pane>>& panes)
{
    FSSpec spec = Spec();
    int ok = 0;
    // The constructor reports through ok, which starts at 0. The type code, byte order and version
    // string match those of the reader below; change them together.
    BxFile_Handler writer(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
    if (!ok || !writer.Open(kBxFileWrite)) return 0;
    // With 500 panes of eight records this makes 4000 save calls for each file.
    for (auto& pane : panes)
        if (!pane->Save(&writer)) return 0;
    // The result of closing is the result of the write, so a failed close counts as a failed
    // write.
    return writer.Close();
}

std::vector<std::unique_ptr<Pane>> MakePanes()
{
    std::vector<std::unique_ptr<Pane>> panes;
    for (int i = 0; i < kPanes; ++i) panes.push_back(std::make_unique<Pane>());
    return panes;
}

void BM_WriteChartPaneAxisBlocks(benchmark::State& state)
{
    EnsureGlobalFlags();
    // Built before the loop, so that constructing the records is not timed.
    auto panes = MakePanes();
    for (auto _ : state)
        if (!WritePanes(panes)) state.SkipWithError("write failed");
    ::unlink(BenchPath().c_str());
}
BENCHMARK(BM_WriteChartPaneAxisBlocks)->Unit(benchmark::kMillisecond);

void BM_ReadChartPaneAxisBlocks(benchmark::State& state)
{
    EnsureGlobalFlags();
    auto panes = MakePanes();
    // A skip before the loop keeps it from running, so a failed write leaves nothing to be read.
    if (!WritePanes(panes)) state.SkipWithError("write failed");
    // These panes are reused: every pass reads over the records left by the one before.
    auto into = MakePanes();
    for (auto _ : state) {
        // A new handler for each pass puts opening and closing inside the measured time.
        FSSpec spec = Spec();
        int ok = 0;
        BxFile_Handler reader(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
        if (!ok || !reader.Open(kBxFileRead)) {
            state.SkipWithError("open failed");
            break;
        }
        for (auto& pane : into)
            if (!pane->Read(&reader)) {
                state.SkipWithError("read failed");
                break;
            }
        static_cast<void>(reader.Close());  // a reader's close loses nothing
    }
    ::unlink(BenchPath().c_str());
}
BENCHMARK(BM_ReadChartPaneAxisBlocks)->Unit(benchmark::kMillisecond);

} // namespace
