// The drawer for print and pictures of every chart-type id: ids that share a drawer, ids
// without one, and ids out of the table.
#include "charts/scatter/ScatterCharts.h"
#include "charts/opengl3d/ThreeDCharts.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(ChartPrintTable, EveryChartTypeReachesItsFamilysDrawer)
{
    std::set<int> drawn;
    // Every family is drawn through its chart context: the table's print entry is the
    // family's own drawer.
    const struct {
        int id;
        ChartContextDrawer drawer;
    } families[] = {
        {18, &Contour3DPrintOrPict},
        {24, &NewBinaryScatterPrintOrPict},
        {44, &NewMatrixScatterPrintOrPict},
        {94, &NewMatrixMosaicPrintOrPict},
    };
    for (const auto& f : families) {
        EXPECT_EQ(ChartTypeRowOf(f.id)->print, f.drawer) << f.id;
        drawn.insert(f.id);
    }
    // The rows that name their family's drawing with the form they draw: a drawer each, and
    // one drawer for the ids that share a form.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 21, 22, 23, 31, 32, 33, 34, 35,
                    36, 37, 38, 39, 40, 41, 42, 43, 45, 46, 47, 51, 52, 53, 54, 55, 56, 57, 75, 78, 79, 80, 81, 82, 83,
                    84, 86, 88, 89, 91, 92, 93, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 110,
                    111, 112, 113, 115, 116, 117, 118, 119, 120, 122, 123, 127, 128, 129, 133, 135, 137, 139, 140, 141,
                    142, 143, 144, 145}) {
        EXPECT_NE(ChartTypeRowOf(id)->print, nullptr) << id;
        drawn.insert(id);
    }
    std::set<ChartContextDrawer> drawers;
    for (int id : drawn) drawers.insert(ChartTypeRowOf(id)->print);
    EXPECT_EQ(drawers.size(), 95u);
    // Every other id of the table, and every id beyond it, has none.
    for (int id = -1; id <= 256; ++id)
        if (!drawn.count(id)) {
            const ChartTypeRow* row = ChartTypeRowOf(id);
            if (row) EXPECT_EQ(row->print, nullptr) << id;
        }
    EXPECT_EQ(drawn.size(), 102u);
}

} // namespace
