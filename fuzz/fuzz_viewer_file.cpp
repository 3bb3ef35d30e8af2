// Viewer files come from anywhere: any bytes opened through the application's viewer-file
// opener, in a folder that also holds the worksheet the seed files name, either open a
// viewer or are refused with everything made for them released, never read outside a buffer
// or allocate without bound; a viewer it opens is drawn once through the print pass.
#include "FuzzInputFile.h"
#include "HeadlessDrawing.h"

#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/view/DataView.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>

#include <string>

namespace {
// The seeds' worksheet beside the input file, written once.
bool WriteTheSourceWorksheet(const std::string& folder)
{
    HeadlessWorksheet sheet("Rocks.qws", {{"SiO2", kBXSubNumbers, {"48.5", "52.1", "60.3"}},
                                          {"MgO", kBXSubNumbers, {"7.9", "5.2", "2.4"}}});
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    return SafeReplaceFile((folder + "/Rocks.qws").c_str(), [&](int refNum) {
               return sheet.GetVirtualDataBase()->SaveTableWindowSheet(static_cast<short>(refNum), &record) == 1 ? 1
                                                                                                                : 0;
           }) == noErr;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessViewerApplicationReady()) return 0;
    EnableModalScripting(true);
    AllowHeadlessAnswers(true);
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    static const bool source = WriteTheSourceWorksheet(path.substr(0, path.rfind('/')));
    if (!source) return 0;
    FSSpec spec;
    if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr) return 0;
    TheGlobalApplicationClass->TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(&spec, 10);
    // What was read is drawn once, as printing the page draws it: settings a file holds
    // that the palette never offers must draw too.
    for (BXGraphicsViewerWindow* viewer : ViewerWindows()) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 240);
        (void)RunThePrintPass(viewer, surface, 240, 240);
        cairo_surface_destroy(surface);
    }
    DeleteViewerWindows();
    ClearModalScripts();
    return 0;
}
