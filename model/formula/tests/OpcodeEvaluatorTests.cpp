/*
 * Runs formula texts and hand-built opcode arrays through the evaluator and checks the return code
 * as well as the value. Text cases go through EvaluateOnRow against a small view from MakeView,
 * while hand-built programs call ExecuteOpCode or its plain-function variant directly, so
 * malformed input can be tried. Formulas of x alone are compiled into a definition and evaluated
 * by a FunctionPlotter. The last tests tie the codes to their numbers and message texts. U marks
 * an undefined cell or result throughout.
 */
#include "model/formula/OpcodeEvaluator.h"

#include "foundation/collections/NamedObjectList.h"
#include "model/formula/tests/FormulaTestFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace formulatest;

TEST(OpcodeEvaluator, FormulasToCodesAndValues)
{
    // Row 0 gives X = 3 and Y = 1e307, which lies so near the largest double (about 1.8e308) that
    // Y*100 overflows. X's second cell is U, so X(2) and the read of X on row index 1 meet an
    // empty cell.
    auto view = MakeView({{"X", {3, U}, {}}, {"Y", {1e307, 2}, {}}});
    struct Case {
        // Powers group from the left, so 2^3^2 is 8^2 = 64 and not 512, and a leading minus binds
        // tighter than a power, so -2^2 is 4. The index in copy counts variables from 0, but the
        // number in X(n) counts rows from 1: copy(0) and X(1) both read 3.
        const char* text;
        int code;
        // For RIND+LIND*10+VIND*100 the weights keep the three parts in separate digits: 21 reads
        // as RIND 1, LIND 2 and VIND 0 on the first row of a two-row view.
        double value;
    } cases[] = {
        {"2^3^2", kOpcodeDefined, 64},
        {"-2^2", kOpcodeDefined, 4},
        {"2^-2", kOpcodeDefined, 0.25},
        {"2*-3", kOpcodeDefined, -6},
        {"--2", kOpcodeDefined, 2},
        {"2---3", kOpcodeDefined, -1},
        {"1/0", kOpcodeDivisionByZero, U},
        {"0/0", kOpcodeDivisionByZero, U},
        {"inv(0)", kOpcodeInverseOfZero, U},
        {"(-8)^(1/3)", kOpcodeNegativeBasePower, U},
        {"(-8)^3", kOpcodeDefined, -512},
        {"0^0", kOpcodeUndefined, U},            // not a number is no cell value
        {"0^2", kOpcodeDefined, 0},
        {"2^0.5", kOpcodeDefined, 1.414213562373095},
        {"Y*100", kOpcodeUndefined, U},          // overflow to infinity
        {"nint(2.5)", kOpcodeDefined, 2},
        {"nint(-2.5)", kOpcodeDefined, -2},
        {"nint(2.51)", kOpcodeDefined, 3},
        {"nint(-2.7)", kOpcodeDefined, -3},
        {"nint(-0.7)", kOpcodeDefined, -1},
        {"int(-2.7)", kOpcodeDefined, -2},
        {"int(1E20)", kOpcodeDefined, 1e20},    // beyond 32 bits, in double precision
        {"nint(3E12+0.7)", kOpcodeDefined, 3e12 + 1},
        {"log2(8)", kOpcodeDefined, 3},
        {"exp10(2)", kOpcodeDefined, 100.00000000000004},
        {"cuberoot(27)", kOpcodeDefined, 2.9999999999999996},
        {"cuberoot(0)", kOpcodeDefined, 0},
        {"cuberoot(-1)", kOpcodeCubeRootOfNegative, U},
        {"sqrt(-1)", kOpcodeSqrtOfNegative, U},
        {"asin(2)", kOpcodeAsinOutOfRange, U},
        {"acos(-2)", kOpcodeAcosOutOfRange, U},
        {"loge(0)", kOpcodeLogeOfNonPositive, U},
        {"log10(-1)", kOpcodeLog10OfNonPositive, U},
        {"log2(0)", kOpcodeLog2OfNonPositive, U},
        {"RndGaussStdDev(0)", kOpcodeNonPositiveDeviation, U},
        {"abs(-4)+sqr(3)+cube(2)+exp2(3)", kOpcodeDefined, 4 + 9 + 8 + 8},
        {"X", kOpcodeDefined, 3},
        {"copy(0)", kOpcodeDefined, 3},
        {"copy(0.4)", kOpcodeDefined, 3},
        {"copy(0.5)", kOpcodeDefined, 1e307},   // indices and row numbers round halves up
        {"X(0.5)", kOpcodeDefined, 3},
        {"copy(1E20)", kOpcodeUndefined, U},     // no such variable
        {"copy(7)", kOpcodeUndefined, U},
        {"X(1)", kOpcodeDefined, 3},
        {"X(2)", kOpcodeUndefined, U},           // empty cell
        {"X(0)", kOpcodeUndefined, U},           // before the first row
        {"X(1E20)", kOpcodeUndefined, U},
        {"X(-1E20)", kOpcodeUndefined, U},
        {"RIND+LIND*10+VIND*100", kOpcodeDefined, 1 + 20},
        {"THIS", kOpcodeDefined, 3},
    };
    for (const Case& c : cases) {
        // Starts at 0 rather than U, so a failing run passes only if it writes U itself.
        double value = 0;
        int code = EvaluateOnRow(*view, c.text, 0, &value);
        EXPECT_EQ(code, c.code) << c.text;
        // A defined value may differ by up to 4 units in the last place; an undefined one must
        // equal U exactly.
        if (c.code == kOpcodeDefined)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, U) << c.text;
    }
    // The table's tolerance would also accept 100 for exp10(2) and 3 for cuberoot(27), which lie 3
    // units and 1 unit in the last place away. These repeats compare exactly, so a change in how
    // the functions are computed shows up here.
    double value = 0;
    EXPECT_EQ(EvaluateOnRow(*view, "exp10(2)", 0, &value), kOpcodeDefined);
    EXPECT_EQ(value, 100.00000000000004);   // through logarithms, exactly
    EXPECT_EQ(EvaluateOnRow(*view, "cuberoot(27)", 0, &value), kOpcodeDefined);
    EXPECT_EQ(value, 2.9999999999999996);
    EXPECT_EQ(EvaluateOnRow(*view, "-0", 0, &value), kOpcodeDefined);
    // Minus zero compares equal to 0, so only the sign bit can show that negation kept it.
    EXPECT_TRUE(std::signbit(value));
    EXPECT_EQ(EvaluateOnRow(*view, "X", 1, &value), kOpcodeUndefined);   // an empty cell read by name
}

