// The resource file parser on arbitrary bytes: every record either loads or is refused
// with a message; nothing reads past the text.
#include "platform/resources/Resources.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ResourceSet set;
    ParseResourceText("fuzz.rsrc", std::string_view(reinterpret_cast<const char*>(data), size), &set, 0);
    for (const ResourceDialog& d : set.dialogs)
        for (size_t i = 0; i < d.items.size(); ++i)
            if (d.items[i].number != (int)i + 1) __builtin_trap(); // numbering is checked
    return 0;
}
