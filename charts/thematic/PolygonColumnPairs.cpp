// Polygon column pairs: a polygon or polyline of a base map is two adjacent worksheet
// columns, X then Y. A picked column list becomes the list of its pairs.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include <new>

void BXGraphicsViewerWindow::ReProcessVlistWhichWeMustDisposeForPolygonDiagram(long** columns, long* count)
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
    long* pairs = kept > 0 ? new (std::nothrow) long[static_cast<size_t>(2 * kept)] : nullptr;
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
