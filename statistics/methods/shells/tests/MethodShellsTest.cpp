// The six method shells: identity, categories, controls, Compute always enabled, and a run
// that leaves only the palette's own lines.
#include "statistics/methods/shells/MethodShells.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using MethodShellsTest = AnalyserMethodTest;

// Takes the shells one by one through making, identity, installation and a run, with nothing
// picked in their browsers.
TEST_F(MethodShellsTest, ShellsHaveTheirIdentityAndControlsAndComputeNothing)
{
    struct Case {
        const char* name;
        int id, category;
        size_t browsers;
    };
    // The rows stand in the order of the switch below, which makes the method for the same index;
    // move one and the other must follow.
    const Case cases[6] = {{"QC Analysis", 4, 7, 1},          {"Paired sign test", 34, 5, 1},
                           {"Wald-Wolfowitz test", 33, 5, 1}, {"One sample sign test", 31, 5, 1},
                           {"Pareto Analysis Summary Tables", 28, 24, 2}, {"Pareto Analysis Charts", 27, 24, 2}};
    BXVirtualDataBase* view = sheets.AddWorksheet("S", {{"A", kBXSubNumbers, {"1", "2"}}});
    for (int m = 0; m < 6; ++m) {
        SCOPED_TRACE(cases[m].name);
        // A fresh bench for every shell, so browsers and text of one case cannot be counted in the
        // next.
        ResultTableBench one;
        std::unique_ptr<StatisticsBaseClass> method;
        switch (m) {
        case 0: method = std::make_unique<Statistics_QC>(&one.palette, 0); break;
        case 1: method = std::make_unique<Statistics_Paired_Sign>(&one.palette, 0); break;
        case 2: method = std::make_unique<Statistics_Wald_Wolfo>(&one.palette, 0); break;
        case 3: method = std::make_unique<Statistics_Sign_Test>(&one.palette, 0); break;
        case 4: method = std::make_unique<Pareto_Analysis_SummaryTables>(&one.palette, 0); break;
        // Index 5, the Pareto charts, lands in the default, so the pointer is set for every pass
        // of the loop.
        default: method = std::make_unique<Pareto_Analysis_Chart>(&one.palette, 0); break;
        }
        EXPECT_STREQ(method->GetPointerToYourMethodName(), cases[m].name);
        EXPECT_EQ(method->GetUniqueID(), cases[m].id);
        EXPECT_EQ(method->WhatCategoryIsYourPrimaryCategory(), cases[m].category);
        EXPECT_EQ(method->DoYouBelongToThisCategory(static_cast<StatisticsCategory>(cases[m].category)), 1);
        // The foreign category is 5, except for the sign and Wald-Wolfowitz tests, which belong to
        // 5 and are asked about 7.
        EXPECT_EQ(method->DoYouBelongToThisCategory(static_cast<StatisticsCategory>(cases[m].category == 5 ? 7 : 5)), 0);
        ASSERT_EQ(method->InstallYourControls(view, nullptr), 1);
        ASSERT_EQ(one.palette.controls.browsers.size(), cases[m].browsers);
        for (const auto& browser : one.palette.controls.browsers) {
            EXPECT_EQ(browser.title, "Variable");
            EXPECT_EQ(browser.flags, 2u);
        }
        EXPECT_EQ(one.palette.controls.buttonRows[0].titles, std::vector<std::string>{"Compute"});
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1) << "without a selection";
        // Clearing first lets the exact comparison below see only what the run writes: a
        // separator, the name, a separator.
        one.palette.text.clear();
        RunCompute(method.get(), &one.palette, view);
        EXPECT_EQ(one.palette.text, kAnalyserSeparator + cases[m].name + "\n" + kAnalyserSeparator);
        EXPECT_TRUE(one.viewer.tables.empty());
        EXPECT_TRUE(one.viewer.charts.empty());
    }
}

}  // namespace
