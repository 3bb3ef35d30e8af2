#pragma once
// What the clipboard's own files share: its allocations, which the tests can make fail one
// at a time (InternalClipboardFailAllocationAfter) to reach the failure paths, and the
// freeing of a text column.
#include <cstddef>
#include <new>

class SearchableBxNamedObjectList;

// Frees a text column with the ObjectParameters its entries carry.
void DeleteClipboardTextColumn(SearchableBxNamedObjectList* texts);

// false when the test hook says this allocation fails.
bool ClipboardAllocationAllowed();

// new[] that answers null when memory (or the test hook) says no.
template <typename T>
T* ClipboardNewArray(size_t n)
{
    if (!ClipboardAllocationAllowed()) return nullptr;
    return new (std::nothrow) T[n];
}
