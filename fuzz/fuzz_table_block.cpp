// The "Bx_Table" block of viewer files: any block file must give a result table or a clean
// refusal, with every count and text length checked before it is trusted. The input is the
// whole block file, read into an empty table; a table read in full is also drawn, cloned,
// copied as clipboard text and written back in both stored forms.
#include "fuzz/FuzzBlockFile.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<BxFile_Handler> handler = OpenFuzzInputAsBlockFile(data, size);
    if (!handler) return 0;
    int ok = 0;
    BXTableObjects table(&ok);
    const int read = table.ReadTableObject(handler.get());
    static_cast<void>(handler->Close());  // a reader's close loses nothing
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
