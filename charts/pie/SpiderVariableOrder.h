#pragma once
// The spider chart's variable-order guide (the chart's mirrors.spiderOrder, owned by the
// window's working state and swapped with the chart): the names of the chart's variables in
// the order the user wants its axes, kept beside its selection so that reordering never
// changes what is selected.
class SearchableBxNamedObjectList;
struct ChartContext;

// Built from selection list 0 (null when it gives no name; the old guide is deleted either
// way), completed with the selected variables it lacks, rewritten in a new order of its
// positions (1, or 0 and unchanged when the count differs), and used to put variable lists
// into its order in place.
SearchableBxNamedObjectList* BuildTheVariableListToHandleOrderOfVariablesInSpiderChart(ChartContext& context);
void EnsureAllSelectedVariablesForSpiderIsPresentInTheList(ChartContext& context);
int ReorderVariableNameListForSpiderChart(ChartContext& context, long* order, long count);
void ReorderSelectionListForSpiderIfGuideExist(ChartContext& context, long* variables, long count);
// Keeps the first variable and each one at least step above the last kept; the rest become
// -1 and count becomes the number kept. A step of 1 or less changes nothing.
void PreProcessVariableSelectionListForVasOrODI(long* variables, long* count, int step);
