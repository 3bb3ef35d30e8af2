// Viewer templates come from anywhere: any bytes loaded as a template into a viewer with one
// chart either restyle it or are refused with the viewer unchanged, never read outside a
// buffer or allocate without bound. The same bytes go through the global-flags reader.
#include "FuzzBlockFile.h"
#include "FuzzInputFile.h"
#include "HeadlessDrawing.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/files/LegendBlocks.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cstdlib>
#include <cstring>

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// A fresh viewer now and then, so that what accepted templates add does not pile up.
BXGraphicsViewerWindow* Viewer()
{
    static HeadlessWorksheet* source = nullptr;
    static BXGraphicsViewerWindow* viewer = nullptr;
    static int uses = 0;
    if (viewer && ++uses % 400 == 0) {
        delete viewer;
        viewer = nullptr;
    }
    if (!source) source = new HeadlessWorksheet("Data", {{"Height", kBXSubNumbers, {"1", "2"}}, {"Weight", kBXSubNumbers, {"3", "4"}}});
    if (!viewer) {
        int status = 0;
        viewer = MakeHeadlessViewer({source}, &status);
    }
    return viewer;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessWorksheetApplicationReady()) return 0;
    EnableModalScripting(true);
    AllowHeadlessAnswers(true);
    static const bool ready = (EnsureTheApplicationsDefaultAxisRecords(), true);
    (void)ready;
    BXGraphicsViewerWindow* viewer = Viewer();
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
