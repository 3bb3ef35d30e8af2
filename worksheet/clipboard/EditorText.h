#pragma once
// The in-cell editor reports its selection in UTF-16 units while its text is UTF-8. These
// map such positions onto the bytes: every position is clamped to the text and lands on
// the start of a character, so a stale or hostile selection can neither run past the text
// nor split a character.
#include <cstddef>
#include <string>

// The longest editor text, in bytes (the editor's own limit).
inline constexpr size_t kWorksheetEditorTextLimit = 2046;

// The byte offset of UTF-16 position `units` in the first `length` bytes of text: 0 for a
// negative position, `length` for one past the end; a position inside a surrogate pair
// maps to the character's start.
size_t UTF8OffsetOfUTF16Position(const char* text, size_t length, long units);

// The selection start..end (either order) as byte offsets from <= to.
void UTF8RangeOfUTF16Selection(const char* text, size_t length, long start, long end, size_t* from, size_t* to);

// The editor's text after a paste: the selection start..end (UTF-16 positions, clamped)
// replaced by `pasted`, cut to the editor's limit where a character begins.
std::string EditorTextWithPaste(const std::string& current, long start, long end, const char* pasted);
