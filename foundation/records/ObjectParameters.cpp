#include "foundation/records/ObjectParameters.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <type_traits>
#include <vector>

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
    return MakeRecords(n, out, nullptr, nullptr);
}

bool ObjectParameters::MakeRecords(std::size_t n, ObjectParameters** out, const char* const* flats,
                                   void (*fill)(const char* flat, ObjectParameters* record))
{
    if (n == 0) return true;
    if (fill && !flats) return false;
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
        for (std::size_t k = 0; k < take; ++k) {
            ObjectParameters* made = ::new (place + k * sizeof(ObjectParameters)) ObjectParameters;
            out[done + k] = made;
            if (fill) fill(flats[done + k], made);
        }
        filling->used += take;
        filling->live += take;
        done += take;
    }
    return true;
}

void ObjectParameters::DeleteRecords(ObjectParameters* const* records, std::size_t n)
{
    if (!records) return;
    // Each leaves its columns first, as a record deleted on its own does.
    for (std::size_t k = 0; k < n; ++k)
        if (records[k]) records[k]->~ObjectParameters();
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

ObjectParameters::ObjectParameters(const ObjectParameters& other)
    : flags(GetObjectFlags(&other)), editableSymbol(other.editableSymbol),
      editableSymbolSize(other.editableSymbolSize), nameOffsetX(other.nameOffsetX), nameOffsetY(other.nameOffsetY),
      connectionType(other.connectionType), connectionThickness(other.connectionThickness), textSize(other.textSize),
      symbolColor(other.symbolColor), textColor(other.textColor), textFont(other.textFont),
      rotationAngle(other.rotationAngle), textStyle(other.textStyle)
{
}

ObjectParameters& ObjectParameters::operator=(const ObjectParameters& other)
{
    if (this == &other) return *this;
    const uint16_t otherFlags = GetObjectFlags(&other);
    editableSymbol = other.editableSymbol;
    editableSymbolSize = other.editableSymbolSize;
    nameOffsetX = other.nameOffsetX;
    nameOffsetY = other.nameOffsetY;
    connectionType = other.connectionType;
    connectionThickness = other.connectionThickness;
    symbolColor = other.symbolColor;
    textColor = other.textColor;
    textSize = other.textSize;
    rotationAngle = other.rotationAngle;
    textStyle = other.textStyle;
    textFont = other.textFont;
    SetObjectFlags(this, otherFlags);
    return *this;
}

static_assert(sizeof(ObjectParameters) == 44, "walks over every row read every record: keep it small");

ObjectParameters::~ObjectParameters()
{
    if (RowStateColumns* columns = ColumnsNamedBy(this)) columns->Leave(this);
}

RowStateColumns::RowStateColumns(SearchableBxNamedObjectList* const* list) : objectList(list)
{
    std::vector<RowStateColumns*>& all = *theRowStateColumnsByNumber;
    for (std::size_t k = 1; k < all.size() && !number; ++k)
        if (!all[k]) {
            all[k] = this;
            number = static_cast<uint32_t>(k);
        }
    if (!number) {
        all.push_back(this);
        number = static_cast<uint32_t>(all.size() - 1);
    }
}

RowStateColumns::~RowStateColumns()
{
    for (std::size_t row = 0; row < owners.size(); ++row)
        if (owners[row]) GiveBack(owners[row], BitsOfRow(row));
    (*theRowStateColumnsByNumber)[number] = nullptr;
}

void RowStateColumns::GiveBack(ObjectParameters* record, uint16_t bits)
{
    record->flags = static_cast<uint16_t>((record->flags & ~kObjectBitsInColumns) | bits);
    record->heldBy = 0;
    record->heldRow = 0;
}

void RowStateColumns::Leave(ObjectParameters* record)
{
    if (Holds(record)) {
        const std::size_t row = record->heldRow;
        owners[row] = nullptr;
        PutBits(words.data(), row, 0);
        words[(row >> 6) * kGroup + kBitCount] &= ~(uint64_t{1} << (row & 63));
        ++rowsWithoutRecord;
        // Followed again before the rows are next read: the record may still be a row of the
        // list (taken by another sheet's columns).
        followedList = nullptr;
    }
    record->heldBy = 0;
    record->heldRow = 0;
}

void RowStateColumns::Follow()
{
    const SearchableBxNamedObjectList* list = *objectList;
    const uint64_t stamp = list ? list->GetChangeStamp() : 0;
    if (list == followedList && stamp == followedStamp) return;
    const std::size_t n = list ? static_cast<std::size_t>(std::max<int32_t>(0, (*objectList)->Howmany())) : 0;
    std::vector<ObjectParameters*> rows(n, nullptr);
    std::vector<uint64_t> fresh((n + 63) / 64 * kGroup, 0);
    // Each row's record and its column bits as they stand: from these columns for a record
    // they hold (wherever its row was), from the record or the other columns holding it
    // otherwise.
    constexpr int32_t kBatch = 4096;
    for (std::size_t first = 0; first < n; first += kBatch) {
        const int32_t got = (*objectList)->CopyDataAbsoluteRange(static_cast<int32_t>(first), kBatch,
                                                                 reinterpret_cast<void**>(rows.data() + first));
        for (int32_t k = 0; k < got; ++k) {
            ObjectParameters* record = rows[first + k];
            if (!record) continue;
            uint16_t bits;
            if (record->heldBy == number && Holds(record)) {
                bits = BitsOf(record);
            } else {
                const uint16_t flags = GetObjectFlags(record);
                bits = flags & kObjectBitsInColumns;
                // A record is a row of one sheet's columns at a time.
                if (RowStateColumns* other = ColumnsHoldingRecord(record)) other->Leave(record);
                record->flags = flags;
                record->heldBy = 0;
                NoteRecordBits(flags);
            }
            PutBits(fresh.data(), first + k, bits);
        }
    }
    // The records held until now give their bits back; those still rows are taken in again.
    for (std::size_t row = 0; row < owners.size(); ++row)
        if (owners[row]) GiveBack(owners[row], BitsOfRow(row));
    std::size_t missing = 0;
    for (std::size_t row = 0; row < n; ++row) {
        ObjectParameters* record = rows[row];
        if (record && record->heldBy == number) {
            // The same record at a second row (a list should not have one): its state stays
            // with its first row.
            rows[row] = nullptr;
            PutBits(fresh.data(), row, 0);
            record = nullptr;
        }
        if (!record) {
            ++missing;
            continue;
        }
        record->heldBy = number;
        record->heldRow = static_cast<uint32_t>(row);
        fresh[(row >> 6) * kGroup + kBitCount] |= uint64_t{1} << (row & 63);
    }
    rowsWithoutRecord = missing;
    owners.swap(rows);
    words.swap(fresh);
    followedList = list;
    followedStamp = stamp;
}

uint64_t RowStateColumns::WeightedSumOfBits(uint16_t bits, uint64_t firstRow) const
{
    const std::size_t n = owners.size(), wordCount = Words();
    if (weightsOfWords.size() != wordCount || weightsRows != n || weightsFirstRow != firstRow) {
        weightsOfWords.assign(wordCount, 0);
        for (std::size_t row = 0; row < n; ++row) weightsOfWords[row >> 6] += RowStateWeight(firstRow + row);
        weightsRows = n;
        weightsFirstRow = firstRow;
    }
    uint64_t sum = 0;
    for (int slot = 0; slot < kBitCount; ++slot) {
        const uint16_t bit = BitOfSlot(slot);
        if (!(bits & bit)) continue;
        uint64_t weights = 0;
        for (std::size_t w = 0; w < wordCount; ++w) {
            const uint64_t on = words[w * kGroup + static_cast<std::size_t>(slot)];
            const std::size_t rowsHere = std::min<std::size_t>(64, n - (w << 6));
            const uint64_t every = rowsHere == 64 ? ~uint64_t{0} : (uint64_t{1} << rowsHere) - 1;
            if (on == every) {
                weights += weightsOfWords[w];
                continue;
            }
            for (uint64_t rest = on; rest; rest &= rest - 1)
                weights += RowStateWeight(firstRow + (w << 6) + static_cast<std::size_t>(__builtin_ctzll(rest)));
        }
        sum += weights * bit;
    }
    return sum;
}

int IsActive(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 4");
        return 0;
    }
    return HasObjectBits(record, kObjectActiveBit) ? 1 : 0;
}

