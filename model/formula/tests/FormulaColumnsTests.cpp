#include "model/formula/ExecVarStat.h"
#include "model/formula/tests/FormulaTestFixtures.h"

#include "app/application/ApplicationFilters.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Sorting.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"
#include "numerics/stats/SampleSummaries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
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
        EXPECT_EQ(code, anyDefined ? kOpcodeDefined : kOpcodeRunAllUndefined) << c.text;
        EXPECT_EQ(failed, -1) << c.text;
        ExpectColumn(column, c.expected, c.text);
    }
}

TEST(FormulaColumns, RowDeviationsOfValuesCloseTogetherInARun)
{
    // Values close together beside their size, where the plain sums of squares cancel the
    // spread away; a run takes the rows a block at a time, and gives what one row gives.
    // So do spreads whose squares overflow or vanish.
    auto view = MakeView({{"A", {1, 1e9 + 1, 100000.1, -2e12, 1e200, 1e-300}, {}},
                          {"B", {2, 1e9 + 2, 100000.2, U, 2e200, U}, {}},
                          {"C", {3, 1e9 + 3, 100000.3, -2e12 - 1, U, 2e-300}, {}},
                          {"D", {U, U, U, -2e12 - 2, 3e200, 3e-300}, {}},
                          {"T", {}, {}}});
    const struct {
        const char* text;
        Values expected;
    } cases[] = {
        {"@RowStdDev(1..4)", {1, 1, 0.09999999999854481, 1, 1e200, 1.0000000000000002e-300}},
        {"@RowStdErr(1..4)", {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 0.05773502691812243, 1 / std::sqrt(3.0),
                              5.773502691896257e199, 5.773502691896258e-301}},
    };
    for (const auto& c : cases) {
        long failed = 99;
        Values column;
        EXPECT_EQ(RunFormula(*view, c.text, 4, &failed, &column), kOpcodeDefined) << c.text;
        ExpectColumn(column, c.expected, c.text);
        for (size_t r = 0; r < c.expected.size(); ++r) {
            double one = 0;
            // EvaluateOnRow targets variable 0; the formula does not read its target.
            EXPECT_EQ(EvaluateOnRow(*view, c.text, static_cast<int>(r), &one), kOpcodeDefined) << c.text;
            EXPECT_EQ(one, column[r]) << c.text << " row " << r;
        }
    }
}

TEST(FormulaColumns, ColumnDeviationsOfValuesBeyondTheReachOfTheirSquares)
{
    // The variance of these is beyond a double (or below its normal numbers) while their
    // standard deviation is a plain one; the references are exact rational sums.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"Big.StdDev", 1e200},
        {"Tiny.StdDev", 1.0000000000000002e-300},
        {"Wide.StdDev", 4.08248290463863e307},
        {"Same.StdDev", 0},
        {"Plain.StdDev", 1},
    };
    auto view = MakeView({{"Big", {1e200, 2e200, U, 3e200}, {}},
                          {"Tiny", {1e-300, 2e-300, 3e-300, U}, {}},
                          {"Wide", {2, 0, -2.5, 1e308, -3, 7}, {}},
                          {"Same", {1e300, 1e300, 1e300}, {}},
                          {"Plain", {1, 2, 3}, {}},
                          {"T", {}, {}}});
    for (const auto& c : cases) {
        long failed = 99;
        Values column;
        EXPECT_EQ(RunFormula(*view, c.text, 5, &failed, &column), kOpcodeDefined) << c.text;
        ExpectColumn(column, Values(column.size(), c.expected), c.text);
    }
}

TEST(FormulaColumns, Derivatives)
{
    auto view = MakeView({{"X", {0, 1, 2}, {}}, {"Y", {0, 1, 4}, {}}, {"T", {}, {}}, {"W", {2, 0, 1}, {}}});
    long failed = 0;
    Values column;
    EXPECT_EQ(RunFormula(*view, "Y.DyDx(X.Vind)", 2, &failed, &column), kOpcodeDefined);
    ExpectColumn(column, {1, 2, 3}, "Y.DyDx(X.Vind)");
    // Rows taken in the order of x: W = 2, 0, 1 puts row 1 first.
    EXPECT_EQ(RunFormula(*view, "Y.DyDx(3)", 2, &failed, &column), kOpcodeDefined);
    ExpectColumn(column, {-4, 3, -0.5}, "Y.DyDx(3)");
    // A record first made without an x variable takes its derivative when one is asked.
    EXPECT_EQ(RunFormula(*view, "Y.Mean+Y.DyDx(0)", 2, &failed, &column), kOpcodeDefined);
    ExpectColumn(column, {1 + 5.0 / 3, 2 + 5.0 / 3, 3 + 5.0 / 3}, "Y.Mean+Y.DyDx(0)");
}

