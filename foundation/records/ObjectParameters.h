#pragma once
// The per-object (per-row) record of a worksheet or database: state bits and the
// attributes with which charts draw the object. The worksheet model owns the records and
// builds the rest of their operations around this layout; the foundation keeps the record
// and the four tests that its own sorting and marker code read.
#include "platform/core/MacTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

class RowStateColumns;
class SearchableBxNamedObjectList;

struct ObjectParameters {
    // Bits below; new records are active and in both subsets. While the record is a row of a
    // worksheet whose row state is kept in columns (RowStateColumns), the bits of
    // kObjectBitsInColumns are the columns' and these are not read.
    uint16_t flags = 0x0062;
    int16_t editableSymbol = 0;          // marker symbol number (marker texts write it unsigned)
    int16_t editableSymbolSize = 0;      // marker size
    int16_t nameOffsetX = 8;             // label left edge from the plotted point, rightwards
    int16_t nameOffsetY = 8;             // label baseline from the plotted point, upwards
    uint8_t connectionType = 0;          // 0 to 5 keep the marker; 6 to 12 draw the label instead
    uint8_t connectionThickness = 1;
    uint8_t textSize = 9;                // points, 1 to 255
    RGBColor symbolColor = {0, 0, 0};
    RGBColor textColor = {0, 0, 0};
    int16_t textFont = 0;                // font family number
    float rotationAngle = 0.0f;
    int32_t textStyle = 0;               // a BXFontStyle code

    ObjectParameters() = default;
    // A copy is a record of its own: it takes the other's state (its selection wherever that
    // is kept) and is a row of no columns until a sheet's columns take it in.
    ObjectParameters(const ObjectParameters& other);
    // Takes the other's state and stays where it is: a record that is a row of columns
    // keeps being that row, with the other's selection in the column.
    ObjectParameters& operator=(const ObjectParameters& other);
    // Leaves its columns, so that they never hold a deleted record.
    ~ObjectParameters();

    // Records made one after another (the rows of a worksheet as it is read or built) lie
    // side by side in blocks of many, so that a walk over every row's flags reads little
    // else. Arrays of records come from the heap as usual.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* record, std::size_t size) noexcept;

    // n new records (the defaults above) into out, side by side in the blocks as n records
    // made one after another would lie, for one lock and one check of the blocks instead of
    // one a record: a reader of a million rows makes them this way. Each is deleted as any
    // other. False, with nothing made, when memory fails.
    static bool MakeRecords(std::size_t n, ObjectParameters** out);
    // The same, each record then taken from its flat form by fill(flats[k], out[k]) as soon as
    // it is made, while it is still in the cache: a reader of a million rows' flat forms
    // touches each record once.
    static bool MakeRecords(std::size_t n, ObjectParameters** out, const char* const* flats,
                            void (*fill)(const char* flat, ObjectParameters* record));
    // Deletes the n records (nulls skipped) under one lock, as deleting them one by one does.
    static void DeleteRecords(ObjectParameters* const* records, std::size_t n);

    // The row of this record in the columns that hold its row state, and their number
    // (RowStateColumns::Number; 0 for none); only those columns set them. A number rather than
    // a pointer keeps the record at 44 bytes, as walks over every row read every record.
    uint32_t heldRow = 0;
    uint32_t heldBy = 0;
};

// The bits of ObjectParameters::flags.
enum : uint16_t {
    kObjectSelectedBit = 0x0001,
    kObjectActiveBit = 0x0002,
    kObjectChangedBit = 0x0004,
    kObjectNameToBeDrawnBit = 0x0008,
    kObjectFilteredOutBit = 0x0010,
    kObjectGeneralSubsetBit = 0x0020,
    kObjectZoomedSubsetBit = 0x0040,
    kObjectOutOfValueRangeBit = 0x0080,
    kObjectUsedInDiagramBit = 0x0100,
    kObjectOutOfValueRange2Bit = 0x0200,
    kObjectLastSelectionBit = 0x0400,
};

// The state bits that a record which is a row of a worksheet keeps in the sheet's columns
// (RowStateColumns) rather than in its flags: those that commands over every row change at
// once (select all, undo of the selection, the marks of change, the zoomed subset of every
// row, the filter's marks cleared, the mark every fill and array build puts on every row)
// and walks read for every row.
inline constexpr uint16_t kObjectBitsInColumns = kObjectSelectedBit | kObjectActiveBit | kObjectChangedBit |
                                                 kObjectFilteredOutBit | kObjectZoomedSubsetBit |
                                                 kObjectUsedInDiagramBit | kObjectLastSelectionBit;

