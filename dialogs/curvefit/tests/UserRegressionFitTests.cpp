// The user regression's computing side: parameter texts and their messages, evaluation
// errors, the preview curve, fits on generated data, the compiled function of a pair
// definition and the rule that breaks a drawn curve.
#include "dialogs/curvefit/UserRegressionFit.h"

#include "dialogs/curvefit/RegressionLibrary.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/formula/OpcodeBlocks.h"
#include "model/formula/OpcodeEvaluator.h"
#include "model/formula/OpcodeResults.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class RecordingComputation : public UserRegressionComputation {
public:
    void InsertMessage(const char* text) override { messages.emplace_back(text); }
    void ShowParameterText(const std::string& text) override { shown.push_back(text); }
    void Draw3(double*, double*, long n) override { drawn.push_back(n); }
    SearchableBxNamedObjectList* Names() { return names; }
    // The fit's model at the points, a block at a time or (blocks off) point by point.
    int ModelAt(const char* equation, const char* parameters, bool blocks, const std::vector<double>& x,
                std::vector<double>* y)
    {
        Opcode* program = CompileEquation(equation, false);
        if (!program) return -999;
        std::memset(fitSlots, 0, sizeof fitSlots);
        PopulateTheParameters(fitSlots, names, parameters);
        fitProgram = program;
        if (blocks)
            fitPlan = OpcodeBlockPlan::Make(program, -1, kNumberOfStandardAritmeticFunctions, kNumberOfStandardVariableFunctions);
        const bool planned = fitPlan != nullptr;
        y->assign(x.size(), 0.0);
        const int code = EvaluateTheFitAtPoints(x.data(), static_cast<long>(x.size()), y->data());
        fitPlan.reset();
        fitProgram = nullptr;
        DeleteTheOpcode(program);
        return blocks && !planned ? -998 : code;
    }
    std::vector<std::string> messages, shown;
    std::vector<long> drawn;
    using UserRegressionComputation::CompileEquation;
    using UserRegressionComputation::keepSubtrees;
};

// The standard functions, counted: a kept subtree asks for none of its calls.
long gStandardCalls = 0;
double CountedStandard(int function, double x, int* status)
{
    ++gStandardCalls;
    return StandardAritmeticFuction(function, x, status);
}

// A model over points x with its parameters as numbers, as the fit evaluates it, with the
// standard functions counted; every block of the points is run whatever its codes.
struct KeptModel {
    const std::vector<double>* x = nullptr;
    double slots[kRegressionSlots] = {};
    static const double* Stored(int variable, long first, int, void* user)
    {
        return variable == 0 ? static_cast<KeptModel*>(user)->x->data() + first : nullptr;
    }
    static bool Number(int variable, double* out, void* user)
    {
        if (variable == 0) return false;
        *out = static_cast<KeptModel*>(user)->slots[variable];
        return true;
    }
    static void Column(int, long, int count, double* out, void*) { std::fill(out, out + count, 0.0); }
    // The values and codes of every point.
    void Run(OpcodeBlockPlan& plan, OpcodeKeptValues* kept, std::vector<double>* y, std::vector<int32_t>* codes)
    {
        OpcodeBlockSource source;
        source.column = Column;
        source.stored = Stored;
        source.number = Number;
        source.standard = CountedStandard;
        source.user = this;
        const long n = static_cast<long>(x->size());
        y->assign(x->size(), 0.0);
        codes->assign(x->size(), 0);
        uint8_t evaluate[kOpcodeBlockRows];
        std::memset(evaluate, 1, sizeof evaluate);
        for (long first = 0; first < n; first += kOpcodeBlockRows) {
            const int count = static_cast<int>(std::min<long>(kOpcodeBlockRows, n - first));
            plan.Run(source, first, count, n, evaluate, codes->data() + first, y->data() + first, kept);
        }
    }
};

struct Data {
    std::vector<double> x, y;
};

