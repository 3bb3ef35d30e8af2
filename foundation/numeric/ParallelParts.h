#pragma once
// Work over large arrays shared among threads: passes bound by reading memory go faster
// when several processors read at once. Each part is a run of whole items (groups,
// columns) that no other part touches, so what a part computes is exactly what one thread
// alone computes: the parts change when the work is done, never its result.
#include <algorithm>
#include <cstdint>
#include <vector>

// The processors this program may run on: those of its affinity (a program started on a
// few of the machine's processors gets no more threads than it has), at least one.
long ProcessorsToUse();

// How many parts to cut work of `items` items and `values` values in all into: one below
// `worthThreads` values (threads cost about what they save there), else up to one an item,
// a processor, or `most`.
inline long PartsForValues(long items, int64_t values, int64_t worthThreads, long most = 8)
{
    if (items < 2 || values < worthThreads) return 1;
    return std::max(1L, std::min({items, ProcessorsToUse(), most}));
}

// The starts of `parts` runs of consecutive items [0, count), and count after the last:
// each run at least one item, ending where the weights so far reach its share of them all.
// weight(i) is item i's weight (its values). parts must be at least 1 and at most count.
template <class Weight>
std::vector<long> ConsecutiveParts(long count, long parts, Weight weight)
{
    int64_t total = 0;
    for (long i = 0; i < count; ++i) total += weight(i);
    std::vector<long> start(static_cast<size_t>(parts) + 1, count);
    start[0] = 0;
    int64_t sofar = 0;
    for (long i = 0, p = 1; i < count && p < parts; ++i) {
        sofar += weight(i);
        if (sofar * parts >= total * p || count - (i + 1) == parts - p) start[static_cast<size_t>(p++)] = i + 1;
    }
    return start;
}

// Runs call(context, p) for every p in [0, parts) and returns once all have run: the
// calling thread takes parts too, the program's helper threads (made the first time they
// are wanted, and kept) take the others. Where no helper is to be had, or another thread's
// parts are running, the calling thread runs them all.
void RunPartsOnHelpers(long parts, void (*call)(const void* context, long part), const void* context);

// RunPartsOnHelpers for a callable part(p), which must not throw.
template <class Part>
void RunParts(long parts, const Part& part)
{
    if (parts <= 1) {
        if (parts == 1) part(0);
        return;
    }
    RunPartsOnHelpers(
        parts, [](const void* context, long p) { (*static_cast<const Part*>(context))(p); }, &part);
}

// part(from, to) for runs of consecutive items [0, count) that together take every item
// once: one run of them all below `worthThreads` in the items' weights (their values), else
// runs of about equal weight shared among threads as RunParts shares them.
template <class Weight, class Part>
void RunOverConsecutiveItems(long count, int64_t worthThreads, Weight weight, const Part& part)
{
    int64_t total = 0;
    for (long i = 0; i < count; ++i) total += weight(i);
    const long parts = PartsForValues(count, total, worthThreads);
    const std::vector<long> start = ConsecutiveParts(count, parts, weight);
    RunParts(parts, [&](long p) { part(start[static_cast<size_t>(p)], start[static_cast<size_t>(p) + 1]); });
}
