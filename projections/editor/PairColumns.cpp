/*
 * Moves a pair of worksheet columns between the data view and plain arrays, and checks or folds
 * the pair as geographic degrees. Array index n stands for view row n on the way in and on the way
 * out, so the view's rows must keep their order between a read and the matching write. The range
 * check only reports and answers, while the fold changes the view's cells in place and needs no
 * arrays.
 */
#include "projections/editor/PairColumns.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "model/view/DataView.h"

#include <cmath>

int ReadPairColumns(BXVirtualDataBase* view, long xColumn, long yColumn, std::vector<double>* x,
                    std::vector<double>* y)
{
    if (!view || !x || !y) return 0;
    long rows = view->GetTheNumberOfObjects();
    // A negative count would become a huge size_t in the assign calls below.
    if (rows < 0) rows = 0;
    // Arrays of the view's own size: memory the view already holds many times over.
    x->assign(static_cast<size_t>(rows), 0.0);
    y->assign(static_cast<size_t>(rows), 0.0);
    for (long row = 0; row < rows; ++row) {
        (*x)[row] = view->GetValue(row, xColumn);
        (*y)[row] = view->GetValue(row, yColumn);
    }
    return 1;
}

int WritePairColumns(BXVirtualDataBase* view, long xColumn, long yColumn, const std::vector<double>& x,
                     const std::vector<double>& y, const char* xFailure, const char* yFailure)
{
    if (!view) return 0;
    int all = 1;
    // Ends at the shorter array, so unequal lengths cannot read past either end.
    for (size_t row = 0; row < x.size() && row < y.size(); ++row) {
        if (!view->SetValue(static_cast<long>(row), xColumn, x[row])) {
            SendCharMessage(xFailure);
            all = 0;
        }
        if (!view->SetValue(static_cast<long>(row), yColumn, y[row])) {
            SendCharMessage(yFailure);
            all = 0;
        }
    }
    return all;
}

int GeographicPairInRange(BXVirtualDataBase* view, long xColumn, long yColumn)
{
    if (!view) return 1;
    long rows = view->GetTheNumberOfObjects();
    for (long row = 0; row < rows; ++row) {
        double x = view->GetValue(row, xColumn), y = view->GetValue(row, yColumn);
        if (!IsValueDefined(x) || !IsValueDefined(y)) continue;
        bool marked = false;
        if (x < -360.000001 || x > 360.000001) {
            SendCharMessage("@ Lo OOR x", x);
            marked = true;
        }
        if (y < -90.001 || y > 90.001) {
            SendCharMessage("@ Lo OOR x", y);
            return 0;
        }
        // An x failure waits until here so that the y of the same row is still tested and logged.
        if (marked) return 0;
    }
    return 1;
}

void FoldGeographicPair(BXVirtualDataBase* view, long xColumn, long yColumn)
{
    if (!view) return;
    long rows = view->GetTheNumberOfObjects();
    for (long row = 0; row < rows; ++row) {
        double x = view->GetValue(row, xColumn), y = view->GetValue(row, yColumn);
        if (!IsValueDefined(x) || !IsValueDefined(y)) continue;
        // trunc keeps the sign, so 725 becomes 725 − 360·2 = 5 and −725 becomes −5. Exactly 360
        // stays as it is.
        if (x < -360 || x > 360) view->SetValue(row, xColumn, x - 360 * std::trunc(x / 360));
        if (y < -90 || y > 90) view->SetValue(row, yColumn, y - 90 * std::trunc(y / 90));
    }
}
