// The record arena: no address is ever given twice, and a page whose slots are all freed
// goes back to the system while its addresses stay taken.
#include "platform/core/RecordArena.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

// Whether the page holding p is in memory.
bool ArenaTestPageResident(const void* p)
{
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* start = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(p) / page * page);
    unsigned char resident = 0;
    return mincore(start, page, &resident) == 0 && (resident & 1);
}

TEST(RecordArenaTest, AFreedAddressIsNeverGivenAgainWhateverTheRecordSize)
{
    for (size_t size : {size_t{24}, size_t{200}, size_t{5000}}) {
        RecordArena arena(size);
        std::set<void*> seen;
        // Free each at once, as a window made and closed over and over: a heap would give
        // the same block back every time.
        for (int i = 0; i < 20000; ++i) {
            void* p = arena.Take(size);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
            std::memset(p, 0xA5, size);
            EXPECT_TRUE(seen.insert(p).second) << "size " << size << ", record " << i;
            arena.Give(p);
        }
    }
}

TEST(RecordArenaTest, APageGoesBackOnlyOnceEverySlotOnItIsFreed)
{
    RecordArena arena(64);
    const size_t perPage = static_cast<size_t>(sysconf(_SC_PAGESIZE)) / 64;
    std::vector<void*> records;
    for (size_t i = 0; i < 2 * perPage; ++i) {
        records.push_back(arena.Take(64));
        std::memset(records.back(), 1, 64);
    }
    // Every slot of the first page but one freed: still there, the freed ones zeros at
    // once and the live one intact.
    for (size_t i = 1; i < perPage; ++i) arena.Give(records[i]);
    EXPECT_EQ(static_cast<unsigned char*>(records[1])[0], 0);
    EXPECT_FALSE(arena.Released(records[0]));
    EXPECT_TRUE(ArenaTestPageResident(records[0]));
    EXPECT_EQ(static_cast<unsigned char*>(records[0])[63], 1);
    arena.Give(records[0]);
    EXPECT_TRUE(arena.Released(records[0]));
    EXPECT_FALSE(ArenaTestPageResident(records[0]));
    // A stale reader finds zeros, not a fault.
    EXPECT_EQ(static_cast<unsigned char*>(records[0])[0], 0);
    EXPECT_FALSE(arena.Released(records[perPage]));
    for (size_t i = perPage; i < records.size(); ++i) arena.Give(records[i]);
}

}  // namespace
