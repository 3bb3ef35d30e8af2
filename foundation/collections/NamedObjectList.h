#pragma once
// The general collection of the system: an ordered list of named entries, each with an
// attached data pointer the list never owns, readable in two orders at once: the order
// of insertion (absolute positions) and the order of the names (sorted positions).
//
// Names are ordered and matched with strcmpUpper (case and style tokens ignored); an
// entry without a name reads everywhere as the empty text. Both indexes are caches:
// adding or removing entries drops the sorted index (appending drops the insertion
// index too), and the next operation that needs one builds it again.
//
// Positions are 32-bit and 0-based. Arrays handed to the caller (name pointers,
// positions) are released by the caller with delete[]; the names they point to stay
// the list's own. Texts written into caller buffers: the forms without a size trust
// the caller's buffer; the forms that take the size never write past it (cutting at a
// UTF-8 character boundary) and are the ones our code uses.
#include "foundation/collections/ChangeStamps.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class SearchableBxNamedObjectList;

// One entry; made and deleted only by its list.
class BxNamedObject {
public:
    enum : uint8_t { kMarkedForDeletion = 1, kMarkedAsEdited = 2 };

    // The stored name, or null when the entry has none (the list's getters turn that
    // into the empty text).
    char* Get() { return Name(); }
    void* GetObjectData() { return data; }
    void SetObjectData(void* d) { data = d; }
    int32_t GetIndex() { return position; }
    void SetIndex(int32_t p) { position = p; }

    void MarkItemForDeletion() { flags |= kMarkedForDeletion; }
    void MarkItemAsEdited() { flags |= kMarkedAsEdited; }
    void Clear_ItemMarkedForDeleteionFlag() { flags &= static_cast<uint8_t>(~kMarkedForDeletion); }
    void Clear_ItemMarkedAsEdited() { flags &= static_cast<uint8_t>(~kMarkedAsEdited); }
    int IsItemMarkedForDeletion() { return (flags & kMarkedForDeletion) ? 1 : 0; }
    int IsItemMarkedAsEdited() { return (flags & kMarkedAsEdited) ? 1 : 0; }

    // Raw byte comparison of text with the name (0 for an entry without a name).
    int LexicallyCompareThisOneWithThename(const char* text);
    // 1 when strcmpUpper(name, text) is positive (0 for an entry without a name).
    int ObjectsNameGreaterThanParameter(const char* text);

    // Number of digits after the user's decimal separator at the end of the name: -1
    // when the trailing digits follow another byte, 0 for digits only or no name.
    int GetTheNumberOfDecimals();

private:
    friend class SearchableBxNamedObjectList;
    // The chain's unlinking step (NamedChainLinks.h) reads and sets the links.
    template <typename Entry>
    friend int UnlinkCheckedChainEntry(Entry* entry, Entry*& first, Entry*& last, int32_t count);
    BxNamedObject() = default;
    ~BxNamedObject();
    BxNamedObject(const BxNamedObject&) = delete;
    BxNamedObject& operator=(const BxNamedObject&) = delete;
    // Renames go through the list, which drops its sorted comparison forms with them.
    // A null name empties the stored name in place and gives 0; an empty name leaves the
    // entry without a name; 0 when the copy cannot be made.
    int ChangeName(const char* newName);
    // Pads (with zeros) or cuts (without rounding) the trailing decimals to n digits;
    // digits only get the separator and n zeros. Returns 0 when the rename fails.
    int EnsureThisNumberOfDecimals(int n);
    // Stores a copy of a non-empty text as the name (text may lie in the old name); 0 when
    // memory fails, the old name then kept.
    int StoreName(const char* text);
    int StoreName(const char* text, size_t n);
    void FreeName();

    // The stored name: the entry's own bytes, the owned copy they point to, or null.
    char* Name()
    {
        if (flags & kNameInline) return nameBytes;
        if (!(flags & kNameOwned)) return nullptr;
        char* owned;
        std::memcpy(&owned, nameBytes, sizeof owned);
        return owned;
    }

