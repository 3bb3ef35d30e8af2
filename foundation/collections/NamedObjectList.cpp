// The named-object list: entries, the two indexes, appending, access by either position,
// the searches, deletion and the owner's slots.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/NamedChainLinks.h"
#include "foundation/collections/PackedNameBlock.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "foundation/blockfile/ByteOrder.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"
#include "foundation/text/TextEncodings.h"

namespace {

char* CopyOfText(const char* text)
{
    size_t n = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

// The form of a name that strcmpUpper compares: style markup removed, letters in
// capitals. Comparing two such forms byte by byte gives the sign strcmpUpper gives for
// the names themselves. Null when memory fails.
char* MakeComparisonKey(const char* name)
{
    char* key = CopyOfText(name);
    if (!key) return nullptr;
    RemoveSubAndSupercriptEtcControlCharsFromString(key);
    ChangeStringToUppercase(key);
    return key;
}

// Writes the comparison form of the n bytes of name to out (room for n + 1) and gives its
// length. A name without markup is only upper-cased as it is copied; one with a style
// token or a pilcrow is cleaned as MakeComparisonKey cleans it.
size_t WriteComparisonKey(const char* name, size_t n, char* out)
{
    const unsigned char start =
        static_cast<unsigned char>(TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : '!');
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == start || c == 0xC2) {
            std::memcpy(out, name, n);
            out[n] = 0;
            RemoveSubAndSupercriptEtcControlCharsFromString(out);
            ChangeStringToUppercase(out);
            return std::strlen(out);
        }
        out[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    out[n] = 0;
    return n;
}

// The comparison form of a name looked for, written into a buffer of its own for a name of
// ordinary length: names are looked up for every cell some readers and writers touch, and a
// copy of the form on the heap for each cost more than the search it served. Null, as
// MakeComparisonKey's, when the memory for a long name's form fails.
class QueryKey {
public:
    explicit QueryKey(const char* name)
    {
        const size_t n = std::strlen(name);
        if (n >= sizeof local) {
            heap.reset(new (std::nothrow) char[n + 1]);
            key = heap.get();
        }
        if (key) WriteComparisonKey(name, n, key);
    }
    QueryKey(const QueryKey&) = delete;
    QueryKey& operator=(const QueryKey&) = delete;
    char* get() const { return key; }

private:
    char local[128];
    std::unique_ptr<char[]> heap;
    char* key = local;
};

inline unsigned char UpperByte(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// A comparison form to look for along a list: the form, its length, and how many of its
// first bytes hold no style-token start mark or pilcrow byte.
struct SoughtForm {
    const char* key;
    size_t length;
    size_t plain;
    unsigned char start, end;
};

SoughtForm MakeSoughtForm(const char* key)
{
    SoughtForm sought{key, std::strlen(key), 0, 0, 0};
    sought.start =
        static_cast<unsigned char>(TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : '!');
    sought.end = static_cast<unsigned char>(TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : ';');
    while (sought.plain < sought.length) {
        unsigned char c = static_cast<unsigned char>(key[sought.plain]);
        if (c == sought.start || c == 0xC2) break;
        ++sought.plain;
    }
    return sought;
}

// Whether the comparison form of name equals the form sought, without making the form of
// the whole name: the bytes before a name's first style-token start mark or pilcrow are
// its form's own bytes, upper-cased, and cleaning never reaches back before that mark, so
// the name is compared in place until it differs (most names do at once) or may hold one.
// Nor does cleaning touch the bytes after the last start mark, end mark or byte of a
// pilcrow (a token is removed only up to its end mark), so those must end the form sought;
// only then is the form of the rest made and compared with the rest of the form sought.
bool FormEquals(const SoughtForm& sought, const char* name)
{
    const char* key = sought.key;
    const size_t keyLength = sought.length;
    const unsigned char start = sought.start, end = sought.end;
    // The name's first sought.plain bytes match only bytes that are no marks, so a mismatch
    // there at a byte that is no mark either tells the forms apart.
    size_t i = 0;
    for (; i < sought.plain; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (UpperByte(c) != static_cast<unsigned char>(key[i])) {
            if (c != start && c != 0xC2) return false;
            break;
        }
    }
    if (i == keyLength) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == 0) return true;
        if (c != start && c != 0xC2) return false;
    }
    const char* rest = name + i;
    const size_t n = std::strlen(rest);
    size_t tail = n;
    while (tail > 0) {
        unsigned char c = static_cast<unsigned char>(rest[tail - 1]);
        if (c == start || c == end || c == 0xC2 || c == 0xB6) break;
        --tail;
    }
    if (n - tail > keyLength - i) return false;
    const char* keyTail = key + keyLength - (n - tail);
    for (size_t k = 0; k < n - tail; ++k)
        if (UpperByte(static_cast<unsigned char>(rest[tail + k])) != static_cast<unsigned char>(keyTail[k]))
            return false;
    char local[128];
    char* form = n < sizeof local ? local : static_cast<char*>(std::malloc(n + 1));
    if (!form) return strcmpUpper(key, name) == 0;
    WriteComparisonKey(rest, n, form);
    bool equal = std::strcmp(key + i, form) == 0;
    if (form != local) std::free(form);
    return equal;
}

}  // namespace

// ---------------------------------------------------------------- the entry

BxNamedObject::~BxNamedObject()
{
    FreeName();
}

void BxNamedObject::FreeName()
{
    if (flags & kNameOwned) std::free(Name());
    flags = static_cast<uint8_t>(flags & ~(kNameInline | kNameOwned));
}

int BxNamedObject::StoreName(const char* text) { return StoreName(text, std::strlen(text)); }

int BxNamedObject::StoreName(const char* text, size_t n)
{
    if (n <= kInlineName) {
        // The old copy goes only after the move: the text may lie in it, or be the name
        // in these bytes themselves.
        char* old = flags & kNameOwned ? Name() : nullptr;
        std::memmove(nameBytes, text, n);
        nameBytes[n] = 0;
        std::free(old);
        flags = static_cast<uint8_t>((flags & ~kNameOwned) | kNameInline);
        return 1;
    }
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy) return 0;
    std::memcpy(copy, text, n);
    copy[n] = 0;
    FreeName();
    std::memcpy(nameBytes, &copy, sizeof copy);
    flags = static_cast<uint8_t>(flags | kNameOwned);
    return 1;
}

int BxNamedObject::ChangeName(const char* newName)
{
    if (!newName) {
        if (char* name = Name()) name[0] = 0;
        return 0;
    }
    if (!newName[0]) {
        FreeName();
        return 1;
    }
    return StoreName(newName);
}

int BxNamedObject::LexicallyCompareThisOneWithThename(const char* text)
{
    const char* name = Name();
    if (!name) return 0;
    return std::strcmp(text ? text : "", name);
}

int BxNamedObject::ObjectsNameGreaterThanParameter(const char* text)
{
    const char* name = Name();
    if (!name) return 0;
    return strcmpUpper(name, text) > 0 ? 1 : 0;
}

// ---------------------------------------------------------------- construction

SearchableBxNamedObjectList::SearchableBxNamedObjectList()
{
    for (double& v : numberSlots) v = UNDEFINED_VALUE;
}

