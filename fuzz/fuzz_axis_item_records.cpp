// The flat axis item records (older viewer files and the axis preference file) and the pie
// axis image read from any bytes. A read either succeeds or leaves the item, and the
// file position, exactly as they were; a decoded image always has its text terminated.
#include "fuzz/FuzzInputFile.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

char kKeep[] = "Keep";

void PrepareTarget(AxisPropertyItem* item)
{
    item->SetAxisTitle(kKeep);
    item->SetMax(-1);
}

bool Unchanged(AxisPropertyItem* item)
{
    return std::strcmp(item->GetPointerToTitle(), "Keep") == 0 && item->GetMax() == -1 &&
           item->GetPointerToAxislabelPrefix() == nullptr;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16)) return 0;
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;

    {
        int ok = 0;
        FileObject file(path.c_str(), &ok);
        if (ok && file.OpenBinaryFileForRead()) {
            AxisPropertyItem item;
            PrepareTarget(&item);
            long position = 0, absent = -1;
            const int result = item.ReadAxisPropertyItem(&file, &position, &absent);
            if (!result && (!Unchanged(&item) || position != 0)) std::abort();
            if (result && (position < 4 || position > static_cast<long>(size))) std::abort();
            file.CloseFile();
        }
    }
    {
        const int ref = OpenFuzzInputDataFork(path);
        if (ref != -1) {
            AxisPropertyItem item;
            PrepareTarget(&item);
            if (!item.ReadAxisPropertyItem(static_cast<short>(ref)) && !Unchanged(&item)) std::abort();
            FSClose(ref);
        }
    }
    {
        PieAxisLineAndFontProperty pie;
        std::memset(&pie, 'k', sizeof pie);
        const int result = DecodePieAxisLineAndFontPropertyImage(data, size, &pie);
        if (result != (size >= kPieAxisLineAndFontPropertyImageSize)) std::abort();
        if (result && ::strnlen(pie.titleFontName, sizeof pie.titleFontName) == sizeof pie.titleFontName)
            std::abort();
        if (!result && pie.titleFontName[0] != 'k') std::abort();
    }
    return 0;
}