    BxNamedObject* previous = nullptr;
    BxNamedObject* next = nullptr;
    void* data = nullptr;       // never owned
    // Made with others in a block (InsertRun, InsertAtAbsolutePosBulk): taking the entry out
    // ends it there, and the block goes when its last entry does.
    static constexpr uint8_t kInRun = 0x80;
    // The name is in nameBytes itself (kNameInline), or nameBytes hold the pointer to an
    // owned copy (kNameOwned); neither: the entry has no name.
    static constexpr uint8_t kNameInline = 0x40;
    static constexpr uint8_t kNameOwned = 0x20;
    // A name of up to kInlineName bytes is kept in the entry's own bytes, which otherwise
    // hold the pointer to a longer name's copy: the row names of a large worksheet are
    // mostly short, a block of their own cost more than the names, and a pointer beside
    // the bytes would cost every entry eight bytes more (a million rows hold a million
    // entries). The bytes are not a union with the pointer so that the entry keeps no
    // padding.
    static constexpr size_t kInlineName = 10;
    // At an 8-byte boundary (after the three pointers), so that a pointer kept here is one a
    // leak checker's scan of memory sees.
    char nameBytes[kInlineName + 1] = {};
    uint8_t flags = 0;   // the marks above, kInRun and where the name is kept
    int32_t position = 0;
};

class SearchableBxNamedObjectList {
public:
    SearchableBxNamedObjectList();
    // n entries without data from a packed name block of blockLength bytes: each record
    // a 16-bit signed big-endian length L followed by L bytes of text (L <= 0: no text,
    // an entry without a name). n <= 0 gives an empty list with ok = 1. ok = 0 for a
    // missing block with n > 0, a record that runs past the block (logged) or no memory;
    // the entries made until then stay.
    SearchableBxNamedObjectList(int32_t n, const char* block, size_t blockLength, int* ok);
    ~SearchableBxNamedObjectList();
    SearchableBxNamedObjectList(const SearchableBxNamedObjectList&) = delete;
    SearchableBxNamedObjectList& operator=(const SearchableBxNamedObjectList&) = delete;

    // The stamp of the last change to the entries (names, data, order, count): a reader
    // that kept it knows the list is as it was while it stays the same.
    uint64_t GetChangeStamp() const { return changeStamp; }

    // ---- appending: 1 and ok = 1 on success; 0 and ok = 0 when memory fails
    int Insert(const char* name, void* data, int* ok);
    int Insert(const char* name, int* ok);
    // 0 with ok = 1 and nothing added when an equal name (strcmpUpper) exists.
    int InsertIfNotExist(const char* name, int* ok);
    int InsertIfNotExist(const char* name, void* data, int* ok);
    // Appends n entries at once: entry k takes the lengths[k] bytes at names[k] as its name
    // (cut at a zero byte; no bytes: an entry without a name) and datas[k] as its data
    // (none when datas is null). The same list as n Inserts, the entries made in one block
    // of the list's own, which goes with the list (a large worksheet's rows are read so).
    // 1 and ok = 1; 0 and ok = 0, with nothing added, when memory fails.
    int InsertRun(int32_t n, const char* const* names, const size_t* lengths, void* const* datas, int* ok);
    // recode non-zero: the name is converted from the text encoding to UTF-8 first (as
    // given when the conversion yields nothing).
    int Insert_OptionallyRecode(const char* name, void* data, int* ok, int recode, uint32_t encoding);

    // ---- access by absolute (insertion) position
    int32_t Howmany() { return count; }
    char* GetPointerToTextAbsolutePos(int32_t pos);
    int GetTextAbsolutePos(int32_t pos, char* dst);
    int GetTextAbsolutePos(int32_t pos, char* dst, size_t size);
    void* GetPointerToDataAbsolutePos(int32_t pos);
    // The data of entries firstPos .. firstPos + n - 1 into out, cut at the end of the list;
    // the number written. One pass for walks over many entries.
    int32_t CopyDataAbsoluteRange(int32_t firstPos, int32_t n, void** out);
    int SetPointerToDataAbsolutePos(int32_t pos, void* data);
    int ChangeTextAbsolutePos(int32_t pos, const char* name);
    int ChangeTextAbsolutePosNoResort(int32_t pos, const char* name);
    char** CreateTextPointersToAbsoluteRange(int32_t first, int32_t n);
    // The names (an empty text for none) of entries firstPos .. firstPos + n - 1 into out,
    // cut at the end of the list; the number written. One pass, as CopyDataAbsoluteRange.
    int32_t CopyTextsAbsoluteRange(int32_t firstPos, int32_t n, char** out);

