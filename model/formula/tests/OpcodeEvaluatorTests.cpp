#include "model/formula/OpcodeEvaluator.h"

#include "foundation/collections/NamedObjectList.h"
#include "model/formula/tests/FormulaTestFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace formulatest;

TEST(OpcodeEvaluator, FormulasToCodesAndValues)
{
    auto view = MakeView({{"X", {3, U}, {}}, {"Y", {1e307, 2}, {}}});
    struct Case {
        const char* text;
        int code;
        double value;
    } cases[] = {
        {"2^3^2", 1, 64},
        {"-2^2", 1, 4},
        {"2^-2", 1, 0.25},
        {"2*-3", 1, -6},
        {"--2", 1, 2},
        {"2---3", 1, -1},
        {"1/0", -2, U},
        {"0/0", -2, U},
        {"inv(0)", -108, U},
        {"(-8)^(1/3)", -4, U},
        {"(-8)^3", 1, -512},
        {"0^0", 10, U},            // not a number is no cell value
        {"0^2", 1, 0},
        {"2^0.5", 1, 1.414213562373095},
        {"Y*100", 10, U},          // overflow to infinity
        {"nint(2.5)", 1, 2},
        {"nint(-2.5)", 1, -2},
        {"nint(2.51)", 1, 3},
        {"nint(-2.7)", 1, -3},
        {"nint(-0.7)", 1, -1},
        {"int(-2.7)", 1, -2},
        {"int(1E20)", 1, 1e20},    // beyond 32 bits, in double precision
        {"nint(3E12+0.7)", 1, 3e12 + 1},
        {"log2(8)", 1, 3},
        {"exp10(2)", 1, 100.00000000000004},
        {"cuberoot(27)", 1, 2.9999999999999996},
        {"cuberoot(0)", 1, 0},
        {"cuberoot(-1)", -109, U},
        {"sqrt(-1)", -107, U},
        {"asin(2)", -103, U},
        {"acos(-2)", -104, U},
        {"loge(0)", -105, U},
        {"log10(-1)", -106, U},
        {"log2(0)", -110, U},
        {"RndGaussStdDev(0)", -111, U},
        {"abs(-4)+sqr(3)+cube(2)+exp2(3)", 1, 4 + 9 + 8 + 8},
        {"X", 1, 3},
        {"copy(0)", 1, 3},
        {"copy(0.4)", 1, 3},
        {"copy(0.5)", 1, 1e307},   // indices and row numbers round halves up
        {"X(0.5)", 1, 3},
        {"copy(1E20)", 10, U},     // no such variable
        {"copy(7)", 10, U},
        {"X(1)", 1, 3},
        {"X(2)", 10, U},           // empty cell
        {"X(0)", 10, U},           // before the first row
        {"X(1E20)", 10, U},
        {"X(-1E20)", 10, U},
        {"RIND+LIND*10+VIND*100", 1, 1 + 20},
        {"THIS", 1, 3},
    };
    for (const Case& c : cases) {
        double value = 0;
        int code = EvaluateOnRow(*view, c.text, 0, &value);
        EXPECT_EQ(code, c.code) << c.text;
        if (c.code == 1)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, U) << c.text;
    }
    double value = 0;
    EXPECT_EQ(EvaluateOnRow(*view, "exp10(2)", 0, &value), 1);
    EXPECT_EQ(value, 100.00000000000004);   // through logarithms, exactly
    EXPECT_EQ(EvaluateOnRow(*view, "cuberoot(27)", 0, &value), 1);
    EXPECT_EQ(value, 2.9999999999999996);
    EXPECT_EQ(EvaluateOnRow(*view, "-0", 0, &value), 1);
    EXPECT_TRUE(std::signbit(value));
    EXPECT_EQ(EvaluateOnRow(*view, "X", 1, &value), 10);   // an empty cell read by name
}