SearchableBxNamedObjectList::SearchableBxNamedObjectList(int32_t n, const char* block, size_t blockLength, int* ok)
    : SearchableBxNamedObjectList()
{
    int dummy = 1;
    if (!ok) ok = &dummy;
    *ok = 1;
    if (n <= 0) return;
    if (!block) {
        *ok = 0;
        return;
    }
    std::string text;
    if (!WalkPackedNameBlock(n, block, blockLength, [&](const char* bytes, size_t length) {
            const char* name = nullptr;
            if (bytes) {
                text.assign(bytes, length);
                name = text.c_str();
            }
            return Insert(name, nullptr, ok) != 0;
        }))
        *ok = 0;
}

SearchableBxNamedObjectList::~SearchableBxNamedObjectList()
{
    EmptyTheList();
}

void KillPlainSearchableBxNamedObjectListOfSearchableBxNamedObjectLists(SearchableBxNamedObjectList* list)
{
    if (!list) return;
    int32_t n = list->Howmany();
    for (int32_t i = 0; i < n; ++i) {
        auto* inner = static_cast<SearchableBxNamedObjectList*>(list->GetPointerToDataAbsolutePos(i));
        if (inner) delete inner;
    }
    delete list;
}

// ---------------------------------------------------------------- internals

BxNamedObject* SearchableBxNamedObjectList::NewEntry(const char* name, void* data)
{
    static_assert(offsetof(BxNamedObject, nameBytes) % alignof(char*) == 0,
                  "a long name's pointer lies where a scan of memory for pointers finds it");
    BxNamedObject* entry = new (std::nothrow) BxNamedObject;
    if (!entry) return nullptr;
    if (name && name[0] && !entry->StoreName(name)) {
        delete entry;
        return nullptr;
    }
    entry->data = data;
    return entry;
}

