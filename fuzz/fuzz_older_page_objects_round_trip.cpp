// Drawn objects read from older flat records write back as version 2 records that read as the
// same objects: the records written from them the second time are the bytes of the first.
// An object whose font number names no family here is written with the fallback family (so
// that the record reads back at all), and one whose number is another number's family (the
// system font's) with that family's name: either reads back under the family's own number,
// and only from then on are the records the same.
#include "fuzz/FuzzInputFile.h"

#include "foundation/collections/PointerList.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "platform/draw/Fonts.h"
#include "platform/files/Files.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
// Reads records of the version until one fails; the objects read (owned by the caller).
void ReadOlderObjects(const std::string& path, int version, VoidPointerStack* page)
{
    const std::unique_ptr<FileObject> file = OpenFuzzInputForBinaryRead(path);
    if (!file) return;
    long position = 0;
    for (int i = 0; i < 256; ++i) {
        auto* o = new BXOtherPlotObjects();
        if (!o->Read(file.get(), &position, version) || !page->Push(o)) {
            delete o;
            break;
        }
    }
    file->CloseFile();
}

// Writes every object as a version 2 record, each with its position as its id; the bytes,
// or none when a record cannot be written.
bool WriteOlderObjects(VoidPointerStack* page, const std::string& path, std::vector<uint8_t>* bytes)
{
    std::remove(path.c_str());
    int ok = 0;
    FileObject file(path.c_str(), &ok);
    if (!ok || !file.OpenBinaryFileForWrite()) return false;
    long at = 0;
    bool good = true;
    for (int32_t i = 0; i < page->Howmany() && good; ++i) {
        const long n = static_cast<BXOtherPlotObjects*>(page->GetItem(i))->SaveReturnBytesWritten(&file, at, i, page);
        good = n >= 0;
        at += n;
    }
    return file.CloseFile() && good && PlatformReadWholeFile(path.c_str(), bytes, uint64_t{1} << 32);
}

void FreeOlderObjects(VoidPointerStack* page)
{
    void* item = nullptr;
    while (page->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size < 1) return 0;
    const int version = data[0] % 3;
    const std::string path = WriteFuzzInputFile(data + 1, size - 1);
    if (path.empty()) return 0;
    const std::string written = path + ".written";
    VoidPointerStack first, second;
    ReadOlderObjects(path, version, &first);
    std::vector<uint8_t> once, twice;
    // A group's members stand as the ids they were read with, and a text frame never
    // reads back: such pages are no round trip of these records.
    bool writable = first.Howmany() > 0;
    for (int32_t i = 0; i < first.Howmany(); ++i) {
        const int kind = static_cast<BXOtherPlotObjects*>(first.GetItem(i))->GetState();
        if (kind == kPageObjectGroup || kind == kPageObjectTextFrame) writable = false;
    }
    bool unknownFont = false;
    for (int32_t i = 0; i < first.Howmany(); ++i) {
        const short font = static_cast<BXOtherPlotObjects*>(first.GetItem(i))->GetFont();
        Str255 family{};
        if (FMGetFontFamilyName(font, family) != noErr || family[0] == 0 || FMGetFontFamilyFromName(family) != font)
            unknownFont = true;
    }
    if (writable) {
        if (!WriteOlderObjects(&first, written, &once)) __builtin_trap();
        ReadOlderObjects(written, 2, &second);
        if (second.Howmany() != first.Howmany() || !WriteOlderObjects(&second, written, &twice)) __builtin_trap();
        if (unknownFont) {
            // The fonts are those of the fallback family now: the next write must match.
            VoidPointerStack third;
            ReadOlderObjects(written, 2, &third);
            std::vector<uint8_t> thrice;
            const bool same = third.Howmany() == second.Howmany() && WriteOlderObjects(&third, written, &thrice) &&
                              thrice == twice;
            FreeOlderObjects(&third);
            if (!same) __builtin_trap();
        } else if (twice != once) {
            __builtin_trap();
        }
    }
    FreeOlderObjects(&first);
    FreeOlderObjects(&second);
    return 0;
}
