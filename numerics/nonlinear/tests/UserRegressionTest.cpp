// The user-model regression solver around its iteration: the input checks, the callback's
// purposes in order, stops, limits, the final parameters, model values that are not
// finite, the result codes of the final checks, the step selection and the finite-
// difference Jacobian, and the iteration's own return codes and parameter check.
#include "numerics/nonlinear/UserRegression.h"

#include "numerics/nonlinear/IterationSubscripts.h"
#include "numerics/nonlinear/tests/NistProblems.h"
#include "numerics/tests/AgreedDigits.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A model as a function of (b, x), with every call recorded.
struct RecordedModel {
    std::function<double(const double* b, double x)> f;
    std::vector<int> purposes{};
    std::vector<std::vector<double>> points{};   // the parameters of every call that has them
    int resultCode = -99;
    int stopAtCall = -1;                         // set *stop on this call (0 = the first)
    std::function<bool(int purpose, int call)> notFinite{};   // NaN values for this call
    long notFiniteAt = 0;                      // when set, only this observation is not finite,
    double notFiniteValue = NAN;               // with this value
    long k = 0;
};

void RecordedCallback(double* parameters, long parameterCount, double* x, long n, double* values, void* userData,
                      int purpose, int* stop)
{
    RecordedModel& m = *static_cast<RecordedModel*>(userData);
    const int call = static_cast<int>(m.purposes.size());
    m.purposes.push_back(purpose);
    if (purpose == kPurposeResultCode) {
        m.resultCode = static_cast<int>(parameterCount);
        EXPECT_EQ(parameters, nullptr);
        EXPECT_EQ(x, nullptr);
        EXPECT_EQ(values, nullptr);
        EXPECT_EQ(n, 0);
        return;
    }
    m.points.emplace_back(parameters, parameters + m.k + 1);
    if (call == m.stopAtCall) *stop = 1;
    if (purpose == kPurposeResiduals) return;
    const bool nan = m.notFinite && m.notFinite(purpose, call);
    for (long i = 1; i <= n; ++i) values[i] = nan && m.notFiniteAt == 0 ? NAN : m.f(parameters, x[i]);
    if (nan && m.notFiniteAt > 0 && m.notFiniteAt <= n) values[m.notFiniteAt] = m.notFiniteValue;
}

struct FitData {
    std::vector<double> x, y;
};

FitData Misra1aData()
{
    const nist::NistProblem p = nist::ReadNistProblem(nist::kNistProblems[0]);
    return {p.x, p.y};
}

double Misra1aModel(const double* b, double x) { return b[1] * (1 - std::exp(-b[2] * x)); }

// Runs one fit; b is 1-based.
void RunFit(FitData data, RecordedModel& model, std::vector<double>& b, long k, int maxIterations = 500)
{
    model.k = k;
    delete new BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas(data.x.data(), data.y.data(), static_cast<long>(data.y.size()),
                                                      &model, b.data(), k, RecordedCallback, maxIterations);
}

// The purposes as runs: (purpose, count) pairs.
std::vector<std::pair<int, int>> Runs(const std::vector<int>& purposes)
{
    std::vector<std::pair<int, int>> runs;
    for (int p : purposes) {
        if (!runs.empty() && runs.back().first == p)
            ++runs.back().second;
        else
            runs.push_back({p, 1});
    }
    return runs;
}

TEST(UserRegression, InputsThatCannotBeFittedCallNothing)
{
    struct Case {
        const char* what;
        long n, k;
    } cases[] = {{"fewer observations than parameters", 1, 2}, {"no parameter", 5, 0}, {"no observation", 0, 1}};
    for (const Case& c : cases) {
        RecordedModel model{[](const double* b, double x) { return b[1] * x; }};
        std::vector<double> b = {-1, 1.5, 2.5, 3.5};
        FitData data{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}};
        data.x.resize(c.n);
        data.y.resize(c.n);
        RunFit(data, model, b, c.k);
        EXPECT_TRUE(model.purposes.empty()) << c.what;
        EXPECT_EQ(b, (std::vector<double>{-1, 1.5, 2.5, 3.5})) << c.what;
    }
}

