// Drops on a viewer: up to four items of up to three flavours each, picked from the ones a
// viewer knows and a few it does not, with arbitrary bytes as PDF and picture data, file
// flavours of whole or cut HFSFlavor records and URL bytes naming files of several kinds.
// Whatever arrives, the drop is judged and received without a crash, and every dropped
// item that was placed is an image object on the page.
#include "fuzz/FuzzScratchFolder.h"
#include "HeadlessDrawing.h"
#include "fuzz/RecycledViewer.h"
#include "FuzzBytes.h"

#include "foundation/collections/PointerList.h"
#include "platform/drag/Drag.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const FlavorType kFlavours[] = {'PDF ', 'pdf ', 'PICT', 'pict', 'hfs ', 'furl', 'TEXT', 'utxt'};

// A few small files the file flavours name: a picture file, a PDF, a text file and a
// missing one.
std::vector<std::string>& Files()
{
    static std::vector<std::string> files = [] {
        std::vector<std::string> made;
        const std::string base = FuzzScratchFolder("drop");
        const char pdf[] = "%PDF-1.4\n1 0 obj<</Type/Catalog>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";
        std::ofstream(base + "/page.pdf", std::ios::binary) << pdf;
        std::ofstream(base + "/notes.txt", std::ios::binary) << "words\n";
        std::ofstream(base + "/image.pict", std::ios::binary) << std::string(600, '\0');
        made = {base + "/page.pdf", base + "/notes.txt", base + "/image.pict", base + "/missing.png"};
        return made;
    }();
    return files;
}

std::string FlavourBytes(FlavorType flavour, FuzzBytes& in)
{
    const size_t wanted = in.Next<uint8_t>() % 64;
    std::string bytes;
    if (flavour == 'hfs ' || flavour == 'furl') {
        const std::vector<std::string>& files = Files();
        const std::string path = files.empty() ? std::string("/nonexistent") : files[in.Next<uint8_t>() % files.size()];
        if (flavour == 'furl') {
            bytes = "file://" + path;
        } else {
            HFSFlavor file{};
            FSPathMakeFSSpec(path.c_str(), &file.fileSpec);
            bytes.assign(reinterpret_cast<const char*>(&file), sizeof file);
        }
        // Cut or extended by what the input says.
        const uint8_t cut = in.Next<uint8_t>();
        if (cut & 1) bytes.resize(cut % (bytes.size() + 1));
        else if (cut & 2) bytes.append(wanted, static_cast<char>(cut));
        return bytes;
    }
    for (size_t k = 0; k < wanted && in.size > 0; ++k) bytes.push_back(static_cast<char>(in.Next<uint8_t>()));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessWorksheetApplicationReady()) return 0;
    BXGraphicsViewerWindow* viewer = OnceMadeOneColumnViewer();
    if (!viewer || !viewer->pages.objects) return 0;
    FuzzBytes in{data, size};
    DragRef drag = nullptr;
    if (NewDrag(&drag) != noErr) std::abort();
    const int items = 1 + in.Next<uint8_t>() % 4;
    for (int i = 1; i <= items; ++i) {
        const int flavours = 1 + in.Next<uint8_t>() % 3;
        for (int k = 0; k < flavours; ++k) {
            const FlavorType flavour = kFlavours[in.Next<uint8_t>() % (sizeof kFlavours / sizeof kFlavours[0])];
            const std::string bytes = FlavourBytes(flavour, in);
            AddDragItemFlavor(drag, static_cast<DragItemRef>(i), flavour, bytes.data(), static_cast<Size>(bytes.size()),
                              0);
        }
    }
    for (int i = 1; i <= items; ++i)
        for (FlavorType f : kFlavours) (void)viewer->CanYouPasteThisTypeOfData(f, drag, static_cast<DragItemRef>(i));
    const int32_t before = viewer->pages.objects->Howmany();
    viewer->RespondToMyDragReceiveHandler(viewer->GetWindowPtr(), drag);
    const int32_t after = viewer->pages.objects->Howmany();
    if (after < before || after > before + items) std::abort();
    for (int32_t k = before; k < after; ++k) {
        auto* object = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(k));
        if (!object || object->GetState() != 3) std::abort();
    }
    // The page keeps only what it had, so inputs do not pile objects up.
    void* item = nullptr;
    while (viewer->pages.objects->Howmany() > before && viewer->pages.objects->Pop(&item))
        delete static_cast<BXOtherPlotObjects*>(item);
    DisposeDrag(drag);
    return 0;
}
