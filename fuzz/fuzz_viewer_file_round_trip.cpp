// Records the viewer file's reader accepts write back as a viewer file that reads as the same
// records: written again, they give the same bytes. The identifiers a reader hands out (the
// stratigraphic columns') come from the application's counter, which both reads start alike.
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/HeadlessDrawing.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = HeadlessDrawingApplicationReady() && (EnsureTheApplicationsDefaultAxisRecords(), true);
    if (!ready) return 0;
    std::vector<uint8_t> first, second;
    const auto counter = TheGlobalApplicationRuntimeFlags->uniqueIdentifierCounter;
    {
        ViewerFileRecords records;
        if (!ReadViewerFileRecords(data, size, &records, nullptr)) return 0;
        if (!WriteViewerFileRecords(&records, &first)) __builtin_trap();
    }
    TheGlobalApplicationRuntimeFlags->uniqueIdentifierCounter = counter;
    ViewerFileRecords again;
    std::string error;
    if (!ReadViewerFileRecords(first.data(), first.size(), &again, &error)) __builtin_trap();
    if (!WriteViewerFileRecords(&again, &second) || second != first) __builtin_trap();
    return 0;
}
