// A basin section file comes from anywhere: any bytes, read over a small global project
// data set, must end in a section or a failure with nothing written outside its fields,
// and a section that was read must then take its whole burial history (BuildGeohistory
// (10, 0.2, 5)) and answer its lookups, with every step ending. Histories are built for
// sections of at most 8 formations spanning at most 500 Ma, so that a run stays short.
#include "fuzz/FuzzScratchFolder.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "basin/data/GlobalObjectDataBase.h"
#include "basin/section/Section.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "fuzz/FuzzGlobalData.h"
#include "fuzz/FuzzInputFile.h"

namespace {

// The lithologies, kinetic sets and histories the section files name.
const char kSectionFuzzGlobal[] = R"(ProjectName: Fuzz
NorthWesternCorner: 10.5 W 60.25 N 0 1000
SouthEasternCorner: 2 E 55 S 1000 0
VerticalPositionUnit: m
RGBColorCode0_255: Red 255 0 0
RGBColorCode0_255: Yellow 255 255 0
GlobalReferenceVariables
{
  MaximumDeltaZ: 25
  MinimumNumberOfGridCellsInFormation: 5
  CubicSplineSmoothScreeningData: TRUE
}
Lithologies: West 0 0
{
  Sand { SurfacePorosity: 0.41 CompactionCoefficcient_PrKmExp: 0.35 GrainconductivityAtRefTemp_W/m*degreeC: 3.5 Color: Yellow }
  Shale { SurfacePorosity: 0.6 CompactionCoefficcient_PrKmExp: 0.55 GrainconductivityAtRefTemp_W/m*degreeC: 1.8 Color: Red }
  Limestone { SurfacePorosity: 0.5 CompactionCoefficcient_PrKmExp: 0.45 GrainconductivityAtRefTemp_W/m*degreeC: 2.9 Color: Red }
}
KerogenObjects: SourceWest 0 0
{
  KineticParameters: Default 2 { 0.5 49 1e14 0.5 53 1e14 }
  KineticParameters: BurnhamAndBraun 3 { 0.25 38 1e13 0.5 48 1e13 0.25 58 1e13 }
  KerogenPhysicalProperties: TypeII 2
  {
    0 1.25 1e20 1e18 1e19 1e17 80 20 1e-6 0.45 1.2 0.2
    1 1.40 4e20 4e18 4e19 4e17 90 25 4e-6 0.60 1.4 0.3
  }
  PetroleumCompositionTable: TypeIIComp 3 2
  {
    TR C1 C6+
    0 0.1 0.9
    1 0.4 0.6
  }
}
TimeDependentObjects: HistoryWest 0 0
{
  WaterDepthHistory 3 { 0 100 10 300 20 200 }
  HeatFlowHistory 2 { 0 1.5 100 1.8 }
  SurfaceTemperature 2 { 0 10 100 20 }
}
<EOF>
)";

GlobalObjectDataBase* TheFuzzGlobalData()
{
    static GlobalObjectDataBase* const database = ReadFuzzGlobalData("section", kSectionFuzzGlobal);
    return database;
}

void BuildAndQuery(Section* section)
{
    if (!section->BuildGeohistory(10, 0.2, 5)) return;
    double young = 0, old = 0, top = 0, bottom = 0;
    section->GetDimensionsOfSection(&young, &old, &top, &bottom);
    for (double t : {young, 0.5 * (young + old), old, -1.0})
        for (double z : {top, 0.5 * (top + bottom), bottom, 1e9}) {
            section->GetTemperature(t, z);
            section->GetWaterPressure(t, z);
            section->GetOverBurdenStressFromFormationGrid(t, z);
        }
    double low = 0, high = 0;
    section->GetMinMaxTemperaturePresentDay(&low, &high);
    section->GetReflectancePresentDay(0.5 * (top + bottom));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    FuzzScratchFolderWithPreferences("section");
    GlobalObjectDataBase* global = TheFuzzGlobalData();
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    int ok = 0;
    FileObject file(path.c_str(), &ok);
    if (!ok || file.OpenASCIIFileForRead() != 1) return 0;
    std::unique_ptr<Section> section(new Section(&ok, global, &file));
    file.CloseFile();
    if (!ok || section->GetNumberOfFormations() > 8) return 0;
    double young = 0, old = 0, top = 0, bottom = 0;
    section->GetDimensionsOfSection(&young, &old, &top, &bottom);
    for (int i = 0; i < section->GetNumberOfInsertedSections(); i++) {
        double start = 0, end = 0, reference = 0;
        section->GetInsertedSection(i)->GetTimeSpan(&start, &end, &reference);
        if (!(std::fabs(start) <= 500 && std::fabs(end) <= 500 && std::fabs(reference) <= 500)) return 0;
    }
    if (!(std::fabs(young) <= 500 && std::fabs(old) <= 500)) return 0;
    BuildAndQuery(section.get());
    return 0;
}