// The weight of the row at `row` in sums of row state weighted by position, which tell a
// change in any row's state bits from none: odd, so that a change in a single row always
// changes such a sum, and mixed, so that changes in several rows cancel only by a 64-bit
// coincidence.
inline uint64_t RowStateWeight(uint64_t row)
{
    uint64_t w = row + 0x9E3779B97F4A7C15ull;
    w = (w ^ (w >> 30)) * 0xBF58476D1CE4E5B9ull;
    w = (w ^ (w >> 27)) * 0x94D049BB133111EBull;
    w ^= w >> 31;
    return w | 1;
}

// The row state of a worksheet's rows as columns, in the order of the rows: one bit a row for
// each bit of kObjectBitsInColumns, and one for whether the row has a record. The records of
// the rows stay the rows' records (pointers to them are handed out, copied into undo records
// and snapshots, and deleted as before); a record that is a row here keeps those bits in the
// columns, so that a command over every row works on 64 rows a word and reads no record,
// and a walk over the selection reads only the records of rows that are selected.
//
// The columns follow the rows of the sheet's object list: when the list changed since they
// last did (its change stamp), Follow() takes the rows as the list now has them, each
// record's bits going with it wherever the row went, new records taking in the bits they
// hold, records that left giving their bits back. Every row operation of the sheet, and any
// other change made to its list, is so followed before the columns are read in row order;
// a record answers for its own state at any time, followed or not.
class RowStateColumns {
public:
    // How many bits the columns hold, and their order in a group of words.
    static constexpr int kBitCount = __builtin_popcount(kObjectBitsInColumns);
    // The place of a bit of kObjectBitsInColumns among the columns (-1 for others): a look-up
    // by the bit's position, as walks ask it for every word.
    static constexpr int SlotOf(uint16_t bit) { return bit ? kSlotOfPlace[__builtin_ctz(bit)] : -1; }

    // list: where the sheet keeps its object list (the sheet may replace the list).
    explicit RowStateColumns(SearchableBxNamedObjectList* const* list);
    // Every record still held takes its bits back.
    ~RowStateColumns();
    RowStateColumns(const RowStateColumns&) = delete;
    RowStateColumns& operator=(const RowStateColumns&) = delete;

    // Takes the rows as the list now has them, when it changed since the last time.
    void Follow();
    // The rows as last followed (call Follow first to read the list's rows).
    std::size_t Rows() const { return owners.size(); }
    ObjectParameters* RecordOfRow(std::size_t row) const { return owners[row]; }
    // The followed rows that have no record (the list holds none for them).
    std::size_t RowsWithoutRecord() const { return rowsWithoutRecord; }
    bool IsSelectedBitOn(std::size_t row) const { return IsBitOn(kObjectSelectedBit, row); }
    // bit: one of kObjectBitsInColumns.
    bool IsBitOn(uint16_t bit, std::size_t row) const { return (Word(bit, row >> 6) >> (row & 63)) & 1u; }
    // The state bits of a followed row that has a record (RecordOfRow not null), as
    // GetObjectFlags gives them, and their change: for walks over every row in order.
    uint16_t FlagsOfRow(std::size_t row) const;
    void SetFlagsOfRow(std::size_t row, uint16_t flags);
    // The same change when only bits outside kObjectBitsInColumns change (the record's own).
    void SetRecordFlagsOfRow(std::size_t row, uint16_t flags)
    {
        owners[row]->flags = flags;
        NoteRecordBits(flags);
    }

    // Which of the records' own bits (outside kObjectBitsInColumns) some record these columns
    // hold may have on: a bit set through the record's operations, or held by a record when
    // it became a row, is noted; a walk that clears a bit in every row forgets it. A command
    // that clears such a bit in every row reads no record while none may have it.
    uint16_t RecordBitsThatMayBeOn() const { return recordBitsMayBeOn; }
    void NoteRecordBits(uint16_t flags) { recordBitsMayBeOn |= static_cast<uint16_t>(flags & ~kObjectBitsInColumns); }
    void RecordBitsClearedInEveryRow(uint16_t bits) { recordBitsMayBeOn &= static_cast<uint16_t>(~bits); }

