// The "Regions" block of viewer files: any block file must give regions or a clean
// refusal. The input is the whole block file, read into a fresh filter store.
#include "fuzz/FuzzBlockFile.h"
#include "model/filter/FilterStore.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<BxFile_Handler> handler = OpenFuzzInputAsBlockFile(data, size);
    if (!handler) return 0;
    int storeMade = 0;
    FilterStore store(&storeMade);
    if (storeMade) store.ReadRegionsAndStoreNew(handler.get());
    static_cast<void>(handler->Close());  // a reader's close loses nothing
    return 0;
}
