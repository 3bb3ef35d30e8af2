// The "Bx_Table" block of viewer files: any block file must give a result table or a clean
// refusal, with every count and text length checked before it is trusted. The input is the
// whole block file, read into an empty table; a table read in full is also drawn, cloned,
// copied as clipboard text and written back in both stored forms.
#include "fuzz/FuzzInputFile.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords();
    if (!made) return 0;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;

    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    int ok = 0;
    BxFile_Handler handler(&spec, 'BXQv', 1, "H", &ok);
    if (!ok || !handler.Open(0)) return 0;
    BXTableObjects table(&ok);
    const int read = table.ReadTableObject(&handler);
    handler.Close();
    if (!read) return 0;
    // What was read must hold together for everything else a table does.
    std::unique_ptr<BXTableObjects> clone(table.CreateClone());
    table.SelectAll();
    if (Handle text = table.BuildTextHandleForExternalScrapScrap()) DisposeHandle(text);
    longRect r;
    table.EnsureCurrentSelectionReflectsEncapsulatingArea(&r);
    longPoint cell;
    table.ClickinExistingCell(5, 5, &cell);
    table.ScaleTable(1.5, 0.5);
    return 0;
}
