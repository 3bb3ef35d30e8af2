#pragma once
// Where the records behind window, control and menu references live. The record's address
// is the reference callers keep, and the live sets know a reference by that address, so an
// address once given to a record is never given to another: a stale reference can never be
// taken for a newer window or control, however many come and go after it.
//
// The arena reserves address space from the system in large pieces and hands out slots
// from them in order, never twice. A freed record's slot keeps its address for good; once
// every slot sharing a page is freed the page's memory goes back to the system (it reads
// as zeros from then on, so a stale record still reads as dead), which leaves only address
// space behind for each record ever made. A piece is never returned, so a late reader of a
// stale reference never faults.
//
// Records are aligned for any type; a freed slot is zeros at once. Under the leak checker
// each page holding a slot not yet freed is a root, as a heap block would be scanned, so
// what a live record owns is never reported as leaked.
// One arena per record type, made once and never destroyed (records outlive exit).
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class RecordArena {
public:
    explicit RecordArena(size_t recordSize);
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    // A slot of at least the record size, never given before; null only when the system
    // refuses address space and the heap too.
    void* Take(size_t size);
    // The slot goes for good: its address is never given again.
    void Give(void* record);

    // Whether the slot's memory has gone back to the system (for tests).
    bool Released(const void* record) const;

private:
    struct Piece {
        uint8_t* base = nullptr;
        size_t units = 0;
        size_t nextSlot = 0;            // slots handed out so far
        std::vector<uint16_t> freed;    // per unit: slots freed
    };
    const Piece* PieceOf(const void* record) const;
    bool AddPiece();

    size_t stride_;        // bytes per slot
    size_t unitBytes_;     // whole pages that hold slotsPerUnit_ slots, none across a unit edge
    size_t slotsPerUnit_;
    std::vector<Piece> pieces_;
    mutable std::mutex mutex_;
};

// The class-level allocation of a record type kept in an arena: in the record's struct,
// `static void* operator new(size_t n) { return RecordArenaFor<T>().Take(n); }` and the
// matching delete.
template <class Record>
RecordArena& RecordArenaFor()
{
    static auto* arena = new RecordArena(sizeof(Record));
    return *arena;
}

#define QUOREL_RECORD_IN_ARENA(Record)                                                    \
    static void* operator new(size_t size) { return RecordArenaFor<Record>().Take(size); } \
    static void operator delete(void* record) { RecordArenaFor<Record>().Give(record); }