    // ---- access by sorted position (the sorted index is built first when absent)
    char* GetPointerToText(int32_t pos);
    char* GetPointerToText(int32_t pos, int32_t* absolute);
    int GetText(int32_t pos, char* dst);
    int GetText(int32_t pos, char* dst, size_t size);
    void* GetPointerToData(int32_t pos);
    int SetPointerToData(int32_t pos, void* data);
    // Renames and leaves the sorted index as it is (possibly out of order) until the
    // caller's SortObjectList.
    int ChangeText_SortedPos_DO_NOT_RESORT_Caller_Will_Do_At_End(int32_t pos, const char* name);

    // ---- searches
    int32_t DoesItExist(const char* name);                       // sorted position or -1
    int32_t DoesItExistReturnAbsolutePosBinarySearch(const char* name);
    int32_t DoesItExistReturnAbsolutePosBinarySearchCaseSensitive(const char* name);
    int32_t DoesItExistReturnAbsolutePosBinarySearchLenOnly(const char* prefix);
    int32_t DoesItExistReturnAbsolutePosBinarySearchCaseSensitiveLenOnly(const char* prefix);
    int32_t DoesItExistReturnAbsolutePos(const char* name);     // earliest equal entry
    void* DoesItExistReturnVoidDataPointer(const char* name);
    int32_t GetNumberOfOccurences(const char* name);            // exact byte equality

    // ---- marks and deletion
    int MarkItemForDeletionAbsolutePos(int32_t pos);
    int IsItemMarkedForDeletionAbsolutePos(int32_t pos);
    int MarkItemAsEditedAbsolutePos(int32_t pos);
    int IsItemMarkedAsEditedAbsolutePos(int32_t pos);
    int DeleteAllItemsMarkedForDeletion();
    int DeleteObjectAbsolutePos(int32_t pos);
    int DeleteObjectSortedPos(int32_t pos);
    void EmptyTheList();

    // ---- free-use slots of the owner
    void SetDFPValueNo(int i, double v);
    double GetDFPValueNo(int i);
    void SetunsignedcharNo(int i, unsigned char v);
    unsigned char GetunsignedcharNo(int i);
    void SetActiveItem(uint32_t item) { activeItem = item; }
    uint32_t GetActiveItem() { return activeItem; }

    // ---- maintenance
    int SortObjectList();
    int CreateAbsolutePosObjectList();
    void CheckSearchListIntegrity() {}
    void DumpListSorted();
    char* ChangeNULLToPointerToEmpty(char* text) { return text ? text : emptyText; }

    // ---- positional insertion
    int InsertAtAbsolutePos(int32_t pos, const char* name, void* data, int* ok);
    int InsertAtAbsolutePosBulk(int32_t pos, char** names, void** datas, int32_t n, int* ok);
    int InsertAtAbsolutePosMakeUniqueNameIfExist(int32_t pos, const char* name, void* data, int* ok);
    // A null or empty name takes the base "Var". Returns the stored name, or null.
    char* InsertAtAbsolutePosMakeUniqueNameIfExistReturnAccept(int32_t pos, const char* name, void* data,
                                                              int* ok);
    int InsertMakeUniqueNameIfExist(const char* name, void* data, int* ok);
    char* InsertMakeUniqueNameIfExistReturnAccept(const char* name, void* data, int* ok);
    int MoveFirstObjectBehindSecond(int32_t from, int32_t to);

    // ---- names
    // The name the entry at pos may take instead of wanted: wanted itself, or wanted
    // followed by "_1", "_2", ... The sized form gives 0 and an empty result when the
    // name would not fit.
    int CanWeChangeTextAbsolutePos(int32_t pos, const char* wanted, char* result);
    int CanWeChangeTextAbsolutePos(int32_t pos, const char* wanted, char* result, size_t size);
    void EnsureAllNamesAreUnique();
    void DeleteAllDuplicatesCompareUppercase();
    void TagAllDuplicateUCaseCompareNamesExceptTheAbsoluteFirstForDeletion();
    int NextItemIsEqualCompUpper(int32_t i, int32_t* j, BxNamedObject** array, int32_t n);
    void StripOffAnyTrailingCharsAndCharAfterCharForAllVars(char c);
    void TranslateAllTextFromOldEncodingToUTF8();
    void TryeToMakeAllEntriesInTheListHavingTheSameNumDecimalsFromMax();