TEST(OpcodeEvaluator, RowFunctions)
{
    // Each row index is one scenario across A, B and C: row 0 holds 1, 2, 3; row 1 is wholly
    // undefined; row 2 lacks only C; row 5 holds three equal values; the others stress precision
    // and range.
    auto view = MakeView({{"A", {1, U, 1e307, 1e9 + 1, 100000.1, 7, 1e200, 1e-300, -1e300}, {}},
                          {"B", {2, U, 5e306, 1e9 + 2, 100000.2, 7, 2e200, 2e-300, 1e300}, {}},
                          {"C", {3, U, U, 1e9 + 3, 100000.3, 7, 3e200, 3e-300, 5e299}, {}}});
    struct Case {
        // The numbers in the brackets are variables counted from 1, and a repeated one counts
        // again: @RowMean(1,1,2) on row 0 is (1+1+2)/3 = 4/3. Undefined cells are left out, so on
        // row 2 the minimum of 1..3 is B's 5e306. Deviations divide by n-1, giving sqrt(2/2) = 1
        // for 1, 2, 3, and two values are too few for one.
        const char* text;
        // Counted from 0, unlike the row numbers written inside a formula.
        int row;
        int code;
        double value;
    } cases[] = {
        {"@RowMin(1..3)", 0, kOpcodeDefined, 1},
        {"@RowMax(1..3)", 0, kOpcodeDefined, 3},
        {"@RowMean(1..3)", 0, kOpcodeDefined, 2},
        {"@RowSum(1..3)", 0, kOpcodeDefined, 6},
        {"@RowStdDev(1..3)", 0, kOpcodeDefined, 1},
        {"@RowStdErr(1..3)", 0, kOpcodeDefined, 1 / std::sqrt(3.0)},
        {"@RowStdDev(1..2)", 0, kOpcodeUndefined, U},
        // Values close together beside their size: their spread cancels away in the plain
        // sums (a deviation of 0, or 0.10001 for 0.1); the references are two-pass results.
        {"@RowStdDev(1..3)", 3, kOpcodeDefined, 1},
        {"@RowStdErr(1..3)", 3, kOpcodeDefined, 1 / std::sqrt(3.0)},
        {"@RowStdDev(1..3)", 4, kOpcodeDefined, 0.09999999999854481},
        {"@RowStdErr(1..3)", 4, kOpcodeDefined, 0.05773502691812243},
        {"@RowStdDev(1..3)", 5, kOpcodeDefined, 0},
        // Spreads whose squares overflow or vanish; references from exact rational sums.
        {"@RowStdDev(1..3)", 6, kOpcodeDefined, 1e200},
        {"@RowStdErr(1..3)", 6, kOpcodeDefined, 5.773502691896257e199},
        {"@RowStdDev(1..3)", 7, kOpcodeDefined, 1.0000000000000002e-300},
        {"@RowStdErr(1..3)", 7, kOpcodeDefined, 5.773502691896258e-301},
        {"@RowStdDev(1..3)", 8, kOpcodeDefined, 1.0408329997330665e300},
        {"@RowMin(1..3)", 1, kOpcodeUndefined, U},
        {"@RowMax(1..3)", 1, kOpcodeUndefined, U},
        {"@RowSum(1..3)", 1, kOpcodeUndefined, U},
        {"@RowMin(1..3)", 2, kOpcodeDefined, 5e306},     // the extremes are not capped
        {"@RowMax(1..3)", 2, kOpcodeDefined, 1e307},
        {"@RowMin(3)", 2, kOpcodeUndefined, U},
        {"@RowMean(1,1,2)", 0, kOpcodeDefined, 4.0 / 3},
        {"@RowSum(9)", 0, kOpcodeUndefined, U},            // a variable the view lacks
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(EvaluateOnRow(*view, c.text, c.row, &value), c.code) << c.text << " row " << c.row;
        // For undefined results only the code is checked here, not what was left in value.
        if (c.code == kOpcodeDefined) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(OpcodeEvaluator, HandMadeProgramsAndCallbacks)
{
    auto view = MakeView({{"X", {3}, {}}});
    double result = 0;
    // Runs a program with the full set of callbacks. All runs share result, so a defined run must
    // overwrite what the previous one left.
    auto run = [&](Opcode* p) {
        return ExecuteOpCode(p, BXVirtualDataBase::GetVariableValueStatic, view.get(), 0, 1,
                             StandardAritmeticFuction, 22, 16, BXVirtualDataBase::GetVariableFunctionValueStatic,
                             &result, 0);
    };
    // An Opcode lists its instruction count, constant count and index count, then the three arrays
    // in that order. This program has one instruction that needs operands and nothing on the stack
    // to give it.
    int32_t add[] = {0};
    Opcode underflow{1, 0, 0, add, nullptr, nullptr};
    EXPECT_EQ(run(&underflow), kOpcodeInternalError);
    double twoConstants[] = {1, 2};
    // Instruction 27 loads the next constant. Two loads with nothing to combine them leave two
    // values, while a run must end with exactly one.
    int32_t loads[] = {27, 27};
    Opcode two{2, 2, 0, loads, twoConstants, nullptr};
    EXPECT_EQ(run(&two), kOpcodeUnbalancedStack);
    // Negative instructions are passed over, so only the 27 in the middle acts and the result is
    // the first constant, 1.
    int32_t skipped[] = {-5, 27, -7};
    Opcode negative{3, 1, 0, skipped, twoConstants, nullptr};
    EXPECT_EQ(run(&negative), kOpcodeDefined);
    EXPECT_EQ(result, 1);
    // An unknown row function is no error: it yields a defined 0. The previous run left 1 in
    // result, so the 0 checked below was written by this one.
    int32_t unknownRowFunction[] = {60};
    Opcode unknown{1, 0, 0, unknownRowFunction, nullptr, nullptr};
    EXPECT_EQ(run(&unknown), kOpcodeDefined);
    EXPECT_EQ(result, 0);
    // The instruction needs an operand after it, but the count of 1 ends the program there; the
    // run must stop with an error instead of reading on.
    int32_t truncatedOperand[] = {29};
    Opcode truncated{1, 0, 0, truncatedOperand, nullptr, nullptr};
    EXPECT_EQ(run(&truncated), kOpcodeInternalError);
    int32_t rowFunction[] = {53};
    // The first entry announces 5 indices, but the list of 2 entries has room for just one more.
    int32_t overlong[] = {5, 0};
    Opcode badIndices{1, 0, 2, rowFunction, nullptr, overlong};
    EXPECT_EQ(run(&badIndices), kOpcodeInternalError);
    // Run normally, this program ends as unbalanced, so getting the callback codes here shows that
    // callbacks are checked before any instruction runs.
    EXPECT_EQ(ExecuteOpCode(&two, nullptr, nullptr, 0, 1, StandardAritmeticFuction, 22, 16, nullptr, &result, 0), -13);
    EXPECT_EQ(ExecuteOpCode(&two, BXVirtualDataBase::GetVariableValueStatic, view.get(), 0, 1, nullptr, 22, 16,
                            nullptr, &result, 0),
              kOpcodeNoStandardCallback);
    EXPECT_EQ(ExecuteOpCode(nullptr, BXVirtualDataBase::GetVariableValueStatic, view.get(), 0, 1,
                            StandardAritmeticFuction, 22, 16, nullptr, &result, 0),
              kOpcodeNoProgram);
    int32_t plainUnknown[] = {27, 30};
    Opcode plain{2, 1, 0, plainUnknown, twoConstants, nullptr};
    // Gives 0 for any variable number. It captures nothing, so it converts to the plain function
    // pointer the evaluator takes.
    auto zero = [](int, double* out, void*) {
        *out = 0;
        return 1;
    };
    EXPECT_EQ(ExecuteOpCodeForPlainFunctions(&plain, zero, nullptr, StandardAritmeticFuction, 22, &result), kOpcodeUnknownInstruction);
    // With both callbacks null the missing value callback is the one reported, so it is checked
    // first.
    EXPECT_EQ(ExecuteOpCodeForPlainFunctions(&plain, nullptr, nullptr, nullptr, 22, &result), kOpcodeNoValueCallback);
    EXPECT_EQ(ExecuteOpCodeForPlainFunctions(&plain, zero, nullptr, nullptr, 22, &result), kOpcodeNoStandardCallback);
    // Unlike 30 above, 26 is reported as an unknown standard function, not as an unknown
    // instruction.
    int32_t copyInPlain[] = {27, 26};
    Opcode copy{2, 1, 0, copyInPlain, twoConstants, nullptr};
    EXPECT_EQ(ExecuteOpCodeForPlainFunctions(&copy, zero, nullptr, StandardAritmeticFuction, 22, &result), kOpcodeUnknownStandardFunction);
}

TEST(OpcodeEvaluator, PlainFunctionsWithParameters)
{
    FuctionDefinition* f = GenerateVoidPtrToNewCompiledFunction("y = a*x+b", "a=2;b=1;");
    ASSERT_NE(f, nullptr);
    // Slots past the named values must start at 0 too, not with whatever the allocation held.
    for (int i = kFunctionNamedValues; i < kFunctionValueSlots; ++i) EXPECT_EQ(f->values[i], 0);
    // With a = 2 and b = 1 the line gives 2*3+1 = 7 and 2*0+1 = 1.
    double xs[] = {3, 0}, ys[2];
    FunctionPlotter plotter(f);
    EXPECT_EQ(plotter.GetDependent(xs, ys, 2), 1);
    EXPECT_EQ(ys[0], 7);
    EXPECT_EQ(ys[1], 1);
    // The test owns the definition and the plotter only borrows it: the plotter is still in scope
    // here and is destroyed after the definition.
    delete f;

    SearchableBxNamedObjectList names;
    int ok = 0;
    // Names take their slots in this order: x is 0, a is 1, b is 2. The letter y is left out,
    // which is why the case y=1; finds nothing to set.
    for (const char* n : {"x", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
                          "r", "s", "t", "u", "v", "w", "z"})
        names.Insert(n, &ok);
    struct Case {
        const char* text;
        // Number of parameters set, or 0 as soon as one part is malformed. Values set before that
        // point stay: a=2;b=1 lacks the last semicolon and returns 0, yet a is already 2.
        // Assigning x is refused, since slot 0 belongs to the independent variable.
        int read;
        double a, b;
    } cases[] = {
        {"a=2;b=1;", 2, 2, 1}, {"a=2;b=1", 0, 2, 0}, {" a = 2 ; ", 1, 2, 0}, {"x=1;", 0, 0, 0},
        {"y=1;", 0, 0, 0},     {"=1;", 0, 0, 0},     {"a=abc;", 0, 0, 0},   {"a;=2", 0, 0, 0},
    };
    for (const Case& c : cases) {
        double values[kFunctionValueSlots] = {};
        EXPECT_EQ(PopulateTheParameters(values, &names, c.text), c.read) << c.text;
        EXPECT_EQ(values[1], c.a) << c.text;
        EXPECT_EQ(values[2], c.b) << c.text;
        EXPECT_EQ(values[0], 0) << c.text;
    }
    // A formula that cannot be compiled gives null, so callers must test the pointer before
    // plotting.
    EXPECT_EQ(GenerateVoidPtrToNewCompiledFunction("", ""), nullptr);
    EXPECT_EQ(GenerateVoidPtrToNewCompiledFunction("f = a*y", ""), nullptr);
    FuctionDefinition* g = GenerateVoidPtrToNewCompiledFunction("inv(x)", "");
    ASSERT_NE(g, nullptr);
    // inv(0) is undefined and inv(2) is 0.5, so one bad point leaves U in its own place without
    // spoiling the other.
    double zs[] = {0, 2}, out[2];
    FunctionPlotter gp(g);
    EXPECT_EQ(gp.GetDependent(zs, out, 2), 0);   // only one defined result
    EXPECT_EQ(out[0], U);
    EXPECT_EQ(out[1], 0.5);
    delete g;
}

TEST(OpcodeEvaluator, EveryMessageText)
{
    // The named codes keep the numbers the run's callers and stored messages know.
    struct Case {
        // The constant is compared with a literal number, so renumbering a code fails here even if
        // its text still matches.
        int code, number;
        const char* text;
    } cases[] = {
        {kOpcodeInternalError, -1, "Internal error"},
        {kOpcodeDivisionByZero, -2, "Error: Division by Zero"},
        {kOpcodeNegativeBasePower, -4, "Error: X^Y with X < 0"},
        {kOpcodeUnknownInstruction, -5, "Internal error 2"},
        {kOpcodeUnbalancedStack, -6, "Internal error 3"},
        {kOpcodeValueNotLoaded, -11, "Error: Could not load variable value"},
        {kOpcodeNoProgram, -12, "Error: Could not load the Opcode"},
        {kOpcodeNoValueCallback, -13, "Error: Could not load variable Function callbacks"},
        {kOpcodeNoStandardCallback, -14, "Error: Could not load Standard Function callbacks"},
        {kOpcodeVariableFunctionFailed, -15, "Error: Could not load Variable Function value"},
        {kOpcodeAsinOutOfRange, -103, "Error: ASIN of value outside range -1..1"},
        {kOpcodeAcosOutOfRange, -104, "Error: ACOS of value outside range -1..1"},
        {kOpcodeLogeOfNonPositive, -105, "Error: LOGE of value <= 0"},
        {kOpcodeLog10OfNonPositive, -106, "Error: LOG10 of value <= 0"},
        {kOpcodeSqrtOfNegative, -107, "Error: SQRT of negative number"},
        {kOpcodeInverseOfZero, -108, "Error: INV of Zero"},
        {kOpcodeCubeRootOfNegative, -109, "Error: CUBEROOT of negative number"},
        {kOpcodeLog2OfNonPositive, -110, "Error: LOG2 of value <= 0"},
        {kOpcodeNonPositiveDeviation, -111, "Error: Standarddeviation <= 0"},
        {kOpcodeUnknownStandardFunction, -120, "Error: Undefined standard function: internal error"},
        {kVariableFunctionUnknown, -1100, "Error: Undefined Variable Function due to int err"},
        {kVariableFunctionTooFewObjects, -1101, "Error: At Least 2 defined objects needed for Var.Func"},
        {-3, -3, "Error: Undefined error"},
        {kOpcodeUndefined, 10, "Error: Undefined error"},
    };
    for (const Case& c : cases) {
        // The longest text, the one about Var.Func, has 53 characters and fills this buffer
        // exactly with its terminator. The call passes no size, so a longer message needs a larger
        // buffer here.
        char text[54];
        EXPECT_EQ(c.code, c.number) << c.text;
        RPNExecutionErrorMessage(c.code, text);
        EXPECT_STREQ(text, c.text) << c.code;
    }
    // Seven characters and the terminator fit, so the text is cut after "Error: " and still ends
    // properly.
    char small[8];
    RPNExecutionErrorMessage(kOpcodeDivisionByZero, small, sizeof small);
    EXPECT_STREQ(small, "Error: ");
}

TEST(OpcodeEvaluator, RunFailureMessagesNameTheObjectTheRunStoppedAt)
{
    struct Case {
        int code;
        // Counted from 0, while the message counts from 1: 4 becomes Object 5. With -1 no object
        // is to blame and the result target part is left out.
        long failedObject;
        const char* text;
    } cases[] = {
        {kOpcodeRunNotWritten, 4, "Error: Failed to set a new value in the spreadsheet  Result target: Object 5"},
        {kOpcodeRunAllUndefined, -1, "Error: No results stored, since all results where undefined"},
        {kOpcodeDivisionByZero, 0, "Error: Division by Zero  Result target: Object 1"},
        {kOpcodeInverseOfZero, -1, "Error: INV of Zero"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormulaRunErrorMessage(c.code, c.failedObject), c.text) << c.code;
}
