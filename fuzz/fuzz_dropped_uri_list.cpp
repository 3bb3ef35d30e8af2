// Lists of file addresses dropped by other applications: any bytes give a bounded list of
// UTF-8 paths, and a drop of them onto a window without handlers is simply not accepted.
#include "platform/core/TextConversion.h"
#include "platform/drag/Drag.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    std::vector<std::string> paths;
    int refused = PlatformParseDroppedURIList(bytes, size, &paths);
    if (refused < 0 || paths.size() > static_cast<size_t>(kMaximumDropItems)) std::abort();
    for (const std::string& path : paths)
        if (!IsValidUTF8(path) || path.size() >= kFilePathCapacity || path.empty() || path[0] != '/') std::abort();
    std::string list(bytes, size);
    if (PlatformDeliverDrop(nullptr, Point{0, 0}, {{"text/uri-list", list}, {"UTF8_STRING", list}}) != dragNotAcceptedErr)
        std::abort();
    return 0;
}
