/*
 * Keeps an ordered list of raw pointers, used both as a stack at its end and as a list with a
 * current item. The items and the count, current item and index live in chain, and the methods
 * here translate between pointers and items. Only the items are created and deleted, never what
 * the pointers refer to. Searching moves the current item, and the removing and moving methods
 * build on that: they search first and then work with chain.current and chain.index. Whatever
 * shifts the current item by one place must therefore correct the index as well.
 */
#include "foundation/collections/PointerList.h"
#include "foundation/collections/PointerListTesting.h"

#include "foundation/log/ErrorLog.h"

#include <new>

namespace {
// Shared by all stacks; 0 means that no failure is planned.
int gPushesUntilAFailure = 0;
} // namespace

void SetVoidPointerStackPushFailureForTesting(int n) { gPushesUntilAFailure = n > 0 ? n : 0; }

int VoidPointerStack::Push(void* p)
{
    // With 3 set, two pushes succeed and the third fails. The counter is then 0, so later pushes
    // work again.
    if (gPushesUntilAFailure > 0 && --gPushesUntilAFailure == 0) return 0;
    auto* item = new (std::nothrow) VoidPointerStackItem(p, nullptr, nullptr);
    if (!item) return 0;
    chain.Append(item);
    return 1;
}

int VoidPointerStack::Pop(void** p)
{
    if (p) *p = nullptr;
    if (chain.count <= 0) return 0;
    // The pointer is read before RemoveLast, which takes its item away.
    if (p) *p = chain.last->pointer;
    return chain.RemoveLast();
}

int VoidPointerStack::Drop()
{
    return chain.RemoveLast();
}

// Makes the first item current, from where GetNext and GetPrevious go on. A null answer can mean
// that there is no item or that the item holds a null pointer.
void* VoidPointerStack::GetFirst()
{
    VoidPointerStackItem* item = chain.ToFirst();
    return item ? item->pointer : nullptr;
}

void* VoidPointerStack::GetNext()
{
    VoidPointerStackItem* item = chain.ToNext();
    return item ? item->pointer : nullptr;
}

void* VoidPointerStack::GetPrevious()
{
    VoidPointerStackItem* item = chain.ToPrevious();
    return item ? item->pointer : nullptr;
}

void* VoidPointerStack::GetLast()
{
    VoidPointerStackItem* item = chain.ToLast();
    return item ? item->pointer : nullptr;
}

void* VoidPointerStack::GetItem(int32_t n)
{
    VoidPointerStackItem* item = chain.WalkTo(n);
    return item ? item->pointer : nullptr;
}

void VoidPointerStack::SetItem(int32_t n, void* p)
{
    if (VoidPointerStackItem* item = chain.WalkTo(n)) item->pointer = p;
}

void VoidPointerStack::SetItem(void* p)
{
    if (chain.current) chain.current->pointer = p;
}

void* VoidPointerStack::GetCurrentsPreviousWithoutChangingCurrent() const
{
    if (!chain.current || chain.index <= 0 || !chain.current->previous) return nullptr;
    return chain.current->previous->pointer;
}

void* VoidPointerStack::GetCurrentsNextWithoutChangingCurrent() const
{
    if (!chain.current || !chain.current->next) return nullptr;
    return chain.current->next->pointer;
}

void VoidPointerStack::SetPurePointer(void* p, int slot)
{
    if (slot == 0 || slot == 1) purePointer[slot] = p;
}

void* VoidPointerStack::GetPurePointer(int slot) const
{
    if (slot == 0 || slot == 1) return purePointer[slot];
    return nullptr;
}

// ---- Search, insertion and reordering ------------------------------------------------------

VoidPointerStackItem* VoidPointerStack::Find(void* p)
{
    // The walk ends at the first null, so a null p is never found. On a hit the found item stays
    // current and chain.index is its position, which the callers use.
    for (void* q = GetFirst(); q; q = GetNext())
        if (q == p) return chain.current;
    return nullptr;
}

int32_t VoidPointerStack::GetPosOfItem(void* p)
{
    return Find(p) ? chain.index : -1;
}

void VoidPointerStack::SetThisOneAsCurrent(void* p)
{
    if (!p) return;
    // The search itself makes the item current; only a miss needs handling.
    if (!Find(p)) SendCharMessage("Not present in void stack1");
}