    // The words of the columns: word w holds rows 64w .. 64w+63, the lowest bit the first row.
    // A row without a record, and a place past the last row, has every bit off.
    std::size_t Words() const { return (owners.size() + 63) / 64; }
    // bit: one of kObjectBitsInColumns.
    uint64_t Word(uint16_t bit, std::size_t w) const { return words[w * kGroup + static_cast<std::size_t>(SlotOf(bit))]; }
    // The rows of word w that have a record.
    uint64_t RecordsOfWord(std::size_t w) const { return words[w * kGroup + kBitCount]; }
    // Sets word w of bit's column; rows without a record keep their bits off whatever value asks.
    void SetWord(uint16_t bit, std::size_t w, uint64_t value)
    {
        words[w * kGroup + static_cast<std::size_t>(SlotOf(bit))] = value & RecordsOfWord(w);
    }

    // For every followed row that has a record, in order: the record's own bits (outside
    // kObjectBitsInColumns; clear and set name only such bits) become (own & ~clear) | set,
    // written only where they change, and visit(row, flags) gets the row's bits as
    // GetObjectFlags gives them then. The walk of array builds over every row: the columns'
    // words are read once for 64 rows and the records a batch ahead.
    template <typename Visit> void ChangeRecordBitsOfEveryRow(uint16_t clear, uint16_t set, Visit visit)
    {
        constexpr std::size_t kAhead = 16;
        const std::size_t n = owners.size();
        for (std::size_t i = 0; i < std::min(n, kAhead); ++i) __builtin_prefetch(owners[i], 1);
        for (std::size_t w = 0, words64 = Words(); w < words64; ++w) {
            const uint64_t* group = words.data() + w * kGroup;
            const std::size_t first = w << 6, last = std::min(n, first + 64);
            for (std::size_t eight = first; eight < last; eight += 8) {
                uint64_t lanes = LanesOfEightRows(group, eight & 63);
                for (std::size_t row = eight, end = std::min(last, eight + 8); row < end; ++row, lanes >>= 8) {
                    if (row + kAhead < n) __builtin_prefetch(owners[row + kAhead], 1);
                    ObjectParameters* record = owners[row];
                    if (!record) continue;
                    const uint16_t own = record->flags;
                    const auto changed = static_cast<uint16_t>((own & ~clear) | set);
                    if (changed != own) record->flags = changed;
                    recordBitsMayBeOn |= set;
                    visit(row, static_cast<uint16_t>((changed & ~kObjectBitsInColumns) | ColumnFlagsOfLane(lanes)));
                }
            }
        }
    }

    // The sum over the followed rows of (the row's bits & bits, of kObjectBitsInColumns) times
    // RowStateWeight(firstRow + row): what a walk adding each row's term gives, from the
    // columns' words. A word whose rows all have a bit adds its rows' weights, kept from the
    // last sum over the same rows, so a bit that most rows have costs no weight a row.
    uint64_t WeightedSumOfBits(uint16_t bits, uint64_t firstRow) const;

    // visit(row, bits) for every followed row that has a record, in order, with its bits of
    // kObjectBitsInColumns: the walk of ChangeRecordBitsOfEveryRow without a record read.
    template <typename Visit> void VisitColumnBitsOfEveryRow(Visit visit) const
    {
        for (std::size_t w = 0, words64 = Words(); w < words64; ++w) {
            const uint64_t* group = words.data() + w * kGroup;
            const uint64_t held = group[kBitCount];
            if (!held) continue;
            const std::size_t first = w << 6;
            for (unsigned eight = 0; eight < 64; eight += 8) {
                unsigned heldHere = static_cast<unsigned>((held >> eight) & 0xFF);
                if (!heldHere) continue;
                uint64_t lanes = LanesOfEightRows(group, eight);
                for (std::size_t row = first + eight; heldHere; ++row, lanes >>= 8, heldHere >>= 1)
                    if (heldHere & 1u) visit(row, ColumnFlagsOfLane(lanes));
            }
        }
    }

    // Calls visit(row, record) for every followed row with all of bits on (of
    // kObjectBitsInColumns), in order.
    template <typename Visit> void VisitRowsWithBits(uint16_t bits, Visit visit) const
    {
        std::size_t slots[kBitCount], count = 0;
        for (int slot = 0; slot < kBitCount; ++slot)
            if (bits & BitOfSlot(slot)) slots[count++] = static_cast<std::size_t>(slot);
        for (std::size_t w = 0, n = Words(); w < n; ++w) {
            const uint64_t* group = words.data() + w * kGroup;
            uint64_t on = group[kBitCount];
            for (std::size_t k = 0; k < count; ++k) on &= group[slots[k]];
            for (; on; on &= on - 1) {
                const std::size_t row = (w << 6) + static_cast<std::size_t>(__builtin_ctzll(on));
                visit(row, owners[row]);
            }
        }
    }
    template <typename Visit> void VisitRowsWithSelectedBit(Visit visit) const
    {
        VisitRowsWithBits(kObjectSelectedBit, visit);
    }