TEST(UserRegression, AStopOnTheFirstCallEndsEverything)
{
    RecordedModel model{Misra1aModel};
    model.stopAtCall = 0;
    std::vector<double> b = {0, 250, 5e-4, 0};
    RunFit(Misra1aData(), model, b, 2);
    ASSERT_EQ(model.purposes.size(), 1u);
    EXPECT_EQ(model.purposes[0], kPurposeNoise);
    EXPECT_EQ(model.resultCode, -99);
}

TEST(UserRegression, AStopLaterLeavesTheLastTrialPointAndNoResult)
{
    for (int stopAt : {7, 15, 25}) {
        RecordedModel model{Misra1aModel};
        model.stopAtCall = stopAt;
        std::vector<double> b = {0, 250, 5e-4, 0};
        RunFit(Misra1aData(), model, b, 2);
        ASSERT_EQ(model.purposes.size(), static_cast<size_t>(stopAt + 1)) << stopAt;
        EXPECT_EQ(model.resultCode, -99) << stopAt;
        EXPECT_EQ(b[1], model.points.back()[1]) << stopAt;
        EXPECT_EQ(b[2], model.points.back()[2]) << stopAt;
    }
}

TEST(UserRegression, AnOrdinaryFitCallsThePurposesInOrder)
{
    RecordedModel model{Misra1aModel};
    std::vector<double> b = {0, 250, 5e-4, 0};
    RunFit(Misra1aData(), model, b, 2);
    ASSERT_EQ(model.resultCode, 0);
    const auto runs = Runs(model.purposes);
    ASSERT_GE(runs.size(), 8u);
    EXPECT_EQ(runs[0], std::make_pair(-2, 5));
    EXPECT_EQ(runs[1], std::make_pair(-1, 1));
    // the step selection: three -3 per parameter, perhaps with -4 and -5 between
    size_t at = 2;
    int threes = 0;
    for (; at < runs.size() && runs[at].first <= -3; ++at)
        if (runs[at].first == -3) threes += runs[at].second;
    EXPECT_EQ(threes, 3 * 2);
    // then 1, 2, a Jacobian, and groups of the same as the iteration asks
    ASSERT_EQ(runs[at], std::make_pair(1, 1));
    ASSERT_EQ(runs[at + 1], std::make_pair(2, 1));
    ASSERT_EQ(runs[at + 2], std::make_pair(0, 2));
    for (size_t r = at + 3; r + 3 < runs.size(); ++r) {
        const auto& run = runs[r];
        if (run.first == 1) {
            EXPECT_EQ(run.second, 1);
            EXPECT_EQ(runs[r + 1], std::make_pair(2, 1));
        } else if (run.first == 0) {
            EXPECT_EQ(run.second, 2);
        } else {
            EXPECT_EQ(run.first, 2);
        }
    }
    // the end: the final point, its Jacobian and the result
    const size_t last = runs.size() - 1;
    EXPECT_EQ(runs[last], std::make_pair(4, 1));
    EXPECT_EQ(runs[last - 1], std::make_pair(0, 2));
    EXPECT_EQ(runs[last - 2], std::make_pair(3, 1));
    EXPECT_GE(AgreedDigits(b[1], 2.3894212918E+02), 6);
    EXPECT_GE(AgreedDigits(b[2], 5.5015643181E-04), 6);
}

TEST(UserRegression, LimitsEndTheFitWithCodeSixAndTheFinalParameters)
{
    const nist::NistProblem p = nist::ReadNistProblem(nist::kNistProblems[23]);
    ASSERT_EQ(std::string(p.entry.name), "MGH10");
    RecordedModel model{[](const double* b, double x) { return b[1] * std::exp(b[2] / (x + b[3])); }};
    std::vector<double> b = p.start1;
    RunFit({p.x, p.y}, model, b, 3, 6);
    EXPECT_EQ(model.resultCode, 6);
    int trialPoints = 0;
    for (int purpose : model.purposes) trialPoints += purpose == kPurposeTrialPoint;
    EXPECT_LE(trialPoints, 12);
    // the caller's array holds the point of the final evaluation
    for (size_t c = 0; c < model.purposes.size(); ++c)
        if (model.purposes[c] == kPurposeFinalPoint) {
            const std::vector<double>& final = model.points[c];
            for (int j = 1; j <= 3; ++j) EXPECT_EQ(b[j], final[j]) << j;
        }
}

