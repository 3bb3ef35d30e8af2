// Mapping the in-cell editor's UTF-16 selection onto its UTF-8 text.
#include "worksheet/clipboard/EditorText.h"

#include "platform/core/TextConversion.h"

#include <utility>

// Converts UTF-16 positions to byte offsets by walking the UTF-8 text and counting one unit per
// character, or two for a four-byte one. Selections and pastes both go through this walk, so they
// agree on where a character begins. A null text gives offset 0.
size_t UTF8OffsetOfUTF16Position(const char* text, size_t length, long units)
{
    if (!text || units <= 0) return 0;
    long counted = 0;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 && c < 0xC0) continue;   // inside a character
        const long width = c >= 0xF0 ? 2 : 1;  // four-byte characters take a surrogate pair
        // The position falls inside a surrogate pair. With a one-byte letter followed by a
        // four-byte character, position 2 gives byte 1 and position 3 gives byte 5.
        if (counted + width > units) return i;
        counted += width;
        if (counted == units) {
            // The position falls after this character: skip its continuation bytes.
            size_t next = i + 1;
            while (next < length && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            return next;
        }
    }
    return length;
}

void UTF8RangeOfUTF16Selection(const char* text, size_t length, long start, long end, size_t* from, size_t* to)
{
    if (start > end) std::swap(start, end);
    const size_t a = UTF8OffsetOfUTF16Position(text, length, start);
    const size_t b = UTF8OffsetOfUTF16Position(text, length, end);
    if (from) *from = a;
    if (to) *to = b < a ? a : b;
}

std::string EditorTextWithPaste(const std::string& current, long start, long end, const char* pasted)
{
    size_t from = 0, to = 0;
    UTF8RangeOfUTF16Selection(current.data(), current.size(), start, end, &from, &to);
    std::string made = current.substr(0, from);
    made += pasted ? pasted : "";
    made.append(current, to, std::string::npos);
    // Cutting after joining means the text behind the paste is lost first.
    made.resize(UTF8CutLength(made, kWorksheetEditorTextLimit));
    return made;
}