Data Generated(long n, double (*f)(double))
{
    Data d;
    for (long i = 0; i < n; ++i) {
        d.x.push_back(0.25 * i);
        d.y.push_back(f(0.25 * i));
    }
    return d;
}

double Slot(const std::string& text, RecordingComputation& c, int slot)
{
    double values[kRegressionSlots] = {};
    c.PopulateTheParameters(values, c.Names(), text.c_str());
    return values[slot];
}

TEST(UserRegressionParametersTest, TextsGiveTheirCountValuesAndMessages)
{
    struct Case {
        const char* text;
        int count;
        const char* message;   // "" for none
        int slot;
        double value;
    } cases[] = {
        {"a=1;b=2", 0, "Warning: Parameter Format Error", 1, 1},
        {"a=1;b=2;", 2, "", 2, 2},
        {"A=1;", 1, "", 1, 1},
        {"x=1;", 0, "Illegal Parameter Name Ignored (Set to 0)", 0, 0},
        {"y=1;", 0, "Illegal Parameter Name Ignored (Set to 0)", 1, 0},
        {"a=abc;", 0, "Non-numeric Parameter Value Ignored (Set to 0)", 1, 0},
        {" a = 1 ; ", 1, "", 1, 1},
        {"a=1;a=2;", 1, "", 1, 2},
        {"=1;", 0, "Warning: Parameter Format Error", 1, 0},
        {"a;=1", 0, "Warning: Parameter Format Error", 1, 0},
        {"z=3;w=4;", 2, "", 24, 3},
        {"", 0, "", 1, 0},
    };
    for (const Case& c : cases) {
        RecordingComputation r;
        double values[kRegressionSlots] = {};
        EXPECT_EQ(r.PopulateTheParameters(values, r.Names(), c.text), c.count) << c.text;
        EXPECT_EQ(values[c.slot], c.value) << c.text;
        if (c.message[0]) {
            ASSERT_EQ(r.messages.size(), 1u) << c.text;
            EXPECT_EQ(r.messages[0], c.message) << c.text;
        } else {
            EXPECT_TRUE(r.messages.empty()) << c.text;
        }
    }
}

TEST(UserRegressionParametersTest, EvaluationCodesGiveTheirMessages)
{
    const std::vector<std::string> expression5 = {"Expression Error:", "-5"};
    const std::vector<std::string> power = {"Exponentiation (^) error", "x < 0 AND y is not an Integer OR",
                                            "x = 0 AND y <= 0", "Check your equation and try again."};
    const std::vector<std::string> illegal = {"Illegal Value passed to", "a standard arithmetic function.",
                                              "Check your equation and try again."};
    struct Case {
        int code;
        std::vector<std::string> messages;
    } cases[] = {
        {-11, {"Expression Error:", "-11"}}, {-5, expression5},           {-1, {"Expression Error:", "-1"}},
        {10, {"Expression Error:", "10"}},   {kOpcodeNegativeBasePower, power}, {kOpcodeDivisionByZero, illegal},
        {kOpcodeSqrtOfNegative, illegal},
    };
    for (const Case& c : cases) {
        RecordingComputation r;
        r.ReportEvaluationError(c.code);
        EXPECT_EQ(r.messages, c.messages) << c.code;
    }
}

TEST(UserRegressionParametersTest, TheIterationFieldIsBoundedBetweenSixAndFiveHundred)
{
    struct Case {
        const char* text;
        int maximum;
    } cases[] = {{"", 6}, {"3", 6}, {"5", 6}, {"7", 7}, {"1000", 500}, {"abc", 6}, {"-2", 6}};
    for (const Case& c : cases) EXPECT_EQ(UserRegressionComputation::MaximumIterationsFromText(c.text), c.maximum) << c.text;
}

