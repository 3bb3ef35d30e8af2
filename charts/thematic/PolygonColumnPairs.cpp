/*
 * Turns a picked column list into X, Y pairs: one pass marks each partner of a picked X column
 * with -1, a second counts what is left, and a third writes the pairs into a new list. Picks 3, 4,
 * 7 become 3, 4, 7, 8.
 */
#include "charts/thematic/PolygonColumnPairs.h"

#include <cstddef>
#include <new>

void ReProcessVlistWhichWeMustDisposeForPolygonDiagram(long** columns, long* count)
{
    if (!columns || !count || !*columns || *count <= 0) return;
    long* picks = *columns;
    const long n = *count;
    // A Y column picked together with its X column is not a polygon of its own.
    for (long j = 0; j + 1 < n; ++j)
        if (picks[j] != -1 && picks[j + 1] == picks[j] + 1) picks[j + 1] = -1;
    long kept = 0;
    for (long j = 0; j < n; ++j)
        if (picks[j] != -1) ++kept;
    long* pairs = kept > 0 ? new (std::nothrow) long[static_cast<std::size_t>(2 * kept)] : nullptr;
    if (pairs) {
        long k = 0;
        for (long j = 0; j < n; ++j)
            if (picks[j] != -1) {
                pairs[k++] = picks[j];
                pairs[k++] = picks[j] + 1;
            }
    }
    delete[] picks;
    *columns = pairs;
    *count = pairs ? 2 * kept : 0;
}
