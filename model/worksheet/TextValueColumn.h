#pragma once
// The texts of one text column: a 4-byte offset per row into blocks of bytes laid out in
// the column's own address space (TextOffsetSpace), instead of an entry object and a heap
// copy per cell. An imported column of a million short texts costs about the texts' own
// bytes and four bytes a row. While the column repeats few values, as a column of
// categories does, each distinct text is stored once and the rows that hold it share it: a
// million rows of a thousand categories cost the four bytes a row and the thousand texts.
//
// Positions are 0-based row numbers (the absolute positions of the named-object list this
// replaces, with the same names for the calls the column makes). A row without a text
// reads as the empty text, never null. Texts are stored up to their first NUL.
//
// Pointer lifetime, the one thing callers rely on: a pointer handed out for a row stays
// valid, showing that row's text, until that row is changed or deleted or the whole store
// goes; changing or deleting other rows, inserting rows and appending never move a stored
// text. A changed text that fits in the old one's bytes, and that no other row shares, is
// written there; otherwise it is stored anew (or shares a text already stored) and the old
// bytes become waste, given back when every text of its block is gone. Rebuilding the
// column (reordering it, changing its type) makes a new store without waste.
#include "foundation/collections/ChangeStamps.h"
#include "model/worksheet/TextOffsetSpace.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TextValueColumn {
public:
    TextValueColumn() = default;
    // n texts from a packed block of blockLength bytes: each record a 16-bit signed
    // big-endian length L followed by L bytes of text (L <= 0: no text). n <= 0 gives an
    // empty store with ok = 1. ok = 0 for a missing block with n > 0, a record that runs
    // past the block (logged) or no memory; the texts made until then stay.
    TextValueColumn(int32_t n, const char* block, size_t blockLength, int* ok);
    ~TextValueColumn() = default;
    TextValueColumn(const TextValueColumn&) = delete;
    TextValueColumn& operator=(const TextValueColumn&) = delete;

    int32_t Howmany() const { return static_cast<int32_t>(rows.size()); }
    // The row's text (the empty text for a row without one); null, logged, out of range.
    const char* GetPointerToTextAbsolutePos(int32_t pos);

    // Appends a text (null or empty: a row without text); 1 and ok = 1, or 0 and ok = 0
    // when memory fails.
    int Insert(const char* text, int* ok);
    // The same for a text whose length the caller knows: text[length] is its NUL.
    int Insert(const char* text, size_t length, int* ok);
    // Inserts a row before pos; past the end, rows without text fill the gap first.
    int InsertAtAbsolutePos(int32_t pos, const char* text, void* unused, int* ok);
    // Replaces the row's text: 1, or 0 for a row out of range (logged) or no memory.
    int ChangeTextAbsolutePosNoResort(int32_t pos, const char* text);
    int ChangeTextAbsolutePosNoResort(int32_t pos, const char* text, size_t length);
    // Rows first .. last take the texts they had count rows on (what was there goes), and
    // rows first .. first + count - 1 are left without text: room made for inserted rows
    // inside a column that already holds the spare rows. 0 (nothing changed) unless
    // 0 <= first <= last, count >= 1 and last + count < Howmany().
    int MoveTextsOn(int32_t first, int32_t last, int32_t count);
    int DeleteObjectAbsolutePos(int32_t pos);
    int MarkItemForDeletionAbsolutePos(int32_t pos);
    // Removes every marked row in one pass; 1.
    int DeleteAllItemsMarkedForDeletion();
    // Recodes every text from the machine's old encoding to UTF-8.
    void TranslateAllTextFromOldEncodingToUTF8();

    // Bytes held for texts (the blocks) and of them the bytes of texts still in use
    // (with their NULs): what a test of the storage's cost reads.
    size_t GetBlockBytes() const;
    size_t GetLiveTextBytes() const { return liveBytes; }
    // Whether texts stored from now on are shared with the rows that hold the same text
    // (on until the column shows that its values seldom repeat).
    bool IsSharingTexts() const { return sharing; }
    // The stamp of the last change to the texts or rows (see ChangeStamps.h).
    uint64_t GetChangeStamp() const { return changeStamp; }

private:
    void Changed() { changeStamp = NextChangeStamp(); }

    // A block: a range of the space, filled from its start.
    struct Block {
        uint32_t begin = 0;   // its first byte's offset
        size_t size = 0;
        size_t used = 0;
        size_t live = 0;   // bytes of texts in use that lie in this block
    };
    // Stores a copy of length bytes of text with its NUL: its offset, 0 when memory fails.
    uint32_t Store(const char* text, size_t length);
    // The text stops being used: its block's count goes down, and a block with no text
    // left in use is given back.
    void Release(uint32_t text);
    size_t BlockOf(uint32_t text) const;
    int Put(int32_t pos, const char* text, size_t length);

    // A stored text for a row: the shared one with those bytes, or a new copy (shared from
    // then on while sharing is on); 0 when memory fails.
    uint32_t Keep(const char* text, size_t length);
    // One row stops holding a stored text: false while other rows still share it.
    bool Unshare(uint32_t text, size_t length);
    // The place in `shared` of the text with those bytes, or of the free slot where it would go.
    size_t SharedSlot(const char* text, size_t length, uint32_t hash, uint64_t head) const;
    // Whether the stored text is one the table shares (then never written over in place).
    bool IsShared(uint32_t text, size_t length) const;
    bool GrowShared();
    // Sharing stops when the texts seldom repeat; texts shared by several rows stay counted.
    void StopSharingIfSeldomRepeated();

    // The shared texts, an open-addressed table (linear probing, a power of two of slots,
    // at most three quarters full; text 0: a free slot).
    struct Shared {
        uint64_t head = 0;   // the text's first eight bytes, zero-padded
        uint32_t text = 0;   // its offset
        uint32_t rows = 0;   // the rows holding it
        uint32_t hash = 0;
    };
    std::vector<Shared> shared;
    size_t sharedTexts = 0;
    size_t offeredTexts = 0;          // texts stored while sharing, for the checks of repetition
    size_t nextRepetitionCheck = 4096;
    bool sharing = true;

    TextOffsetSpace space;
    std::vector<uint32_t> rows;        // offsets into space; 0: a row without text
    std::vector<uint8_t> marked;       // rows marked for deletion (sized when one is)
    std::vector<Block> blocks;         // ordered by offset, for Release's search
    size_t current = static_cast<size_t>(-1);   // the block being filled
    size_t liveBytes = 0;
    size_t nextPackedBytes = 0;   // the size of the next packed block; 0: the first one
    char emptyText[1] = {0};
    uint64_t changeStamp = NextChangeStamp();
};
