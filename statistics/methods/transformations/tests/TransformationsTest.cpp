// The transformations method: the new worksheet's names, rows and values read back through
// its own data view, the two reports, a refused logarithm (no worksheet), and the window
// shown collapsed.
#include "statistics/methods/transformations/Transformations.h"

#include "app/application/GlobalApplicationClass.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "worksheet/table/BXTableWindow.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using TransformationsTest = AnalyserMethodTest;

TEST_F(TransformationsTest, CopiesTransformedVariablesIntoACollapsedWorksheet)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "T", {{"A", kBXSubNumbers, {"1", "2", "3", "6"}}, {"B", kBXSubNumbers, {"4", "", "-1", "2"}},
              {"C", kBXSubNumbers, {"1", "1", "1", "1"}}});
    Statistics_Standard_Transformations method(&bench.palette, 35);
    Install(method, view);
    EXPECT_EQ(Compute(method, view, {}), "You need to select at least 1 variable to generate transformed data.\n");
    // None and None: a plain copy with the object names and the empty cell kept.
    EXPECT_EQ(Compute(method, view, {0, 1}), "Pre-Processing: None\nSecondary Pre-Processing: OK\n");
    std::vector<std::unique_ptr<BXTableWindow>> made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    BXVirtualDataBase* sheet = made[0]->GetVirtualDataBase();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->GetTheNumberOfVariables(), 2);
    EXPECT_STREQ(sheet->GetPointerToVariableName(1), "B");
    ASSERT_EQ(sheet->GetTheNumberOfObjects(), 4);
    EXPECT_EQ(sheet->GetValue(3L, 0L), 6);
    EXPECT_EQ(sheet->GetValue(1L, 1L), UNDEFINED_VALUE);
    EXPECT_EQ(sheet->GetValue(2L, 1L), -1);
    EXPECT_EQ(made[0]->AreThereAnyUnsavedChanges(), 1);
    WindowRef ref = made[0]->GetWindowPtr();
    ASSERT_TRUE(ref);
    EXPECT_TRUE(IsWindowVisible(ref));
    EXPECT_TRUE(IsWindowCollapsed(ref));
    made.clear();

    // Standardize, then Square: the squares of the standardised values (mean 3, sd √(14/3)).
    bench.palette.controls.SetPopUpValue(0, 2);
    bench.palette.controls.SetPopUpValue(1, 7);
    EXPECT_EQ(Compute(method, view, {0}), "Pre-Processing: OK\nSecondary Pre-Processing: OK\n");
    made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->GetVirtualDataBase()->GetValue(3L, 0L), 9.0 / (14.0 / 3.0), 1e-12);
    made.clear();

    // A logarithm of data holding -1 is refused: the report, and no worksheet.
    bench.palette.controls.SetPopUpValue(0, 4);
    bench.palette.controls.SetPopUpValue(1, 1);
    EXPECT_EQ(Compute(method, view, {0, 1}),
              "The Pre-Processor was not executed because the data contain values <= 0 !\n");
    EXPECT_TRUE(TakeResultWorksheets().empty());
}

} // namespace
