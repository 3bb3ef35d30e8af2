#pragma once
// The ascending order a quantile reads its values in, made fast. Quantiles and medians read
// only the values at given ranks, and those are the same whatever order a sort leaves equal
// values in, as long as equal values are the same number: so where the values hold no NaN
// and not both signs of zero (the cases where values that compare equal differ, or nothing
// compares), they are sorted in place by their bits and the index is 0 .. count-1;
// otherwise the index is made by the Shell sort every other caller shows, the values left
// as they are. Either way values[index[k]] for k = 0 .. count-1 is the same sequence.
#include <cstdint>

void OrderValuesForQuantiles(double* values, int32_t* index, int32_t count);
