#pragma once
// The one shape of every list of the system: a doubly linked chain of items with a count,
// first, last and current item and the current index (-1 while empty). The pointer list,
// the typed value and record lists and the string lists all keep their items in a
// ListChain; each list decides what its getters answer. Items are plain objects with
// `previous` and `next` members, allocated by the list and freed here.
//
// Invariants kept by every operation: count is the number of items from first to last;
// an empty chain has count 0, index -1 and no first, last or current item; a non-empty
// chain always has a current item and index is its position.
#include <cstdint>

template <typename Item>
class ListChain {
public:
    ListChain() = default;
    ListChain(const ListChain&) = delete;
    ListChain& operator=(const ListChain&) = delete;
    ~ListChain() { FreeAll(); }

    int32_t count = 0;
    Item* first = nullptr;
    Item* last = nullptr;
    Item* current = nullptr;
    int32_t index = -1;

    // Links a newly made item as the last one; it becomes current.
    void Append(Item* item)
    {
        item->previous = last;
        item->next = nullptr;
        if (last)
            last->next = item;
        else
            first = item;
        last = item;
        current = item;
        count++;
        index = count - 1;
    }

    // Links a newly made item before the first one; it becomes current at index 0.
    void Prepend(Item* item)
    {
        item->previous = nullptr;
        item->next = first;
        if (first)
            first->previous = item;
        else
            last = item;
        first = item;
        current = item;
        count++;
        index = 0;
    }

    // Links a newly made item directly after `after`; the cursor does not move.
    void LinkAfter(Item* after, Item* item)
    {
        item->previous = after;
        item->next = after->next;
        if (after->next)
            after->next->previous = item;
        else
            last = item;
        after->next = item;
        count++;
    }

    // Links a newly made item directly before `before`; the cursor keeps its item and the
    // caller corrects the index.
    void LinkBefore(Item* before, Item* item)
    {
        item->next = before;
        item->previous = before->previous;
        if (before->previous)
            before->previous->next = item;
        else
            first = item;
        before->previous = item;
        count++;
    }

    // Removes the last item: with one item the chain becomes empty; otherwise the new last
    // item becomes current at index count - 1. 0 when empty.
    int RemoveLast()
    {
        if (count <= 0 || !last) return 0;
        Item* gone = last;
        if (count == 1) {
            first = last = current = nullptr;
            count = 0;
            index = -1;
        } else {
            last = gone->previous;
            last->next = nullptr;
            count--;
            current = last;
            index = count - 1;
        }
        delete gone;
        return 1;
    }

    // Removes an item of the chain with the cursor rules of removal by search: the only
    // item empties the chain; a first item makes the next one first and current (index
    // 0); a last item makes the previous one last and current (index count - 1); a middle
    // item makes the next one current at the index the removed item had, which must be
    // `position`.
    void Remove(Item* item, int32_t position)
    {
        if (count == 1) {
            first = last = current = nullptr;
            count = 0;
            index = -1;
        } else if (item == first) {
            first = item->next;
            first->previous = nullptr;
            count--;
            current = first;
            index = 0;
        } else if (item == last) {
            last = item->previous;
            last->next = nullptr;
            count--;
            current = last;
            index = count - 1;
        } else {
            item->previous->next = item->next;
            item->next->previous = item->previous;
            count--;
            current = item->next;
            index = position;
        }
        delete item;
    }

    // Takes an item out of the links without freeing it or touching the cursor.
    void Unlink(Item* item)
    {
        if (item->previous)
            item->previous->next = item->next;
        else
            first = item->next;
        if (item->next)
            item->next->previous = item->previous;
        else
            last = item->previous;
        item->previous = item->next = nullptr;
        count--;
    }

    // Exchanges the places of two neighbours, a directly before b; the items keep their
    // contents. The cursor keeps its item; the caller sets the index.
    void SwapNeighbours(Item* a, Item* b)
    {
        Item* before = a->previous;
        Item* after = b->next;
        b->previous = before;
        b->next = a;
        a->previous = b;
        a->next = after;
        if (before)
            before->next = b;
        else
            first = b;
        if (after)
            after->previous = a;
        else
            last = a;
    }

    // Cursor to the first item; null (cursor unchanged) when empty.
    Item* ToFirst()
    {
        if (!first) return nullptr;
        current = first;
        index = 0;
        return current;
    }

    // Cursor one item forward; null when empty or on the last item, cursor unchanged.
    Item* ToNext()
    {
        if (!current || !current->next) return nullptr;
        current = current->next;
        index++;
        return current;
    }

    // Cursor one item back; null when empty or on the first item, cursor unchanged.
    Item* ToPrevious()
    {
        if (!current || index <= 0 || !current->previous) return nullptr;
        current = current->previous;
        index--;
        return current;
    }

    // Cursor to the last item.
    Item* ToLast()
    {
        if (!last) return nullptr;
        current = last;
        index = count - 1;
        return current;
    }

    // Cursor to item n by walking from the cursor one step at a time; null and no move
    // when n is outside 0 to count - 1.
    Item* WalkTo(int32_t n)
    {
        if (n < 0 || n >= count || !current) return nullptr;
        while (index < n && current->next) {
            current = current->next;
            index++;
        }
        while (index > n && current->previous) {
            current = current->previous;
            index--;
        }
        return current;
    }

    // The position of an item of the chain, or -1.
    int32_t PositionOf(const Item* item) const
    {
        int32_t i = 0;
        for (const Item* it = first; it; it = it->next, i++)
            if (it == item) return i;
        return -1;
    }

    void FreeAll()
    {
        Item* it = first;
        while (it) {
            Item* next = it->next;
            delete it;
            it = next;
        }
        first = last = current = nullptr;
        count = 0;
        index = -1;
    }
};
