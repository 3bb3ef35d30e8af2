// NIST's certified nonlinear regression problems, all 27 from both starting points, through
// the user-model solver with maxIterations 500 (the dialog's largest): the fixture files
// and the C++ models against their certified values first, then the digits and result
// code of every fit (the peer's digits printed beside ours), and the certified standard
// deviations from the covariance at the end of a fit.
#include "numerics/nonlinear/tests/NistProblems.h"

#include "numerics/nonlinear/IterationSubscripts.h"
#include "numerics/nonlinear/tests/oracle/NistNonlinear.inc"
#include "numerics/tests/AgreedDigits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using nist::Difficulty;
using nist::NistProblem;

// The peer's fits (scripts/oracles/nist_nonlinear.py), 0-based parameters.
struct NistPeer {
    const char* name;
    const double* fromCertified;
    const double* fromStart[2];
    double rss[2];
};
#define NIST_PEER(n) {#n, kPeer##n##Certified, {kPeer##n##Start1, kPeer##n##Start2}, {kPeer##n##Start1Rss, kPeer##n##Start2Rss}}
const NistPeer kNistPeers[] = {
    NIST_PEER(Misra1a), NIST_PEER(Chwirut2), NIST_PEER(Chwirut1), NIST_PEER(Lanczos3), NIST_PEER(Gauss1),
    NIST_PEER(Gauss2),  NIST_PEER(DanWood),  NIST_PEER(Misra1b),  NIST_PEER(Kirby2),   NIST_PEER(Hahn1),
    NIST_PEER(Nelson),  NIST_PEER(MGH17),    NIST_PEER(Lanczos1), NIST_PEER(Lanczos2), NIST_PEER(Gauss3),
    NIST_PEER(Misra1c), NIST_PEER(Misra1d),  NIST_PEER(Roszman1), NIST_PEER(ENSO),     NIST_PEER(MGH09),
    NIST_PEER(Thurber), NIST_PEER(BoxBOD),   NIST_PEER(Rat42),    NIST_PEER(MGH10),    NIST_PEER(Eckerle4),
    NIST_PEER(Rat43),   NIST_PEER(Bennett5),
};
#undef NIST_PEER

// What each fit reaches: its result code and the digits of its worst parameter and of its
// residual sum of squares, held so that no later change loses them unseen. Lower and
// average problems must reach code 0 and 6 digits; `held` marks the cases that do not,
// each with its reason in the closing note of the work and here:
// - ENSO from both starts: the parameters b6 and b8, whose certified standard deviations
//   exceed their values, stop short of 6 digits at the relative function convergence of
//   V(32) = 1e-10 with the forward-difference Jacobian (V(32) = 1e-13 gives 6.1 digits from
//   start 1 and 5.9 from start 2; from start 2 it takes relative steps of sqrt(eps) in
//   place of the chosen ones besides to reach 6.6; the peer reaches 6.8 and 6.5 at 1e-15).
// - MGH17 from start 1: the iteration ends at singular convergence (code 3) far from the
//   solution, with the exact Jacobian as well as the finite-difference one, and with
//   tighter tolerances. What leads it there is the adaptive scaling by the Jacobian's
//   column norms: b5's column starts at 2e-6, so the first step (the damped step of
//   scaled length 100 / 1.1, as the algorithm computes it from J) moves b5 by -3.9e6 and
//   overflows the model; 22 halvings later the fit creeps on, b4 and b5 trade roles, and
//   the augmented model (whose secant term has made the Hessian indefinite) takes b4 to
//   156 with its negative-curvature step, where b4's column is exactly 0 and no step can
//   promise a reduction. Both steps are the exact trust-region solutions of their models.
//   Other first radii do no better (V(35) from 0.01 to 1e6 ends at codes 3, 5 or 7, or at
//   the mirror solution with b2, b4 and b3, b5 exchanged, except 0.1 and 1e5 by chance),
//   while fixed scaling (d_j = 1 / |p_j|) reaches the solution (code 0, 7.5 digits in the
//   residual sum of squares, 3.8 in the parameters). The peer reaches 6.1 digits with its
//   default unit scaling; with column-norm scaling (x_scale = 'jac') it stops at its
//   evaluation limit at -0.8 digits (6.2 digits when allowed 3765 evaluations).
struct NistHeld {
    const char* name;
    int start;
    int code;
    double parameterDigits, rssDigits;
    bool held;
};
const NistHeld kNistHeld[] = {
#include "numerics/nonlinear/tests/NistHeldDigits.inc"
};

