#pragma once
// The variable list of the matrix-scatter instance mode of the two-dimensional axis dialog:
// which entries of the chart's axis set it lists, in which order, and the validation of the
// entry shown.
//
// With the names of the variables the chart draws on its X and its Y side, the rows are the
// lower and upper X entries of each X variable and the left and right Y entries of each Y
// variable that exist, ordered by variable name without regard to case (a variable's two
// entries keep their order). Without the names, or when none has an entry, every entry of
// the set is a row, in its stored order. A row holds the entry's position in the set.
#include "dialogs/axes2d/Axis2DRules.h"

#include <cstdint>
#include <vector>

class AxisPropertyItem;
class SearchableBxNamedObjectList;
class SingleVariableParametersForMatrixScatter;

std::vector<int32_t> MatrixScatterInstanceRows(SingleVariableParametersForMatrixScatter* set,
                                               SearchableBxNamedObjectList* xNames, SearchableBxNamedObjectList* yNames);
// The entry name the list orders by: the first side suffix found removed.
void MatrixScatterInstanceSortName(const char* entryName, char* out, size_t capacity);
// The three range tests on the entry shown: 1, or -2 with the alert.
AxisRangeVerdict CheckInstanceAxisRange(const AxisRangeToCheck& axis);
// The same tests on an axis entry, with the alert of a failed one: 1, or -2 after the alert
// (no entry passes). With linearFirst the order and step tests of a linear axis come first
// whatever the scale, then a logarithmic axis's own test.
int CheckTheAxisEntryRange(AxisPropertyItem* axis, bool linearFirst = false);