    // Whether these columns hold the record (it is the row it names).
    bool Holds(const ObjectParameters* record) const
    {
        return record->heldRow < owners.size() && owners[record->heldRow] == record;
    }
    // The column bits of a record these columns hold (Holds), and their change.
    uint16_t BitsOf(const ObjectParameters* record) const { return BitsOfRow(record->heldRow); }
    void SetBitsOf(const ObjectParameters* record, uint16_t flags) { PutBits(words.data(), record->heldRow, flags); }
    // The record goes (deleted): its row is left without a record until the next Follow.
    void Leave(ObjectParameters* record);
    // What the records these columns hold name them by (never 0).
    uint32_t Number() const { return number; }

private:
    // The words of one group of 64 rows: one a bit, then the rows that have a record.
    static constexpr std::size_t kGroup = kBitCount + 1;
    static constexpr uint16_t BitOfSlot(int slot)
    {
        uint16_t rest = kObjectBitsInColumns;
        for (int k = 0; k < slot; ++k) rest &= static_cast<uint16_t>(rest - 1);
        return static_cast<uint16_t>(rest & -rest);
    }
    struct SlotsOfPlaces {
        int8_t slot[16];
        constexpr int8_t operator[](int place) const { return slot[place]; }
    };
    static constexpr SlotsOfPlaces kSlotOfPlace = [] {
        SlotsOfPlaces places{};
        for (int place = 0, slot = 0; place < 16; ++place)
            places.slot[place] = static_cast<int8_t>((kObjectBitsInColumns >> place) & 1 ? slot++ : -1);
        return places;
    }();
    static constexpr int PlaceOfSlot(int slot) { return __builtin_ctz(BitOfSlot(slot)); }
    // For the walk over every row: each byte b spread to eight bytes (bit k of b the lowest
    // bit of byte k), and the flags of each set of slots.
    static_assert(kBitCount <= 8, "the walk over every row keeps a row's column bits in a byte");
    struct ByteSpread {
        uint64_t lanes[256];
    };
    static constexpr ByteSpread kByteSpread = [] {
        ByteSpread spread{};
        for (unsigned b = 0; b < 256; ++b)
            for (unsigned k = 0; k < 8; ++k) spread.lanes[b] |= static_cast<uint64_t>((b >> k) & 1u) << (8 * k);
        return spread;
    }();
    struct FlagsOfSlots {
        uint16_t flags[1u << kBitCount];
    };
    static constexpr FlagsOfSlots kFlagsOfSlots = [] {
        FlagsOfSlots table{};
        for (unsigned set = 0; set < (1u << kBitCount); ++set)
            for (int place = 0, slot = 0; place < 16; ++place)
                if ((kObjectBitsInColumns >> place) & 1u && (set >> slot++) & 1u)
                    table.flags[set] = static_cast<uint16_t>(table.flags[set] | (1u << place));
        return table;
    }();
    // The column bits of the eight rows of a group from `shift` on, a byte a row (bit k: the
    // bit of slot k), and the flags of the lowest row's byte: the walks over every row turn
    // each row's bits into its flags by one look-up.
    static uint64_t LanesOfEightRows(const uint64_t* group, unsigned shift)
    {
        uint64_t lanes = 0;
        for (int slot = 0; slot < kBitCount; ++slot) lanes |= kByteSpread.lanes[(group[slot] >> shift) & 0xFF] << slot;
        return lanes;
    }
    static uint16_t ColumnFlagsOfLane(uint64_t lanes) { return kFlagsOfSlots.flags[lanes & ((1u << kBitCount) - 1)]; }
    // Without branches: walks over every row compose and change every row's bits.
    uint16_t BitsOfRow(std::size_t row) const
    {
        const uint64_t* group = words.data() + (row >> 6) * kGroup;
        const unsigned shift = row & 63;
        unsigned bits = 0;
        for (int slot = 0; slot < kBitCount; ++slot)
            bits |= static_cast<unsigned>((group[slot] >> shift) & 1u) << PlaceOfSlot(slot);
        return static_cast<uint16_t>(bits);
    }
    // Sets the column bits of row in words (the row's record mark is left as it is).
    static void PutBits(uint64_t* words, std::size_t row, uint16_t flags)
    {
        uint64_t* group = words + (row >> 6) * kGroup;
        const unsigned shift = row & 63;
        for (int slot = 0; slot < kBitCount; ++slot)
            group[slot] = (group[slot] & ~(uint64_t{1} << shift)) |
                          (static_cast<uint64_t>((flags >> PlaceOfSlot(slot)) & 1u) << shift);
    }
    // The record's bits back into its own flags, and it is no row of these columns any more.
    static void GiveBack(ObjectParameters* record, uint16_t bits);

