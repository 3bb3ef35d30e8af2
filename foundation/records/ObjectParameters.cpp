#include "foundation/records/ObjectParameters.h"

#include "foundation/log/ErrorLog.h"

#include <sanitizer/asan_interface.h>

#include <cstdlib>
#include <mutex>

namespace {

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

} // namespace

void* ObjectParameters::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (size != sizeof(ObjectParameters)) return ::operator new(size, std::nothrow);
    std::lock_guard<std::mutex> hold(blockLock);
    if (!filling || filling->used == kRecordsPerBlock) {
        void* raw = std::aligned_alloc(kBlockBytes, kBlockBytes);
        if (!raw) return nullptr;
        filling = new (raw) RecordBlock;
        // Places not handed out, and those of deleted records, are out of bounds to the
        // address checker.
        ASAN_POISON_MEMORY_REGION(PlaceOf(filling, 0), kRecordsPerBlock * sizeof(ObjectParameters));
    }
    unsigned char* place = PlaceOf(filling, filling->used++);
    ++filling->live;
    ASAN_UNPOISON_MEMORY_REGION(place, sizeof(ObjectParameters));
    return place;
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