TEST(OpcodeEvaluator, RowFunctions)
{
    auto view = MakeView({{"A", {1, U, 1e307}, {}},
                          {"B", {2, U, 5e306}, {}},
                          {"C", {3, U, U}, {}}});
    struct Case {
        const char* text;
        int row;
        int code;
        double value;
    } cases[] = {
        {"@RowMin(1..3)", 0, 1, 1},
        {"@RowMax(1..3)", 0, 1, 3},
        {"@RowMean(1..3)", 0, 1, 2},
        {"@RowSum(1..3)", 0, 1, 6},
        {"@RowStdDev(1..3)", 0, 1, 1},
        {"@RowStdErr(1..3)", 0, 1, 1 / std::sqrt(3.0)},
        {"@RowStdDev(1..2)", 0, 10, U},
        {"@RowMin(1..3)", 1, 10, U},
        {"@RowMax(1..3)", 1, 10, U},
        {"@RowSum(1..3)", 1, 10, U},
        {"@RowMin(1..3)", 2, 1, 5e306},     // the extremes are not capped
        {"@RowMax(1..3)", 2, 1, 1e307},
        {"@RowMin(3)", 2, 10, U},
        {"@RowMean(1,1,2)", 0, 1, 4.0 / 3},
        {"@RowSum(9)", 0, 10, U},            // a variable the view lacks
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(EvaluateOnRow(*view, c.text, c.row, &value), c.code) << c.text << " row " << c.row;
        if (c.code == 1) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(OpcodeEvaluator, HandMadeProgramsAndCallbacks)
{
    auto view = MakeView({{"X", {3}, {}}});
    double result = 0;
    auto run = [&](Opcode* p) {
        return ExecuteOpCode(p, BXVirtualDataBase::GetVariableValueStatic, view.get(), 0, 1,
                             StandardAritmeticFuction, 22, 16, BXVirtualDataBase::GetVariableFunctionValueStatic,
                             &result, 0);
    };
    int32_t add[] = {0};
    Opcode underflow{1, 0, 0, add, nullptr, nullptr};
    EXPECT_EQ(run(&underflow), -1);
    double twoConstants[] = {1, 2};
    int32_t loads[] = {27, 27};
    Opcode two{2, 2, 0, loads, twoConstants, nullptr};
    EXPECT_EQ(run(&two), -6);
    int32_t skipped[] = {-5, 27, -7};
    Opcode negative{3, 1, 0, skipped, twoConstants, nullptr};
    EXPECT_EQ(run(&negative), 1);
    EXPECT_EQ(result, 1);
    int32_t unknownRowFunction[] = {60};
    Opcode unknown{1, 0, 0, unknownRowFunction, nullptr, nullptr};
    EXPECT_EQ(run(&unknown), 1);
    EXPECT_EQ(result, 0);
    int32_t truncatedOperand[] = {29};
    Opcode truncated{1, 0, 0, truncatedOperand, nullptr, nullptr};
    EXPECT_EQ(run(&truncated), -1);
    int32_t rowFunction[] = {53};
    int32_t overlong[] = {5, 0};
    Opcode badIndices{1, 0, 2, rowFunction, nullptr, overlong};
    EXPECT_EQ(run(&badIndices), -1);
    EXPECT_EQ(ExecuteOpCode(&two, nullptr, nullptr, 0, 1, StandardAritmeticFuction, 22, 16, nullptr, &result, 0), -13);
    EXPECT_EQ(ExecuteOpCode(&two, BXVirtualDataBase::GetVariableValueStatic, view.get(), 0, 1, nullptr, 22, 16,
                            nullptr, &result, 0),
              -14);
    EXPECT_EQ(ExecuteOpCode(nullptr, BXVirtualDataBase::GetVariableValueStatic, view.get(), 0, 1,
                            StandardAritmeticFuction, 22, 16, nullptr, &result, 0),
              -12);
    int32_t plainUnknown[] = {27, 30};
    Opcode plain{2, 1, 0, plainUnknown, twoConstants, nullptr};
    auto zero = [](int, double* out, void*) {
        *out = 0;
        return 1;
    };
    EXPECT_EQ(ExecuteOpCodeForPlainFunctions(&plain, zero, nullptr, StandardAritmeticFuction, 22, &result), -5);
    EXPECT_EQ(ExecuteOpCodeForPlainFunctions(&plain, nullptr, nullptr, nullptr, 22, &result), -13);
    EXPECT_EQ(ExecuteOpCodeForPlainFunctions(&plain, zero, nullptr, nullptr, 22, &result), -14);
    int32_t copyInPlain[] = {27, 26};
    Opcode copy{2, 1, 0, copyInPlain, twoConstants, nullptr};
    EXPECT_EQ(ExecuteOpCodeForPlainFunctions(&copy, zero, nullptr, StandardAritmeticFuction, 22, &result), -120);
}

TEST(OpcodeEvaluator, PlainFunctionsWithParameters)
{
    FuctionDefinition* f = GenerateVoidPtrToNewCompiledFunction("y = a*x+b", "a=2;b=1;");
    ASSERT_NE(f, nullptr);
    for (int i = kFunctionNamedValues; i < kFunctionValueSlots; ++i) EXPECT_EQ(f->values[i], 0);
    double xs[] = {3, 0}, ys[2];
    FunctionPlotter plotter(f);
    EXPECT_EQ(plotter.GetDependent(xs, ys, 2), 1);
    EXPECT_EQ(ys[0], 7);
    EXPECT_EQ(ys[1], 1);
    delete f;

    SearchableBxNamedObjectList names;
    int ok = 0;
    for (const char* n : {"x", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
                          "r", "s", "t", "u", "v", "w", "z"})
        names.Insert(n, &ok);
    struct Case {
        const char* text;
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
    EXPECT_EQ(GenerateVoidPtrToNewCompiledFunction("", ""), nullptr);
    EXPECT_EQ(GenerateVoidPtrToNewCompiledFunction("f = a*y", ""), nullptr);
    FuctionDefinition* g = GenerateVoidPtrToNewCompiledFunction("inv(x)", "");
    ASSERT_NE(g, nullptr);
    double zs[] = {0, 2}, out[2];
    FunctionPlotter gp(g);
    EXPECT_EQ(gp.GetDependent(zs, out, 2), 0);   // only one defined result
    EXPECT_EQ(out[0], U);
    EXPECT_EQ(out[1], 0.5);
    delete g;
}

TEST(OpcodeEvaluator, EveryMessageText)
{
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {-1, "Internal error"},
        {-2, "Error: Division by Zero"},
        {-4, "Error: X^Y with X < 0"},
        {-5, "Internal error 2"},
        {-6, "Internal error 3"},
        {-11, "Error: Could not load variable value"},
        {-12, "Error: Could not load the Opcode"},
        {-13, "Error: Could not load variable Function callbacks"},
        {-14, "Error: Could not load Standard Function callbacks"},
        {-15, "Error: Could not load Variable Function value"},
        {-103, "Error: ASIN of value outside range -1..1"},
        {-104, "Error: ACOS of value outside range -1..1"},
        {-105, "Error: LOGE of value <= 0"},
        {-106, "Error: LOG10 of value <= 0"},
        {-107, "Error: SQRT of negative number"},
        {-108, "Error: INV of Zero"},
        {-109, "Error: CUBEROOT of negative number"},
        {-110, "Error: LOG2 of value <= 0"},
        {-111, "Error: Standarddeviation <= 0"},
        {-120, "Error: Undefined standard function: internal error"},
        {-1100, "Error: Undefined Variable Function due to int err"},
        {-1101, "Error: At Least 2 defined objects needed for Var.Func"},
        {-3, "Error: Undefined error"},
        {10, "Error: Undefined error"},
    };
    for (const Case& c : cases) {
        char text[54];
        RPNExecutionErrorMessage(c.code, text);
        EXPECT_STREQ(text, c.text) << c.code;
    }
    char small[8];
    RPNExecutionErrorMessage(-2, small, sizeof small);
    EXPECT_STREQ(small, "Error: ");
}
