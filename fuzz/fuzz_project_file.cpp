// Project and well files come from outside: any bytes, as a copy of a project file opened
// with a fixed name and password, must open or be refused; an opened project then takes a
// new well, and the bytes as a well file take a reservoir block. A rewrite that fails leaves
// its file as it was.
#include "fuzz/FuzzScratchFolder.h"

#include "basin/data/ProjectFile.h"
#include "basin/data/ReservoirDefinitions.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool WriteProjectFuzzCopy(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    bool written = size == 0 || std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
}

std::string ProjectFuzzFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ReservoirDataBase* ProjectFuzzReservoirs()
{
    static ReservoirDataBase* reservoirs = [] {
        auto* db = new ReservoirDataBase;
        char c1[] = "C1";
        char* names[] = {c1};
        const double top[] = {1}, bottom[] = {1};
        (void)db->AddReservoir("R", "Sand", "Sand", "Shale", "Shale", 20, 1000, 500, 100, 5, 1, 10, 0.1, 20, 10, 35,
                               120, 0.7, 33, 110, 0.72, 1, names, top, bottom);
        return db;
    }();
    return reservoirs;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    FuzzScratchFolderWithPreferences("project-file");
    static const std::string folder = PlatformPrivateTemporaryFolderPath();
    if (folder.empty()) return 0;
    const std::string project = folder + "/fuzz.pro", well = folder + "/fuzz.wel";
    if (!WriteProjectFuzzCopy(project, data, size) || !WriteProjectFuzzCopy(well, data, size)) return 0;
    int ok = 0;
    ProjectHolder holder("Fuzz", "pw", &ok);
    FileObject file(project.c_str(), &ok);
    if (holder.OpenProject(&file)) {
        const std::string before = ProjectFuzzFileText(project);
        if (!holder.AddWellFileNameToProjectFile("/wells/new well.wel") && ProjectFuzzFileText(project) != before)
            std::abort();   // a failed rewrite changed its file
    }
    const std::string wellBefore = ProjectFuzzFileText(well);
    if (holder.SetWellFileName(holder.GetNumberOfWells(), well.c_str())) {
        const int index = holder.GetNumberOfWells() - 1;
        if (!holder.AddReservoirToWellFile(ProjectFuzzReservoirs(), "R", index) &&
            ProjectFuzzFileText(well) != wellBefore)
            std::abort();
        WriteProjectFuzzCopy(well, data, size);
        holder.RedefineReservoirOnWellFile(ProjectFuzzReservoirs(), "R", "R", index);
    }
    return 0;
}
