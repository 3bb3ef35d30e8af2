#pragma once
// The analyser's cellwise operations on map worksheets: whole worksheets or databases of
// the view taken as matrices (rows by position, columns by position) and combined cell by
// cell into a new worksheet: sums, differences, products and quotients of two matrices,
// z-scores and rescaling of one, and range filters. The browsers list the view's members,
// not its variables.
#include "statistics/methods/common/CataloguedMethod.h"

#include <vector>

// The cell rules of the ten actions (item 1 .. 10), apart from any window: a matrix is its
// columns, each of the same number of rows. The result has the smaller of the two shapes
// (the shape of a for the one-matrix items 7 to 9); rangeMin and rangeMax serve items 8
// to 10. An empty result for an unknown item.
using MapMatrix = std::vector<std::vector<double>>;
MapMatrix CombineMapCells(int item, const MapMatrix& a, const MapMatrix& b, double rangeMin, double rangeMax);

class Statistics_Map_Arithmetic : public CataloguedStatisticsMethod {
public:
    Statistics_Map_Arithmetic(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    int IsTheBrowserAStandardVariableBrowser(long browser) override;

    // One per action; each reads the controls itself.
    void Execute1(BXVirtualDataBase* view) { Run(view, 1); }
    void Execute2(BXVirtualDataBase* view) { Run(view, 2); }
    void Execute3(BXVirtualDataBase* view) { Run(view, 3); }
    void Execute4(BXVirtualDataBase* view) { Run(view, 4); }
    void Execute5(BXVirtualDataBase* view) { Run(view, 5); }
    void Execute6(BXVirtualDataBase* view) { Run(view, 6); }
    void Execute7(BXVirtualDataBase* view) { Run(view, 7); }
    void Execute8(BXVirtualDataBase* view) { Run(view, 8); }
    void Execute9(BXVirtualDataBase* view) { Run(view, 9); }
    void Execute10(BXVirtualDataBase* view) { Run(view, 10); }

private:
    void Run(BXVirtualDataBase* view, int item);
};