TEST(FormulaColumns, FailuresUndefinedRowsAndTheProbe)
{
    auto view = MakeView({{"X", {1, 2, 3, U, 5}, {}}, {"T", {9, 9, 9, 9, 9}, {}}, {"One", {U, 4}, {}}});
    long failed = 0;
    Values column;
    // A failure at the third row keeps the rows before it new and those after it old.
    EXPECT_EQ(RunFormula(*view, "1/(RIND-3)", 1, &failed, &column), kOpcodeDivisionByZero);
    EXPECT_EQ(failed, 2);
    ExpectColumn(column, {-0.5, -1, 9, 9, 9}, "1/(RIND-3)");
    // A variable of one defined value gives undefined rows, not a huge number.
    EXPECT_EQ(RunFormula(*view, "One.Mean+1", 1, &failed, &column), kOpcodeRunAllUndefined);
    EXPECT_EQ(failed, -1);
    ExpectColumn(column, {U, U, U, U, U}, "One.Mean+1");
    // "THIS" reads the row's value before the run; an empty cell read by name leaves the
    // row undefined.
    EXPECT_EQ(RunFormula(*view, "X*2", 1, &failed, &column), kOpcodeDefined);
    EXPECT_EQ(RunFormula(*view, "THIS+1", 1, &failed, &column), kOpcodeDefined);
    ExpectColumn(column, {3, 5, 7, U, 11}, "THIS+1");
    // Each row is written before the next is read.
    EXPECT_EQ(RunFormula(*view, "RIND", 1, &failed, &column), kOpcodeDefined);
    EXPECT_EQ(RunFormula(*view, "T(LIND+1-RIND)", 1, &failed, &column), kOpcodeDefined);
    ExpectColumn(column, {5, 4, 3, 4, 5}, "T(LIND+1-RIND)");

    // A view without rows answers 1 and leaves the row untouched.
    BXVirtualDataBase empty;
    Opcode nothing;
    failed = 42;
    EXPECT_EQ(empty.ExcuteOpcodeOnVirtualDatabase(&nothing, 0, &failed), kOpcodeDefined);
    EXPECT_EQ(failed, 42);
}

TEST(FormulaColumns, TextTargetKeepsItsLastRowWhenRefused)
{
    auto view = MakeView({{"X", {1, 2, 3}, {}}, {"Label", {}, {"a", "b", "abc"}}});
    long failed = 0;
    Compiled c;
    Compile(*view, "X", &c);
    ASSERT_NE(c.program, nullptr);
    EXPECT_EQ(view->ExcuteOpcodeOnVirtualDatabase(c.program, 1, &failed), kOpcodeRunNotWritten);
    EXPECT_EQ(failed, 2);
    EXPECT_STREQ(view->GetPointerToTextValue(2, 1L), "abc");
    EXPECT_STREQ(view->GetPointerToTextValue(0, 1L), "a");
    // A text column that reads as numbers takes part with them.
    auto numbers = MakeView({{"N", {}, {"1", "x", "3"}}, {"T", {0, 0, 0}, {}}});
    Values column;
    EXPECT_EQ(RunFormula(*numbers, "N*2", 1, &failed, &column), kOpcodeDefined);
    ExpectColumn(column, {2, U, 6}, "N*2");
}

