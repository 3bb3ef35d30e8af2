// Axis blocks of viewer files and templates read from any bytes: an item alone and a
// four-item description. A read either succeeds or leaves the record exactly as it was.
#include "fuzz/FuzzInputFile.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/AxisDescription.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::unique_ptr<BxFile_Handler> OpenForReading(const std::string& path)
{
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
    int ok = 0;
    auto handler = std::make_unique<BxFile_Handler>(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
    if (!ok || !handler->Open(kBxFileRead))
        return nullptr;
    return handler;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16)) return 0;
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;

    if (auto file = OpenForReading(path)) {
        AxisPropertyItem item;
        char keep[] = "Keep";
        item.SetAxisTitle(keep);
        item.SetMax(-1);
        if (!item.Read(file.get()) && (std::strcmp(item.GetPointerToTitle(), "Keep") != 0 || item.GetMax() != -1))
            std::abort();
    }
    if (auto file = OpenForReading(path)) {
        AxisProperty description;
        description.InsertLowerXAxis(new AxisPropertyItem);
        description.InsertLeftYAxis(new AxisPropertyItem);
        description.InsertUpperXAxis(new AxisPropertyItem);
        description.InsertRightYAxis(new AxisPropertyItem);
        description.SetAspectRatioYoverX(-7);
        if (!description.Read(file.get()) && (description.GetAspectRatioYoverX() != -7 ||
                                               std::strcmp(description.GetRightYAxis()->GetPointerToTitle(), "No Title") != 0))
            std::abort();
    }
    return 0;
}