    // ---- reordering
    int ReOrderAccordingToThisIPList(const int32_t* order);
    int InvertTheAbsoluteOrderInList();
    // The sorted index in ascending order of values[absolute position]; name searches
    // are wrong until the next change drops that index.
    int SortObjectListAccordingToDFPArray(const double* values);

    // ---- groups (names of the form group, separator, member)
    int32_t* CreateListOfUniqueGroupsMinusOneDuplicates(int32_t* positions, int32_t n, const char* separator,
                                                        int32_t* resultCount);
    int32_t* CreateLongListOfGroupMembers(int32_t pos, const char* separator, char** members, int32_t n);

    // ---- derived lists, owned by the caller (names copied, no data)
    SearchableBxNamedObjectList* CreateCloneNameListIgnoreAssociatedData();
    SearchableBxNamedObjectList* CreateListOfAllUniqueItems();

private:
    BxNamedObject* NewEntry(const char* name, void* data);
    // n new entries side by side in blocks, linked to one another in order and numbered
    // from position, not yet in the list: entry k takes names[k] as its name (its
    // lengths[k] bytes cut at a zero byte, or the whole text when lengths is null; none:
    // no name) and datas[k] as its data (none when datas is null). False, with nothing
    // made, when memory fails.
    static bool MakeEntryRun(int32_t n, const char* const* names, const size_t* lengths, void* const* datas,
                             int32_t position, BxNamedObject** head, BxNamedObject** tail);
    // Ends an entry taken out of the list (deletes it, or ends it in its block, which goes
    // with its last entry).
    static void ReleaseEntry(BxNamedObject* entry);
    void AppendEntry(BxNamedObject* entry);
    bool InsertIntoDistinctSortedIndex(BxNamedObject* entry);
    bool RemoveFromDistinctSortedIndex(BxNamedObject* entry);
    void DropSortedIndex();
    // Gives up the distinct order of the sorted index and what MakeUniqueName remembered by it.
    void ForgetDistinctOrder();
    void DropAbsoluteIndex();
    void RenumberAlongChain();
    // Renumbers the chain when a removal left the positions behind it (positionsStale):
    // every reader of an entry's position calls it first.
    void SettlePositions();
    void RelinkFromAbsoluteIndex();
    BxNamedObject* EntryAtAbsolutePos(int32_t pos);
    // The entry at that absolute or sorted position (the sorted index made when missing);
    // null after the index error message when pos is outside the list, null when the
    // sorted index cannot be made.
    BxNamedObject* EntryAtCheckedAbsolutePos(int32_t pos, const char* indexError);
    BxNamedObject* EntryAtCheckedSortedPos(int32_t pos, const char* indexError);
    // A new array of the count entries in chain order, each entry's position set to its
    // place; null (positions untouched) when memory fails.
    BxNamedObject** NewChainOrderIndex();
    // Links the run head .. tail of n new entries (linked among themselves) after the last
    // entry; the cursor goes to the new last entry.
    void AppendLinkedRun(BxNamedObject* head, BxNamedObject* tail, int32_t n);
    // The index becomes the sorted index (the old one and its comparison forms dropped).
    void TakeSortedIndex(BxNamedObject** index);
    // Marks the entry at pos, or answers its mark (0 outside the list).
    int MarkEntryAbsolutePos(int32_t pos, void (BxNamedObject::*mark)());
    int IsEntryMarkedAbsolutePos(int32_t pos, int (BxNamedObject::*isMarked)());
    // The entry's name (empty for none) into dst within size; 0 for no entry.
    int CopyEntryName(BxNamedObject* entry, char* dst, size_t size);
    BxNamedObject* WalkToAbsolutePos(int32_t pos, int logMessages);
    // strcmpUpper(query, name at sorted slot), through the slot's comparison form when
    // the forms stand and the query's is given.
    int CompareAt(int32_t slot, const char* query, const char* queryKey);
    // strcmpUpper of two entries' names (missing names read as empty).
    int CompareEntries(BxNamedObject* a, BxNamedObject* b);
    int CompareSlots(int32_t a, int32_t b);
    const char* KeyAt(int32_t slot) const { return keyArena + sortedKeys[slot]; }
    // Writes the comparison form of name (null: no name) at the end of the forms' arena;
    // false, with nothing kept, when memory fails or the arena would pass 32-bit offsets.
    bool AppendKey(const char* name, uint32_t* offset);
    bool MakeKeysInChainOrder(uint32_t* offsets);
    void DropKeys();
    int RenameEntry(BxNamedObject* entry, const char* name);
    // The sorted slots [from, to) whose forms equal queryKey (the forms must stand).
    void EqualRun(const char* queryKey, int32_t* from, int32_t* to);
    // The earliest inserted entry whose name equals name, or null.
    BxNamedObject* EarliestEqual(const char* name);
    void CheckKeyMarks();
    // compare(sorted slot) < 0, 0, > 0 as the query sorts before, at, after the slot.
    template <typename Comparison>
    int32_t BinarySearch(Comparison compare);
    int InsertAtAbsolutePosWithLog(int32_t pos, const char* name, void* data, int* ok, int logMessages,
                                   BxNamedObject** made);
    int RemoveEntry(BxNamedObject* entry);
    std::string MakeUniqueName(const char* base);