TEST(UserRegression, ModelValuesThatAreNotFiniteAreSteppedAround)
{
    // Every other trial point after the start gives NaN: those steps are refused and the
    // radius shrinks, and the fit still converges.
    RecordedModel model{Misra1aModel};
    int trials = 0;
    model.notFinite = [&trials](int purpose, int) { return purpose == kPurposeTrialPoint && ++trials % 2 == 0; };
    std::vector<double> b = {0, 500, 1e-4, 0};
    RunFit(Misra1aData(), model, b, 2);
    EXPECT_EQ(model.resultCode, 0);
    EXPECT_GE(AgreedDigits(b[1], 2.3894212918E+02), 6);
    EXPECT_GE(AgreedDigits(b[2], 5.5015643181E-04), 6);
    for (int j = 1; j <= 2; ++j) EXPECT_TRUE(std::isfinite(b[j]));

    // Not finite at the start: the residuals cannot be computed there (code 1).
    RecordedModel start{Misra1aModel};
    start.notFinite = [](int purpose, int) { return purpose == kPurposeTrialPoint; };
    std::vector<double> c = {0, 500, 1e-4, 0};
    RunFit(Misra1aData(), start, c, 2);
    EXPECT_EQ(start.resultCode, 1);

    // Infinite values in a Jacobian column: the Jacobian cannot be computed (code 1).
    RecordedModel jacobian{Misra1aModel};
    jacobian.notFinite = [](int purpose, int) { return purpose == kPurposeJacobianColumn; };
    std::vector<double> d = {0, 500, 1e-4, 0};
    RunFit(Misra1aData(), jacobian, d, 2);
    EXPECT_EQ(jacobian.resultCode, 1);

    // Not finite during the step selection: the steps stay finite and the fit converges.
    RecordedModel steps{Misra1aModel};
    steps.notFinite = [](int purpose, int call) { return purpose == kPurposeStepTrial && call % 2 == 0; };
    std::vector<double> e = {0, 250, 5e-4, 0};
    RunFit(Misra1aData(), steps, e, 2);
    EXPECT_EQ(steps.resultCode, 0);
    for (size_t c = 0; c < steps.points.size(); ++c)
        for (int j = 1; j <= 2; ++j) ASSERT_TRUE(std::isfinite(steps.points[c][j])) << c;
}

TEST(UserRegression, OneValueThatIsNotFiniteIsFoundAtAnyObservation)
{
    // 600 points of a line: the checks go through the values in blocks, so the value sits
    // at the first and last of a block, in the short last block, and at the very end.
    FitData line;
    for (int i = 0; i < 600; ++i) {
        line.x.push_back(0.01 * i);
        line.y.push_back(2 + 3 * line.x.back() + 1e-3 * std::sin(1.7 * i));
    }
    const struct {
        int purpose;
        long at;
        double value;
    } cases[] = {
        {kPurposeTrialPoint, 1, NAN},          {kPurposeTrialPoint, 256, INFINITY},
        {kPurposeTrialPoint, 257, -INFINITY},  {kPurposeTrialPoint, 600, NAN},
        {kPurposeJacobianColumn, 1, INFINITY}, {kPurposeJacobianColumn, 513, NAN},
        {kPurposeJacobianColumn, 600, -INFINITY},
    };
    for (const auto& c : cases) {
        RecordedModel model{[](const double* b, double x) { return b[1] + b[2] * x; }};
        model.notFinite = [&c](int purpose, int) { return purpose == c.purpose; };
        model.notFiniteAt = c.at;
        model.notFiniteValue = c.value;
        std::vector<double> b = {0, 1, 1, 0};
        RunFit(line, model, b, 2);
        EXPECT_EQ(model.resultCode, 1) << c.purpose << " " << c.at << " " << c.value;
    }
}

TEST(UserRegression, TheFinalChecksGiveTheirCodes)
{
    auto line = [](const double* b, double x) { return b[1] + b[2] * x; };
    struct Case {
        const char* what;
        std::function<double(const double*, double)> f;
        FitData data;
        std::vector<double> start;
        long k;
        int code;
    } cases[] = {
        {"an exact fit", line, {{1, 2, 3, 4, 5, 6}, {5, 8, 11, 14, 17, 20}}, {0, 1, 1}, 2, 0},
        {"no degrees of freedom", line, {{1, 2}, {3, 7}}, {0, 1, 1}, 2, 0},
        // converges (the residuals vanish), but its Jacobian has a zero column
        {"a parameter the model does not use", [](const double* b, double x) { return b[1] * x; },
         {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}}, {0, 1, 7}, 2, 7},
    };
    for (Case& c : cases) {
        RecordedModel model{c.f};
        std::vector<double> b = c.start;
        b.push_back(0);
        RunFit(c.data, model, b, c.k);
        EXPECT_EQ(model.resultCode, c.code) << c.what;
    }
}

