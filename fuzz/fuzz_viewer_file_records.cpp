// The viewer file's reader alone: any bytes give the records of a viewer or a clean refusal
// that names the first thing wrong, with no window, port or drawing made, never reading
// outside a buffer or allocating more than the bytes can back. Everything made for the
// records goes with them.
#include "fuzz/HeadlessDrawing.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The application's default axis records are what a new viewer's are made from.
    static const bool ready = HeadlessDrawingApplicationReady() && (EnsureTheApplicationsDefaultAxisRecords(), true);
    if (!ready) return 0;
    ViewerFileRecords records;
    std::string error;
    const int read = ReadViewerFileRecords(data, size, &records, &error);
    // A refusal always says why, and only a refusal does.
    if (read != 0 && read != 1) std::abort();
    if ((read == 0) == error.empty()) std::abort();
    return 0;
}