namespace {

// The blocks of entries made many at once (the rows of a worksheet read, appended or put
// back by an undo): a count of the entries still in use, then the entries. A block is
// aligned to kEntryBlockBytes, so that an entry finds its block from its own address, and
// goes back to the heap with its last entry, so that rows deleted and put back again and
// again take no more memory each time. Made one by one, an entry would be a heap block of
// its own (the entry and the allocator's header), one malloc and one free a row.
// The alignment is a megabyte: the heap hands out an aligned block from a stretch of the
// block's size and its alignment, whose unused part costs a page or two of memory each
// time (with blocks of 32 KB, a million rows' entries took a quarter more memory); at a
// megabyte the stretch is mapped for it, and what the block does not use is never touched.
constexpr size_t kEntryBlockBytes = size_t{1} << 20;
// Fewer entries than this at once are made a heap block each, as single ones are: a few
// rows put back would otherwise take a megabyte of address space.
constexpr int32_t kLeastEntriesInBlocks = 1024;
struct EntryBlock {
    int32_t live;
};
constexpr size_t kFirstEntry = (sizeof(EntryBlock) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                               alignof(std::max_align_t);

EntryBlock* BlockOfEntry(void* entry)
{
    return reinterpret_cast<EntryBlock*>(reinterpret_cast<std::uintptr_t>(entry) & ~(kEntryBlockBytes - 1));
}

}  // namespace

bool SearchableBxNamedObjectList::MakeEntryRun(int32_t n, const char* const* names, const size_t* lengths,
                                               void* const* datas, int32_t position, BxNamedObject** head,
                                               BxNamedObject** tail)
{
    static_assert(kFirstEntry % alignof(BxNamedObject) == 0, "entries lie at their own alignment in a block");
    constexpr int32_t perBlock = static_cast<int32_t>((kEntryBlockBytes - kFirstEntry) / sizeof(BxNamedObject));
    if (n <= 0) return false;
    // A new entry holds no name yet: a short one goes straight into its own bytes.
    auto nameEntry = [&](BxNamedObject* entry, int32_t k) {
        const char* text = names[k];
        size_t length = !text ? 0 : lengths ? lengths[k] : std::strlen(text);
        if (const void* zero = lengths && length ? std::memchr(text, 0, length) : nullptr)
            length = static_cast<size_t>(static_cast<const char*>(zero) - text);
        if (length && length <= BxNamedObject::kInlineName) {
            std::memcpy(entry->nameBytes, text, length);
            entry->flags |= BxNamedObject::kNameInline;
            return true;
        }
        return !length || entry->StoreName(text, length) != 0;
    };
    auto link = [&](BxNamedObject* entry, int32_t k, BxNamedObject** previous) {
        entry->data = datas ? datas[k] : nullptr;
        entry->previous = *previous;
        entry->position = position + k;
        if (*previous) (*previous)->next = entry;
        else *head = entry;
        *previous = entry;
    };
    if (n < kLeastEntriesInBlocks) {
        BxNamedObject* previous = nullptr;
        *head = nullptr;
        for (int32_t k = 0; k < n; ++k) {
            BxNamedObject* entry = new (std::nothrow) BxNamedObject;
            if (entry && !nameEntry(entry, k)) {
                delete entry;
                entry = nullptr;
            }
            if (!entry) {
                for (BxNamedObject* e = *head; e;) {
                    BxNamedObject* next = e->next;
                    delete e;
                    e = next;
                }
                return false;
            }
            link(entry, k, &previous);
        }
        *tail = previous;
        return true;
    }
    // Every block is had before any entry is made, so that a failure leaves nothing made.
    std::vector<unsigned char*> blocks;
    blocks.reserve(static_cast<size_t>((n + perBlock - 1) / perBlock));
    for (int32_t left = n; left > 0; left -= perBlock) {
        const int32_t inBlock = std::min(left, perBlock);
        void* raw = nullptr;
        if (posix_memalign(&raw, kEntryBlockBytes, kFirstEntry + static_cast<size_t>(inBlock) * sizeof(BxNamedObject)) !=
            0) {
            for (unsigned char* made : blocks) std::free(made);
            return false;
        }
        new (raw) EntryBlock{inBlock};
        blocks.push_back(static_cast<unsigned char*>(raw));
    }
    BxNamedObject* previous = nullptr;
    *head = nullptr;
    for (int32_t k = 0; k < n; ++k) {
        unsigned char* place = blocks[static_cast<size_t>(k / perBlock)] + kFirstEntry +
                               static_cast<size_t>(k % perBlock) * sizeof(BxNamedObject);
        BxNamedObject* entry = new (place) BxNamedObject;
        entry->flags = BxNamedObject::kInRun;
        if (!nameEntry(entry, k)) {
            for (BxNamedObject* e = *head; e;) {
                BxNamedObject* next = e->next;
                e->~BxNamedObject();
                e = next;
            }
            entry->~BxNamedObject();
            for (unsigned char* made : blocks) std::free(made);
            return false;
        }
        link(entry, k, &previous);
    }
    *tail = previous;
    return true;
}

void SearchableBxNamedObjectList::ReleaseEntry(BxNamedObject* entry)
{
    if (!(entry->flags & BxNamedObject::kInRun)) {
        delete entry;
        return;
    }
    entry->~BxNamedObject();
    EntryBlock* block = BlockOfEntry(entry);
    if (--block->live == 0) std::free(block);
}

void SearchableBxNamedObjectList::AppendEntry(BxNamedObject* entry)
{
    SettlePositions();
    if (!InsertIntoDistinctSortedIndex(entry)) DropSortedIndex();
    DropAbsoluteIndex();
    entry->previous = last;
    entry->next = nullptr;
    if (last) last->next = entry;
    else first = entry;
    last = entry;
    entry->position = count;
    cursor = entry;
    cursorPosition = count;
    ++count;
}

void SearchableBxNamedObjectList::DropSortedIndex()
{
    delete[] sortedIndex;
    sortedIndex = nullptr;
    sortedCapacity = 0;
    DropKeys();
}

void SearchableBxNamedObjectList::DropKeys()
{
    delete[] sortedKeys;
    sortedKeys = nullptr;
    std::free(keyArena);
    keyArena = nullptr;
    keyArenaUsed = keyArenaCapacity = 0;
    ForgetDistinctOrder();
}

int SearchableBxNamedObjectList::RenameEntry(BxNamedObject* entry, const char* name)
{
    DropKeys();
    return entry->ChangeName(name);
}

bool SearchableBxNamedObjectList::AppendKey(const char* name, uint32_t* offset)
{
    const size_t n = name ? std::strlen(name) : 0;
    const size_t needed = keyArenaUsed + n + 1;
    if (needed > UINT32_MAX) return false;
    if (needed > keyArenaCapacity) {
        size_t capacity = std::max(needed, keyArenaCapacity + keyArenaCapacity / 2);
        if (capacity > UINT32_MAX) capacity = UINT32_MAX;
        char* grown = static_cast<char*>(std::realloc(keyArena, capacity));
        if (!grown) return false;
        keyArena = grown;
        keyArenaCapacity = capacity;
    }
    *offset = static_cast<uint32_t>(keyArenaUsed);
    keyArenaUsed += WriteComparisonKey(name ? name : "", n, keyArena + keyArenaUsed) + 1;
    return true;
}

// The forms of the names along the chain into one arena sized for them all; offsets[p] is
// the form of the p-th entry's. False, with no arena, when memory fails.
bool SearchableBxNamedObjectList::MakeKeysInChainOrder(uint32_t* offsets)
{
    DropKeys();
    size_t total = 0;
    for (BxNamedObject* e = first; e; e = e->next) total += (e->Name() ? std::strlen(e->Name()) : 0) + 1;
    if (total > UINT32_MAX) return false;
    keyArena = static_cast<char*>(std::malloc(total));
    if (!keyArena) return false;
    keyArenaCapacity = total;
    int32_t p = 0;
    for (BxNamedObject* e = first; e && p < count; e = e->next, ++p) AppendKey(e->Name(), &offsets[p]);
    return true;
}

void SearchableBxNamedObjectList::ForgetDistinctOrder()
{
    sortedIndexDistinct = false;
    uniqueSuffixStem.clear();
    uniqueSuffixNext = 0;
}

// Places a new entry in a sorted index of distinct names when its name is new too, so that
// appending to a list that is searched between appends does not sort it again each time.
// False (the caller drops the index) when the index is absent or holds equal names, when
// the name equals one already listed, or when memory fails.
bool SearchableBxNamedObjectList::InsertIntoDistinctSortedIndex(BxNamedObject* entry)
{
    if (!sortedIndex || !sortedIndexDistinct || count <= 0) return false;
    CheckKeyMarks();
    if (!sortedIndexDistinct || !sortedKeys) return false;   // the marks changed: the forms went
    // The new form is written at the arena's end; a name found equal leaves it there, as the
    // caller then drops the index and the arena with it.
    uint32_t offset = 0;
    if (!AppendKey(entry->Name(), &offset)) return false;
    const char* key = keyArena + offset;
    int32_t lo = 0, hi = count;
    while (lo < hi) {
        int32_t mid = lo + (hi - lo) / 2;
        int c = std::strcmp(key, KeyAt(mid));
        if (c == 0) return false;
        if (c > 0) lo = mid + 1;
        else hi = mid;
    }
    // The index grows by half again when full, so that a reader appending thousands of
    // columns moves pointers within one block instead of copying the index per column.
    if (sortedCapacity < static_cast<size_t>(count) + 1) {
        size_t capacity = static_cast<size_t>(count) + 1 + static_cast<size_t>(count) / 2;
        BxNamedObject** index = new (std::nothrow) BxNamedObject*[capacity];
        uint32_t* keys = new (std::nothrow) uint32_t[capacity];
        if (!index || !keys) {
            delete[] index;
            delete[] keys;
            return false;
        }
        std::copy(sortedIndex, sortedIndex + count, index);
        std::copy(sortedKeys, sortedKeys + count, keys);
        delete[] sortedIndex;
        delete[] sortedKeys;
        sortedIndex = index;
        sortedKeys = keys;
        sortedCapacity = capacity;
    }
    std::copy_backward(sortedIndex + lo, sortedIndex + count, sortedIndex + count + 1);
    std::copy_backward(sortedKeys + lo, sortedKeys + count, sortedKeys + count + 1);
    sortedIndex[lo] = entry;
    sortedKeys[lo] = offset;
    return true;
}

// Takes an entry out of a sorted index of distinct names, which then stays what a full sort
// of the names left would give: deleting columns one after another (each looked up by name)
// sorted the whole list again for every column. What MakeUniqueName remembered goes, as the
// name taken out may be one of the suffixes it counted as taken. False (the caller drops the
// index) when the index is absent, holds equal names or its forms are gone.
bool SearchableBxNamedObjectList::RemoveFromDistinctSortedIndex(BxNamedObject* entry)
{
    if (!sortedIndex || !sortedIndexDistinct || count <= 1) return false;
    CheckKeyMarks();
    if (!sortedIndexDistinct || !sortedKeys) return false;   // the marks changed: the forms went
    const QueryKey key(entry->Name() ? entry->Name() : emptyText);
    if (!key.get()) return false;
    int32_t lo = 0, hi = count;
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (std::strcmp(KeyAt(mid), key.get()) < 0) lo = mid + 1;
        else hi = mid;
    }
    if (lo >= count || sortedIndex[lo] != entry) return false;
    std::copy(sortedIndex + lo + 1, sortedIndex + count, sortedIndex + lo);
    std::copy(sortedKeys + lo + 1, sortedKeys + count, sortedKeys + lo);
    uniqueSuffixStem.clear();
    uniqueSuffixNext = 0;
    return true;
}

void SearchableBxNamedObjectList::DropAbsoluteIndex()
{
    delete[] absoluteIndex;
    absoluteIndex = nullptr;
    delete[] dataIndex;
    dataIndex = nullptr;
}

void SearchableBxNamedObjectList::RenumberAlongChain()
{
    int32_t p = 0;
    for (BxNamedObject* e = first; e; e = e->next) e->position = p++;
    if (cursor) cursorPosition = cursor->position;
    positionsStale = false;
}

void SearchableBxNamedObjectList::SettlePositions()
{
    if (positionsStale) RenumberAlongChain();
}

