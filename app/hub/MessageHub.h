#pragma once
// The message hub's rules that stand on their own: how the front viewer's variable
// selections are bounded by the number of variables of its data view.

// Bounds the selections of a viewer asking for a new chart with `boxes` variable boxes
// (1 to 4) over `variables` variables. With the preset preference on, selections outside
// the variables become the first variables (sel1 0, sel2 1, a negative sel3 2, sel4 3, each
// only for the boxes there are) and sel1, sel2 and sel4 past the last variable become the
// last; with it off they become -1 (no selection). sel3 is never bounded above.
void BoundTheVariableSelections(long boxes, long variables, int preset, long* sel1, long* sel2, long* sel3,
                                long* sel4);
