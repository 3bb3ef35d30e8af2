#include "foundation/records/ObjectParameters.h"

#include "foundation/log/ErrorLog.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <type_traits>
#include <vector>

namespace {

// Runs are made and deleted without calling a destructor per record.
static_assert(std::is_trivially_destructible_v<ObjectParameters>);

// The record blocks: each a header and then records handed out in order. A deleted
// record's place is not used again; the block goes back to the heap when its last record
// is deleted (the block being filled starts over instead). Blocks are aligned to their
// size, so that a record finds its block from its own address; they are large, so that
// few such allocations leave the small heap pieces around them that would scatter the
// program's other small objects.
constexpr std::size_t kBlockBytes = 1024 * 1024;
struct RecordBlock {
    std::size_t live = 0;   // records made and not deleted
    std::size_t used = 0;   // places handed out
};
constexpr std::size_t kFirstRecord =
    (sizeof(RecordBlock) + alignof(ObjectParameters) - 1) / alignof(ObjectParameters) * alignof(ObjectParameters);
constexpr std::size_t kRecordsPerBlock = (kBlockBytes - kFirstRecord) / sizeof(ObjectParameters);

std::mutex blockLock;
RecordBlock* filling = nullptr;

unsigned char* PlaceOf(RecordBlock* block, std::size_t k)
{
    return reinterpret_cast<unsigned char*>(block) + kFirstRecord + k * sizeof(ObjectParameters);
}

RecordBlock* BlockOf(void* record)
{
    return reinterpret_cast<RecordBlock*>(reinterpret_cast<std::uintptr_t>(record) & ~(kBlockBytes - 1));
}

// A new block to fill, or null when memory fails. Called with the lock held.
RecordBlock* StartBlock()
{
    void* raw = std::aligned_alloc(kBlockBytes, kBlockBytes);
    if (!raw) return nullptr;
    RecordBlock* block = new (raw) RecordBlock;
    // Places not handed out, and those of deleted records, are out of bounds to the
    // address checker.
    ASAN_POISON_MEMORY_REGION(PlaceOf(block, 0), kRecordsPerBlock * sizeof(ObjectParameters));
    return block;
}

// Gives back a record's place; the block goes when its last record does. Called with the
// lock held.
void ReleasePlace(void* record)
{
    RecordBlock* block = BlockOf(record);
    ASAN_POISON_MEMORY_REGION(record, sizeof(ObjectParameters));
    if (--block->live > 0) return;
    if (block == filling) {
        block->used = 0;
        return;
    }
    ASAN_UNPOISON_MEMORY_REGION(block, kBlockBytes);
    std::free(block);
}

} // namespace

void* ObjectParameters::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (size != sizeof(ObjectParameters)) return ::operator new(size, std::nothrow);
    std::lock_guard<std::mutex> hold(blockLock);
    if (!filling || filling->used == kRecordsPerBlock) {
        RecordBlock* block = StartBlock();
        if (!block) return nullptr;
        filling = block;
    }
    unsigned char* place = PlaceOf(filling, filling->used++);
    ++filling->live;
    ASAN_UNPOISON_MEMORY_REGION(place, sizeof(ObjectParameters));
    return place;
}

bool ObjectParameters::MakeRecords(std::size_t n, ObjectParameters** out)
{
    if (n == 0) return true;
    if (!out) return false;
    std::lock_guard<std::mutex> hold(blockLock);
    // The blocks the run needs beyond the room left in the one being filled are made
    // first, so that a failure leaves nothing made.
    const std::size_t room = filling ? kRecordsPerBlock - filling->used : 0;
    std::vector<RecordBlock*> fresh;
    if (n > room) {
        const std::size_t blocks = (n - room + kRecordsPerBlock - 1) / kRecordsPerBlock;
        fresh.reserve(blocks);
        for (std::size_t b = 0; b < blocks; ++b) {
            RecordBlock* block = StartBlock();
            if (!block) {
                for (RecordBlock* made : fresh) {
                    ASAN_UNPOISON_MEMORY_REGION(made, kBlockBytes);
                    std::free(made);
                }
                return false;
            }
            fresh.push_back(block);
        }
    }
    std::size_t done = 0, next = 0;
    while (done < n) {
        if (!filling || filling->used == kRecordsPerBlock) filling = fresh[next++];
        const std::size_t take = std::min(n - done, kRecordsPerBlock - filling->used);
        unsigned char* place = PlaceOf(filling, filling->used);
        ASAN_UNPOISON_MEMORY_REGION(place, take * sizeof(ObjectParameters));
        for (std::size_t k = 0; k < take; ++k)
            out[done + k] = ::new (place + k * sizeof(ObjectParameters)) ObjectParameters;
        filling->used += take;
        filling->live += take;
        done += take;
    }
    return true;
}

void ObjectParameters::DeleteRecords(ObjectParameters* const* records, std::size_t n)
{
    if (!records) return;
    std::lock_guard<std::mutex> hold(blockLock);
    for (std::size_t k = 0; k < n; ++k)
        if (records[k]) ReleasePlace(records[k]);
}

void* ObjectParameters::operator new(std::size_t size)
{
    void* record = operator new(size, std::nothrow);
    if (!record) throw std::bad_alloc();
    return record;
}

void ObjectParameters::operator delete(void* record, std::size_t size) noexcept
{
    if (!record) return;
    if (size != sizeof(ObjectParameters)) {
        ::operator delete(record);
        return;
    }
    std::lock_guard<std::mutex> hold(blockLock);
    ReleasePlace(record);
}

int IsActive(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 4");
        return 0;
    }
    return (record->flags & kObjectActiveBit) ? 1 : 0;
}

int IsNameToBeDrawn(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 6");
        return 0;
    }
    return (record->flags & kObjectNameToBeDrawnBit) ? 1 : 0;
}

int IsSelected(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 3");
        return 0;
    }
    const uint16_t both = kObjectSelectedBit | kObjectActiveBit;
    return (record->flags & both) == both ? 1 : 0;
}

int IsBelongsToZoomedSubsetBitOn(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 9");
        return 0;
    }
    return (record->flags & kObjectZoomedSubsetBit) ? 1 : 0;
}
