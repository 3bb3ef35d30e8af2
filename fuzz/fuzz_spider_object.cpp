// A spider definition as the preference file stores it: any bytes must read into an
// empty definition or be refused, never overrun, and a definition read must write again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "fuzz/FuzzInputFile.h"
#include "platform/files/Files.h"

namespace {

// With QUOREL_FUZZ_SEED_OUT set, a definition of three elements goes there as a seed.
void WriteTheSeed()
{
    const char* seeds = std::getenv("QUOREL_FUZZ_SEED_OUT");
    if (!seeds) return;
    int ok = 0;
    GeoChemicalSpiderDiaClass definition("Chondrite REE", &ok);
    definition.AddNewItem("La", "La", 0.237, 1, 0, 0.0);
    definition.AddNewItem("Ce", "Ce", 0.613, 1, 1, 2.0);
    definition.AddNewItem("Nd", "Nd", 0.467, 0, 0, 0.0);
    const std::string path = std::string(seeds) + "/three-elements";
    FSSpec spec;
    int ref = 0;
    if (FILE* made = std::fopen(path.c_str(), "wb")) std::fclose(made);
    if (FSPathMakeFSSpec(path.c_str(), &spec) == noErr && FSpOpenDF(&spec, fsWrPerm, &ref) == noErr) {
        definition.SaveGeochemicalSpiderObject((short)ref);
        FSClose(ref);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool seeded = (WriteTheSeed(), true);
    (void)seeded;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    FSSpec spec;
    if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr) return 0;
    int ref = 0;
    if (FSpOpenDF(&spec, fsRdPerm, &ref) != noErr) return 0;
    // Named as the definitions file's reader names it before the read replaces the name: a
    // definition without a name is refused by the constructor, and no input would be read.
    int ok = 0;
    GeoChemicalSpiderDiaClass definition("Dummy", &ok);
    if (!ok) std::abort();
    const int read = definition.ReadGeoChemicalSpiderObject((short)ref);
    FSClose(ref);
    if (read) {
        // What was read writes out whole.
        if (FSpOpenDF(&spec, fsWrPerm, &ref) == noErr) {
            definition.SaveGeochemicalSpiderObject((short)ref);
            FSClose(ref);
        }
    }
    return 0;
}
