#pragma once
// The address space behind one text column's texts: a 32-bit offset names each byte, so a
// row keeps four bytes for its text instead of a pointer, and a text never moves once
// stored, so a pointer made from its offset stays valid for as long as the text is kept.
//
// The offsets are cut into segments by their bit width: the offsets of one width are one
// mapping of the system's, made when the first range is taken from it and never moved.
// Each segment is as large as all before it together, so a column of a few texts maps one
// page and a column of a gigabyte of texts has mapped at most twice its texts' address
// space, never memory: pages cost memory once written, and go back to the system when
// their range is given back. Offset 0 and the rest of the first page name no byte: 0 is
// "no text".
//
// Ranges are whole pages and lie inside one segment; given-back ranges are taken again
// (first fit) before the space grows. Under the address checker a range taken is poisoned
// until its user marks what it writes (MarkWritten), and a range given back is poisoned
// again, so a read through a stale pointer is caught as a read of freed memory would be.
#include <cstddef>
#include <cstdint>
#include <vector>

class TextOffsetSpace {
public:
    TextOffsetSpace();
    ~TextOffsetSpace();
    TextOffsetSpace(const TextOffsetSpace&) = delete;
    TextOffsetSpace& operator=(const TextOffsetSpace&) = delete;

    // The byte at a nonzero offset handed out by Take.
    char* At(uint32_t offset) const
    {
        return reinterpret_cast<char*>(bias[32 - __builtin_clz(offset)] + offset);
    }
    // A range of at least bytes (given back as *size: whole pages) in one segment; 0 when
    // the space is used up or the system refuses a mapping.
    uint32_t Take(size_t bytes, size_t* size);
    // The range goes back: its memory to the system, its offsets to later Takes.
    void Give(uint32_t offset, size_t size);
    // Every range goes back and every mapping is unmapped (nothing may be in use).
    void Clear();
    // The bytes just written at a taken offset are the user's (a no-op without the address checker).
    static void MarkWritten(const char* bytes, size_t length);

    size_t PageBytes() const { return page; }

private:
    struct Range {
        uint32_t begin;
        uint32_t size;
    };
    // A free range, merged with those beside it in the same segment.
    void AddFree(uint64_t begin, uint64_t size);
    bool MapSegment(unsigned width);

    // bias[w] + offset is the address of an offset w bits wide; 0: the segment is not mapped.
    uintptr_t bias[33] = {};
    size_t page;
    unsigned firstWidth;   // the width of the first segment's offsets
    uint64_t top;          // the first offset never taken
    std::vector<Range> free;   // ordered by begin
};