struct NistRun {
    const NistProblem* problem = nullptr;
    int resultCode = -99;
    int resultCalls = 0;
    int trialPoints = 0;
};

void NistRunCallback(double* parameters, long k, double* x, long n, double* values, void* userData, int purpose,
                     int* stop)
{
    NistRun& run = *static_cast<NistRun*>(userData);
    if (purpose == kPurposeResultCode) {
        run.resultCode = static_cast<int>(k);
        ++run.resultCalls;
        return;
    }
    if (purpose == kPurposeTrialPoint) ++run.trialPoints;
    nist::NistCallback(parameters, k, x, n, values, const_cast<NistProblem*>(run.problem), purpose, stop);
}

double WorstParameterDigits(const NistProblem& p, const double* b, int offset)
{
    double worst = 15;
    for (int j = 1; j <= p.k; ++j) worst = std::min(worst, AgreedDigits(b[j - offset], p.certified[j]));
    return worst;
}

double PeerResidualSumOfSquares(const NistProblem& p, const double* peer)
{
    std::vector<double> b(p.k + 2, 0.0);
    for (int j = 1; j <= p.k; ++j) b[j] = peer[j - 1];
    return p.ResidualSumOfSquares(b.data());
}

TEST(NistNonlinear, FixtureFilesAndModelsAgreeWithTheCertifiedValues)
{
    ASSERT_EQ(std::size(nist::kNistProblems), 27u);
    for (size_t i = 0; i < std::size(nist::kNistProblems); ++i) {
        const NistProblem p = nist::ReadNistProblem(nist::kNistProblems[i]);
        const std::string name = p.entry.name;
        ASSERT_TRUE(p.ok) << name;
        ASSERT_EQ(name, kNistPeers[i].name);
        // The residual standard deviation belongs to n - k degrees of freedom (Rat43's file
        // states 9 degrees of freedom for its 15 observations and 4 parameters; its residual
        // standard deviation is that of 11).
        EXPECT_GE(AgreedDigits(std::sqrt(p.rss / static_cast<double>(p.y.size() - p.k)), p.residualDeviation), 9)
            << name;
        // The model at the certified parameters gives the certified residual sum of squares;
        // Lanczos1's lies below what double precision resolves in its model values.
        const double rss = p.ResidualSumOfSquares(p.certified.data());
        if (name == "Lanczos1")
            EXPECT_LT(std::fabs(rss - p.rss), 1e-20) << name;
        else
            EXPECT_GE(AgreedDigits(rss, p.rss), 9) << name << " " << rss;
        // The peer's fit from the certified values stays on them: the files were read right.
        EXPECT_GE(WorstParameterDigits(p, kNistPeers[i].fromCertified, 1), 9) << name;
    }
}

TEST(NistNonlinear, EveryProblemFromBothStartsReachesItsDigitsAndCode)
{
    const bool listing = std::getenv("NIST_LIST_DIGITS") != nullptr;
    if (!listing) ASSERT_EQ(std::size(kNistHeld), 54u);
    std::printf("%-9s %5s %4s %6s %6s | %6s %6s\n", "problem", "start", "code", "param", "rss", "peer", "rss");
    for (size_t i = 0; i < std::size(nist::kNistProblems); ++i) {
        const NistProblem p = nist::ReadNistProblem(nist::kNistProblems[i]);
        ASSERT_TRUE(p.ok);
        const std::string name = p.entry.name;
        for (int start = 1; start <= 2; ++start) {
            const NistHeld& want = kNistHeld[listing ? 0 : 2 * i + start - 1];
            if (!listing) {
                ASSERT_EQ(name, want.name);
                ASSERT_EQ(start, want.start);
            }
            // The dialog's parameter array: 30 doubles, element 0 its own.
            std::vector<double> b(30, 0.0);
            const std::vector<double>& from = start == 1 ? p.start1 : p.start2;
            for (int j = 1; j <= p.k; ++j) b[j] = from[j];
            NistRun run;
            run.problem = &p;
            std::vector<double> x(p.x), y(p.y);
            delete new BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas(x.data(), y.data(), static_cast<long>(y.size()), &run,
                                                              b.data(), p.k, NistRunCallback, 500);
            ASSERT_EQ(run.resultCalls, 1) << name << " " << start;
            for (int j = 1; j <= p.k; ++j) ASSERT_TRUE(std::isfinite(b[j])) << name << " " << start << " b" << j;
            const double parameterDigits = WorstParameterDigits(p, b.data(), 0);
            const double rss = p.ResidualSumOfSquares(b.data());
            const double rssDigits = AgreedDigits(rss, p.rss);
            const double* peer = kNistPeers[i].fromStart[start - 1];
            std::printf("%-9s %5d %4d %6.2f %6.2f | %6.2f %6.2f\n", name.c_str(), start, run.resultCode, parameterDigits,
                        rssDigits, WorstParameterDigits(p, peer, 1),
                        AgreedDigits(PeerResidualSumOfSquares(p, peer), p.rss));
            if (listing) continue;
            EXPECT_EQ(run.resultCode, want.code) << name << " " << start;
            EXPECT_GE(parameterDigits, want.parameterDigits) << name << " " << start;
            if (name == "Lanczos1")
                EXPECT_LT(rss, 1e-20) << name << " " << start;
            else
                EXPECT_GE(rssDigits, want.rssDigits) << name << " " << start;
            if (p.entry.difficulty != Difficulty::kHigher && !want.held) {
                EXPECT_EQ(want.code, 0) << name << " " << start;
                EXPECT_GE(want.parameterDigits, 6) << name << " " << start;
                if (name != "Lanczos1") EXPECT_GE(want.rssDigits, 6) << name << " " << start;
            }
        }
    }
}