// An object whose constructor does nothing (no parameters): its members serve as routines.
struct MemberSolver;

TEST(UserRegression, AnObservationOfLeverageOneGivesCodeFour)
{
    // f = b1 + b2 at the first of five observations, b1 elsewhere: b2 moves only the first
    // observation, whose predicted value then has the whole residual variance. Its
    // Jacobian rows (1, 1) and (1, 0) give (J'J)^-1 = [[1, -1], [-1, 5]] / 4, and with
    // RSS = 3 over 3 degrees of freedom s² = 1 = g1' C g1: nothing is left for the residual.
    double x = 0, y = 0, none[2] = {0, 0};
    BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas solver(&x, &y, 0, nullptr, none, 0, nullptr, 6);
    constexpr long n = 5, k = 2;
    std::vector<int> iv(BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::IVSize(k), 0);
    std::vector<double> v(BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::VSize(n, k), 0.0);
    iv[nl2::kCovmat] = 100;
    iv[nl2::kQtr] = 110;
    iv[nl2::kRsave] = 120;
    v[100] = 0.25;    // C(1, 1)
    v[101] = -0.25;   // C(2, 1)
    v[102] = 1.25;    // C(2, 2)
    v[nl2::kF] = 1.5;
    double rows[n + 1][k + 2] = {{0}, {0, 1, 1}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    double* j[n + 1];
    for (long i = 0; i <= n; ++i) j[i] = rows[i];
    double obs[] = {0, 5, 1, 2, 3, 2}, model[] = {0, 5, 2, 2, 2, 2}, residuals[n + 2];
    solver.resultCode = 0;
    solver.UserDef_Omring(n, k, obs, nullptr, model, residuals, iv.data(), v.data(), j);
    EXPECT_EQ(solver.resultCode, 4);
    EXPECT_EQ(residuals[1], 0);
    EXPECT_EQ(residuals[2], -1);
    // the others keep a positive residual variance: 1 - 1/4
    EXPECT_DOUBLE_EQ(v[110 + 1], -1 / std::sqrt(0.75));
    // with the result code not 0 the per-observation test does not run
    solver.resultCode = 6;
    v[111] = 7;
    solver.UserDef_Omring(n, k, obs, nullptr, model, residuals, iv.data(), v.data(), j);
    EXPECT_EQ(solver.resultCode, 6);
    EXPECT_EQ(v[111], 7);
}

struct MemberSolver {
    double x = 0, y = 0, parameters[2] = {0, 0};
    BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas solver{&x, &y, 0, nullptr, parameters, 0, nullptr, 6};
};

TEST(UserRegression, StepsAreRepresentableDifferences)
{
    MemberSolver m;
    std::mt19937_64 random(8188);
    std::uniform_real_distribution<double> exponent(-300, 300), unit(-1, 1);
    for (int i = 0; i < 2000; ++i) {
        const double x = unit(random) * std::pow(10.0, exponent(random) / 10);
        const double h = unit(random) * std::pow(10.0, exponent(random) / 20) * std::fabs(x);
        const double r = m.solver.MakeRepresentable(x, h);
        EXPECT_EQ((x + r) - x, r) << x << " " << h;
    }
}

TEST(UserRegression, TheStepSelectionCallsItsPurposesInOrder)
{
    // Misra1a from its first start, and a model linear in both parameters: the linear one
    // needs no search (no purpose -4).
    struct Case {
        const char* what;
        std::function<double(const double*, double)> f;
        std::vector<double> start;
        bool linear;
    } cases[] = {{"Misra1a", Misra1aModel, {0, 500, 1e-4, 0}, false},
                 {"linear", [](const double* b, double x) { return b[1] + b[2] * x; }, {0, 3, 0, 0}, true}};
    for (Case& c : cases) {
        RecordedModel model{c.f};
        std::vector<double> b = c.start;
        RunFit(Misra1aData(), model, b, 2);
        const auto runs = Runs(model.purposes);
        EXPECT_EQ(runs[0], std::make_pair(-2, 5)) << c.what;
        EXPECT_EQ(runs[1], std::make_pair(-1, 1)) << c.what;
        int threes = 0, fours = 0;
        for (size_t r = 2; r < runs.size() && runs[r].first <= -3; ++r) {
            if (runs[r].first == -3) threes += runs[r].second;
            if (runs[r].first == -4) fours += runs[r].second;
        }
        EXPECT_EQ(threes, 6) << c.what;
        if (c.linear) EXPECT_EQ(fours, 0) << c.what;
    }
    // A parameter at 0 with no scale has typical size 1 and moves upwards first.
    RecordedModel model{[](const double* b, double x) { return b[1] + b[2] * x; }};
    std::vector<double> b = {0, 3, 0, 0};
    RunFit(Misra1aData(), model, b, 2);
    const std::vector<double> noise = model.points[2];   // j = 0: the start itself
    size_t firstMove = 0;
    for (size_t c = 0; c < model.purposes.size(); ++c)
        if (model.purposes[c] == kPurposeStepTrial && model.points[c][2] != 0) {
            firstMove = c;
            break;
        }
    ASSERT_GT(firstMove, 0u);
    EXPECT_GT(model.points[firstMove][2], 0);
    EXPECT_LT(model.points[firstMove][2], 1e-3);   // 3^(1/3) η^(1/3), well inside the typical size 1
    EXPECT_EQ(noise[2], 0);
}

TEST(UserRegression, FewObservationsStillAllowOneToDisagree)
{
    // Five observations: e = trunc(0.5) = 0 is raised to 1, so one wild observation does not
    // start a search, two do.
    FitData data{{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}};
    for (int wild : {1, 2}) {
        RecordedModel model{[wild](const double* b, double x) {
            return x <= wild ? std::exp(40 * b[1] * b[1]) : 2 * b[1] * x;
        }};
        std::vector<double> b = {0, 1, 0};
        model.k = 1;
        MemberSolver m;
        m.solver.userData = &model;
        std::vector<double> x = {0, 1, 2, 3, 4, 5}, steps(3, 0.0);
        int fixed[2] = {0, -1};
        double scale[2] = {0, -1};
        ASSERT_EQ(m.solver.Record_Backwards(x.data(), 5, RecordedCallback, b.data(), 1, fixed, -1.0, 0, scale,
                                            steps.data()),
                  1);
        int searches = 0;
        for (int purpose : model.purposes) searches += purpose == kPurposeStepSearch;
        if (wild == 1)
            EXPECT_EQ(searches, 0);
        else
            EXPECT_GT(searches, 0);
        EXPECT_GT(steps[1], 0);
        EXPECT_TRUE(std::isfinite(steps[1]));
    }
}

TEST(UserRegression, ForwardDifferencesMatchTheAnalyticJacobian)
{
    struct Case {
        const char* what;
        std::function<double(const double*, double)> f;
        std::function<void(const double*, double, double*)> df;   // d f / d b_j
        std::vector<double> b;
    } cases[] = {
        {"exponential rise", Misra1aModel,
         [](const double* b, double x, double* g) {
             g[1] = 1 - std::exp(-b[2] * x);
             g[2] = b[1] * x * std::exp(-b[2] * x);
         },
         {0, 240, 5.5e-4}},
        {"rational", [](const double* b, double x) { return (b[1] + b[2] * x) / (1 + b[3] * x); },
         [](const double* b, double x, double* g) {
             const double den = 1 + b[3] * x;
             g[1] = 1 / den;
             g[2] = x / den;
             g[3] = -(b[1] + b[2] * x) * x / (den * den);
         },
         {0, 2, -0.5, 0.01}},
    };
    for (Case& c : cases) {
        const long k = static_cast<long>(c.b.size()) - 1, n = 14;
        RecordedModel model{c.f};
        model.k = k;
        MemberSolver m;
        m.solver.userData = &model;
        std::vector<double> x(n + 2), f(n + 2), steps(k + 2), d(k + 2, 0.0), b = c.b;
        b.push_back(0);
        for (long i = 1; i <= n; ++i) x[i] = 20.0 * i;
        int fixed[2] = {0, -1};
        double scale[2] = {0, -1};
        ASSERT_EQ(m.solver.Record_Backwards(x.data(), n, RecordedCallback, b.data(), k, fixed, -1.0, 0, scale,
                                            steps.data()),
                  1);
        for (long i = 1; i <= n; ++i) f[i] = c.f(b.data(), x[i]);
        std::vector<std::vector<double>> rows(n + 1, std::vector<double>(k + 2, 0.0));
        std::vector<double*> jacobian(n + 1);
        for (long i = 1; i <= n; ++i) jacobian[i] = rows[i].data();
        std::vector<int> freeFlags(k + 2, 0);
        ASSERT_EQ(m.solver.UserCore_Simle(x.data(), n, f.data(), nullptr, RecordedCallback, b.data(), k,
                                          freeFlags.data(), steps.data(), d.data(), jacobian.data(), 1),
                  1);
        for (long j = 1; j <= k; ++j) EXPECT_EQ(b[j], c.b[j]) << c.what;   // every parameter restored
        std::vector<double> g(k + 1);
        for (long i = 1; i <= n; ++i) {
            c.df(b.data(), x[i], g.data());
            for (long j = 1; j <= k; ++j)
                EXPECT_NEAR(-jacobian[i][j], g[j], 1e-7 * std::fabs(g[j]) + 1e-12) << c.what << " " << i << " " << j;
        }
    }
}

class UserRegressionIterationTest : public ScratchFolderTest {
protected:
    // Work arrays sized for n residuals and p parameters, the defaults written.
    struct Iteration {
        std::vector<int> iv;
        std::vector<double> v, r, x, d;
        std::vector<std::vector<double>> rows;
        std::vector<double*> j;
        Iteration(MemberSolver& m, int n, int p)
            : iv(BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::IVSize(p) + 4, 0),
              v(BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::VSize(n, p) + 4, 0.0), r(n + 2, 1.0), x(p + 2, 1.0),
              d(p + 2, 1.0), rows(n + 1, std::vector<double>(p + 2, 1.0)), j(n + 1)
        {
            for (int i = 1; i <= n; ++i) {
                j[i] = rows[i].data();
                j[i][1] = i;
            }
            m.solver.Older_Vs_LAst(iv.data(), v.data());
            iv[nl2::kPrunit] = 0;
        }
        int Call(MemberSolver& m, int n, int nn, int p)
        {
            m.solver.Curve_Detach(d.data(), iv.data(), j.data(), n, nn, p, r.data(), v.data(), x.data());
            return iv[1];
        }
    };
    MemberSolver m;
};

TEST_F(UserRegressionIterationTest, ReturnCodesOfTheIterationAndItsParameterCheck)
{
    struct Case {
        const char* what;
        std::function<void(Iteration&)> set;
        int n, p;
        int code;
        const char* log;
    } cases[] = {
        {"more parameters than residuals", [](Iteration&) {}, 2, 3, 16, "@ UserReg 67  dh"},
        {"residuals too large at the start", [](Iteration& it) { it.r.assign(it.r.size(), 1e200); }, 4, 2, 13, nullptr},
        {"residuals not finite at the start", [](Iteration& it) { it.r[2] = NAN; }, 4, 2, 13, nullptr},
        {"a Jacobian not finite at the start", [](Iteration& it) { it.j[3][2] = INFINITY; }, 4, 2, 15, nullptr},
        {"V(19) out of range", [](Iteration& it) { it.v[19] = 1e-4; }, 4, 2, 19, "@ Us reg 67 jki"},
        {"V(35) out of range", [](Iteration& it) { it.v[35] = 0; }, 4, 2, 35, "@ Us reg 67 jki"},
        {"IV(25) out of range", [](Iteration& it) { it.iv[25] = 3; }, 4, 2, 18, "@ 1..12 asas"},
    };
    for (Case& c : cases) {
        Iteration it(m, c.n, c.p);
        c.set(it);
        TakeLog();
        EXPECT_EQ(it.Call(m, c.n, c.n, c.p), c.code) << c.what;
        const std::string log = TakeLog();
        if (c.log)
            EXPECT_NE(log.find(c.log), std::string::npos) << c.what << ": " << log;
        else
            EXPECT_EQ(log, "") << c.what;
    }
}

TEST_F(UserRegressionIterationTest, RestartsAreCheckedAgainstTheFirstCall)
{
    Iteration it(m, 4, 2);
    ASSERT_LE(it.Call(m, 4, 4, 2), 2);   // a fresh start asks for residuals or a Jacobian
    it.iv[1] = 5;
    TakeLog();
    EXPECT_EQ(it.Call(m, 5, 5, 2), 17);
    EXPECT_NE(TakeLog().find("@ UserReg 67h"), std::string::npos);
    it.iv[1] = 99;
    EXPECT_EQ(it.Call(m, 4, 4, 2), 50);
    const std::string log = TakeLog();
    EXPECT_NE(log.find("@ 1..12 "), std::string::npos) << log;
    EXPECT_NE(log.find(" Status Code: 99"), std::string::npos) << log;

    // IV(1) = 0 writes the defaults first, then starts as 12 does.
    Iteration zero(m, 4, 2);
    zero.iv.assign(zero.iv.size(), 0);
    zero.v.assign(zero.v.size(), 0.0);
    EXPECT_LE(zero.Call(m, 4, 4, 2), 2);
    EXPECT_EQ(zero.iv[17], 200);
    EXPECT_EQ(zero.iv[18], 150);
    EXPECT_EQ(zero.v[35], 100);
    EXPECT_DOUBLE_EQ(zero.v[32], 1e-10);
    EXPECT_DOUBLE_EQ(zero.v[33], 1.4893708749673679e-08);
    EXPECT_DOUBLE_EQ(zero.v[42], 1.3401102349163122e+154);
    EXPECT_DOUBLE_EQ(zero.v[31], 1e-20);
    EXPECT_DOUBLE_EQ(zero.v[40], 6.055454452393343e-06);
}

TEST_F(UserRegressionIterationTest, AnIterationLimitEndsWithTen)
{
    // Misra1a from its first start with the exact Jacobian, two iterations allowed.
    const nist::NistProblem p = nist::ReadNistProblem(nist::kNistProblems[0]);
    const int n = static_cast<int>(p.y.size());
    Iteration it(m, n, 2);
    it.iv[nl2::kMxiter] = 2;
    it.x = {0, 500, 1e-4, 0};
    auto residuals = [&] {
        for (int i = 1; i <= n; ++i) it.r[i] = p.y[i - 1] - Misra1aModel(it.x.data(), p.x[i - 1]);
    };
    auto jacobian = [&] {
        for (int i = 1; i <= n; ++i) {
            const double e = std::exp(-it.x[2] * p.x[i - 1]);
            it.j[i][1] = -(1 - e);
            it.j[i][2] = -it.x[1] * p.x[i - 1] * e;
        }
    };
    residuals();
    jacobian();
    int code = 0;
    for (int calls = 0; calls < 100; ++calls) {
        code = it.Call(m, n, n, 2);
        if (code == 1)
            residuals();
        else if (code == 2)
            jacobian();
        else
            break;
    }
    EXPECT_EQ(code, 10);
    EXPECT_EQ(it.iv[nl2::kNiter], 2);
}

TEST(UserRegression, TheCovarianceIsTheScaledInverseOfJTJ)
{
    // A fit through the members, with the solver's own final Jacobian.
    const nist::NistProblem p = nist::ReadNistProblem(nist::kNistProblems[1]);   // Chwirut2
    const long n = static_cast<long>(p.y.size()), k = p.k;
    RecordedModel model{[](const double* b, double x) { return std::exp(-b[1] * x) / (b[2] + b[3] * x); }};
    model.k = k;
    MemberSolver m;
    m.solver.userData = &model;
    std::vector<double> x(n + 2), y(n + 2), values(n + 2), residuals(n + 2), packed(k + 2), steps(k + 2);
    for (long i = 0; i < n; ++i) {
        x[i + 1] = p.x[i];
        y[i + 1] = p.y[i];
    }
    std::vector<double> b = p.start2;
    int fixed[2] = {0, -1};
    double scale[2] = {0, -1};
    std::vector<int> freeFlags(k + 2, 0), iv(BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::IVSize(k), 0);
    std::vector<double> v(BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::VSize(n, k), 0.0);
    std::vector<std::vector<double>> rows(n + 1, std::vector<double>(k + 2, 0.0));
    std::vector<double*> j(n + 1);
    for (long i = 1; i <= n; ++i) j[i] = rows[i].data();
    ASSERT_EQ(m.solver.Record_Backwards(x.data(), n, RecordedCallback, b.data(), k, fixed, -1, 0, scale, steps.data()),
              1);
    m.solver.Userdef_Detach(x.data(), y.data(), n, nullptr, RecordedCallback, b.data(), k, k, freeFlags.data(),
                            steps.data(), 500, -1, -1, scale, -1, 0, iv.data(), j.data(), packed.data(), values.data(),
                            v.data(), residuals.data());
    ASSERT_EQ(model.resultCode, 0);
    ASSERT_GT(iv[nl2::kCovmat], 0);
    // s² (J'J)^-1 by Gauss-Jordan on the dense 3 by 3 matrix
    double rss = 0;
    for (long i = 1; i <= n; ++i) rss += residuals[i] * residuals[i];
    const double s2 = rss / static_cast<double>(n - k);
    double a[3][6] = {};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            for (long i = 1; i <= n; ++i) a[r][c] += j[i][r + 1] * j[i][c + 1];
        a[r][3 + r] = 1;
    }
    for (int c = 0; c < 3; ++c) {
        const double pivot = a[c][c];
        for (int q = 0; q < 6; ++q) a[c][q] /= pivot;
        for (int r = 0; r < 3; ++r)
            if (r != c) {
                const double h = a[r][c];
                for (int q = 0; q < 6; ++q) a[r][q] -= h * a[c][q];
            }
    }
    const double* c = v.data() + iv[nl2::kCovmat] - 1;
    for (int r = 1; r <= 3; ++r)
        for (int q = 1; q <= r; ++q) {
            const double want = s2 * a[r - 1][3 + q - 1];
            EXPECT_NEAR(c[r * (r - 1) / 2 + q], want, 1e-6 * std::sqrt(s2 * a[r - 1][3 + r - 1] * s2 * a[q - 1][3 + q - 1]))
                << r << " " << q;
        }
}

