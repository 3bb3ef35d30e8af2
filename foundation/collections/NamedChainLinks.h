#pragma once
// Steps that the plain and the upper-case named-object lists share: both keep their entries
// in a doubly linked chain with first and last ends and sort an index of entry pointers.
//
// Taking an entry out of the chain checks the links before trusting them: a link that must
// be there and is not means the list is damaged, and the removal stops with its error
// message, the chain untouched.
#include "foundation/log/ErrorLog.h"

#include <cstdint>

// Unlinks an entry of a chain of count > 1 entries; 0 after "Del prog err 1" (a middle
// entry in a chain of two), "Del prog err 2" (no previous entry) or "Del prog err 3" (no
// next entry) when its links do not hold. The caller counts, frees and renumbers.
template <typename Entry>
int UnlinkCheckedChainEntry(Entry* entry, Entry*& first, Entry*& last, int32_t count)
{
    auto fail = [](const char* message) {
        SendCharMessage(message);
        return 0;
    };
    if (entry == first) {
        if (!entry->next) return fail("Del prog err 3");
        first = entry->next;
        first->previous = nullptr;
    } else if (entry == last) {
        if (!entry->previous) return fail("Del prog err 2");
        last = entry->previous;
        last->next = nullptr;
    } else {
        if (count <= 2) return fail("Del prog err 1");
        if (!entry->previous) return fail("Del prog err 2");
        if (!entry->next) return fail("Del prog err 3");
        entry->previous->next = entry->next;
        entry->next->previous = entry->previous;
    }
    return 1;
}

// Sorts index[0..count-1] in place by Shell's method with the gaps 1, 4, 13, 40, ... (from
// the first gap not below count, divided by 9), moving pointers only. after(a, b) is true
// when a belongs after b.
template <typename Entry, typename After>
void ShellSortEntryIndex(Entry** index, int64_t count, After after)
{
    int64_t gap = 1;
    while (gap < count) gap = 3 * gap + 1;
    gap = count < 14 ? 1 : gap / 9;
    for (; gap > 0; gap /= 3) {
        for (int64_t i = gap; i < count; ++i) {
            Entry* moving = index[i];
            int64_t j = i;
            while (j >= gap && after(index[j - gap], moving)) {
                index[j] = index[j - gap];
                j -= gap;
            }
            index[j] = moving;
        }
    }
}