TEST(UserRegressionPreviewTest, TwoHundredPointsBelowTheMaximumAndTheLeftHandSideIgnored)
{
    RecordingComputation a, b;
    ASSERT_EQ(a.GenerateCurrentFunction("y = a * x + b", "a=2;b=1;", 1, 5), 1);
    ASSERT_EQ(b.GenerateCurrentFunction("a*x+b", "a=2;b=1;", 1, 5), 1);
    ASSERT_EQ(a.PreviewX().size(), 200u);
    EXPECT_EQ(a.PreviewY(), b.PreviewY());
    EXPECT_DOUBLE_EQ(a.PreviewX()[0], 1);
    EXPECT_DOUBLE_EQ(a.PreviewX()[1], 1.02);
    EXPECT_DOUBLE_EQ(a.PreviewX()[199], 1 + 199 * 0.02);
    EXPECT_LT(a.PreviewX()[199], 5);
    EXPECT_DOUBLE_EQ(a.PreviewY()[199], 2 * (1 + 199 * 0.02) + 1);
    EXPECT_TRUE(a.messages.empty());
}

TEST(UserRegressionPreviewTest, ADivisionByZeroAtOnePointLeavesNoPreview)
{
    RecordingComputation r;
    ASSERT_EQ(r.GenerateCurrentFunction("a*x", "a=1;", 0, 10), 1);
    // x = 5 is the 100th point of 0..10.
    EXPECT_EQ(r.GenerateCurrentFunction("1/(x-5)", "", 0, 10), 0);
    EXPECT_FALSE(r.HasPreview());
    EXPECT_EQ(r.messages, (std::vector<std::string>{"Illegal Value passed to", "a standard arithmetic function.",
                                                    "Check your equation and try again."}));
    RecordingComputation compile;
    EXPECT_EQ(compile.GenerateCurrentFunction("a*(x", "", 0, 1), 0);
    EXPECT_FALSE(compile.messages.empty());   // the compiler's text
}

double Growth(double x) { return 2 * std::exp(0.3 * x); }
double Line(double x) { return 2 * x + 3; }

TEST(UserRegressionFitTest, AnExponentialConvergesAndTheParameterTextIsRewritten)
{
    RecordingComputation r;
    const Data d = Generated(40, Growth);
    r.Calculate("y = a*exp(b*x)", "a=1;b=0.1;", "100", d.x.data(), d.y.data(), 40);
    EXPECT_EQ(r.Status(), kRegressionStatusConverged);
    EXPECT_EQ(r.ParameterText(), "a = 2;  b = 0.3;  ");
    ASSERT_GE(r.messages.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(r.messages.begin(), r.messages.begin() + 5),
              (std::vector<std::string>{"-", "Evaluating Function:", "y = a*exp(b*x)", "Initial Parameters",
                                        "a=1;b=0.1;"}));
    EXPECT_EQ(r.messages.back(), "Results converged to machine precision");
    EXPECT_EQ(r.messages[5].rfind("Std. Err. Est.: ", 0), 0u);
    EXPECT_FALSE(r.drawn.empty());
    EXPECT_EQ(r.drawn.back(), 40);
    ASSERT_FALSE(r.shown.empty());
    EXPECT_EQ(r.shown.back(), r.ParameterText());

    // The fitted values themselves, read back through the rewritten text.
    EXPECT_NEAR(Slot(r.ParameterText(), r, 1), 2, 1e-6);
    EXPECT_NEAR(Slot(r.ParameterText(), r, 2), 0.3, 1e-6);
}

