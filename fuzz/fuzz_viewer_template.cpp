// Viewer templates come from anywhere: any bytes loaded as a template into a viewer with one
// chart either restyle it or are refused with the viewer unchanged, never read outside a
// buffer or allocate without bound. The same bytes go through the global-flags reader.
#include "FuzzBlockFile.h"
#include "FuzzInputFile.h"
#include "HeadlessDrawing.h"
#include "RecycledViewer.h"

#include "foundation/globals/GlobalFlags.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/files/LegendBlocks.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessViewerApplicationReady()) return 0;
    EnableModalScripting(true);
    AllowHeadlessAnswers(true);
    BXGraphicsViewerWindow* viewer = RecycledHeadlessViewer();
    if (!viewer) return 0;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    FSSpec spec;
    if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr) return 0;
    viewer->LoadViewerAttributes(&spec);
    const TheViewersSwapSpace& c = viewer->chart;
    if (std::memchr(c.standardLegend.fontName, 0, sizeof c.standardLegend.fontName) == nullptr) std::abort();
    ClearModalScripts();

    if (auto file = OpenFuzzInputAsBlockFile(data, size)) {
        GlobalApplicationFlags flags{};
        const int read = Read_GlobalApplicationFlags(file.get(), &flags);
        if (read != 0 && read != 1) std::abort();
    }
    return 0;
}
