#pragma once
// One pass over the defined values of an array: every entry but the undefined value, in
// order. The summaries of the statistics library (sums, extremes, means, squares about the
// mean) all skip the undefined value the same way, so they share this pass and differ only
// in what they do with each value.
#include "foundation/numeric/UndefinedValue.h"

// Calls visit(x) for each defined x of v[0..n-1] in order; answers how many there were.
template <typename Count, typename Visit>
Count ForEachDefinedValue(const double* v, Count n, Visit visit)
{
    Count m = 0;
    for (Count i = 0; i < n; ++i)
        if (v[i] != UNDEFINED_VALUE) {
            visit(v[i]);
            ++m;
        }
    return m;
}