// A fit through the solver's members with work arrays of the test's own, so that the
// iteration's covariance can be read at IV(26) in V after the fit.
struct NistMemberFit {
    std::vector<int> iv;
    std::vector<double> v, b;
    int code = -99;
};

NistMemberFit FitThroughTheMembers(const NistProblem& p, const std::vector<double>& from)
{
    const long n = static_cast<long>(p.y.size()), k = p.k;
    NistMemberFit fit;
    NistRun run;
    run.problem = &p;
    double noX = 0, noY = 0, noParameters[2] = {0, 0};
    // n = 0 fails the input checks: the constructor does nothing and leaves the members.
    BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas solver(&noX, &noY, 0, &run, noParameters, 1, NistRunCallback, 500);
    std::vector<double> x(n + 2), y(n + 2), model(n + 2), residuals(n + 2), packed(k + 2), steps(k + 2, 0.0);
    for (long i = 0; i < n; ++i) {
        x[i + 1] = p.x[i];
        y[i + 1] = p.y[i];
    }
    fit.b.assign(k + 2, 0.0);
    for (long j = 1; j <= k; ++j) fit.b[j] = from[j];
    int fixed[2] = {0, -1};
    double scale[2] = {0, -1};
    std::vector<int> freeFlags(k + 2, 0);
    fit.iv.assign(BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::IVSize(k), 0);
    fit.v.assign(BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::VSize(n, k), 0.0);
    std::vector<std::vector<double>> rows(n + 1, std::vector<double>(k + 2, 0.0));
    std::vector<double*> jacobian(n + 1);
    for (long i = 1; i <= n; ++i) jacobian[i] = rows[i].data();
    solver.resultCode = 0;
    if (!solver.Record_Backwards(x.data(), n, NistRunCallback, fit.b.data(), k, fixed, -1.0, 0, scale, steps.data()))
        return fit;
    solver.Userdef_Detach(x.data(), y.data(), n, nullptr, NistRunCallback, fit.b.data(), k, k, freeFlags.data(),
                          steps.data(), 500, -1.0, -1.0, scale, -1.0, 0, fit.iv.data(), jacobian.data(), packed.data(),
                          model.data(), fit.v.data(), residuals.data());
    fit.code = run.resultCode;
    return fit;
}

TEST(NistNonlinear, TheCovarianceGivesTheCertifiedStandardDeviations)
{
    for (const nist::NistEntry& entry : nist::kNistProblems) {
        if (entry.difficulty != Difficulty::kLower) continue;
        const NistProblem p = nist::ReadNistProblem(entry);
        ASSERT_TRUE(p.ok);
        const NistMemberFit fit = FitThroughTheMembers(p, p.start2);
        ASSERT_EQ(fit.code, 0) << entry.name;
        const int at = fit.iv[nl2::kCovmat];
        ASSERT_GT(at, 0) << entry.name;
        for (int j = 1; j <= p.k; ++j) {
            const double variance = fit.v[at + j * (j + 1) / 2 - 1];
            EXPECT_GE(AgreedDigits(std::sqrt(variance), p.certifiedDeviation[j]), 4) << entry.name << " b" << j;
        }
    }
}

} // namespace
