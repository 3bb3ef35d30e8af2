#pragma once
// A small set of names without data, stored in capitals (ASCII letters upper-cased,
// every other byte as given), added only when no equal name is present and looked up by
// binary search over a sorted index. The database type descriptions keep their keyword
// sets in it.
#include <cstddef>
#include <cstdint>

class SearchableUCNamedObjectList;

// One entry; made and deleted only by its set.
class UCNamedObject {
public:
    char* Get() { return name; }
    // Raw byte comparison of text with the stored name.
    int LexicallyCompareThisOneWithThename(const char* text);
    // 1 when the stored name is byte-wise greater than text.
    int ObjectsNameGreaterThanParameter(const char* text);

private:
    friend class SearchableUCNamedObjectList;
    // The chain's unlinking step (NamedChainLinks.h) reads and sets the links.
    template <typename Entry>
    friend int UnlinkCheckedChainEntry(Entry* entry, Entry*& first, Entry*& last, int32_t count);
    UCNamedObject() = default;
    ~UCNamedObject();
    UCNamedObject(const UCNamedObject&) = delete;
    UCNamedObject& operator=(const UCNamedObject&) = delete;

    UCNamedObject* previous = nullptr;
    UCNamedObject* next = nullptr;
    char* name = nullptr;   // owned, upper-cased
};

class SearchableUCNamedObjectList {
public:
    SearchableUCNamedObjectList() = default;
    ~SearchableUCNamedObjectList();
    SearchableUCNamedObjectList(const SearchableUCNamedObjectList&) = delete;
    SearchableUCNamedObjectList& operator=(const SearchableUCNamedObjectList&) = delete;

    int32_t Howmany() { return count; }
    // ok = 1; 0 and nothing added when strcmpUpper finds an equal name; else appends the
    // upper-cased copy and gives 1. ok = 0 and 0 when memory fails (or the name is null).
    int InsertIfNotExist(const char* name, int* ok);
    // Linear walk with strcmpUpper: insertion position of the first equal name, or -1.
    int32_t DoesItExistReturnAbsolutePos(const char* name);
    // The stored name at an insertion position; null outside 0 to count - 1.
    char* GetPointerToTextAbsolutePos(int32_t pos);
    int SortObjectList();
    // Binary search with the raw byte comparison against the stored capitals: sorted
    // position, or -1 (so a lower-case query is not found).
    int32_t DoesItExist(const char* name);
    // The stored name at a sorted position; null (and for GetText 0 with an empty dst)
    // outside 0 to count - 1 or when the index cannot be built. The unsized GetText
    // trusts the caller's buffer; the sized one never writes past it.
    char* GetPointerToText(int32_t pos);
    int GetText(int32_t pos, char* dst);
    int GetText(int32_t pos, char* dst, size_t size);
    int DeleteObjectSortedPos(int32_t pos);

private:
    void DropIndex();

    int32_t count = 0;
    UCNamedObject* first = nullptr;
    UCNamedObject* last = nullptr;
    UCNamedObject* cursor = nullptr;
    int32_t cursorPosition = -1;
    UCNamedObject** sortedIndex = nullptr;
};