namespace {
// Two worksheets of 300 and 350 rows in one view, so that runs cross blocks and members:
// X with empty cells, a not-a-number cell and one negative value, Y in the first sheet
// only, Z with zeros and an infinity in the second, a text column partly of numbers, and the target T in
// the first sheet only. Every seventh row is filtered out under a filter list without
// criteria, which keeps the marks as they are.
struct TwoSheetFormulaView {
    BXVirtualDataBase view;
    BXDataSheet* second = nullptr;
    ObjectParameters* taken = nullptr;   // the record of the row left without one, given back at the end
    // Unfiltered, the filter is switched off, which clears every row's filtered-out mark;
    // rowWithoutRecord leaves the view's row 400 without its record.
    explicit TwoSheetFormulaView(bool filtered = true, bool rowWithoutRecord = false)
    {
        const char* filter = "Formula runs keep marks";
        if (TheApplicationFilters()->GetIndexOfFilterCriteriumnList(filter) < 0)
            TheApplicationFilters()->CreateNewFilterCriteriumList(filter);
        long row = 0;
        for (int s = 0; s < 2; ++s) {
            int ok = 0;
            auto* sheet = new BXDataSheet(s ? "B" : "A", &ok);
            const long rows = s ? 350 : 300;
            for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow("o");
            sheet->InsertNewVariableColumn("X", 0, kBXSubNumbers);
            if (!s) sheet->InsertNewVariableColumn("Y", 1, kBXSubNumbers);
            sheet->InsertNewVariableColumn("Z", s ? 1 : 2, kBXSubNumbers);
            sheet->InsertNewVariableColumn("Txt", s ? 2 : 3, kBXSubText);
            if (!s) sheet->InsertNewVariableColumn("T", 4, kBXSubNumbers);
            // The columns are looked up once, not by name for every cell: the view is made
            // afresh for each of the many runs compared.
            BXSheetVariableObject* columnX = sheet->GetVariableObject("X");
            BXSheetVariableObject* columnY = s ? nullptr : sheet->GetVariableObject("Y");
            BXSheetVariableObject* columnZ = sheet->GetVariableObject("Z");
            BXSheetVariableObject* columnTxt = sheet->GetVariableObject("Txt");
            BXSheetVariableObject* columnT = s ? nullptr : sheet->GetVariableObject("T");
            for (long r = 0; r < rows; ++r, ++row) {
                const auto at = static_cast<int32_t>(r);
                double x = row % 11 == 3 ? U : 1 + static_cast<double>((row * 37) % 101) / 4;
                if (row == 420) x = -2.5;
                if (row == 77) x = std::nan("");
                columnX->SetDFPValue(at, x);
                if (!s) columnY->SetDFPValue(at, row % 13 == 5 ? U : static_cast<double>((row * 53) % 97) - 40);
                columnZ->SetDFPValue(at, s && r % 50 == 45 ? 0.0 : static_cast<double>(row % 17) + 0.5);
                if (row == 500) columnZ->SetDFPValue(at, HUGE_VAL);
                std::string text = row % 5 == 1 ? "abc" : row % 5 == 2 ? "" : std::to_string(row % 23) + ".25";
                columnTxt->SetTextValue(at, text.c_str());
                if (!s && r % 3) columnT->SetDFPValue(at, static_cast<double>(r));
                if (row % 7 == 6) SetFilteredOutBitOn(sheet->GetObject(r));
            }
            view.InsertDataSheet(sheet, 1);
            second = sheet;
        }
        if (rowWithoutRecord) {
            taken = second->GetObject(100);
            second->GetPointerToSheetsObjectList()->SetPointerToDataAbsolutePos(100, nullptr);
        }
        view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        view.BuildTheVariableList();
        view.SetVirtualDatabaseFilterState(filtered ? 1 : 0, filter);
    }
    ~TwoSheetFormulaView()
    {
        if (taken) second->GetPointerToSheetsObjectList()->SetPointerToDataAbsolutePos(100, taken);
    }
};

// A run as the evaluator's contract describes it, one row at a time through the view's
// own callbacks: the reference the run must match whatever way it takes.
int RowByRowRun(BXVirtualDataBase& view, Opcode* program, long target, long* failedRow)
{
    const long n = view.GetTheNumberOfObjects();
    TheApplicationFilters()->ExecuteTheViewerFilter(view.IsFilterActive(), &view, view.GetFilterName());
    long counted = 0;
    auto stop = [&](long row, int code) {
        view.DeleteAllExecVarStatObjects();
        *failedRow = row;
        return code;
    };
    for (long j = 0; j < n; ++j) {
        ObjectParameters* record = view.GetObject(j);
        double value = U;
        if (record && !IsFilteredOutBitOn(record)) {
            int code = ExecuteOpCode(program, BXVirtualDataBase::GetVariableValueStatic, &view, static_cast<int>(j), n,
                                     StandardAritmeticFuction, kNumberOfStandardAritmeticFunctions,
                                     kNumberOfStandardVariableFunctions,
                                     BXVirtualDataBase::GetVariableFunctionValueStatic, &value, target);
            if (code == kOpcodeDefined) ++counted;
            else if (code == kOpcodeUndefined) value = U;
            else return stop(j, code);
        }
        if (!view.SetValue(j, target, value)) return stop(j, kOpcodeRunNotWritten);
    }
    return stop(-1, counted ? kOpcodeDefined : kOpcodeRunAllUndefined);
}
} // namespace