// Links the chain in the order of the insertion index and renumbers.
void SearchableBxNamedObjectList::RelinkFromAbsoluteIndex()
{
    delete[] dataIndex;   // the order changed under it
    dataIndex = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        BxNamedObject* e = absoluteIndex[i];
        e->previous = i > 0 ? absoluteIndex[i - 1] : nullptr;
        e->next = i + 1 < count ? absoluteIndex[i + 1] : nullptr;
        e->position = i;
    }
    first = count ? absoluteIndex[0] : nullptr;
    last = count ? absoluteIndex[count - 1] : nullptr;
    positionsStale = false;
}

// The entry at an absolute position (checked by the caller): through the insertion
// index; without one, a few steps from an end or the cursor (so that appending and
// reading the new entry in turn does not rebuild the index each time), else through
// the index built now, or by a walk when it cannot be built.
BxNamedObject* SearchableBxNamedObjectList::EntryAtAbsolutePos(int32_t pos)
{
    if (absoluteIndex) return absoluteIndex[pos];
    const int32_t kShortWalk = 8;
    int32_t fromCursor = cursor ? (pos > cursorPosition ? pos - cursorPosition : cursorPosition - pos) : kShortWalk + 1;
    if (pos <= kShortWalk || count - 1 - pos <= kShortWalk || fromCursor <= kShortWalk)
        return WalkToAbsolutePos(pos, 0);
    if (CreateAbsolutePosObjectList()) return absoluteIndex[pos];
    return WalkToAbsolutePos(pos, 0);
}

BxNamedObject* SearchableBxNamedObjectList::WalkToAbsolutePos(int32_t pos, int logMessages)
{
    int32_t d = pos > cursorPosition ? pos - cursorPosition : cursorPosition - pos;
    BxNamedObject* e = nullptr;
    if (cursor && d < pos && d < count - pos - 1) {
        e = cursor;
        if (pos < cursorPosition) {
            for (int32_t i = cursorPosition; i > pos && e; --i) e = e->previous;
            if (!e && logMessages) SendCharMessage("Current NULL 1");
        } else {
            for (int32_t i = cursorPosition; i < pos && e; ++i) e = e->next;
            if (!e && logMessages) SendCharMessage("Current NULL 2");
        }
    } else if (count - pos - 1 < pos) {
        e = last;
        for (int32_t i = count - 1; i > pos && e; --i) e = e->previous;
        if (!e && logMessages) SendCharMessage("Current NULL 3");
    } else {
        e = first;
        for (int32_t i = 0; i < pos && e; ++i) e = e->next;
        if (!e && logMessages) SendCharMessage("Current NULL 4");
    }
    if (e) {
        cursor = e;
        cursorPosition = pos;
    }
    return e;
}

// Cached keys are made with the style-token marks of the moment; should the marks
// change, every key is made again.
void SearchableBxNamedObjectList::CheckKeyMarks()
{
    char start = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : 0;
    char end = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : 0;
    if (start == keyStartMark && end == keyEndMark) return;
    DropKeys();
    keyStartMark = start;
    keyEndMark = end;
}

int SearchableBxNamedObjectList::CompareAt(int32_t slot, const char* query, const char* queryKey)
{
    if (queryKey && sortedKeys) return std::strcmp(queryKey, KeyAt(slot));
    BxNamedObject* entry = sortedIndex[slot];
    return strcmpUpper(query, entry->Name() ? entry->Name() : emptyText);
}

int SearchableBxNamedObjectList::CompareEntries(BxNamedObject* a, BxNamedObject* b)
{
    return strcmpUpper(a->Name() ? a->Name() : emptyText, b->Name() ? b->Name() : emptyText);
}

int SearchableBxNamedObjectList::CompareSlots(int32_t a, int32_t b)
{
    if (sortedKeys) return std::strcmp(KeyAt(a), KeyAt(b));
    return CompareEntries(sortedIndex[a], sortedIndex[b]);
}

void SearchableBxNamedObjectList::EqualRun(const char* queryKey, int32_t* from, int32_t* to)
{
    int32_t lo = 0, hi = count;
    while (lo < hi) {
        int32_t mid = lo + (hi - lo) / 2;
        if (std::strcmp(KeyAt(mid), queryKey) < 0) lo = mid + 1;
        else hi = mid;
    }
    int32_t end = lo;
    while (end < count && std::strcmp(KeyAt(end), queryKey) == 0) ++end;
    *from = lo;
    *to = end;
}

// With the forms standing, the equal names are one run of the sorted index and the earliest
// of them is the one with the lowest position; else a walk along the chain compares each
// name with the query as it goes (it stops at the first difference, as most do at once).
BxNamedObject* SearchableBxNamedObjectList::EarliestEqual(const char* name)
{
    SettlePositions();
    if (!name || count == 0) return nullptr;
    CheckKeyMarks();
    const QueryKey query(name);
    char* queryKey = query.get();
    if (sortedKeys) {
        if (queryKey) {
            int32_t from = 0, to = 0;
            EqualRun(queryKey, &from, &to);
            BxNamedObject* earliest = nullptr;
            for (int32_t i = from; i < to; ++i)
                if (!earliest || sortedIndex[i]->position < earliest->position) earliest = sortedIndex[i];
            return earliest;
        }
    }
    const SoughtForm sought = MakeSoughtForm(queryKey ? queryKey : "");
    BxNamedObject* found = nullptr;
    for (BxNamedObject* e = first; e && !found; e = e->next) {
        const char* text = e->Name() ? e->Name() : emptyText;
        if (queryKey ? FormEquals(sought, text) : strcmpUpper(name, text) == 0) found = e;
    }
    return found;
}

template <typename Comparison>
int32_t SearchableBxNamedObjectList::BinarySearch(Comparison compare)
{
    if (count == 0) return -1;
    if (!sortedIndex && !SortObjectList()) return -1;
    int32_t lo = 0, hi = count - 1;
    while (lo <= hi) {
        int32_t mid = lo + (hi - lo) / 2;
        int c = compare(mid);
        if (c < 0) hi = mid - 1;
        else if (c > 0) lo = mid + 1;
        else return mid;
    }
    return -1;
}

int SearchableBxNamedObjectList::RemoveEntry(BxNamedObject* entry)
{
    Changed();
    if (!entry) {
        SendCharMessage("Del prog err 0");
        return 0;
    }
    if (count == 1) {
        ReleaseEntry(entry);
        count = 0;
        first = last = cursor = nullptr;
        cursorPosition = -1;
        DropSortedIndex();
        DropAbsoluteIndex();
        return 1;
    }
    if (!UnlinkCheckedChainEntry(entry, first, last, count)) return 0;
    if (!RemoveFromDistinctSortedIndex(entry)) DropSortedIndex();
    --count;
    ReleaseEntry(entry);
    cursor = last;
    cursorPosition = count - 1;
    DropAbsoluteIndex();
    // The entries after it move up one place; they are renumbered when a position is next
    // read, so that taking out entries one by one is not a walk of the whole chain each.
    positionsStale = true;
    return 1;
}

// ---------------------------------------------------------------- appending

