// The database file's reader alone: any bytes give the root's settings, folder and file
// records and page format, or a refusal that names the first thing wrong, with no tree
// built and no member read, never reading past the end or allocating more than the bytes
// can back.
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "model/files/DatabaseFileRecords.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    DataBaseFileContents contents;
    std::string error;
    const int read = ReadDataBaseFileRecords(data, size, &contents, &error);
    if ((read == 0) == error.empty()) std::abort();
    return 0;
}
