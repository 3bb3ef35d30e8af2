// The viewer template's reader alone: any bytes give the records of a chart's look or a
// clean refusal that names the first thing wrong, with no viewer, port or drawing made,
// never reading outside a buffer or allocating more than the bytes can back.
#include "fuzz/HeadlessDrawing.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/files/ViewerTemplateRecords.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The application's default axis records are what a new viewer's are made from.
    static const bool ready = HeadlessDrawingApplicationReady() && (EnsureTheApplicationsDefaultAxisRecords(), true);
    if (!ready) return 0;
    // One set of records serves every input, each read over the one before, as a viewer
    // takes one template over another: the chart and axis records are made once.
    static ViewerTemplateRecords records;
    std::string error;
    const int read = ReadViewerTemplateRecords(data, size, &records, &error);
    // A refusal always says why, and only a refusal does.
    if (read != 0 && read != 1) std::abort();
    if ((read == 0) == error.empty()) std::abort();
    if (read && records.chart) {
        const TheViewersSwapSpace& c = *records.chart->chart;
        if (std::memchr(c.standardLegend.fontName, 0, sizeof c.standardLegend.fontName) == nullptr) std::abort();
    }
    return 0;
}
