// Plug-in manifests and the ELF header check on arbitrary bytes: a manifest is accepted
// only with its four keys well formed, and neither check reads past the bytes given.
#include "statistics/plugins/PluginHost.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Copies of exactly the input's size, so a read past them is caught.
    char* text = static_cast<char*>(std::malloc(size ? size : 1));
    if (!text) return 0;
    if (size) std::memcpy(text, data, size);
    StatsPluginManifest manifest;
    std::string problem;
    if (ParseStatsPluginManifest(text, size, &manifest, &problem)) {
        if (manifest.identifier.empty() || manifest.identifier.size() > kStatsPluginIdentifierMaximum ||
            manifest.sha256.size() != 64 || manifest.interfaceVersion < 1)
            std::abort();
    }
    CheckStatsPluginELFHeader(reinterpret_cast<const unsigned char*>(text), size);
    std::free(text);
    return 0;
}
