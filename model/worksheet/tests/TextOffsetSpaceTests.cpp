// The address space of a text column: ranges never overlap or cross a segment, keep their
// bytes while others come and go, are taken again once given back, and a range given back
// is poisoned for the address checker.
#include "model/worksheet/TextOffsetSpace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/core/AddressSanitizer.h"
#if QUOREL_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace {
unsigned WidthOf(uint64_t offset) { return 64 - static_cast<unsigned>(__builtin_clzll(offset)); }

struct Taken {
    uint32_t offset;
    size_t size;
    unsigned char fill;
};
} // namespace

// Ranges of every size from a byte to past a segment's size, taken and given back at
// random: each keeps its own fill while the others change, lies inside one segment, and
// the space grows no further than what is held at most needs.
TEST(TextOffsetSpace, RangesKeepTheirBytesAndStayInsideOneSegment)
{
    TextOffsetSpace space;
    const size_t page = space.PageBytes();
    std::mt19937 random(11);
    std::vector<Taken> held;
    size_t heldBytes = 0, mostHeld = 0;
    uint32_t highest = 0;
    for (int step = 0; step < 3000; ++step) {
        if (held.empty() || random() % 5 < 3) {
            const size_t bytes = random() % 4 == 0 ? 1 + random() % (600 * 1024) : 1 + random() % (3 * page);
            Taken t{0, 0, static_cast<unsigned char>(1 + step % 250)};
            t.offset = space.Take(bytes, &t.size);
            ASSERT_NE(t.offset, 0u);
            ASSERT_GE(t.size, bytes);
            ASSERT_EQ(t.size % page, 0u);
            ASSERT_EQ(WidthOf(t.offset), WidthOf(uint64_t{t.offset} + t.size - 1)) << "a range crosses a segment";
            char* at = space.At(t.offset);
            TextOffsetSpace::MarkWritten(at, t.size);
            std::memset(at, t.fill, t.size);
            held.push_back(t);
            heldBytes += t.size;
            mostHeld = std::max(mostHeld, heldBytes);
            highest = std::max<uint32_t>(highest, t.offset + static_cast<uint32_t>(t.size));
        } else {
            const size_t k = random() % held.size();
            space.Give(held[k].offset, held[k].size);
            heldBytes -= held[k].size;
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(k));
        }
        if (step % 100 == 0 || step == 2999) {
            for (const Taken& t : held) {
                const char* at = space.At(t.offset);
                ASSERT_EQ(at[0], static_cast<char>(t.fill));
                ASSERT_EQ(at[t.size / 2], static_cast<char>(t.fill));
                ASSERT_EQ(at[t.size - 1], static_cast<char>(t.fill));
            }
        }
    }
    // Each segment is as large as those before it: a space laid out without reuse would
    // still stay within a few times the most ever held; given-back ranges keep it lower.
    EXPECT_LE(highest, 8 * mostHeld + 2 * 1024 * 1024);
    for (const Taken& t : held) space.Give(t.offset, t.size);
}

TEST(TextOffsetSpace, AGivenBackRangeIsTakenAgainAndMergesWithItsNeighbours)
{
    TextOffsetSpace space;
    const size_t page = space.PageBytes();
    size_t size = 0;
    // Fill the first segments, then take three pages side by side from a larger one.
    std::vector<uint32_t> pages;
    for (int i = 0; i < 64; ++i) pages.push_back(space.Take(page, &size));
    const uint32_t a = pages[40], b = pages[41], c = pages[42];
    ASSERT_EQ(WidthOf(a), WidthOf(c));
    ASSERT_EQ(b, a + page);
    ASSERT_EQ(c, b + page);
    space.Give(b, page);
    EXPECT_EQ(space.Take(page, &size), b);
    space.Give(a, page);
    space.Give(c, page);
    space.Give(b, page);
    // The three pages are one range again: a take of three pages lands there.
    EXPECT_EQ(space.Take(3 * page, &size), a);
    EXPECT_EQ(size, 3 * page);
}

TEST(TextOffsetSpace, ARangeLargerThanTheLargestSegmentIsRefused)
{
    TextOffsetSpace space;
    size_t size = 0;
    EXPECT_EQ(space.Take((size_t{1} << 31) + 1, &size), 0u);
    // The space is still usable.
    EXPECT_NE(space.Take(100, &size), 0u);
}

#if QUOREL_ADDRESS_SANITIZER
TEST(TextOffsetSpace, BytesNotYetWrittenAndBytesGivenBackArePoisoned)
{
    TextOffsetSpace space;
    size_t size = 0;
    const uint32_t at = space.Take(100, &size);
    char* bytes = space.At(at);
    EXPECT_TRUE(__asan_address_is_poisoned(bytes));
    TextOffsetSpace::MarkWritten(bytes, 10);
    EXPECT_FALSE(__asan_address_is_poisoned(bytes + 9));
    EXPECT_TRUE(__asan_address_is_poisoned(bytes + 16));
    space.Give(at, size);
    EXPECT_TRUE(__asan_address_is_poisoned(bytes));
}
#endif