int VoidPointerStack::PlaceAsFirst(void* p)
{
    if (chain.count == 0) return Push(p);
    auto* item = new (std::nothrow) VoidPointerStackItem(p, nullptr, nullptr);
    if (!item) return 0;
    chain.Prepend(item);
    return 1;
}

// Answers 0 both when p is already there and when the push fails.
int VoidPointerStack::PushIfNotAlreadyOnStack(void* p)
{
    if (chain.count == 0) return Push(p);
    if (Find(p)) return 0;
    return Push(p);
}

int VoidPointerStack::InsertBehindExisting(void* p, void* existing)
{
    if (!existing) return 0;
    VoidPointerStackItem* found = Find(existing);
    if (!found) return 0;
    auto* item = new (std::nothrow) VoidPointerStackItem(p, nullptr, nullptr);
    if (!item) return 0;
    chain.LinkAfter(found, item);
    return 1;
}

int VoidPointerStack::InsertBetweenCurrentAndPrevious(void* p)
{
    if (!chain.current || !chain.current->previous) return 0;
    auto* item = new (std::nothrow) VoidPointerStackItem(p, nullptr, nullptr);
    if (!item) return 0;
    chain.LinkBefore(chain.current, item);
    // The current item has moved one place back, so its index grows by one.
    chain.index++;
    return 1;
}

int VoidPointerStack::DeleteItem(void* p)
{
    VoidPointerStackItem* found = Find(p);
    if (!found) return 0;
    // Find has left chain.index on this item, so it is the position that Remove needs. Only the
    // first occurrence goes.
    chain.Remove(found, chain.index);
    return 1;
}

int VoidPointerStack::DeleteCurrentsPreviousWithouChanginCurrent()
{
    // A single item has nothing before it and answers 0. Otherwise the answer is 1, even when the
    // current item has no predecessor and nothing is deleted.
    if (chain.count == 1) return 0;
    if (chain.current && chain.index > 0 && chain.current->previous) {
        VoidPointerStackItem* gone = chain.current->previous;
        chain.Unlink(gone);
        delete gone;
        chain.index--;
    }
    return 1;
}

// Keeps the first occurrence of each pointer: A B A C B becomes A B C.
void VoidPointerStack::DeleteDuplicates()
{
    if (chain.count <= 1) return;
    for (VoidPointerStackItem* keep = chain.first; keep; keep = keep->next) {
        VoidPointerStackItem* later = keep->next;
        while (later) {
            // Read before the item may be deleted.
            VoidPointerStackItem* following = later->next;
            if (later->pointer == keep->pointer) {
                chain.Unlink(later);
                delete later;
            }
            later = following;
        }
    }
    // The current item may have been one of those deleted, so the chain is put back on its first
    // item.
    chain.ToFirst();
}

// A null p is ignored silently, while a missing one is logged. On success the item is current.
VoidPointerStackItem* VoidPointerStack::FindForMove(void* p, const char* message)
{
    if (!p) return nullptr;
    VoidPointerStackItem* found = Find(p);
    if (!found) SendCharMessage(message);
    return found;
}

void VoidPointerStack::MoveToFirst(void* p)
{
    VoidPointerStackItem* item = FindForMove(p, "Not present in void stack 2");
    if (!item || item == chain.first) return;
    // The same item is linked in again, so a move needs no memory and cannot fail halfway.
    chain.Unlink(item);
    chain.Prepend(item);
}

void VoidPointerStack::MoveTowardsFirst(void* p)
{
    VoidPointerStackItem* item = FindForMove(p, "Not present in void stack3");
    if (!item || item == chain.first) return;
    chain.SwapNeighbours(item->previous, item);
    // The search made the moved item current, and it now stands one place nearer the start.
    chain.index--;
}

void VoidPointerStack::MoveToLast(void* p)
{
    VoidPointerStackItem* item = FindForMove(p, "Not present in void stack3");
    if (!item || item == chain.last) return;
    chain.Unlink(item);
    chain.Append(item);
}

void VoidPointerStack::MoveTowardsLast(void* p)
{
    VoidPointerStackItem* item = FindForMove(p, "Not present in void stack4");
    if (!item || item == chain.last) return;
    chain.SwapNeighbours(item, item->next);
    chain.index++;
}
