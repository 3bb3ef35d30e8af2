// A paste into the in-cell editor: any editor text, any UTF-16 selection (the editor may
// report a stale one) and any pasted text. The first four bytes are the selection's two
// ends, the fifth says where the rest splits into the editor's text and the pasted text.
// The result must keep the text before the selection, take the pasted text whole when it
// fits, and never pass the editor's limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "worksheet/clipboard/EditorText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5) return 0;
    const long start = static_cast<int16_t>(data[0] | data[1] << 8);
    const long end = static_cast<int16_t>(data[2] | data[3] << 8);
    const size_t rest = size - 5;
    const size_t split = rest * data[4] / 256;
    const std::string current(reinterpret_cast<const char*>(data + 5), split);
    // The pasted text is a C string, as the clipboard hands it over.
    const std::string pasted(reinterpret_cast<const char*>(data + 5 + split), rest - split);

    size_t from = 0, to = 0;
    UTF8RangeOfUTF16Selection(current.data(), current.size(), start, end, &from, &to);
    if (from > to || to > current.size()) std::abort();
    const std::string made = EditorTextWithPaste(current, start, end, pasted.c_str());
    if (made.size() > kWorksheetEditorTextLimit) std::abort();
    const std::string whole = current.substr(0, from) + pasted.c_str() + current.substr(to);
    if (whole.size() <= kWorksheetEditorTextLimit && made != whole) std::abort();
    if (whole.compare(0, made.size(), made) != 0) std::abort();
    return 0;
}
