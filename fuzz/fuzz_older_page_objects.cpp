// Drawn objects of older viewer files are flat records from other machines and people: any
// bytes must give objects or a clean refusal, never a read past the file or an allocation the
// file cannot back, and the resolution of group ids must leave a page that freeing walks to an
// end. The first byte chooses the record version (0 to 2); the rest is the file.
#include "fuzz/FuzzInputFile.h"

#include "foundation/collections/PointerList.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size < 1) return 0;
    const int version = data[0] % 3;
    const std::unique_ptr<FileObject> file = FuzzInputOpenedForBinaryRead(data + 1, size - 1);
    if (!file) return 0;
    VoidPointerStack page;
    long position = 0;
    for (int i = 0; i < 256; ++i) {
        auto* o = new BXOtherPlotObjects();
        if (!o->Read(file.get(), &position, version)) {
            delete o;
            break;
        }
        if (!page.Push(o)) delete o;
    }
    file->CloseFile();
    const int resolved = ResolveOTherObjectIDsIntoActualPointers(&page);
    for (int32_t i = 0; i < page.Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(page.GetItem(i));
        if (resolved) {
            o->SetObjectAsUndoableDeleted();
            o->UndoTheDeletionState();
        }
        if (o->GetState() == kPageObjectGroup && !o->HoldsMemberPositions()) delete o->GiveMeYourListAndGiveUpOwnerShip();
    }
    void* item = nullptr;
    while (page.Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
    return 0;
}
