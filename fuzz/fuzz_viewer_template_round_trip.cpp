// Records the viewer template's reader accepts write back as a template that reads as the
// same records: written again, they give the same bytes. A template of an older build that
// ends at a mark writes back whole, with a new chart's values for what it lacked.
#include "fuzz/HeadlessDrawing.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/files/ViewerTemplateRecords.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = HeadlessDrawingApplicationReady() && (EnsureTheApplicationsDefaultAxisRecords(), true);
    if (!ready) return 0;
    std::vector<uint8_t> first, second;
    {
        ViewerTemplateRecords records;
        if (!ReadViewerTemplateRecords(data, size, &records, nullptr)) return 0;
        if (!WriteViewerTemplateRecords(&records, &first)) __builtin_trap();
    }
    ViewerTemplateRecords again;
    std::string error;
    if (!ReadViewerTemplateRecords(first.data(), first.size(), &again, &error)) __builtin_trap();
    if (!WriteViewerTemplateRecords(&again, &second) || second != first) __builtin_trap();
    return 0;
}