TEST(FormulaColumns, RunsAgreeRowForRowWithTheEvaluatorAcrossBlocksAndMembers)
{
    const char* formulas[] = {
        // evaluated a block of rows at a time
        "X*2+Y.Mean", "@RowMean(1..3)", "@RowStdDev(1..4)+@RowMin(1..2)*@RowMax(2..3)", "@RowSum(1..9)",
        "X/Z", "sqrt(X)", "X^0.5", "(-X)^2-X^Y.Num", "loge(Txt+1)", "Txt*3-Z.Min", "(X-Y.Mean)/Y.StdDev",
        "X(RIND-1)+X(RIND+1)", "Z.Mave(5)+X.Max", "Z.Mave(RIND/100)", "X.RInd+X.LInd*1000", "RIND/LIND-VIND",
        "Y.Num-Y.Sum/1000+Txt.Vind", "X.#c+1", "-X+exp(Z/10)", "1/(RIND-400)", "inv(Z)", "X*1E308*10",
        // the same number at every row, alone and beside values of rows
        "Y.Mean*2+1", "2+3*4", "X/(Y.Mean-Y.Mean)", "X/0", "2/Z", "Y.Max*1E308*10+X", "sqrt(-Y.Max)+X",
        "sqrt(Y.Max)+X", "Y.Mean^0.5*X", "2^(X/10)", "-Y.Mean+X", "LIND*2-RIND", "X(LIND)+Z(3)",
        "exp(Y.Mean/100)+X", "Z.Mave(LIND/200)", "@RowSum(2..3)-Z",
        // moving averages over one window for a whole block
        "X.Mave(2)", "X.Mave(25)*2", "X.Mave(650)", "X.Mave(651)", "Txt.Mave(4)", "Y.Mave(25)", "Z.Mave(0)",
        "Z.Mave(-3)", "Z.Mave(1E300)", "Z.Mave(0.4)", "Z.Mave(1)-Z",
        // evaluated row by row
        "THIS+1", "X.RSum-X.RNum", "T(RIND-1)+1", "copy(0)*2", "Y.DyDx(X.Vind)", "@RowMean(1..5)",
        "T.Mean+X", "X+T.StdDev-T.Mean", "RndUniform*0+X", "RndGauss*0+Z",
    };
    const struct {
        const char* name;
        bool filtered, rowWithoutRecord;
    } views[] = {{"filtered", true, false}, {"unfiltered", false, false}, {"a row without a record", false, true}};
    for (const auto& kind : views)
    for (const char* text : formulas) {
        SCOPED_TRACE(kind.name);
        TwoSheetFormulaView reference(kind.filtered, kind.rowWithoutRecord), fast(kind.filtered, kind.rowWithoutRecord);
        const long target = 4;
        ASSERT_STREQ(fast.view.GetPointerToVariableName(target), "T");
        Compiled a, b;
        Compile(reference.view, text, &a);
        Compile(fast.view, text, &b);
        ASSERT_NE(a.program, nullptr) << text << ": " << a.message;
        ASSERT_NE(b.program, nullptr) << text;
        long failedReference = 99, failedFast = 99;
        int expected = RowByRowRun(reference.view, a.program, target, &failedReference);
        int got = fast.view.ExcuteOpcodeOnVirtualDatabase(b.program, target, &failedFast);
        EXPECT_EQ(got, expected) << text;
        EXPECT_EQ(failedFast, failedReference) << text;
        const long n = fast.view.GetTheNumberOfObjects();
        ASSERT_EQ(n, 650);
        int differing = 0;
        for (long r = 0; r < n; ++r) {
            double want = reference.view.GetValue(r, target), have = fast.view.GetValue(r, target);
            if (std::memcmp(&want, &have, sizeof want) != 0 && differing++ < 3)
                ADD_FAILURE() << text << " row " << r << ": " << have << " instead of " << want;
            // The marks a run leaves (filtered out, used in a diagram, changed) are the same.
            if (!reference.view.GetObject(r) || !fast.view.GetObject(r)) {
                EXPECT_EQ(reference.view.GetObject(r), fast.view.GetObject(r)) << text << " row " << r;
                continue;
            }
            const uint16_t wantFlags = GetObjectFlags(reference.view.GetObject(r)),
                           haveFlags = GetObjectFlags(fast.view.GetObject(r));
            if (wantFlags != haveFlags && differing++ < 3)
                ADD_FAILURE() << text << " row " << r << ": flags " << haveFlags << " instead of " << wantFlags;
        }
    }
}

