// Block files come from disk and from other people: any bytes must give values or a
// clean refusal, never a read outside the data, an allocation the file cannot back, or
// endless recursion. The input is the whole file; it is read three ways: block by block,
// as typed leaves required to match, and as the compound records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "fuzz/FuzzInputFile.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/core/Memory.h"

namespace {


struct Reader {
    explicit Reader(const std::string& path)
    {
        FSSpec spec;
        std::memset(&spec, 0, sizeof spec);
        std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
        int ok = 0;
        handler = new BxFile_Handler(&spec, 'BXQv', 1, "H", &ok);
        opened = ok && handler->Open(0);
    }
    ~Reader()
    {
        static_cast<void>(handler->Close());  // a reader's close loses nothing
        delete handler;
    }
    BxFile_Handler* handler;
    int opened = 0;
};

void FreeColumn(StratigraphicDiagramColumnDescription* c)
{
    if (!c) return;
    if (c->members) {
        for (int32_t i = 0; i < c->members->Howmany(); ++i)
            FreeColumn(static_cast<StratigraphicDiagramColumnDescription*>(c->members->GetPointerToDataAbsolutePos(i)));
        delete c->members;
    }
    delete c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;

    {
        Reader r(path);
        for (int i = 0; r.opened && i < 100000; ++i) {
            char* name = nullptr;
            void* items = nullptr;
            unsigned long long count = 0;
            BlockType type = 14;
            int good = r.handler->Readblock(&name, &items, &count, &type);
            std::free(name);
            std::free(items);
            if (!good) break;
        }
    }
    {
        Reader r(path);
        int32_t value[4];
        double numbers[5];
        unsigned char mark;
        char text[64];
        if (r.opened) {
            r.handler->readblockrequirematch("Num Pages", value, 2, 1);
            r.handler->readblockrequirematch(nullptr, numbers, 5, 5);
            r.handler->readblockrequirematch(nullptr, value, 6, 2);
            r.handler->getContinuationMark(&mark);
            r.handler->readCstringblock(text, sizeof text);
            Handle h = r.handler->readEndian_Neutral_Mac_Handle_Contentblock();
            if (h) DisposeHandle(h);
            r.handler->ReadEncapsulatorStartRequireMatchOfOneItem("A", "B");
            r.handler->SkipToFirstBlockAfterThis("A", 1);
        }
    }
    {
        Reader r(path);
        for (int i = 0; r.opened && i < 8; ++i) {
            char* name = nullptr;
            SearchableBxNamedObjectList* list = nullptr;
            if (r.handler->readAndCreatePlainSearchableBxNamedObjectList(&name, &list)) delete list;
            std::free(name);
            DiagramSlidersEtc sliders;
            r.handler->readDiagramSlidersEtc(&sliders);
            FreeColumn(r.handler->readAndCreateStratigraphicDiagramColumnDescription());
        }
    }
    ::unlink(path.c_str());
    return 0;
}