    SearchableBxNamedObjectList* const* objectList;
    uint32_t number = 0;
    const SearchableBxNamedObjectList* followedList = nullptr;
    uint64_t followedStamp = 0;
    std::vector<uint64_t> words;
    std::vector<ObjectParameters*> owners;
    std::size_t rowsWithoutRecord = 0;
    uint16_t recordBitsMayBeOn = static_cast<uint16_t>(~kObjectBitsInColumns);
    // The sum of the weights of each word's rows, for rows numbered from weightsFirstRow, over
    // weightsRows rows (made again when either differs).
    mutable std::vector<uint64_t> weightsOfWords;
    mutable uint64_t weightsFirstRow = 0;
    mutable std::size_t weightsRows = 0;
};

// Every RowStateColumns by its number (0 and the numbers of columns gone: null). Never freed,
// so that columns and records that go at the program's end still find it.
inline std::vector<RowStateColumns*>* const theRowStateColumnsByNumber = new std::vector<RowStateColumns*>{nullptr};

// The columns that name the record, or null.
inline RowStateColumns* ColumnsNamedBy(const ObjectParameters* record)
{
    const uint32_t by = record->heldBy;
    return by && by < theRowStateColumnsByNumber->size() ? (*theRowStateColumnsByNumber)[by] : nullptr;
}

// The columns that hold the record's column bits, or null when the record holds them itself.
inline RowStateColumns* ColumnsHoldingRecord(const ObjectParameters* record)
{
    RowStateColumns* columns = ColumnsNamedBy(record);
    return columns && columns->Holds(record) ? columns : nullptr;
}

inline uint16_t RowStateColumns::FlagsOfRow(std::size_t row) const
{
    return static_cast<uint16_t>((owners[row]->flags & ~kObjectBitsInColumns) | BitsOfRow(row));
}
inline void RowStateColumns::SetFlagsOfRow(std::size_t row, uint16_t flags)
{
    owners[row]->flags = flags;
    NoteRecordBits(flags);
    PutBits(words.data(), row, flags);
}

