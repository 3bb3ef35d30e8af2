// A chart pane record ("Swap_Attributes") from arbitrary bytes, read into a viewer with one
// chart: its legend blocks, feature blocks, palette memories and extension chain included.
// The reader answers 1 or 0 (with the save error code set) and never reads or writes past
// what the file holds; the chart's texts stay terminated and its counts describe its arrays.
#include "FuzzBlockFile.h"
#include "HeadlessDrawing.h"
#include "RecycledViewer.h"

#include "viewer/testing/HeadlessViewer.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessWorksheetApplicationReady()) return 0;
    BXGraphicsViewerWindow* viewer = RecycledHeadlessViewer();
    if (!viewer) return 0;
    auto file = OpenFuzzInputAsBlockFile(data, size);
    if (!file) return 0;
    // The input's length chooses the layout: even the current one, odd that of 2008 files.
    viewer->fileLayout = ViewerFileLayout::Of2008Kind(size & 1);
    viewer->saveErrorCode = 0;
    uint64_t id = 0;
    const int read = viewer->ReadChartPaneData(file.get(), &id);
    if (read != 0 && read != 1) std::abort();
    if (!read && viewer->GetDebugCaptureViewerSaveValue() != 1) std::abort();
    const TheViewersSwapSpace& c = viewer->chart;
    if (std::memchr(c.name, 0, sizeof c.name) == nullptr) std::abort();
    if (std::memchr(c.standardLegend.fontName, 0, sizeof c.standardLegend.fontName) == nullptr) std::abort();
    if ((c.objectStates == nullptr) != (c.objectCount == 0) || c.objectCount < 0) std::abort();
    if ((c.variableStates == nullptr) != (c.variableCount == 0) || c.variableCount < 0) std::abort();
    return 0;
}
