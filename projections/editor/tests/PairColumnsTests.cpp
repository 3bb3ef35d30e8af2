// The columns of a coordinate pair read from and written to a worksheet's data view, the
// range check of geographic degrees and the fold of results back into range.
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "projections/editor/PairColumns.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds small two-column views, so each test can state its coordinate pairs as plain vectors and
// address them as variables 0 and 1.
class PairColumnsTest : public ScratchFolderTest {
protected:
    // Columns X and Y (variables 0 and 1) with the given rows.
    std::unique_ptr<BXVirtualDataBase> View(std::vector<double> x, std::vector<double> y)
    {
        // The rows are appended before the columns are filled, and their number comes from x
        // alone, so y should have the same length.
        int ok = 0;
        auto* sheet = new BXDataSheet("pair", &ok);
        for (size_t r = 0; r < x.size(); ++r) sheet->AppendNewObjectRow("o");
        sheet->InsertNewVariableColumn("X", 0, kBXSubNumbers);
        sheet->InsertNewVariableColumn("Y", 1, kBXSubNumbers);
        sheet->SetVector(0, "X", x.data(), static_cast<long>(x.size()));
        sheet->SetVector(0, "Y", y.data(), static_cast<long>(y.size()));
        auto view = std::make_unique<BXVirtualDataBase>();
        view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        view->InsertDataSheet(sheet, 1);
        // The list is built once the sheet is in the view, so that its columns can be reached by
        // variable number.
        view->BuildTheVariableList();
        return view;
    }
};

} // namespace

// Undefined values must travel both ways without dropping their row, or the two columns would lose
// step.
TEST_F(PairColumnsTest, ColumnsOutAndBack)
{
    const double U = UNDEFINED_VALUE;
    auto view = View({1, U, 3}, {4, 5, U});
    std::vector<double> x, y;
    ASSERT_EQ(ReadPairColumns(view.get(), 0, 1, &x, &y), 1);
    EXPECT_EQ(x, (std::vector<double>{1, U, 3}));
    EXPECT_EQ(y, (std::vector<double>{4, 5, U}));
    x[0] = 10;
    y[2] = 20;
    EXPECT_EQ(WritePairColumns(view.get(), 0, 1, x, y, "@ ww28", "@ ww28 2"), 1);
    // The row comes first and the variable second, so the next line checks that y[2] replaced an
    // undefined cell.
    EXPECT_EQ(view->GetValue(0, 0L), 10);
    EXPECT_EQ(view->GetValue(2, 1L), 20);
    EXPECT_EQ(ReadPairColumns(nullptr, 0, 1, &x, &y), 0);
}

TEST_F(PairColumnsTest, GeographicRangeAndFold)
{
    const double U = UNDEFINED_VALUE;
    // The third row's latitude of 95 would fail by itself; it passes because its longitude is
    // undefined.
    EXPECT_EQ(GeographicPairInRange(View({-360, 360.0000005, U}, {90.0005, -90, 95}).get(), 0, 1), 1)
        << "within the margins, and rows with an undefined value are skipped";
    EXPECT_EQ(TakeLog(), "");
    auto longitude = View({10, 400, 20}, {1, 2, 3});
    EXPECT_EQ(GeographicPairInRange(longitude.get(), 0, 1), 0);
    EXPECT_NE(TakeLog().find("@ Lo OOR x"), std::string::npos);
    EXPECT_EQ(GeographicPairInRange(View({10}, {-91}).get(), 0, 1), 0);

    // The view that just failed the range check is folded here, which brings its 400 back into
    // range.
    FoldGeographicPair(longitude.get(), 0, 1);
    EXPECT_EQ(longitude->GetValue(1, 0L), 40) << "a longitude of 400 becomes 40";
    // The expected values are remainders that keep their sign: -725 by 360 leaves -5, and by 90 a
    // latitude of 100 leaves 10 and -185 leaves -5. Reflecting 100 over the pole would give 80
    // instead.
    auto latitudes = View({-725, 5, U}, {100, -185, 300});
    FoldGeographicPair(latitudes.get(), 0, 1);
    EXPECT_EQ(latitudes->GetValue(0, 0L), -5);
    EXPECT_EQ(latitudes->GetValue(0, 1L), 10);
    EXPECT_EQ(latitudes->GetValue(1, 1L), -5);
    EXPECT_EQ(latitudes->GetValue(2, 1L), 300) << "a row with an undefined value is left alone";
}
