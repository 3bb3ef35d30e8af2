// Electric-log, lithology and formation-top files come from outside: any bytes, read as
// each of the three kinds, must end in a log or a refusal, and the lithology and top logs
// read from them must write a section file (or refuse) over a small global data set.
#include "fuzz/FuzzGlobalData.h"
#include "fuzz/FuzzInputFile.h"
#include "fuzz/FuzzScratchFolder.h"

#include "basin/data/ElectricLog.h"
#include "basin/data/GlobalObjectDataBase.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char kElectricLogFuzzGlobal[] = R"(ProjectName: Fuzz
NorthWesternCorner: 10.5 W 60.25 N 0 1000
SouthEasternCorner: 2 E 55 S 1000 0
VerticalPositionUnit: m
RGBColorCode0_255: Red 255 0 0
Lithologies: West 0 0
{
  Sand { SurfacePorosity: 0.41 CompactionCoefficcient_PrKmExp: 0.35 GrainconductivityAtRefTemp_W/m*degreeC: 3.5 Color: Red }
  Shale { SurfacePorosity: 0.6 CompactionCoefficcient_PrKmExp: 0.55 GrainconductivityAtRefTemp_W/m*degreeC: 1.8 Color: Red }
}
LithologySynonyms
{
  Sand { Sst Sandstone }
  Shale { Sh Mudstone }
}
FormationTopAges
{
  TopA 0
  TopB 12.5
  TopC 40
}
<EOF>
)";

GlobalObjectDataBase* ElectricLogFuzzGlobal()
{
    static GlobalObjectDataBase* const database = ReadFuzzGlobalData("electric-log", kElectricLogFuzzGlobal);
    return database;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    FuzzScratchFolderWithPreferences("electric-log");
    GlobalObjectDataBase* global = ElectricLogFuzzGlobal();
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    int ok = 0;
    ElectricLog electric(path.c_str(), kElectricLogs, &ok);
    ElectricLog lith(path.c_str(), kLithologies, &ok);
    ElectricLog tops(path.c_str(), kFormationTops, &ok);
    lith.CheckThatLithologiesAreDefined(global);
    tops.CheckThatFormationTopsExist(global);
    static const std::string section = PlatformPrivateTemporaryFolderPath() + "/fuzz-section.txt";
    BuildSectionFileFromLogs(global, &lith, &tops, section.c_str());
    return 0;
}
