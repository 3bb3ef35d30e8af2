// The records the database file's reader accepts write back as a database file of the current
// version that reads as the same records.
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "model/files/DatabaseFileRecords.h"

#include <string>

namespace {
bool SameRecords(const DataBaseFileRecords& a, const DataBaseFileRecords& b)
{
    if (a.items.size() != b.items.size()) return false;
    for (size_t i = 0; i < a.items.size(); ++i) {
        const DataBaseFileRecord &x = a.items[i], &y = b.items[i];
        if (x.linkState != y.linkState || x.selectedState != y.selectedState || x.created != y.created ||
            x.modified != y.modified || x.colorIndex != y.colorIndex || x.markerNumber != y.markerNumber ||
            x.uniqueID != y.uniqueID || x.parentID != y.parentID || x.name != y.name || x.alias != y.alias)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    DataBaseFileContents first;
    if (!ReadDataBaseFileRecords(data, size, &first, nullptr)) return 0;
    const std::string bytes = WriteDataBaseFileRecords(first);
    DataBaseFileContents again;
    if (!ReadDataBaseFileRecords(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &again, nullptr))
        __builtin_trap();
    // A file of the first version stores no export state; written, it is of the current one.
    if (again.version != 2 || (first.version == 2 && again.exportState != first.exportState) ||
        again.colorIndex != first.colorIndex || again.markerNumber != first.markerNumber ||
        again.uniqueID != first.uniqueID || again.pageFormat != first.pageFormat ||
        !SameRecords(first.folders, again.folders) || !SameRecords(first.files, again.files))
        __builtin_trap();
    if (again.name != first.name && !(first.name.size() >= 255 && again.name == first.name.substr(0, again.name.size())))
        __builtin_trap();
    return 0;
}