    void Changed() { changeStamp = NextChangeStamp(); }

    uint64_t changeStamp = NextChangeStamp();
    int32_t count = 0;
    char emptyText[1] = {0};
    BxNamedObject* first = nullptr;
    BxNamedObject* last = nullptr;
    BxNamedObject* cursor = nullptr;
    int32_t cursorPosition = -1;   // always the cursor's place, stale positions or not
    bool positionsStale = false;
    BxNamedObject** sortedIndex = nullptr;
    size_t sortedCapacity = 0;   // entries the sorted index has room for
    // The sorted index holds every name once (no two comparison forms equal) and is in
    // order: an appended name that is new can then take its place in it directly, since
    // the one sorted order of distinct names is what a full sort would give.
    bool sortedIndexDistinct = false;
    // While the index stays distinct: the comparison form of the last base MakeUniqueName
    // numbered, and a suffix below which every one is taken.
    std::string uniqueSuffixStem;
    size_t uniqueSuffixNext = 0;
    BxNamedObject** absoluteIndex = nullptr;
    // The entries' data in insertion order, made for walks over many entries (so that they
    // read one array instead of every entry) and dropped with the insertion index or when
    // data is set through the sorted order.
    void** dataIndex = nullptr;
    unsigned char byteSlots[5] = {0, 0, 0, 0, 0};
    double numberSlots[5];
    uint32_t activeItem = 0;
    // The comparison forms of the names (markup removed, upper-cased), one a sorted slot:
    // sortedKeys[i] is the offset in keyArena of the form of sortedIndex[i]'s name, so that
    // sorting and searching compare clean forms instead of cleaning both names each time.
    // Made with the index by a name sort, kept while new names take their place in it,
    // dropped with it and by any rename while it stands; while they stand the index is in
    // name order. They are not kept in the entries, which a large worksheet has a million
    // of; walks along the insertion order compare the names as they go.
    uint32_t* sortedKeys = nullptr;
    char* keyArena = nullptr;
    size_t keyArenaUsed = 0;
    size_t keyArenaCapacity = 0;
    // The style-token marks the comparison forms were made with.
    char keyStartMark = 0;
    char keyEndMark = 0;
};

// For a list whose data pointers are named-object lists: deletes every non-null data
// list (in insertion order), then the list itself. A null list does nothing.
void KillPlainSearchableBxNamedObjectListOfSearchableBxNamedObjectLists(SearchableBxNamedObjectList* list);

// Splits a label into its style runs: a new list with one entry per run in text order
// and kinds[i] = the token letter of run i, or a blank for plain text. Null for a text
// of up to 3 bytes or without a start mark, or when memory fails. The sized form also
// gives null when the runs outnumber kindsSize.
SearchableBxNamedObjectList* CreateVectorOfSubstringsForAllRuns(const char* text, char* kinds);
SearchableBxNamedObjectList* CreateVectorOfSubstringsForAllRuns(const char* text, char* kinds, size_t kindsSize);
