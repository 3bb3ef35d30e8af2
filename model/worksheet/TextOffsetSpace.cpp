// The address space of a text column's texts, segment by segment.
#include "model/worksheet/TextOffsetSpace.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "platform/core/AddressSanitizer.h"

#if QUOREL_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#define TEXT_SPACE_POISON(bytes, length) ASAN_POISON_MEMORY_REGION(bytes, length)
#define TEXT_SPACE_UNPOISON(bytes, length) ASAN_UNPOISON_MEMORY_REGION(bytes, length)
#else
#define TEXT_SPACE_POISON(bytes, length) ((void)(bytes), (void)(length))
#define TEXT_SPACE_UNPOISON(bytes, length) ((void)(bytes), (void)(length))
#endif

namespace {
constexpr uint64_t kSpaceEnd = uint64_t{1} << 32;

size_t SystemPageBytes()
{
    static const size_t page = [] {
        const long p = sysconf(_SC_PAGESIZE);
        return p > 0 ? static_cast<size_t>(p) : size_t{4096};
    }();
    return page;
}

// The bit width of an offset (at least 1).
unsigned WidthOf(uint64_t offset) { return 64 - static_cast<unsigned>(__builtin_clzll(offset)); }

uint64_t SegmentBegin(unsigned width) { return uint64_t{1} << (width - 1); }
} // namespace

TextOffsetSpace::TextOffsetSpace()
    : page(SystemPageBytes())
{
    // The first segment is a page: the offsets of the page's own width and up.
    firstWidth = WidthOf(page);
    top = SegmentBegin(firstWidth);
}

TextOffsetSpace::~TextOffsetSpace() { Clear(); }

bool TextOffsetSpace::MapSegment(unsigned width)
{
    if (bias[width]) return true;
    const size_t size = static_cast<size_t>(SegmentBegin(width));
    void* base = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return false;
    bias[width] = reinterpret_cast<uintptr_t>(base) - static_cast<uintptr_t>(SegmentBegin(width));
    return true;
}

uint32_t TextOffsetSpace::Take(size_t bytes, size_t* size)
{
    if (bytes == 0) bytes = 1;
    if (bytes > kSpaceEnd / 2) return 0;
    const uint64_t want = (static_cast<uint64_t>(bytes) + page - 1) / page * page;
    uint64_t at = 0;
    // A range given back first: the space stays as small as the texts kept allow.
    for (size_t k = 0; k < free.size(); ++k) {
        if (free[k].size < want) continue;
        at = free[k].begin;
        if (free[k].size == want) free.erase(free.begin() + static_cast<std::ptrdiff_t>(k));
        else {
            free[k].begin += static_cast<uint32_t>(want);
            free[k].size -= static_cast<uint32_t>(want);
        }
        break;
    }
    if (!at) {
        // From the top, in the first segment whose rest holds it; the rests passed over are
        // kept for later, smaller ranges.
        uint64_t from = top;
        while (from < kSpaceEnd) {
            const uint64_t end = SegmentBegin(WidthOf(from)) * 2;
            if (from + want <= end) break;
            from = end;
        }
        if (from >= kSpaceEnd || !MapSegment(WidthOf(from))) return 0;
        for (uint64_t passed = top; passed < from;) {
            const uint64_t end = SegmentBegin(WidthOf(passed)) * 2;
            if (bias[WidthOf(passed)]) AddFree(passed, end - passed);
            passed = end;
        }
        at = from;
        top = from + want;
    }
    char* bytesAt = At(static_cast<uint32_t>(at));
    TEXT_SPACE_POISON(bytesAt, want);
    *size = static_cast<size_t>(want);
    return static_cast<uint32_t>(at);
}

void TextOffsetSpace::AddFree(uint64_t begin, uint64_t size)
{
    if (size == 0) return;
    auto it = std::lower_bound(free.begin(), free.end(), begin, [](const Range& r, uint64_t b) { return r.begin < b; });
    const unsigned width = WidthOf(begin);
    // Ranges merge only inside one segment: the next segment is another mapping.
    if (it != free.begin()) {
        auto before = it - 1;
        if (uint64_t{before->begin} + before->size == begin && WidthOf(before->begin) == width) {
            before->size += static_cast<uint32_t>(size);
            if (it != free.end() && begin + size == it->begin && WidthOf(it->begin) == width) {
                before->size += it->size;
                free.erase(it);
            }
            return;
        }
    }
    if (it != free.end() && begin + size == it->begin && WidthOf(it->begin) == width) {
        it->begin = static_cast<uint32_t>(begin);
        it->size += static_cast<uint32_t>(size);
        return;
    }
    free.insert(it, Range{static_cast<uint32_t>(begin), static_cast<uint32_t>(size)});
}

void TextOffsetSpace::Give(uint32_t offset, size_t size)
{
    if (!offset || size == 0) return;
    char* bytes = At(offset);
    madvise(bytes, size, MADV_DONTNEED);
    TEXT_SPACE_POISON(bytes, size);
    AddFree(offset, size);
}

void TextOffsetSpace::Clear()
{
    for (unsigned width = firstWidth; width <= 32; ++width) {
        if (!bias[width]) continue;
        const size_t size = static_cast<size_t>(SegmentBegin(width));
        char* base = reinterpret_cast<char*>(bias[width] + static_cast<uintptr_t>(SegmentBegin(width)));
        // The next mapping at these addresses starts unpoisoned, as fresh memory does; only
        // what lies below the top was ever poisoned.
        const uint64_t used = std::min<uint64_t>(size, top > SegmentBegin(width) ? top - SegmentBegin(width) : 0);
        TEXT_SPACE_UNPOISON(base, static_cast<size_t>(used));
        munmap(base, size);
        bias[width] = 0;
    }
    free.clear();
    top = SegmentBegin(firstWidth);
}

void TextOffsetSpace::MarkWritten(const char* bytes, size_t length)
{
    TEXT_SPACE_UNPOISON(bytes, length);
}