TEST(UserRegressionFitTest, AProgressRedrawWaitsAMultipleOfTheLastOnesCost)
{
    // Each redraw takes 3 ticks and the engine no time at all (the fake clock stands still
    // but for the drawing): 2 ticks have passed at every later call, but not 4 times the
    // cost, so nothing is drawn again until the final state, which always is.
    struct SlowDrawing : RecordingComputation {
        void Draw3(double* x, double* y, long n) override
        {
            RecordingComputation::Draw3(x, y, n);
            AdvanceFakeTicks(3);
        }
    };
    UseFakeClock(100);
    SlowDrawing r;
    const Data d = Generated(40, Growth);
    r.Calculate("y = a*exp(b*x)", "a=1;b=0.1;", "100", d.x.data(), d.y.data(), 40);
    UseRealClock();
    EXPECT_EQ(r.drawn, (std::vector<long>{40, 40}));
    EXPECT_EQ(r.ParameterText(), "a = 2;  b = 0.3;  ");
    EXPECT_EQ(r.messages.back(), "Results converged to machine precision");
}

TEST(UserRegressionFitTest, OnlyTheNamedParametersAreFitted)
{
    RecordingComputation r;
    const Data d = Generated(20, Line);
    r.Calculate("b*x+c", "b=1;c=2;", "50", d.x.data(), d.y.data(), 20);
    EXPECT_EQ(r.Status(), kRegressionStatusConverged);
    EXPECT_EQ(r.ParameterText().rfind("b = ", 0), 0u) << r.ParameterText();
    EXPECT_NEAR(Slot(r.ParameterText(), r, 2), 2, 1e-6);
    EXPECT_NEAR(Slot(r.ParameterText(), r, 3), 3, 1e-6);
    EXPECT_EQ(r.ParameterText().find("a ="), std::string::npos);
}

TEST(UserRegressionFitTest, FitsWithoutAResultSayNoRelevantResults)
{
    const Data d = Generated(20, Line);
    struct Case {
        const char* what;
        const char* equation;
        const char* parameters;
        std::vector<std::string> tail;
    } cases[] = {
        {"no parameters", "a*x", "", {"Check the function parameters: No valid parameters detected",
                                      "No relevant results available."}},
        {"a bad parameter", "a*x", "q1=2;", {"Illegal Parameter Name Ignored (Set to 0)",
                                             "Check the function parameters: No valid parameters detected",
                                             "No relevant results available."}},
        // sqrt of a negative value once b turns negative: the fit ends at the evaluation.
        {"an evaluation failing mid-fit", "a*x + sqrt(b-1.5)", "a=1;b=1;",
         {"Illegal Value passed to", "a standard arithmetic function.", "Check your equation and try again.",
          "No relevant results available."}},
    };
    for (const Case& c : cases) {
        RecordingComputation r;
        r.GenerateCurrentFunction("a*x", "a=1;", 0, 1);
        r.Calculate(c.equation, c.parameters, "20", d.x.data(), d.y.data(), 20);
        ASSERT_GE(r.messages.size(), c.tail.size()) << c.what;
        EXPECT_EQ(std::vector<std::string>(r.messages.end() - c.tail.size(), r.messages.end()), c.tail) << c.what;
        EXPECT_TRUE(r.NoResults()) << c.what;
        EXPECT_FALSE(r.HasPreview()) << c.what;
    }

    RecordingComputation empty;
    empty.Calculate("", "a=1;", "20", d.x.data(), d.y.data(), 20);
    EXPECT_TRUE(empty.messages.empty());
}

