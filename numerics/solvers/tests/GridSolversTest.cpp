// The tridiagonal and potential-flow solvers: small exact systems, a large one against
// scipy's banded solver, the edge cases of the sweeps, a grid against an independent
// re-implementation of the same sweep order, and codes that would read outside the grid.
#include "numerics/solvers/GridSolvers.h"

#include "numerics/solvers/tests/oracle/GridSolvers.inc"
#include "tests/support/ScratchFolderTest.h"
#include "tests/support/SolverGrids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

class GridSolversTest : public ScratchFolderTest {};

TEST_F(GridSolversTest, SmallSystemsAreSolvedAndAZeroFirstPivotIsLogged)
{
    int ok = 0;
    // The constructor reports through ok, so each system checks it before touching the coefficient
    // arrays.
    Tridiagonal one(1, &ok);
    ASSERT_EQ(ok, 1);
    // A single row has no neighbours, so a and c stay unset and the answer is r / b = 10 / 4 =
    // 2.5.
    one.b[0] = 4;
    one.r[0] = 10;
    ASSERT_EQ(one.solve(), 1);
    EXPECT_DOUBLE_EQ(one.u[0], 2.5);

    Tridiagonal three(3, &ok);
    ASSERT_EQ(ok, 1);
    for (int j = 0; j < 3; ++j) {
        three.a[j] = three.c[j] = 1;
        three.b[j] = 4;
    }
    // The right side holds the row sums 4 + 1, 1 + 4 + 1 and 1 + 4, which makes every unknown
    // exactly 1. a[0] and c[2] are filled too but lie outside the matrix, so they must not affect
    // the answer.
    three.r[0] = 5;
    three.r[1] = 6;
    three.r[2] = 5;
    ASSERT_EQ(three.solve(), 1);
    for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(three.u[j], 1) << j;
    // Taking the log also empties it, so the text read after the next solve comes from that solve
    // alone.
    TakeLog();
    three.b[0] = 0;
    EXPECT_EQ(three.solve(), 0);
    const std::string log = TakeLog();
    EXPECT_NE(log.find("Tridiagonal::solve"), std::string::npos) << log;
    EXPECT_NE(log.find("use b[0] == 0.0"), std::string::npos) << log;

    // A later zero pivot fails without a message.
    three.b[0] = 1;
    three.b[1] = 1;   // bet = 1 - 1 * 1 = 0
    EXPECT_EQ(three.solve(), 0);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(GridSolversTest, ADominantSystemOfAThousandMatchesTheBandedSolver)
{
    // The size follows the reference table; the a, c, r and u tables must be at least as long.
    constexpr long n = std::size(kTridiagonalB);
    int ok = 0;
    Tridiagonal system(n, &ok);
    ASSERT_EQ(ok, 1);
    for (long j = 0; j < n; ++j) {
        system.a[j] = kTridiagonalA[j];
        system.b[j] = kTridiagonalB[j];
        system.c[j] = kTridiagonalC[j];
        system.r[j] = kTridiagonalR[j];
    }
    ASSERT_EQ(system.solve(), 1);
    // The tolerance is absolute near zero and relative for large values: 1e-12 at u = 0, 1e-9 at u
    // = 999.
    for (long j = 0; j < n; ++j) EXPECT_NEAR(system.u[j], kTridiagonalU[j], 1e-12 * (1 + std::fabs(kTridiagonalU[j]))) << j;
    // The system itself is left as it was.
    EXPECT_EQ(system.b[7], kTridiagonalB[7]);
    EXPECT_EQ(system.r[7], kTridiagonalR[7]);
}

TEST_F(GridSolversTest, SweepLimitsAndToleranceDecideTheAnswer)
{
    // For a 3 by 4 grid the x gradients take one column more (3 by 5) and the y gradients one row
    // more (4 by 4).
    SolverGrid<double> gradX(3, 5, 0.0), gradY(4, 4, 0.0);
    SolverGrid<int> fixed(3, 4, 9);
    // The first two cases differ just in the sweep limit, and the last three share one grid, so a
    // changed answer points to the limit or the tolerance.
    struct Case {
        const char* what;
        SolverGrid<int> kind;
        long maxSweeps;
        double tolerance;
        int expected;
    } cases[] = {
        {"all fixed, two sweeps allowed", fixed, 2, 1e-9, 1},
        {"all fixed, one sweep allowed", fixed, 1, 1e-9, 0},
        {"closed grid at rest", ClosedGridCodes(3, 4), 2, 1e-9, 1},
        {"no sweeps allowed", ClosedGridCodes(3, 4), 0, 1e-9, 0},
        {"tolerance 0", ClosedGridCodes(3, 4), 10, 0, 0},
    };
    for (Case& c : cases) {
        // Starting from 5 shows that the zeros found below were written by the solver, even where
        // no sweep is allowed or the answer is 0.
        SolverGrid<double> phi(3, 4, 5.0);
        EXPECT_EQ(PotentialFlowSolver(phi.Rows(), c.kind.Rows(), gradX.Rows(), gradY.Rows(), 3, 4, c.maxSweeps,
                                      c.tolerance, 1.0),
                  c.expected)
            << c.what;
        for (auto& row : phi.cells)
            for (double v : row) EXPECT_EQ(v, 0) << c.what;
    }
}

TEST_F(GridSolversTest, AGridWithGradientsAndAnInjectorMatchesTheReferenceSweeps)
{
    constexpr int rows = 6, columns = 7;
    SolverGrid<int> kind(rows, columns, kFlowKind);
    SolverGrid<double> gradX(rows, columns + 1, kFlowGradX), gradY(rows + 1, columns, kFlowGradY);
    SolverGrid<double> source(rows, columns, kFlowSource), phi(rows, columns, 0.0);
    TakeLog();
    // The answer must equal the reference's sweep count exactly, so a different sweep order or
    // stopping test fails here even if phi still agrees.
    EXPECT_EQ(PotentialFlowSolverWithInjector(phi.Rows(), kind.Rows(), gradX.Rows(), gradY.Rows(), source.Rows(), rows,
                                              columns, 100000, 1e-12, 0.5),
              kFlowSweeps[0]);
    // The reference is stored row by row: cell (2, 3) is entry 2 * 7 + 3 = 17.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            EXPECT_NEAR(phi.cells[i][j], kFlowPhi[i * columns + j], 1e-12) << i << " " << j;
    // One " Err: #" line after sweeps 0, 100, 200, ...
    const std::string log = TakeLog();
    size_t lines = 0;
    // Searching on from at + 1 steps past the match just counted; without it the loop would find
    // the same one for ever.
    for (size_t at = log.find(" Err: #"); at != std::string::npos; at = log.find(" Err: #", at + 1)) ++lines;
    // Integer division gives 1 line for 1 to 100 sweeps and 2 lines from sweep 101 on.
    EXPECT_EQ(lines, static_cast<size_t>((kFlowSweeps[0] - 1) / 100 + 1));
}

TEST_F(GridSolversTest, CodesThatReadOutsideTheGridAreRefusedWithPhiUntouched)
{
    SolverGrid<double> gradX(3, 5, 0.0), gradY(4, 4, 0.0);
    // Both grids start from the closed grid that the limits test accepts and change one cell each,
    // so a refusal has a single cause.
    SolverGrid<int> interiorOnBorder = ClosedGridCodes(3, 4), unknown = ClosedGridCodes(3, 4);
    // An interior code in the top row would make the sweep read a neighbour in row -1.
    interiorOnBorder.cells[0][2] = 0;
    unknown.cells[1][1] = 12;
    for (SolverGrid<int>* kind : {&interiorOnBorder, &unknown}) {
        // Accepted runs overwrite phi with zeros, so a 5 in every cell shows that the codes were
        // checked before anything was written.
        SolverGrid<double> phi(3, 4, 5.0);
        TakeLog();
        EXPECT_EQ(PotentialFlowSolver(phi.Rows(), kind->Rows(), gradX.Rows(), gradY.Rows(), 3, 4, 100, 1e-9, 1.0), 0);
        EXPECT_NE(TakeLog(), "");
        for (auto& row : phi.cells)
            for (double v : row) EXPECT_EQ(v, 5);
    }
}

} // namespace