int SearchableBxNamedObjectList::Insert(const char* name, void* data, int* ok)
{
    Changed();
    int dummy;
    if (!ok) ok = &dummy;
    BxNamedObject* entry = NewEntry(name, data);
    if (!entry) {
        DropSortedIndex();
        DropAbsoluteIndex();
        *ok = 0;
        return 0;
    }
    AppendEntry(entry);
    *ok = 1;
    return 1;
}

int SearchableBxNamedObjectList::InsertRun(int32_t n, const char* const* names, const size_t* lengths,
                                           void* const* datas, int* ok)
{
    int dummy;
    if (!ok) ok = &dummy;
    *ok = 1;
    if (n <= 0) return 1;
    if (!names || !lengths || n > INT32_MAX - count) {
        *ok = 0;
        return 0;
    }
    Changed();
    BxNamedObject *head = nullptr, *tail = nullptr;
    if (!MakeEntryRun(n, names, lengths, datas, count, &head, &tail)) {
        DropSortedIndex();
        DropAbsoluteIndex();
        *ok = 0;
        return 0;
    }
    if (sortedIndex) {
        // Each entry may take its place in a sorted index of distinct names.
        for (BxNamedObject* e = head; e;) {
            BxNamedObject* next = e->next;
            AppendEntry(e);
            e = next;
        }
        return 1;
    }
    // Without a sorted index to keep, the run joins the chain as it was linked.
    DropSortedIndex();
    DropAbsoluteIndex();
    AppendLinkedRun(head, tail, n);
    return 1;
}

void SearchableBxNamedObjectList::AppendLinkedRun(BxNamedObject* head, BxNamedObject* tail, int32_t n)
{
    head->previous = last;
    if (last) last->next = head;
    else first = head;
    last = tail;
    count += n;
    cursor = last;
    cursorPosition = count - 1;
}

int SearchableBxNamedObjectList::Insert(const char* name, int* ok)
{
    Changed();
    return Insert(name, nullptr, ok);
}

int SearchableBxNamedObjectList::InsertIfNotExist(const char* name, void* data, int* ok)
{
    int dummy;
    if (!ok) ok = &dummy;
    *ok = 1;
    if (DoesItExistReturnAbsolutePos(name) >= 0) return 0;
    return Insert(name, data, ok);
}

int SearchableBxNamedObjectList::InsertIfNotExist(const char* name, int* ok)
{
    return InsertIfNotExist(name, nullptr, ok);
}

int SearchableBxNamedObjectList::Insert_OptionallyRecode(const char* name, void* data, int* ok, int recode,
                                                         uint32_t encoding)
{
    Changed();
    if (!recode || !name) return Insert(name, data, ok);
    char* converted = CreateUTF8NullTerminatedCharsFromCString(name, encoding);
    if (!converted) return Insert(name, data, ok);
    int result = Insert(converted, data, ok);
    delete[] converted;
    return result;
}

// ---------------------------------------------------------------- absolute positions

int SearchableBxNamedObjectList::CopyEntryName(BxNamedObject* entry, char* dst, size_t size)
{
    if (!entry) return 0;
    return CopyTextWithinSize(dst, size, ChangeNULLToPointerToEmpty(entry->Name()));
}

BxNamedObject* SearchableBxNamedObjectList::EntryAtCheckedAbsolutePos(int32_t pos, const char* indexError)
{
    if (pos < 0 || pos >= count) {
        SendCharMessage(indexError);
        return nullptr;
    }
    return EntryAtAbsolutePos(pos);
}

char* SearchableBxNamedObjectList::GetPointerToTextAbsolutePos(int32_t pos)
{
    BxNamedObject* e = EntryAtCheckedAbsolutePos(pos, "Index err 5");
    return e ? ChangeNULLToPointerToEmpty(e->Name()) : nullptr;
}

int SearchableBxNamedObjectList::GetTextAbsolutePos(int32_t pos, char* dst, size_t size)
{
    return CopyEntryName(EntryAtCheckedAbsolutePos(pos, "Index err 9"), dst, size);
}

int SearchableBxNamedObjectList::GetTextAbsolutePos(int32_t pos, char* dst)
{
    return GetTextAbsolutePos(pos, dst, SIZE_MAX);
}

void* SearchableBxNamedObjectList::GetPointerToDataAbsolutePos(int32_t pos)
{
    if (pos < 0 || pos >= count) return nullptr;
    if (dataIndex) return dataIndex[pos];
    BxNamedObject* e = EntryAtAbsolutePos(pos);
    return e ? e->data : nullptr;
}

int32_t SearchableBxNamedObjectList::CopyDataAbsoluteRange(int32_t firstPos, int32_t n, void** out)
{
    if (!out || firstPos < 0 || firstPos >= count || n <= 0) return 0;
    if (n > count - firstPos) n = count - firstPos;
    // A range that starts a few steps from an end or from where the last range ended is read
    // along the chain, the cursor left at its last entry: a walk over every row in batches
    // (the row-state columns following the rows, a save, the sheet's end) then builds no
    // index, which would keep 16 bytes a row for as long as the list stays unchanged.
    if (!dataIndex && !absoluteIndex) {
        constexpr int32_t kShortWalk = 8;
        const int32_t fromCursor = cursor ? std::abs(firstPos - cursorPosition) : kShortWalk + 1;
        if (firstPos <= kShortWalk || count - 1 - firstPos <= kShortWalk || fromCursor <= kShortWalk) {
            BxNamedObject* e = WalkToAbsolutePos(firstPos, 0);
            int32_t k = 0;
            for (; e && k < n; ++k) {
                out[k] = e->data;
                cursor = e;
                cursorPosition = firstPos + k;
                e = e->next;
            }
            return k;
        }
    }
    if (!dataIndex && (absoluteIndex || CreateAbsolutePosObjectList())) {
        dataIndex = new (std::nothrow) void*[static_cast<size_t>(count)];
        if (dataIndex)
            for (int32_t i = 0; i < count; ++i) dataIndex[i] = absoluteIndex[i]->data;
    }
    if (!dataIndex) {
        for (int32_t i = 0; i < n; ++i) out[i] = GetPointerToDataAbsolutePos(firstPos + i);
        return n;
    }
    std::copy(dataIndex + firstPos, dataIndex + firstPos + n, out);
    return n;
}

int SearchableBxNamedObjectList::SetPointerToDataAbsolutePos(int32_t pos, void* data)
{
    Changed();
    BxNamedObject* e = EntryAtCheckedAbsolutePos(pos, "Index err 8");
    if (!e) return 0;
    e->data = data;
    if (dataIndex) dataIndex[pos] = data;
    return 1;
}

int SearchableBxNamedObjectList::ChangeTextAbsolutePos(int32_t pos, const char* name)
{
    Changed();
    BxNamedObject* e = EntryAtCheckedAbsolutePos(pos, "Index err 10");
    if (!e) return 0;
    int result = RenameEntry(e, name);
    if (!SortObjectList()) return 0;
    return result;
}

int SearchableBxNamedObjectList::ChangeTextAbsolutePosNoResort(int32_t pos, const char* name)
{
    Changed();
    BxNamedObject* e = EntryAtCheckedAbsolutePos(pos, "Index err 10");
    if (!e) return 0;
    int result = RenameEntry(e, name);
    DropSortedIndex();
    return result;
}

