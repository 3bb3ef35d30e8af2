#include "platform/core/RecordArena.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <new>

#include "platform/core/AddressSanitizer.h"

#if QUOREL_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Address space only: pages cost memory once written, and go back when their slots are freed.
constexpr size_t kArenaPieceBytes = size_t{256} << 20;

size_t ArenaPageBytes()
{
    static const size_t page = [] {
        long p = sysconf(_SC_PAGESIZE);
        return p > 0 ? static_cast<size_t>(p) : size_t{4096};
    }();
    return page;
}

}  // namespace

RecordArena::RecordArena(size_t recordSize)
{
    const size_t align = alignof(std::max_align_t);
    stride_ = (recordSize + align - 1) / align * align;
    if (stride_ == 0) stride_ = align;
    const size_t page = ArenaPageBytes();
    if (stride_ <= page) {
        unitBytes_ = page;
        slotsPerUnit_ = page / stride_;
    } else {
        unitBytes_ = (stride_ + page - 1) / page * page;
        slotsPerUnit_ = 1;
    }
}

bool RecordArena::AddPiece()
{
    const size_t units = kArenaPieceBytes / unitBytes_;
    if (units == 0) return false;
    void* base = mmap(nullptr, units * unitBytes_, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return false;
    Piece piece;
    piece.base = static_cast<uint8_t*>(base);
    piece.units = units;
    piece.freed.assign(units, 0);
    pieces_.push_back(std::move(piece));
    return true;
}

void* RecordArena::Take(size_t size)
{
    if (size <= stride_) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pieces_.empty() || pieces_.back().nextSlot == pieces_.back().units * slotsPerUnit_) AddPiece();
        if (!pieces_.empty() && pieces_.back().nextSlot < pieces_.back().units * slotsPerUnit_) {
            Piece& piece = pieces_.back();
            const size_t slot = piece.nextSlot++;
            uint8_t* unit = piece.base + (slot / slotsPerUnit_) * unitBytes_;
#if QUOREL_ADDRESS_SANITIZER
            // The leak checker scans a unit from its first slot until its last is freed; a
            // freed slot is zeros by then, so it keeps nothing alive.
            if (slot % slotsPerUnit_ == 0) __lsan_register_root_region(unit, unitBytes_);
#endif
            return unit + (slot % slotsPerUnit_) * stride_;
        }
    }
    // No address space (or a derived, larger record): the heap, whose addresses may come back.
    return ::operator new(size);
}

const RecordArena::Piece* RecordArena::PieceOf(const void* record) const
{
    auto* p = static_cast<const uint8_t*>(record);
    for (const Piece& piece : pieces_) {
        if (p >= piece.base && p < piece.base + piece.units * unitBytes_) return &piece;
    }
    return nullptr;
}

void RecordArena::Give(void* record)
{
    if (!record) return;
    std::lock_guard<std::mutex> lock(mutex_);
    auto* piece = const_cast<Piece*>(PieceOf(record));
    if (!piece) {
        ::operator delete(record);
        return;
    }
    // Zeros at once: a stale reader finds no live magic, and the leak checker no pointers.
    std::memset(record, 0, stride_);
    const size_t unit = static_cast<size_t>(static_cast<uint8_t*>(record) - piece->base) / unitBytes_;
    // A piece is whole units, so a unit's memory goes once every slot in it has been
    // handed out and freed; its address range stays ours.
    if (++piece->freed[unit] == slotsPerUnit_) {
        uint8_t* start = piece->base + unit * unitBytes_;
#if QUOREL_ADDRESS_SANITIZER
        __lsan_unregister_root_region(start, unitBytes_);
#endif
        madvise(start, unitBytes_, MADV_DONTNEED);
    }
}

bool RecordArena::Released(const void* record) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Piece* piece = PieceOf(record);
    if (!piece) return false;
    const size_t unit = static_cast<size_t>(static_cast<const uint8_t*>(record) - piece->base) / unitBytes_;
    return piece->freed[unit] == slotsPerUnit_;
}