TEST(FormulaColumns, ColumnStatisticsAreTheSummaryOfTheColumn)
{
    // Y: values with undefined cells in the first worksheet, none in the second.
    TwoSheetFormulaView fixture;
    BXVirtualDataBase& view = fixture.view;
    const long n = view.GetTheNumberOfObjects(), target = 4;
    ASSERT_STREQ(view.GetPointerToVariableName(1), "Y");
    Values y(static_cast<size_t>(n));
    ASSERT_EQ(view.FillInDFPVector(y.data(), 1, 0), 1);
    int32_t count = static_cast<int32_t>(n);
    double mean = 0, minimum = 0, maximum = 0, sum = 0;
    const double variance = get_variance_mean_min_max_sum(y.data(), &count, &mean, &minimum, &maximum, &sum);
    const struct {
        const char* formula;
        double expected;
    } cases[] = {
        {"Y.Mean", mean}, {"Y.Min", minimum}, {"Y.Max", maximum}, {"Y.Sum", sum},
        {"Y.StdDev", std::sqrt(variance)}, {"Y.Num", static_cast<double>(count)},
        {"Y.StdDev*0+Y.Mean", mean}, {"Y.Mean*0+Y.StdDev", std::sqrt(variance)},
    };
    for (const auto& c : cases) {
        long failed = 0;
        Values column;
        EXPECT_EQ(RunFormula(view, c.formula, target, &failed, &column), kOpcodeDefined) << c.formula;
        // Bit for bit, on a row that is not filtered out.
        EXPECT_EQ(std::memcmp(&column[0], &c.expected, sizeof(double)), 0)
            << c.formula << ": " << column[0] << " instead of " << c.expected;
    }
}

namespace {
// The derivative over the rows in the order the index sort gives them: what the formula
// has always computed, the oracle of the quicker ordering.
Values FormulaColumnsTestsIndexSortDerivative(const Values& x, const Values& y)
{
    const int32_t n = static_cast<int32_t>(x.size());
    std::vector<int32_t> order(x.size());
    SortDPFVectorIndex(x.data(), order.data(), n);
    auto defined = [](double v) { return v != U; };
    Values d(x.size(), U), out(x.size(), U);
    for (int32_t k = 0; k + 1 < n; ++k) {
        int32_t a = order[k], b = order[k + 1];
        if (defined(x[a]) && defined(x[b]) && defined(y[a]) && defined(y[b]) && x[a] != x[b])
            d[a] = (y[b] - y[a]) / (x[b] - x[a]);
    }
    double previous = U;
    for (int32_t k = 0; k + 1 < n; ++k) {
        int32_t a = order[k];
        out[a] = defined(d[a]) ? (defined(previous) ? (previous + d[a]) / 2 : d[a]) : U;
        previous = d[a];
    }
    out[order[n - 1]] = d[order[n - 2]];
    return out;
}
} // namespace

// The rows of the derivative come in the index sort's order whatever x holds: all
// different, undefined cells (some above the undefined value itself), repeated values,
// a NaN.
TEST(FormulaColumns, TheDerivativeTakesTheRowsInTheIndexSortsOrder)
{
    const int rows = 3000;
    struct Case { const char* name; int undefinedEvery; int repeatEvery; bool nan; } cases[] = {
        {"distinct", 0, 0, false}, {"undefined cells", 7, 0, false}, {"repeats", 0, 50, false},
        {"undefined and repeats", 5, 9, false}, {"a NaN", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Values x(rows), y(rows);
        uint32_t seed = 12345;
        for (int r = 0; r < rows; ++r) {
            seed = seed * 1664525u + 1013904223u;
            x[r] = static_cast<double>(seed % 1000003) / 7.0 - 50000.0;
            y[r] = std::sin(r * 0.01) * 100 + r;
            if (c.repeatEvery && r % c.repeatEvery == 3) x[r] = x[r - 3];
            if (c.undefinedEvery && r % c.undefinedEvery == 2) x[r] = U;
            if (c.undefinedEvery && r % (3 * c.undefinedEvery) == 1) y[r] = U;
        }
        if (c.undefinedEvery) x[10] = U * 2;   // defined, and sorted after every undefined cell
        if (c.nan) x[rows / 2] = std::nan("");
        auto view = MakeView({{"X", x, {}}, {"Y", y, {}}, {"T", {}, {}}});
        long failed = 0;
        Values column;
        ASSERT_EQ(RunFormula(*view, "Y.DyDx(X.Vind)", 2, &failed, &column), 1);
        Values expected = FormulaColumnsTestsIndexSortDerivative(x, y);
        for (double& v : expected)
            if (std::isnan(v)) v = U;   // a run stores what is not a number as undefined
        int differing = 0;
        for (int r = 0; r < rows; ++r)
            if (std::memcmp(&column[r], &expected[r], sizeof(double)) != 0 && differing++ < 3)
                ADD_FAILURE() << "row " << r << ": " << column[r] << " instead of " << expected[r];
    }
}