TEST(UserRegression, TheAugmentedStepEndsOnAHessianThatIsSingularToRoundingOrOverflowed)
{
    // A scaled Hessian whose two rows agree to 8 digits (the state a fuzzed model led to):
    // H + alpha d^2 fails its Cholesky factorisation only by rounding for small alpha, and
    // a restart with a much larger radius must still find its step. Each call must end,
    // with a finite step no longer than the radius allows.
    MemberSolver m;
    const int p = 2;
    std::vector<double> v(nl2::kPhmxfc + 2, 0.0), w(4 * p + 8, 0.0), step(p + 1, 0.0), l(p * (p + 1) / 2 + 1, 0.0);
    double d[] = {0, 3.1622776601683804, 3.1622776601683791};
    double dig[] = {0, 6.4635635577034482e-17, -1.9386190703454582e-16};
    double dihdi[] = {0, 1.0000000488907339, 1.0000000488904235, 1.0000000093562074};
    v[nl2::kPhmxfc] = 0.1;
    v[nl2::kPhmnfc] = -0.1;
    v[nl2::kEpslon] = 0.1;
    v[nl2::kDst0] = 1698465.6996927939;
    v[nl2::kStppar] = 9.1384597969143349e-19;
    v[nl2::kRad0] = 100;
    int ka = -1;
    for (const double radius : {9.247052883828621e-09, 100.0, 1e4}) {
        v[nl2::kRadius] = radius;
        m.solver.AugmentedModelStep(d, dig, dihdi, ka, l.data(), p, step.data(), v.data(), w.data());
        double length = 0;
        for (int i = 1; i <= p; ++i) {
            ASSERT_TRUE(std::isfinite(step[i])) << radius;
            length += d[i] * step[i] * d[i] * step[i];
        }
        EXPECT_LE(std::sqrt(length), radius * 1.1 + 1e-300) << radius;
        EXPECT_TRUE(std::isfinite(v[nl2::kPreduc])) << radius;
    }
    // Huge model values can overflow H itself; no damping helps then, and the step is zero.
    for (const double bad : {double(NAN), double(INFINITY)}) {
        double overflowed[] = {0, bad, 1.0, 1.0};
        ka = -1;
        v[nl2::kRadius] = 1;
        step.assign(p + 1, 1.0);
        m.solver.AugmentedModelStep(d, dig, overflowed, ka, l.data(), p, step.data(), v.data(), w.data());
        EXPECT_EQ(step[1], 0.0);
        EXPECT_EQ(step[2], 0.0);
        EXPECT_EQ(v[nl2::kPreduc], 0.0);
    }
}

} // namespace
