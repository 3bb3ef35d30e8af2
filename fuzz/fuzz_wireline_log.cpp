// Well logs come from outside as ASCII logs and as binary log files: any bytes, read as
// either, must end in a log or a refusal with nothing read or written outside its arrays,
// and a log that was read must then be made permanent (written to its binary file),
// resampled over its span and reloaded. The reader's own split of plain lines must give
// what the token reader alone gives: the same points to the bit, result and file status.
#include "fuzz/FuzzInputFile.h"
#include "fuzz/FuzzScratchFolder.h"

#include "basin/data/Wireline.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// What one reading of the ASCII log leaves: the result, the points and the file's status.
struct LogReading {
    int result = 0, capacity = 0, status = 0, lines = 0, line = 0, column = 0;
    std::string statusText, points;
    bool operator==(const LogReading&) const = default;
};

LogReading ReadLog(const std::string& path, const std::string& binaryPath, int direct)
{
    int ok = 0;
    FileObject ascii(path.c_str(), &ok);
    FileObject binary(binaryPath.c_str(), &ok);
    WirelineManip manip;
    manip.ReadPlainLinesDirectly(direct);
    LogReading r;
    r.result = manip.ReadASCIIWireline(&ascii, &binary);
    Wireline* log = manip.GetLog(0, 0);
    if (!log) return r;
    r.capacity = log->GetCapacity();
    r.status = ascii.GetStatusCode();
    r.statusText = ascii.GetPointerToErrorString();
    r.lines = ascii.GetLineCounter();
    r.line = ascii.GetLineOfLastToken();
    r.column = ascii.GetColumnOfLastToken();
    const size_t n = (size_t)log->GetNumberOfPoints();
    if (n) {
        r.points.assign(reinterpret_cast<const char*>(log->GetPointerToDepth()), 8 * n);
        r.points.append(reinterpret_cast<const char*>(log->GetPointerToValues()), 8 * n);
    }
    return r;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    const std::string& folder = FuzzScratchFolderWithPreferences("wireline");
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    if (!(ReadLog(path, folder + "/log.bwl", 1) == ReadLog(path, folder + "/log.bwl", 0))) std::abort();
    int ok = 0;
    FileObject ascii(path.c_str(), &ok);
    FileObject binary((folder + "/log.bwl").c_str(), &ok);
    FileObject derived((folder + "/derived.bwl").c_str(), &ok);
    {
        WirelineManip manip;
        manip.ReadASCIIWireline(&ascii, &binary);
        if (manip.MakeLastReadPermanent()) {
            double a, b, c, d;
            Wireline* log = manip.GetLog(0, 0);
            if (log->GetMinMax(&a, &b, &c, &d) && b > a && b - a < 1e9) {
                manip.CreateInterpolatedFrom(0, 0, -1, (b - a) / 64, 0, &derived);
                manip.MovingAverage(1, 0, 2, 0.5);
            }
            log->UnLoad();
            double depth, value;
            log->GetItem(&depth, &value, log->GetNumberOfPoints() - 1);
        }
    }
    // The same bytes as a binary log file.
    FileObject stored(path.c_str(), &ok);
    Wireline log(0, "", "", "", 0, &stored, &ok);
    if (log.Load()) {
        double depth, value;
        for (long i : {0L, (long)log.GetNumberOfPoints() - 1}) log.GetItem(&depth, &value, i);
        log.MovingAverage(3, 0.25);
        log.FromMicroSecondsPrFeetToMetersPrSecond();
    }
    return 0;
}
