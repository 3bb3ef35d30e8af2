/*
 * Picks each row's result from two ready-computed columns by comparing two others, one row at a
 * time with no state between rows.
 */
#include "worksheet/formulas/ConditionalResults.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"

void CombineConditionalResults(int op, const double* a, const double* b, const double* c, const double* d,
                               double* out, size_t count)
{
    // A null array also leaves out untouched, and the caller is not told.
    if (op < 1 || op > 6 || !a || !b || !c || !d || !out) return;
    for (size_t row = 0; row < count; ++row) {
        // Each row is read before it is written, so out may be the same array as an input.
        const double x = a[row], y = b[row];
        if (x == UNDEFINED_VALUE || y == UNDEFINED_VALUE)
            out[row] = UNDEFINED_VALUE;
        else
            out[row] = BooleanOperatorHolds(op, x, y) ? c[row] : d[row];
    }
}