char** SearchableBxNamedObjectList::CreateTextPointersToAbsoluteRange(int32_t firstPos, int32_t n)
{
    if (firstPos < 0 || n <= 0 || n > count - firstPos) return nullptr;
    if (!absoluteIndex && !CreateAbsolutePosObjectList()) return nullptr;
    char** texts = new (std::nothrow) char*[static_cast<size_t>(n)];
    if (!texts) return nullptr;
    for (int32_t i = 0; i < n; ++i) texts[i] = ChangeNULLToPointerToEmpty(absoluteIndex[firstPos + i]->Name());
    return texts;
}

int32_t SearchableBxNamedObjectList::CopyTextsAbsoluteRange(int32_t firstPos, int32_t n, char** out)
{
    if (!out || firstPos < 0 || firstPos >= count || n <= 0) return 0;
    if (n > count - firstPos) n = count - firstPos;
    if (!absoluteIndex && !CreateAbsolutePosObjectList()) {
        for (int32_t i = 0; i < n; ++i) out[i] = GetPointerToTextAbsolutePos(firstPos + i);
        return n;
    }
    // Each name is behind its entry: the entries are read ahead of their use.
    constexpr int32_t kAhead = 16;
    for (int32_t i = 0; i < n && i < kAhead; ++i) __builtin_prefetch(absoluteIndex[firstPos + i]);
    for (int32_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(absoluteIndex[firstPos + i + kAhead]);
        out[i] = ChangeNULLToPointerToEmpty(absoluteIndex[firstPos + i]->Name());
    }
    return n;
}

// ---------------------------------------------------------------- sorted positions

BxNamedObject* SearchableBxNamedObjectList::EntryAtCheckedSortedPos(int32_t pos, const char* indexError)
{
    if (pos < 0 || pos >= count) {
        SendCharMessage(indexError);
        return nullptr;
    }
    if (!sortedIndex && !SortObjectList()) return nullptr;
    return sortedIndex[pos];
}

char* SearchableBxNamedObjectList::GetPointerToText(int32_t pos, int32_t* absolute)
{
    SettlePositions();
    BxNamedObject* e = EntryAtCheckedSortedPos(pos, "Index err 4");
    if (!e) return nullptr;
    if (absolute) *absolute = e->position;
    return ChangeNULLToPointerToEmpty(e->Name());
}

char* SearchableBxNamedObjectList::GetPointerToText(int32_t pos)
{
    return GetPointerToText(pos, nullptr);
}

int SearchableBxNamedObjectList::GetText(int32_t pos, char* dst, size_t size)
{
    return CopyEntryName(EntryAtCheckedSortedPos(pos, "Index err 2"), dst, size);
}

int SearchableBxNamedObjectList::GetText(int32_t pos, char* dst)
{
    return GetText(pos, dst, SIZE_MAX);
}

void* SearchableBxNamedObjectList::GetPointerToData(int32_t pos)
{
    BxNamedObject* e = EntryAtCheckedSortedPos(pos, "Index err 6");
    if (!e) return nullptr;
    return e->data;
}

int SearchableBxNamedObjectList::SetPointerToData(int32_t pos, void* data)
{
    Changed();
    BxNamedObject* e = EntryAtCheckedSortedPos(pos, "Index err 7");
    if (!e) return 0;
    e->data = data;
    delete[] dataIndex;
    dataIndex = nullptr;
    return 1;
}

int SearchableBxNamedObjectList::ChangeText_SortedPos_DO_NOT_RESORT_Caller_Will_Do_At_End(int32_t pos,
                                                                                         const char* name)
{
    Changed();
    BxNamedObject* e = EntryAtCheckedSortedPos(pos, "Index err 3");
    if (!e) return 0;
    // The index may be out of order until the caller sorts it: the forms go, and searches
    // compare the names themselves meanwhile.
    return RenameEntry(e, name);
}

// ---------------------------------------------------------------- searches

int32_t SearchableBxNamedObjectList::DoesItExist(const char* name)
{
    if (!name || count == 0) return -1;
    CheckKeyMarks();
    const QueryKey queryKey(name);
    return BinarySearch([&](int32_t slot) { return CompareAt(slot, name, queryKey.get()); });
}

int32_t SearchableBxNamedObjectList::DoesItExistReturnAbsolutePosBinarySearch(const char* name)
{
    SettlePositions();
    int32_t sorted = DoesItExist(name);
    return sorted < 0 ? -1 : sortedIndex[sorted]->position;
}

int32_t SearchableBxNamedObjectList::DoesItExistReturnAbsolutePosBinarySearchCaseSensitive(const char* name)
{
    SettlePositions();
    if (!name) return -1;
    int32_t sorted = BinarySearch([&](int32_t slot) {
        BxNamedObject* e = sortedIndex[slot];
        return std::strcmp(name, e->Name() ? e->Name() : emptyText);
    });
    return sorted < 0 ? -1 : sortedIndex[sorted]->position;
}

int32_t SearchableBxNamedObjectList::DoesItExistReturnAbsolutePosBinarySearchLenOnly(const char* prefix)
{
    SettlePositions();
    if (!prefix) return -1;
    int n = static_cast<int>(std::strlen(prefix));
    int32_t sorted = BinarySearch([&](int32_t slot) {
        BxNamedObject* e = sortedIndex[slot];
        return strcmpUpper(prefix, e->Name() ? e->Name() : emptyText, n);
    });
    return sorted < 0 ? -1 : sortedIndex[sorted]->position;
}

int32_t SearchableBxNamedObjectList::DoesItExistReturnAbsolutePosBinarySearchCaseSensitiveLenOnly(
    const char* prefix)
{
    SettlePositions();
    if (!prefix) return -1;
    size_t n = std::strlen(prefix);
    int32_t sorted = BinarySearch([&](int32_t slot) {
        BxNamedObject* e = sortedIndex[slot];
        return std::strncmp(prefix, e->Name() ? e->Name() : emptyText, n);
    });
    return sorted < 0 ? -1 : sortedIndex[sorted]->position;
}

int32_t SearchableBxNamedObjectList::DoesItExistReturnAbsolutePos(const char* name)
{
    BxNamedObject* found = EarliestEqual(name);
    return found ? found->position : -1;
}