int IsNameToBeDrawn(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 6");
        return 0;
    }
    return HasObjectBits(record, kObjectNameToBeDrawnBit) ? 1 : 0;
}

int IsSelected(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 3");
        return 0;
    }
    const uint16_t both = kObjectSelectedBit | kObjectActiveBit;
    return (GetObjectFlags(record) & both) == both ? 1 : 0;
}

void SelectionOfRecords(ObjectParameters* const* records, const int32_t* rows, std::size_t n, uint8_t* out)
{
    const RowStateColumns* columns = nullptr;
    for (std::size_t k = 0; k < n && rows && !columns; ++k)
        if (records[k]) columns = ColumnsHoldingRecord(records[k]);
    constexpr uint16_t kBoth = kObjectSelectedBit | kObjectActiveBit;
    const std::size_t held = columns ? columns->Rows() : 0;
    for (std::size_t k = 0; k < n; ++k) {
        const ObjectParameters* record = records[k];
        const std::size_t row = rows ? static_cast<std::size_t>(static_cast<uint32_t>(rows[k])) : held;
        // The columns hold a record at one row only, so the record found at its row is the
        // one they hold there, its bits theirs.
        if (row < held && columns->RecordOfRow(row) == record && record) {
            const std::size_t w = row >> 6;
            out[k] = static_cast<uint8_t>(
                (columns->Word(kObjectSelectedBit, w) & columns->Word(kObjectActiveBit, w)) >> (row & 63) & 1u);
        } else {
            out[k] = record && (GetObjectFlags(record) & kBoth) == kBoth ? 1 : 0;
        }
    }
}

int IsBelongsToZoomedSubsetBitOn(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 9");
        return 0;
    }
    return HasObjectBits(record, kObjectZoomedSubsetBit) ? 1 : 0;
}