// The fit's model is evaluated a block of points at a time: over more points than a block
// holds, every value and the code of the first point without one are those of the
// evaluator point by point (a failing point late in the second block included).
TEST(UserRegressionFitTest, TheModelOverBlocksOfPointsIsTheModelPointByPoint)
{
    std::vector<double> x(600);   // -3 to 2.99 in steps of 0.01, 2.5 exactly among them
    for (size_t i = 0; i < x.size(); ++i) x[i] = (static_cast<double>(i) - 300.0) / 100.0;
    struct Case {
        const char* equation;
        const char* parameters;
        int code;
    } cases[] = {
        {"a*exp(-b*x)+c", "a=5;b=0.3;c=1;", kOpcodeDefined},
        {"a*x^3-b*x^2+c/(x+z)", "a=0.5;b=2;c=1;z=9;", kOpcodeDefined},
        {"a/(x-b)", "a=1;b=2.5;", kOpcodeDivisionByZero},
        {"sqrt(a-x)", "a=2.5;", kOpcodeSqrtOfNegative},
        {"(a-x)^0.5", "a=2;", kOpcodeNegativeBasePower},
        {"exp(a*x)", "a=300;", kOpcodeUndefined},
    };
    // Enough points for the blocks between the first and the last to be shared among
    // threads: the same values, and the code of the first point without one wherever the
    // points that fail lie (a later part failing otherwise, or only the last block).
    std::vector<double> many(50000);
    for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<double>(i) / 1000.0;
    const Case large[] = {
        {"a*exp(-b*x)+c", "a=5;b=0.3;c=1;", kOpcodeDefined},
        {"1/(x-c)+sqrt(d-x)", "c=30;d=44.9995;", kOpcodeDivisionByZero},   // x = 30 at point 30000
        {"sqrt(d-x)+1/(x-c)", "c=30;d=44.9995;", kOpcodeDivisionByZero},
        {"sqrt(d-x)", "d=49.9985;", kOpcodeSqrtOfNegative},                  // the last block only
        {"a/(x-b)", "b=0.1;", kOpcodeDivisionByZero},                        // the first block
    };
    auto expectTheModelPointByPoint = [](const std::vector<double>& at, const Case& c) {
        RecordingComputation r;
        std::vector<double> blocks, points;
        EXPECT_EQ(r.ModelAt(c.equation, c.parameters, true, at, &blocks), c.code) << c.equation;
        EXPECT_EQ(r.ModelAt(c.equation, c.parameters, false, at, &points), c.code) << c.equation;
        if (c.code == kOpcodeDefined)
            for (size_t i = 0; i < at.size(); ++i)
                ASSERT_EQ(std::memcmp(&blocks[i], &points[i], sizeof(double)), 0) << c.equation << " at " << i;
    };
    for (const Case& c : cases) expectTheModelPointByPoint(x, c);
    for (const Case& c : large) expectTheModelPointByPoint(many, c);
}

