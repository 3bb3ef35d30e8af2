#pragma once
// The general ordered collection of the system: a doubly linked list of untyped pointers
// with a built-in cursor, used both as a stack (push and pop at the end) and as a list
// walked with the cursor. The list never follows, copies or frees what a stored pointer
// points to: whoever pushed it stays its owner. A stored null looks like "no item" to the
// usual walk (GetFirst, then GetNext until null) and to the searches.
#include "foundation/collections/ListChain.h"

#include <cstdint>

class VoidPointerStackItem {
public:
    VoidPointerStackItem(void* p, VoidPointerStackItem* previousItem, VoidPointerStackItem* nextItem)
        : previous(previousItem), next(nextItem), pointer(p)
    {
    }
    void* Get() const { return pointer; }
    void Replace(void* p) { pointer = p; }

    VoidPointerStackItem* previous;
    VoidPointerStackItem* next;
    void* pointer;
};

class VoidPointerStack {
public:
    VoidPointerStack() = default;
    VoidPointerStack(const VoidPointerStack&) = delete;
    VoidPointerStack& operator=(const VoidPointerStack&) = delete;
    ~VoidPointerStack() = default;   // frees the items, never the stored pointers

    int32_t Howmany() const { return chain.count; }
    // Appends p as the last item, which becomes current. 0 only when no memory is left
    // (the list is then unchanged).
    int Push(void* p);
    // *p becomes null, then the pointer of the last item, which is removed. 0 when empty.
    int Pop(void** p);
    // Removes the last item; the new last item becomes current. 0 when empty.
    int Drop();

    void* GetFirst();
    void* GetNext();       // null at the end; the cursor stays on the last item
    void* GetPrevious();   // null on the first item; the cursor stays
    void* GetLast();       // moves the cursor to the last item
    // Item n, reached by walking from the cursor; null and no move when out of range.
    void* GetItem(int32_t n);
    void SetItem(int32_t n, void* p);
    void SetItem(void* p);   // the current item
    void* GetCurrentsPreviousWithoutChangingCurrent() const;
    void* GetCurrentsNextWithoutChangingCurrent() const;
    // Two pointers the owner may park in the list: not items, never counted or freed.
    void SetPurePointer(void* p, int slot);
    void* GetPurePointer(int slot) const;
    void CheckIntegrity() {}

    // Search, insertion and reordering. The search walks with GetFirst and GetNext, so it
    // finds only the first item holding the target and stops at an item holding null; when
    // it fails the cursor is left on the last item examined.
    int32_t GetPosOfItem(void* p);            // index with the cursor on it, or -1
    void SetThisOneAsCurrent(void* p);        // logs when p is not held
    int PlaceAsFirst(void* p);                // new first and current item
    int PushIfNotAlreadyOnStack(void* p);     // 1 when added, 0 when already held
    int InsertBehindExisting(void* p, void* existing);   // the cursor stays on existing
    int InsertBetweenCurrentAndPrevious(void* p);        // the cursor stays on its item
    int DeleteItem(void* p);                  // 1 when removed
    int DeleteCurrentsPreviousWithouChanginCurrent();
    void DeleteDuplicates();                  // first occurrences stay; cursor to the first
    // The moved item stays current; a pointer not held is logged.
    void MoveToFirst(void* p);
    void MoveTowardsFirst(void* p);
    void MoveToLast(void* p);
    void MoveTowardsLast(void* p);

private:
    // The walk of GetFirst and GetNext; the item holding p with the cursor on it, or null.
    VoidPointerStackItem* Find(void* p);
    VoidPointerStackItem* FindForMove(void* p, const char* message);

    ListChain<VoidPointerStackItem> chain;
    void* purePointer[2] = {nullptr, nullptr};
};
