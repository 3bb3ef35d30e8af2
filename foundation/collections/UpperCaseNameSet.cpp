// The upper-case name set: a chain of capitalised names with a sorted index.
#include "foundation/collections/UpperCaseNameSet.h"
#include "foundation/collections/NamedChainLinks.h"
#include "foundation/text/CoreText.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"

UCNamedObject::~UCNamedObject()
{
    std::free(name);
}

// The sign is that of text against the stored name, so a text of "B" against a stored "A" gives a
// positive result. ObjectsNameGreaterThanParameter compares the other way round. A null on either
// side counts as the empty text.
int UCNamedObject::LexicallyCompareThisOneWithThename(const char* text)
{
    return std::strcmp(text ? text : "", name ? name : "");
}

int UCNamedObject::ObjectsNameGreaterThanParameter(const char* text)
{
    return std::strcmp(name ? name : "", text ? text : "") > 0 ? 1 : 0;
}

SearchableUCNamedObjectList::~SearchableUCNamedObjectList()
{
    UCNamedObject* e = first;
    while (e) {
        // The link is read before the delete, because the entry holding it is gone afterwards.
        UCNamedObject* next = e->next;
        delete e;
        e = next;
    }
    DropIndex();
}

void SearchableUCNamedObjectList::DropIndex()
{
    delete[] sortedIndex;
    sortedIndex = nullptr;
}

int SearchableUCNamedObjectList::InsertIfNotExist(const char* name, int* ok)
{
    int dummy;
    if (!ok) ok = &dummy;
    *ok = 1;
    if (!name) {
        *ok = 0;
        return 0;
    }
    if (DoesItExistReturnAbsolutePos(name) >= 0) return 0;
    UCNamedObject* entry = new (std::nothrow) UCNamedObject;
    size_t n = std::strlen(name);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    // Both allocations are tried first, so one branch cleans up whichever succeeded; delete and
    // free both accept null. The entry does not hold the copy yet, so its destructor cannot free
    // it a second time.
    if (!entry || !copy) {
        delete entry;
        std::free(copy);
        *ok = 0;
        return 0;
    }
    std::memcpy(copy, name, n + 1);
    ChangeStringToUppercase(copy);
    entry->name = copy;
    // A standing index lacks the new entry and is sized for the old count. The next sorted access
    // rebuilds it.
    DropIndex();
    entry->previous = last;
    if (last) last->next = entry;
    else first = entry;
    last = entry;
    cursor = entry;
    // Taken before the count grows, this is the zero-based position of the new last entry: 2 for
    // the third name.
    cursorPosition = count;
    ++count;
    return 1;
}

int32_t SearchableUCNamedObjectList::DoesItExistReturnAbsolutePos(const char* name)
{
    if (!name) return -1;
    int32_t p = 0;
    for (UCNamedObject* e = first; e; e = e->next, ++p)
        if (strcmpUpper(name, e->name) == 0) return p;
    return -1;
}

char* SearchableUCNamedObjectList::GetPointerToTextAbsolutePos(int32_t pos)
{
    if (pos < 0 || pos >= count) return nullptr;
    UCNamedObject* e = first;
    for (int32_t i = 0; i < pos && e; ++i) e = e->next;
    return e ? e->name : nullptr;
}

int SearchableUCNamedObjectList::SortObjectList()
{
    if (count == 0) return 0;
    // The new array is obtained before the old index is dropped, so a failed allocation leaves a
    // standing index usable.
    UCNamedObject** index = new (std::nothrow) UCNamedObject*[static_cast<size_t>(count)];
    if (!index) return 0;
    DropIndex();
    sortedIndex = index;
    int32_t p = 0;
    for (UCNamedObject* e = first; e && p < count; e = e->next) index[p++] = e;
    ShellSortEntryIndex(index, count, [](const UCNamedObject* a, const UCNamedObject* b) {
        // DoesItExist searches with this same byte order; changing only one of the two would make
        // the search miss stored names.
        return std::strcmp(a->name, b->name) > 0;
    });
    return 1;
}

int32_t SearchableUCNamedObjectList::DoesItExist(const char* name)
{
    if (!name || count == 0) return -1;
    if (!sortedIndex && !SortObjectList()) return -1;
    int32_t lo = 0, hi = count - 1;
    while (lo <= hi) {
        // With A, C, E stored and "D" sought, mid 1 moves lo to 2, mid 2 moves hi to 1, and the
        // loop ends with -1.
        int32_t mid = lo + (hi - lo) / 2;
        int c = std::strcmp(name, sortedIndex[mid]->name);
        if (c < 0) hi = mid - 1;
        else if (c > 0) lo = mid + 1;
        else return mid;
    }
    return -1;
}

char* SearchableUCNamedObjectList::GetPointerToText(int32_t pos)
{
    if (pos < 0 || pos >= count) return nullptr;
    if (!sortedIndex && !SortObjectList()) return nullptr;
    return sortedIndex[pos]->name;
}

int SearchableUCNamedObjectList::GetText(int32_t pos, char* dst, size_t size)
{
    char* text = GetPointerToText(pos);
    if (!text) {
        if (dst && size > 0) dst[0] = 0;
        return 0;
    }
    return CopyTextWithinSize(dst, size, text);
}

int SearchableUCNamedObjectList::GetText(int32_t pos, char* dst)
{
    return GetText(pos, dst, SIZE_MAX);
}

int SearchableUCNamedObjectList::DeleteObjectSortedPos(int32_t pos)
{
    if (pos < 0 || pos >= count) {
        SendCharMessage("Index err 16");
        return 0;
    }
    if (!sortedIndex && !SortObjectList()) return 0;
    UCNamedObject* entry = sortedIndex[pos];
    if (!entry) {
        SendCharMessage("Del prog err 0");
        return 0;
    }
    if (count > 1) {
        // The count passed still includes the entry. A refusal returns before the count falls or
        // the entry is freed.
        if (!UnlinkCheckedChainEntry(entry, first, last, count)) return 0;
        --count;
        // The cursor may have stood on the removed entry, so it moves to the last one.
        cursor = last;
        cursorPosition = count - 1;
    } else {
        first = last = cursor = nullptr;
        count = 0;
        cursorPosition = -1;
    }
    delete entry;
    // The index still points to the freed entry. After the rebuild, names sorted behind it stand
    // one position lower, which matters when deleting several by position.
    DropIndex();
    return 1;
}
