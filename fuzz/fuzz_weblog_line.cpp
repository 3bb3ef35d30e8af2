// Web-server log lines kept by the scanner: the first line of the input is the search
// string, the rest is the log line; splitting never reads outside the line and every
// column it fills is a piece of the line.
#include "app/extras/WebLogLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\n');
    const std::string search = end == std::string::npos ? input : input.substr(0, end);
    const std::string line = end == std::string::npos ? std::string() : input.substr(end + 1);
    const WebLogRow row = SplitWebLogLine(line, search);
    if (line.find(row.file) == std::string::npos || line.find(row.ip) == std::string::npos) std::abort();
    if (row.event.size() > 20) std::abort();
    IsWebLogFileName(line);
    return 0;
}
