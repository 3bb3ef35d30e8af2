// The display-message file is read from the bundle, but any bytes there must give
// paragraphs or a clean stop: no crash, no read past a line, no runaway key or line.
// Every paragraph read is walked and looked up again as the hints do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/messages/DisplayMessages.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "fuzz/FuzzInputFile.h"
#include "platform/files/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!FuzzGlobalFlagsMade()) return 0;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    FSSpec file;
    if (FSPathMakeFSSpec(path.c_str(), &file) != noErr) return 0;
    SearchableBxNamedObjectList* list = LoadDisplayMessagesFromFile(&file);
    if (!list) return 0;
    size_t characters = 0;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        const char* key = list->GetPointerToTextAbsolutePos(i);
        SearchableBxNamedObjectList* paragraph = FindDisplayMessage(list, key);
        if (!paragraph || paragraph->Howmany() < 1) std::abort();   // stored paragraphs have lines
        for (int32_t j = 0; j < paragraph->Howmany(); ++j)
            if (const char* line = paragraph->GetPointerToTextAbsolutePos(j)) characters += std::char_traits<char>::length(line);
    }
    DisposeDisplayMessageList(list);
    static volatile size_t sink = 0;
    sink = sink + characters;
    return 0;
}