// The record's state bits and drawing attributes as they stand, without the selection rules or
// the null log of the operations below and in the model: the one place besides the
// record's own operations that knows where a row's state is kept, so that callers do not
// depend on the layout. The record must not be null. GetObjectFlagsAndHolder tells the
// columns that hold the record too (null when it holds its bits itself), for a caller that
// then changes only the record's own bits (SetObjectRecordFlags) with one look-up.
inline uint16_t GetObjectFlagsAndHolder(const ObjectParameters* record, RowStateColumns** holder)
{
    RowStateColumns* columns = ColumnsHoldingRecord(record);
    if (holder) *holder = columns;
    if (!columns) return record->flags;
    return static_cast<uint16_t>((record->flags & ~kObjectBitsInColumns) | columns->BitsOf(record));
}
inline uint16_t GetObjectFlags(const ObjectParameters* record) { return GetObjectFlagsAndHolder(record, nullptr); }
inline void SetObjectFlags(ObjectParameters* record, uint16_t flags)
{
    record->flags = flags;
    if (RowStateColumns* columns = ColumnsHoldingRecord(record)) {
        columns->SetBitsOf(record, flags);
        columns->NoteRecordBits(flags);
    }
}
// SetObjectFlags for flags whose column bits are those the holder (from
// GetObjectFlagsAndHolder) already keeps: the columns' bits are left as they are.
inline void SetObjectRecordFlags(ObjectParameters* record, RowStateColumns* holder, uint16_t flags)
{
    record->flags = flags;
    if (holder) holder->NoteRecordBits(flags);
}
// True when any of bits is on.
inline bool HasObjectBits(const ObjectParameters* record, uint16_t bits)
{
    if (!(bits & kObjectBitsInColumns)) return (record->flags & bits) != 0;
    return (GetObjectFlags(record) & bits) != 0;
}
inline void SetObjectBits(ObjectParameters* record, uint16_t bits)
{
    SetObjectFlags(record, static_cast<uint16_t>(GetObjectFlags(record) | bits));
}
inline void ClearObjectBits(ObjectParameters* record, uint16_t bits)
{
    SetObjectFlags(record, static_cast<uint16_t>(GetObjectFlags(record) & ~bits));
}
inline void ToggleObjectBits(ObjectParameters* record, uint16_t bits)
{
    SetObjectFlags(record, static_cast<uint16_t>(GetObjectFlags(record) ^ bits));
}
inline RGBColor GetObjectSymbolColor(const ObjectParameters* record) { return record->symbolColor; }
inline void SetObjectSymbolColor(ObjectParameters* record, const RGBColor& color) { record->symbolColor = color; }
inline RGBColor GetObjectTextColor(const ObjectParameters* record) { return record->textColor; }
inline void SetObjectTextColor(ObjectParameters* record, const RGBColor& color) { record->textColor = color; }
// The marker number and size are stored in 16 bits; wider values keep their low 16 bits.
inline int GetEditableSymbol(const ObjectParameters* record) { return record->editableSymbol; }
inline void SetEditableSymbol(ObjectParameters* record, int symbol)
{
    record->editableSymbol = static_cast<int16_t>(symbol);
}
inline int GetEditableSymbolSize(const ObjectParameters* record) { return record->editableSymbolSize; }
inline void SetEditableSymbolSize(ObjectParameters* record, int size)
{
    record->editableSymbolSize = static_cast<int16_t>(size);
}
inline int16_t GetObjectTextFont(const ObjectParameters* record) { return record->textFont; }
inline void SetObjectTextFont(ObjectParameters* record, int16_t font) { record->textFont = font; }
inline int32_t GetObjectTextStyle(const ObjectParameters* record) { return record->textStyle; }
inline void SetObjectTextStyle(ObjectParameters* record, int32_t style) { record->textStyle = style; }
inline uint8_t GetObjectTextSize(const ObjectParameters* record) { return record->textSize; }
inline void SetObjectTextSize(ObjectParameters* record, uint8_t size) { record->textSize = size; }
inline float GetObjectRotationAngle(const ObjectParameters* record) { return record->rotationAngle; }
inline void SetObjectRotationAngle(ObjectParameters* record, float angle) { record->rotationAngle = angle; }
inline int16_t GetObjectNameOffsetX(const ObjectParameters* record) { return record->nameOffsetX; }
inline int16_t GetObjectNameOffsetY(const ObjectParameters* record) { return record->nameOffsetY; }
inline void SetObjectNameOffsets(ObjectParameters* record, int16_t x, int16_t y)
{
    record->nameOffsetX = x;
    record->nameOffsetY = y;
}
inline void SetObjectNameOffsetX(ObjectParameters* record, int16_t x) { record->nameOffsetX = x; }
inline void SetObjectNameOffsetY(ObjectParameters* record, int16_t y) { record->nameOffsetY = y; }
inline uint8_t GetObjectConnectionType(const ObjectParameters* record) { return record->connectionType; }
inline void SetObjectConnectionType(ObjectParameters* record, uint8_t type) { record->connectionType = type; }
inline uint8_t GetObjectConnectionThickness(const ObjectParameters* record) { return record->connectionThickness; }
inline void SetObjectConnectionThickness(ObjectParameters* record, uint8_t thickness)
{
    record->connectionThickness = thickness;
}

// Each answers 0 or 1; a null record is logged ("nil ob 4", "nil ob 6", "nil ob 3",
// "nil ob 9") and answers 0.
int IsActive(const ObjectParameters* record);
int IsNameToBeDrawn(const ObjectParameters* record);
// Selected counts only while the object is active.
int IsSelected(const ObjectParameters* record);
// What IsSelected answers for each of n records, 1 or 0 into out[k] (a null record: 0,
// unlogged). rows, when given: the row each record is likely to be in the columns that hold
// the first record (the row of each value of a data set built from one worksheet). A record
// that is that row of those columns is answered from their words, without reading the
// record; any other is asked itself. For drawers that count or mark the selected among
// every value: one pass over the rows' words, not one record read a value.
void SelectionOfRecords(ObjectParameters* const* records, const int32_t* rows, std::size_t n, uint8_t* out);
int IsBelongsToZoomedSubsetBitOn(const ObjectParameters* record);