// base, base_1, base_2, ...: the first candidate no entry has (case-insensitively).
// With the sorted index and its comparison forms standing, the base and each candidate are
// binary searches and the suffixes already taken are read off the one run of the index
// that starts with "base_"; while the names are distinct (the usual state while a reader
// appends columns) the answer is remembered too, so that naming the n-th of many columns
// that share a name costs a few searches, not a pass over the list (quadratic over a
// header of tens of thousands of blanks). Otherwise one pass along the entries compares
// each name with the base and "base_" as it goes.
std::string SearchableBxNamedObjectList::MakeUniqueName(const char* base)
{
    const std::string stem = base ? base : "";
    if (count == 0) return stem;
    CheckKeyMarks();
    auto sequentially = [&] {
        std::string candidate = stem;
        for (int k = 1; DoesItExistReturnAbsolutePos(candidate.c_str()) >= 0; ++k)
            candidate = stem + "_" + std::to_string(k);
        return candidate;
    };
    // A candidate's key is the stem's key, "_" and the number, unless a style token at the
    // end of the stem takes in what follows: then every candidate is looked up on its own.
    char* stemKey = MakeComparisonKey(stem.c_str());
    char* probeKey = MakeComparisonKey((stem + "_1").c_str());
    const bool plain = stemKey && probeKey && std::string(probeKey) == std::string(stemKey) + "_1";
    const std::string prefix = plain ? std::string(stemKey) + "_" : std::string();
    const std::string baseKey = stemKey ? stemKey : "";
    std::free(stemKey);
    std::free(probeKey);
    if (!plain) return sequentially();

    // Marks suffix k taken for a key "prefix" + k in canonical decimal form ("x_01" is no
    // candidate); suffixes beyond the size of the marks never matter.
    auto markSuffix = [&](const char* key, std::vector<bool>* taken) {
        const char* digits = key + prefix.size();
        if (digits[0] < '1' || digits[0] > '9') return;
        size_t k = 0;
        const char* d = digits;
        for (; *d >= '0' && *d <= '9' && k < taken->size(); ++d) k = k * 10 + static_cast<size_t>(*d - '0');
        if (*d == 0 && k < taken->size()) (*taken)[k] = true;
    };
    auto firstFree = [](const std::vector<bool>& taken) {
        size_t k = 1;
        while (k + 1 < taken.size() && taken[k]) ++k;
        return k;
    };

    // An index in another order (by values, or renamed by sorted position until its caller
    // sorts it) is left as it is.
    if (!sortedIndex) SortObjectList();
    CheckKeyMarks();
    if (sortedKeys) {
        auto lowerBound = [&](const std::string& key) {
            int32_t lo = 0, hi = count;
            while (lo < hi) {
                int32_t mid = lo + (hi - lo) / 2;
                if (std::strcmp(KeyAt(mid), key.c_str()) < 0) lo = mid + 1;
                else hi = mid;
            }
            return lo;
        };
        auto isTaken = [&](const std::string& key) {
            int32_t at = lowerBound(key);
            return at < count && key == KeyAt(at);
        };
        if (!isTaken(baseKey)) return stem;
        size_t k = 0;
        if (sortedIndexDistinct && uniqueSuffixNext > 0 && uniqueSuffixStem == baseKey) {
            k = uniqueSuffixNext;
        } else {
            int32_t from = lowerBound(prefix), to = from;
            while (to < count && std::strncmp(KeyAt(to), prefix.c_str(), prefix.size()) == 0) ++to;
            std::vector<bool> taken(static_cast<size_t>(to - from) + 2, false);
            for (int32_t i = from; i < to; ++i) markSuffix(KeyAt(i), &taken);
            k = firstFree(taken);
        }
        while (isTaken(prefix + std::to_string(k))) ++k;
        // Every suffix below k is taken, and stays so while the index stays distinct: only
        // appends of new names keep it, any removal or rename drops it and this memory.
        if (sortedIndexDistinct) {
            uniqueSuffixStem = baseKey;
            uniqueSuffixNext = k;
        }
        return stem + "_" + std::to_string(k);
    }

    // A name's form starts with prefix exactly when its first prefix.size() bytes compare
    // equal to those of stem + "_" (whose form is prefix); only those names' forms are made.
    const std::string stemUnderscore = stem + "_";
    std::vector<bool> taken(static_cast<size_t>(count) + 2, false);
    bool baseTaken = false;
    std::vector<char> form;
    for (BxNamedObject* e = first; e; e = e->next) {
        const char* name = e->Name() ? e->Name() : emptyText;
        if (strcmpUpper(name, stem.c_str()) == 0) {
            baseTaken = true;
        } else if (strcmpUpper(name, stemUnderscore.c_str(), static_cast<long>(prefix.size())) == 0) {
            size_t n = std::strlen(name);
            form.resize(n + 1);
            WriteComparisonKey(name, n, form.data());
            markSuffix(form.data(), &taken);
        }
    }
    if (!baseTaken) return stem;
    return stem + "_" + std::to_string(firstFree(taken));
}

void* SearchableBxNamedObjectList::DoesItExistReturnVoidDataPointer(const char* name)
{
    BxNamedObject* found = EarliestEqual(name);
    return found ? found->data : nullptr;
}

int32_t SearchableBxNamedObjectList::GetNumberOfOccurences(const char* name)
{
    if (!name) return 0;
    int32_t n = 0;
    for (BxNamedObject* e = first; e; e = e->next)
        if (std::strcmp(name, e->Name() ? e->Name() : emptyText) == 0) ++n;
    return n;
}

// ---------------------------------------------------------------- marks and deletion

int SearchableBxNamedObjectList::MarkEntryAbsolutePos(int32_t pos, void (BxNamedObject::*mark)())
{
    BxNamedObject* e = EntryAtCheckedAbsolutePos(pos, "Index err 14");
    if (!e) return 0;
    (e->*mark)();
    return 1;
}

int SearchableBxNamedObjectList::IsEntryMarkedAbsolutePos(int32_t pos, int (BxNamedObject::*isMarked)())
{
    BxNamedObject* e = EntryAtCheckedAbsolutePos(pos, "Index err 14");
    return e ? (e->*isMarked)() : 0;
}

int SearchableBxNamedObjectList::MarkItemForDeletionAbsolutePos(int32_t pos)
{
    return MarkEntryAbsolutePos(pos, &BxNamedObject::MarkItemForDeletion);
}

int SearchableBxNamedObjectList::IsItemMarkedForDeletionAbsolutePos(int32_t pos)
{
    return IsEntryMarkedAbsolutePos(pos, &BxNamedObject::IsItemMarkedForDeletion);
}

int SearchableBxNamedObjectList::MarkItemAsEditedAbsolutePos(int32_t pos)
{
    return MarkEntryAbsolutePos(pos, &BxNamedObject::MarkItemAsEdited);
}

int SearchableBxNamedObjectList::IsItemMarkedAsEditedAbsolutePos(int32_t pos)
{
    return IsEntryMarkedAbsolutePos(pos, &BxNamedObject::IsItemMarkedAsEdited);
}

int SearchableBxNamedObjectList::DeleteAllItemsMarkedForDeletion()
{
    Changed();
    if (count == 0) return 1;
    if (!absoluteIndex && !CreateAbsolutePosObjectList()) return 0;
    DropSortedIndex();
    int32_t unmarked = 0;
    for (int32_t i = 0; i < count; ++i)
        if (!absoluteIndex[i]->IsItemMarkedForDeletion()) ++unmarked;
    if (unmarked == count) return 1;
    if (unmarked == 0) {
        EmptyTheList();
        return 1;
    }
    BxNamedObject** kept = new (std::nothrow) BxNamedObject*[static_cast<size_t>(unmarked)];
    if (!kept) return 0;
    int32_t k = 0;
    for (int32_t i = 0; i < count; ++i) {
        BxNamedObject* e = absoluteIndex[i];
        if (e->IsItemMarkedForDeletion()) ReleaseEntry(e);
        else kept[k++] = e;
    }
    DropAbsoluteIndex();
    absoluteIndex = kept;
    count = unmarked;
    RelinkFromAbsoluteIndex();
    cursor = first;
    cursorPosition = 0;
    return 1;
}

