#include "model/formula/ExecVarStat.h"
#include "model/formula/tests/FormulaTestFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace formulatest;
using Values = std::vector<double>;

namespace {
// Runs the formula over the view into the variable named target; the column afterwards.
int RunFormula(BXVirtualDataBase& view, const std::string& text, long target, long* failedRow, Values* column)
{
    Compiled c;
    Compile(view, text, &c);
    EXPECT_NE(c.program, nullptr) << text << ": " << c.message;
    if (!c.program) return -9999;
    int code = view.ExcuteOpcodeOnVirtualDatabase(c.program, target, failedRow);
    column->clear();
    for (long r = 0; r < view.GetTheNumberOfObjects(); ++r) column->push_back(view.GetValue(r, target));
    return code;
}

void ExpectColumn(const Values& got, const Values& expected, const std::string& text)
{
    ASSERT_EQ(got.size(), expected.size()) << text;
    for (size_t i = 0; i < got.size(); ++i) {
        if (expected[i] == U)
            EXPECT_EQ(got[i], U) << text << " row " << i;
        else
            EXPECT_DOUBLE_EQ(got[i], expected[i]) << text << " row " << i;
    }
}
} // namespace

TEST(FormulaColumns, VariableFunctionsOverAColumn)
{
    auto view = MakeView({{"X", {1, 2, 3, U, 5}, {}}, {"T", {}, {}}, {"Z", {1, 2, 3, 4, 5}, {}}});
    struct Case {
        const char* text;
        Values expected;
    } cases[] = {
        {"X.Mean", {2.75, 2.75, 2.75, 2.75, 2.75}},
        {"X.Num", {4, 4, 4, 4, 4}},
        {"X.Sum", {11, 11, 11, 11, 11}},
        {"X.Min+X.Max*10", {51, 51, 51, 51, 51}},
        {"X.StdDev", {1.707825127659933, 1.707825127659933, 1.707825127659933, 1.707825127659933,
                      1.707825127659933}},
        {"X.RSum", {1, 3, 6, 6, 11}},
        {"X.RNum", {1, 2, 3, 3, 4}},
        {"X.RMax-X.RMin", {0, 1, 2, 2, 4}},
        {"X.RInd+X.LInd*10", {51, 52, 53, 54, 55}},
        {"Z.Mave(3)", {U, 2, 3, 4, U}},
        {"Z.Mave(2)", {U, 1.5, 2.5, 3.5, 4.5}},
        {"Z.Mave(-3)", {U, 2, 3, 4, U}},     // the window's sign is dropped
        {"Z.Mave(0)", {U, U, U, U, U}},
        {"X.Mave(3)", {U, 2, 2.5, 4, U}},    // the empty cell is left out of its windows
        {"RIND+LIND/10", {1.5, 2.5, 3.5, 4.5, 5.5}},
        {"X.#c", {U, U, U, U, U}},
    };
    for (const Case& c : cases) {
        long failed = 99;
        Values column;
        int code = RunFormula(*view, c.text, 1, &failed, &column);
        bool anyDefined = false;
        for (double v : c.expected) anyDefined = anyDefined || v != U;
        EXPECT_EQ(code, anyDefined ? 1 : -32000) << c.text;
        EXPECT_EQ(failed, -1) << c.text;
        ExpectColumn(column, c.expected, c.text);
    }
}

TEST(FormulaColumns, Derivatives)
{
    auto view = MakeView({{"X", {0, 1, 2}, {}}, {"Y", {0, 1, 4}, {}}, {"T", {}, {}}, {"W", {2, 0, 1}, {}}});
    long failed = 0;
    Values column;
    EXPECT_EQ(RunFormula(*view, "Y.DyDx(X.Vind)", 2, &failed, &column), 1);
    ExpectColumn(column, {1, 2, 3}, "Y.DyDx(X.Vind)");
    // Rows taken in the order of x: W = 2, 0, 1 puts row 1 first.
    EXPECT_EQ(RunFormula(*view, "Y.DyDx(3)", 2, &failed, &column), 1);
    ExpectColumn(column, {-4, 3, -0.5}, "Y.DyDx(3)");
    // A record first made without an x variable takes its derivative when one is asked.
    EXPECT_EQ(RunFormula(*view, "Y.Mean+Y.DyDx(0)", 2, &failed, &column), 1);
    ExpectColumn(column, {1 + 5.0 / 3, 2 + 5.0 / 3, 3 + 5.0 / 3}, "Y.Mean+Y.DyDx(0)");
}

TEST(FormulaColumns, FailuresUndefinedRowsAndTheProbe)
{
    auto view = MakeView({{"X", {1, 2, 3, U, 5}, {}}, {"T", {9, 9, 9, 9, 9}, {}}, {"One", {U, 4}, {}}});
    long failed = 0;
    Values column;
    // A failure at the third row keeps the rows before it new and those after it old.
    EXPECT_EQ(RunFormula(*view, "1/(RIND-3)", 1, &failed, &column), -2);
    EXPECT_EQ(failed, 2);
    ExpectColumn(column, {-0.5, -1, 9, 9, 9}, "1/(RIND-3)");
    // A variable of one defined value gives undefined rows, not a huge number.
    EXPECT_EQ(RunFormula(*view, "One.Mean+1", 1, &failed, &column), -32000);
    EXPECT_EQ(failed, -1);
    ExpectColumn(column, {U, U, U, U, U}, "One.Mean+1");
    // "THIS" reads the row's value before the run; an empty cell read by name leaves the
    // row undefined.
    EXPECT_EQ(RunFormula(*view, "X*2", 1, &failed, &column), 1);
    EXPECT_EQ(RunFormula(*view, "THIS+1", 1, &failed, &column), 1);
    ExpectColumn(column, {3, 5, 7, U, 11}, "THIS+1");
    // Each row is written before the next is read.
    EXPECT_EQ(RunFormula(*view, "RIND", 1, &failed, &column), 1);
    EXPECT_EQ(RunFormula(*view, "T(LIND+1-RIND)", 1, &failed, &column), 1);
    ExpectColumn(column, {5, 4, 3, 4, 5}, "T(LIND+1-RIND)");

    // A view without rows answers 1 and leaves the row untouched.
    BXVirtualDataBase empty;
    Opcode nothing;
    failed = 42;
    EXPECT_EQ(empty.ExcuteOpcodeOnVirtualDatabase(&nothing, 0, &failed), 1);
    EXPECT_EQ(failed, 42);
}

TEST(FormulaColumns, TextTargetKeepsItsLastRowWhenRefused)
{
    auto view = MakeView({{"X", {1, 2, 3}, {}}, {"Label", {}, {"a", "b", "abc"}}});
    long failed = 0;
    Compiled c;
    Compile(*view, "X", &c);
    ASSERT_NE(c.program, nullptr);
    EXPECT_EQ(view->ExcuteOpcodeOnVirtualDatabase(c.program, 1, &failed), 0);
    EXPECT_EQ(failed, 2);
    EXPECT_STREQ(view->GetPointerToTextValue(2, 1L), "abc");
    EXPECT_STREQ(view->GetPointerToTextValue(0, 1L), "a");
    // A text column that reads as numbers takes part with them.
    auto numbers = MakeView({{"N", {}, {"1", "x", "3"}}, {"T", {0, 0, 0}, {}}});
    Values column;
    EXPECT_EQ(RunFormula(*numbers, "N*2", 1, &failed, &column), 1);
    ExpectColumn(column, {2, U, 6}, "N*2");
}
