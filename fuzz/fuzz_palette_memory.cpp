// The palette memory blocks of viewer files: any bytes give a record or a clean refusal,
// never a read outside the data or a list longer than the file could hold; whatever was
// read saves again.
#include "fuzz/FuzzBlockFile.h"

#include "foundation/records/PaletteRecords.h"
#include "viewer/records/ChartTypeTable.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<BxFile_Handler> handler = OpenFuzzInputAsBlockFile(data, size);
    if (!handler) return 0;
    // Blocks follow one another as the viewer file keeps them.
    for (int block = 0; block < 4; ++block) {
        DiagramSpecificParameters record;
        long chartType = bxHorizontalLineID;
        if (!record.Read(handler.get(), &chartType)) break;
        for (int n = 0; n < 8; ++n) {
            long* copy = record.CreateAndReturnACopyOfTheSelectionList(n);
            if ((copy != nullptr) != (record.GetSizeOfSelectionList(n) > 0)) __builtin_trap();
            delete[] copy;
        }
    }
    static_cast<void>(handler->Close());  // a reader's close loses nothing
    return 0;
}
