// RTF from outside (the text frames of viewer files) through the reader, and what it read
// through the writer and the reader again: no crash or overrun, and a read document comes
// back unchanged from its own RTF.
#include "foundation/text/RichTextFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

static bool Same(const StyledText& a, const StyledText& b)
{
    if (a.text != b.text || a.runs.size() != b.runs.size() || a.paragraphs.size() != b.paragraphs.size()) return false;
    for (size_t k = 0; k < a.runs.size(); ++k)
        if (a.runs[k].start != b.runs[k].start || a.runs[k].length != b.runs[k].length ||
            a.runs[k].style != b.runs[k].style)
            return false;
    for (size_t k = 0; k < a.paragraphs.size(); ++k)
        if (!(a.paragraphs[k] == b.paragraphs[k])) return false;
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20)) return 0;
    // An exact-size copy, so that a read past the end is caught.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
    for (size_t k = 0; k < size; ++k) copy[k] = data[k];
    StyledText first;
    if (ReadRichTextFormat(copy.get(), size, &first) != kRichTextFormatRead) return 0;
    const std::string rtf = WriteRichTextFormat(first);
    StyledText second;
    if (ReadRichTextFormat(rtf.data(), rtf.size(), &second) != kRichTextFormatRead) abort();
    if (!Same(first, second)) abort();
    if (WriteRichTextFormat(second) != rtf) abort();
    return 0;
}
