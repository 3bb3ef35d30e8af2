// A global project data file comes from anywhere: any bytes must read to 0 or a failure
// code with nothing written outside the tables, and every query the engines make must then
// answer at any position, finite or not. The input is the whole file; the position and the
// merge tolerance come from its last 24 bytes, so the corpus stays plain text files.
#include "fuzz/FuzzScratchFolder.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "basin/data/GlobalObjectDataBase.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "fuzz/FuzzInputFile.h"
#include "graphics/color/RGBColMod.h"

namespace {

void KeepTheGlobalFileLogPrivate()
{
    FuzzScratchFolderWithPreferences("global");
}

void QueryTheGlobalDataAt(GlobalObjectDataBase* db, double x, double y, double tolerance)
{
    delete db->BuildLithoDataBaseAt("L", x, y);
    delete db->BuildKineticsDataBaseAt("K", x, y);
    delete db->BuildKerogenPropertyDataBaseAt("K", x, y);
    delete db->BuildPetroleumsCompositionDataBaseAt("K", x, y);
    delete db->GetTimedependentWaterDepthAt(x, y, tolerance);
    delete db->GetTimedependentHeatFluxAt(x, y, tolerance);
    delete db->GetTimedependentSurfaceTempAt(x, y, tolerance);
    if (LithEndMemberDataBase* first = db->GetPositionedLithologyDataBase(0))
        for (LithEndMember* m = first->GetFirstLithology(); m; m = m->GetNextLithology()) {
            RGBColMod colour(0, 0, 0);
            db->GetLithDataBaseColorAt(m->Name(), x, y, &colour);
            db->GetLithDataBaseParameterAt(m->Name(), x, y, LithSurfacePorosity);
        }
    char lithology[128];
    double age = 0;
    db->IsThisAValidLithologySynonym("Sst", lithology);
    db->DoesThisFormationTopExist("TopA", &age);
    if (db->InitializeApplicationForColor()) {
        int r, g, b;
        for (int i = 0; i < db->GetNumberOfColorsInPallette(); i++) db->GetPalletteRGBNum(i, &r, &g, &b);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    KeepTheGlobalFileLogPrivate();
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    double tail[3] = {250, 250, 1};
    if (size >= sizeof tail) std::memcpy(tail, data + size - sizeof tail, sizeof tail);

    int ok = 0;
    GlobalObjectDataBase db("Fuzz", &ok);
    if (!ok) return 0;
    FileObject file(path.c_str(), &ok);
    if (!file.OpenASCIIFileForRead()) return 0;
    db.ReadInTheEndMemberDataBase(&file);
    file.CloseFile();
    QueryTheGlobalDataAt(&db, tail[0], tail[1], tail[2]);
    QueryTheGlobalDataAt(&db, 0, 0, 0);
    return 0;
}