// A Jacobian's column moves one parameter: the parts of the model that do not read it are
// read from what the point's evaluation kept, with every value and code as a fresh
// evaluation gives them; a part reading the moved parameter, or kept from a run in which a
// point failed, is evaluated again.
TEST(UserRegressionFitTest, KeptPartsOfTheModelGiveTheValuesAndCodesOfAFreshEvaluation)
{
    std::vector<double> x(600);
    for (size_t i = 0; i < x.size(); ++i) x[i] = (static_cast<double>(i) - 300.0) / 100.0;
    struct Move {
        int slot;
        double to;
        bool callsAgain;   // the moved parameter is read under a standard function
    };
    struct Case {
        const char* equation;
        const char* point;
        std::vector<Move> moves;
        int pointCode;   // the first code of the point's evaluation
    } cases[] = {
        {"a*exp(-b*x)+c*x", "a=2;b=0.3;c=1;", {{1, 2.5, false}, {3, -1, false}, {2, 0.4, true}}, kOpcodeDefined},
        {"a*exp(-b*x)+c*exp(-d*x)+e", "a=1;b=0.5;c=2;d=3;e=-0.5;",
         {{1, 1.25, false}, {3, 0.5, false}, {5, 0, false}, {4, 2, true}, {2, -0.5, true}}, kOpcodeDefined},
        // A point fails under the square root: nothing of it is kept, the moved run fails
        // again at the same point.
        {"a*sqrt(x-b)+c", "a=2;b=0.5;c=1;", {{1, 3, true}, {3, 2, true}}, kOpcodeSqrtOfNegative},
    };
    for (const Case& c : cases) {
        RecordingComputation r;
        Opcode* program = r.CompileEquation(c.equation, false);
        ASSERT_NE(program, nullptr) << c.equation;
        auto plan = OpcodeBlockPlan::Make(program, -1, kNumberOfStandardAritmeticFunctions,
                                          kNumberOfStandardVariableFunctions);
        ASSERT_NE(plan, nullptr) << c.equation;
        auto kept = OpcodeKeptValues::Make(*plan, ((uint64_t{1} << kRegressionSlots) - 1) & ~uint64_t{1},
                                           static_cast<long>(x.size()), size_t{1} << 24);
        ASSERT_NE(kept, nullptr) << c.equation;
        KeptModel model;
        model.x = &x;
        r.PopulateTheParameters(model.slots, r.Names(), c.point);
        std::vector<double> keptY, freshY;
        std::vector<int32_t> keptCodes, freshCodes;
        model.Run(*plan, kept.get(), &keptY, &keptCodes);
        model.Run(*plan, nullptr, &freshY, &freshCodes);
        EXPECT_EQ(keptCodes, freshCodes) << c.equation;
        const auto failed =
            std::find_if(freshCodes.begin(), freshCodes.end(), [](int32_t k) { return k != kOpcodeDefined; });
        EXPECT_EQ(failed == freshCodes.end() ? kOpcodeDefined : *failed, c.pointCode) << c.equation;
        kept->SetKeeping(false);
        for (const Move& m : c.moves) {
            const double was = model.slots[m.slot];
            model.slots[m.slot] = m.to;
            gStandardCalls = 0;
            model.Run(*plan, kept.get(), &keptY, &keptCodes);
            const long calls = gStandardCalls;
            model.Run(*plan, nullptr, &freshY, &freshCodes);
            EXPECT_EQ(calls > 0, m.callsAgain) << c.equation << " slot " << m.slot;
            EXPECT_EQ(keptCodes, freshCodes) << c.equation << " slot " << m.slot;
            for (size_t i = 0; i < x.size(); ++i)
                if (freshCodes[i] == kOpcodeDefined)
                    ASSERT_EQ(std::memcmp(&keptY[i], &freshY[i], sizeof(double)), 0)
                        << c.equation << " slot " << m.slot << " at " << i;
            model.slots[m.slot] = was;
        }
        DeleteTheOpcode(program);
    }
}

// The fits of models whose parts are kept between the Jacobian's columns write the very
// messages, parameters and status of the same fits evaluated afresh at every call.
TEST(UserRegressionFitTest, KeepingPartsOfTheModelLeavesEveryFitAsItWas)
{
    const Data grow = Generated(700, Growth);
    std::vector<double> sum(grow.x.size());
    for (size_t i = 0; i < sum.size(); ++i)
        sum[i] = 0.8 * std::exp(-1.1 * grow.x[i] / 40) + 1.9 * std::exp(-3.2 * grow.x[i] / 40) + 0.01 * std::sin(1.7 * i);
    std::vector<double> scaled(grow.x.size());
    for (size_t i = 0; i < scaled.size(); ++i) scaled[i] = grow.x[i] / 40;
    Data wide;
    for (long i = 0; i < 30000; ++i) {
        wide.x.push_back(i / 1000.0);
        wide.y.push_back(0.8 * std::exp(-1.1 * wide.x.back()) + 1.9 * std::exp(-3.2 * wide.x.back()) + 0.01 * std::sin(1.7 * i));
    }
    struct Case {
        const char* equation;
        const char* start;
        const std::vector<double>* x;
        const std::vector<double>* y;
    } cases[] = {
        {"a*exp(b*x)+c", "a=1;b=0.1;c=0.5;", &grow.x, &grow.y},
        {"a*exp(-b*x)+c*exp(-d*x)", "a=1;b=0.5;c=1;d=5;", &scaled, &sum},
        {"a*x + sqrt(b-1.5)", "a=1;b=1;", &grow.x, &grow.y},
        // Enough points for their blocks to be shared among threads.
        {"a*exp(-b*x)+c*exp(-d*x)", "a=1;b=0.5;c=1;d=5;", &wide.x, &wide.y},
    };
    for (const Case& c : cases) {
        RecordingComputation kept, fresh;
        fresh.keepSubtrees = false;
        const long n = static_cast<long>(c.x->size());
        kept.Calculate(c.equation, c.start, "100", c.x->data(), c.y->data(), n);
        fresh.Calculate(c.equation, c.start, "100", c.x->data(), c.y->data(), n);
        EXPECT_EQ(kept.messages, fresh.messages) << c.equation;
        EXPECT_EQ(kept.ParameterText(), fresh.ParameterText()) << c.equation;
        EXPECT_EQ(kept.Status(), fresh.Status()) << c.equation;
        EXPECT_EQ(kept.NoResults(), fresh.NoResults()) << c.equation;
    }
}