int SearchableBxNamedObjectList::DeleteObjectAbsolutePos(int32_t pos)
{
    Changed();
    if (pos < 0 || pos >= count) {
        SendCharMessage("Index err 12");
        return 0;
    }
    return RemoveEntry(EntryAtAbsolutePos(pos));
}

int SearchableBxNamedObjectList::DeleteObjectSortedPos(int32_t pos)
{
    Changed();
    BxNamedObject* e = EntryAtCheckedSortedPos(pos, "Index err 11");
    if (!e) return 0;
    return RemoveEntry(e);
}

void SearchableBxNamedObjectList::EmptyTheList()
{
    Changed();
    BxNamedObject* e = first;
    while (e) {
        BxNamedObject* next = e->next;
        ReleaseEntry(e);
        e = next;
    }
    first = last = cursor = nullptr;
    cursorPosition = -1;
    count = 0;
    DropSortedIndex();
    DropAbsoluteIndex();
}

// ---------------------------------------------------------------- slots

void SearchableBxNamedObjectList::SetDFPValueNo(int i, double v)
{
    if (i < 0 || i > 4) {
        SendCharMessage("@&&rt");
        return;
    }
    numberSlots[i] = v;
}

double SearchableBxNamedObjectList::GetDFPValueNo(int i)
{
    if (i < 0 || i > 4) {
        SendCharMessage("@&&rt");
        return UNDEFINED_VALUE;
    }
    return numberSlots[i];
}

void SearchableBxNamedObjectList::SetunsignedcharNo(int i, unsigned char v)
{
    if (i < 0 || i > 4) {
        SendCharMessage("@&&rt");
        return;
    }
    byteSlots[i] = v;
}

unsigned char SearchableBxNamedObjectList::GetunsignedcharNo(int i)
{
    if (i < 0 || i > 4) {
        SendCharMessage("@&&rt");
        return 0;
    }
    return byteSlots[i];
}

// ---------------------------------------------------------------- maintenance

BxNamedObject** SearchableBxNamedObjectList::NewChainOrderIndex()
{
    SettlePositions();
    BxNamedObject** index = new (std::nothrow) BxNamedObject*[static_cast<size_t>(count)];
    if (!index) return nullptr;
    int32_t p = 0;
    for (BxNamedObject* e = first; e && p < count; e = e->next, ++p) {
        e->position = p;
        index[p] = e;
    }
    return index;
}

void SearchableBxNamedObjectList::TakeSortedIndex(BxNamedObject** index)
{
    DropSortedIndex();
    sortedIndex = index;
    sortedCapacity = static_cast<size_t>(count);
}

int SearchableBxNamedObjectList::SortObjectList()
{
    SettlePositions();
    if (count == 0) return 0;
    BxNamedObject** index = NewChainOrderIndex();
    if (!index) return 0;
    TakeSortedIndex(index);
    CheckKeyMarks();
    // The forms in chain order; once the index is sorted, slot i takes the form of the
    // entry there, whose position is its place in the chain.
    uint32_t* chainKeys = new (std::nothrow) uint32_t[static_cast<size_t>(count)];
    const bool keysMade = chainKeys && MakeKeysInChainOrder(chainKeys);
    if (!keysMade) delete[] chainKeys;
    uint32_t* keys = keysMade ? new (std::nothrow) uint32_t[static_cast<size_t>(count)] : nullptr;
    if (keysMade && !keys) {
        delete[] chainKeys;
        DropKeys();
    }

    // The halving-gap Shell sort below decides the order of equal names, and that order
    // is part of the behaviour. Its steps depend only on the signs of the comparisons,
    // so it runs the same on the ranks of the names' comparison forms, which are cheap
    // to compare; with all names distinct the order is the one sorted order and the
    // ranks place the entries directly.
    if (keys) {
        const char* arena = keyArena;
        auto keyAt = [&](int32_t i) { return arena + chainKeys[i]; };
        std::vector<int32_t> byKey(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) byKey[i] = i;
        std::sort(byKey.begin(), byKey.end(),
                  [&](int32_t a, int32_t b) { return std::strcmp(keyAt(a), keyAt(b)) < 0; });
        std::vector<int32_t> rank(static_cast<size_t>(count));
        int32_t r = 0;
        for (int32_t i = 0; i < count; ++i) {
            if (i > 0 && std::strcmp(keyAt(byKey[i - 1]), keyAt(byKey[i])) != 0) ++r;
            rank[byKey[i]] = r;
        }
        if (r == count - 1) {
            std::vector<BxNamedObject*> chain(index, index + count);
            for (int32_t i = 0; i < count; ++i) index[rank[i]] = chain[i];
        } else {
            for (int32_t gap = count / 2; gap > 0; gap /= 2) {
                for (int32_t j = 0; j < count - gap; ++j) {
                    for (int32_t h = j; h >= 0 && rank[h] > rank[h + gap]; h -= gap) {
                        std::swap(rank[h], rank[h + gap]);
                        std::swap(index[h], index[h + gap]);
                    }
                }
            }
        }
        for (int32_t i = 0; i < count; ++i) keys[i] = chainKeys[index[i]->position];
        delete[] chainKeys;
        sortedKeys = keys;
        sortedIndexDistinct = r == count - 1;
        return 1;
    }
    for (int32_t gap = count / 2; gap > 0; gap /= 2) {
        for (int32_t j = 0; j < count - gap; ++j) {
            for (int32_t h = j; h >= 0; h -= gap) {
                BxNamedObject* left = index[h];
                if (left->Name() && CompareEntries(left, index[h + gap]) > 0) {
                    index[h] = index[h + gap];
                    index[h + gap] = left;
                } else {
                    break;
                }
            }
        }
    }
    return 1;
}

int SearchableBxNamedObjectList::CreateAbsolutePosObjectList()
{
    if (count == 0) return 0;
    BxNamedObject** index = NewChainOrderIndex();
    if (!index) return 0;
    DropAbsoluteIndex();
    absoluteIndex = index;
    return 1;
}

void SearchableBxNamedObjectList::DumpListSorted()
{
    SettlePositions();
    if (count == 0) return;
    auto line = [&](BxNamedObject* e) {
        std::string text = e->Name() ? e->Name() : "NULL";
        text += " Have Data: ";
        if (e->data) {
            char number[kRealToStrMaximum];
            realtostr(number, sizeof number, static_cast<double>(reinterpret_cast<uintptr_t>(e->data)));
            text += number;
        } else {
            text += "NULL";
        }
        SendCharMessage(text.c_str());
    };
    SendCharMessage("List as in the network position -----------------------------");
    for (BxNamedObject* e = first; e; e = e->next) line(e);
    if (!sortedIndex) return;
    SendCharMessage("Sorted List      -----------------------------");
    for (int32_t i = 0; i < count; ++i) line(sortedIndex[i]);
}

// Three pointers, the name bytes, the marks and the position: a million rows hold a million
// entries, and each byte here is a megabyte there.
static_assert(sizeof(void*) != 8 || sizeof(BxNamedObject) == 40, "the entry outgrew its size");
