#pragma once
// The columns of a coordinate pair as the change dialog reads and writes them through the
// worksheet's data view: whole columns into arrays (one value per row of the view, the
// undefined value where a cell is empty), back row by row, and the range check and fold of
// geographic degrees.
#include <vector>

class BXVirtualDataBase;

// Both columns, every row of the view. 0 when there is no view.
int ReadPairColumns(BXVirtualDataBase* view, long xColumn, long yColumn, std::vector<double>* x,
                    std::vector<double>* y);
// Writes both arrays back row by row; a failed write logs xFailure or yFailure and the
// other rows are still written. Answers 1 when every write succeeded.
int WritePairColumns(BXVirtualDataBase* view, long xColumn, long yColumn, const std::vector<double>& x,
                     const std::vector<double>& y, const char* xFailure, const char* yFailure);
// Geographic degrees in range: rows with an undefined value are skipped; an x outside
// ±360.000001 logs "@ Lo OOR x" with the value and ends the check at the end of that row,
// a y outside ±90.001 logs the same text with the y value and ends it at once. 1 when
// every row is in range.
int GeographicPairInRange(BXVirtualDataBase* view, long xColumn, long yColumn);
// Folds every row back into range in the view: x beyond ±360 becomes x − 360·trunc(x/360),
// y beyond ±90 becomes y − 90·trunc(y/90); undefined values are left alone.
void FoldGeographicPair(BXVirtualDataBase* view, long xColumn, long yColumn);