TEST(UserRegressionFitTest, AsManyPointsAsParametersWritesNoStandardError)
{
    RecordingComputation r;
    const double x[] = {1, 2}, y[] = {5, 7};
    r.Calculate("a*x+b", "a=1;b=1;", "50", x, y, 2);
    for (const std::string& m : r.messages) EXPECT_EQ(m.rfind("Std. Err.", 0), std::string::npos) << m;
    EXPECT_FALSE(r.messages.empty());
}

TEST(UserRegressionFitTest, ASlowModelStopsAtTheIterationLimit)
{
    // A model started far off needs more than six iterations.
    RecordingComputation r;
    const Data d = Generated(30, Growth);
    r.Calculate("a*exp(b*x)+c*x", "a=50;b=-1;c=5;", "3", d.x.data(), d.y.data(), 30);
    EXPECT_EQ(r.Status(), kRegressionStatusLimit);
    EXPECT_EQ(r.messages.back(), "Iteration stopped at Max Iteration.");
}

TEST(UserRegressionFitTest, TheCompiledFunctionOfAPairDefinitionCarriesItsParameters)
{
    RecordingComputation r;
    std::unique_ptr<FuctionDefinition> f(r.GenerateVoidPtrToNewCompiledFunction("y = b*x + c", "b=2;c=3;"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->values[1], 0);
    EXPECT_EQ(f->values[2], 2);
    EXPECT_EQ(f->values[3], 3);
    double xs[] = {1.5}, ys[1];
    FunctionPlotter(f.get()).GetDependent(xs, ys, 1);
    EXPECT_DOUBLE_EQ(ys[0], 6);
    EXPECT_EQ(r.GenerateVoidPtrToNewCompiledFunction("", "a=1;"), nullptr);
    EXPECT_EQ(r.GenerateVoidPtrToNewCompiledFunction("a*(", "a=1;"), nullptr);
    EXPECT_TRUE(r.messages.empty());
}

TEST(UserRegressionCurveTest, TheCurveBreaksTwoPointsAfterLeavingTheRange)
{
    using C = UserRegressionComputation;
    const auto M = C::kCurveMove, L = C::kCurveLine, S = C::kCurveSkip;
    struct Case {
        const char* what;
        std::vector<double> y;
        std::vector<C::CurveStep> steps;
    } cases[] = {
        {"inside", {0, 1, 2}, {M, L, L}},
        {"two outside are drawn", {0, 5, 6, 1}, {M, L, L, L}},
        {"the third is skipped and the curve resumes with a move", {0, 5, 6, 7, 8, 1, 2}, {M, L, L, S, S, M, L}},
        {"starting outside", {9, 9, 9, 1}, {M, L, S, M}},
        {"below and above alike", {0, -5, -6, -7, 5, 6, 7, 0}, {M, L, L, S, S, S, S, M}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(C::CurveBreaks(c.y.data(), static_cast<long>(c.y.size()), 0, 2), c.steps) << c.what;
}

}  // namespace
