// Drawn object blocks of viewer files come from other people: any bytes must give objects or
// a clean refusal, and the rebuild of groups and anchors from page positions must leave a
// page that deletion, undeletion and freeing walk to an end. The input is a whole block file
// holding a page's object blocks.
#include "fuzz/FuzzBlockFile.h"

#include "foundation/collections/PointerList.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<BxFile_Handler> file = OpenFuzzInputAsBlockFile(data, size);
    if (!file) return 0;
    VoidPointerStack page;
    for (int i = 0; i < 256; ++i) {
        auto* o = new BXOtherPlotObjects();
        if (!o->Read(file.get(), &page, nullptr)) {
            delete o;
            break;
        }
        // The page reader keeps anchors in the page list as well.
        if (o->GetState() == kPageObjectChartAnchor && !page.Push(o)) delete o;
    }
    static_cast<void>(file->Close());  // a reader's close loses nothing
    RebuildGroupsAndAnchoredObjectsInLiveCharts(&page);
    for (int32_t i = 0; i < page.Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(page.GetItem(i));
        longRect box{};
        o->FillInBoundingBox(&box);
        o->CanYouHoldAFill();
        o->SetObjectAsUndoableDeleted();
        o->UndoTheDeletionState();
    }
    for (int32_t i = 0; i < page.Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(page.GetItem(i));
        if (o->GetState() == kPageObjectChartAnchor) o->ReleaseAnchoredObjects();
        if (o->GetState() == kPageObjectGroup) delete o->GiveMeYourListAndGiveUpOwnerShip();
    }
    void* item = nullptr;
    while (page.Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
    return 0;
}
