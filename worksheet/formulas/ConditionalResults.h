#pragma once
// The last step of the conditional formula if(A)op(B):(C):(D), shared by the recalculation of
// formula columns and the formula editor: with the four parts computed over every object,
// each object takes C where A op B holds, else D. An object where A or B is undefined gets
// the undefined value (the undefined marker is never compared as a number). The operator
// is numbered as WhichBooleanOperator numbers it; with any other number `out` is left as it is.
#include <cstddef>

void CombineConditionalResults(int op, const double* a, const double* b, const double* c, const double* d,
                               double* out, size_t count);
