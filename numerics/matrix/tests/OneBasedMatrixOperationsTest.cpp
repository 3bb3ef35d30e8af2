#include "numerics/matrix/OneBasedMatrixOperations.h"

#include "numerics/matrix/MatrixStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Rows = std::vector<std::vector<double>>;
constexpr double kGuard = -99.0;   // row and column 0 hold it and must keep it

double** Make1(const Rows& r)
{
    const long n = static_cast<long>(r.size()), c = static_cast<long>(r[0].size());
    double** m = CreateAMatrix(n + 1, c + 1, kGuard);
    for (long i = 0; i < n; i++)
        for (long j = 0; j < c; j++) m[i + 1][j + 1] = r[i][j];
    return m;
}

double** Blank1(long rows, long columns)
{
    return CreateAMatrix(rows + 1, columns + 1, kGuard);
}

void Expect1(double** m, const Rows& r, double tol = 1e-13)
{
    for (size_t i = 0; i < r.size(); i++)
        for (size_t j = 0; j < r[i].size(); j++) EXPECT_NEAR(m[i + 1][j + 1], r[i][j], tol) << i << "," << j;
    for (size_t i = 0; i <= r.size(); i++) EXPECT_EQ(m[i][0], kGuard);
    for (size_t j = 0; j <= r[0].size(); j++) EXPECT_EQ(m[0][j], kGuard);
}

TEST(OneBasedMatrixOperations, InvertThroughLUWithPivoting)
{
    struct Case {
        Rows a, inverse, l;   // l empty: not checked
    };
    // Inverses computed independently (exact rational arithmetic).
    const Case cases[] = {
        {{{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}, {}},
        {{{2, 0}, {0, 4}}, {{0.5, 0}, {0, 0.25}}, {{2, 0}, {0, 4}}},
        {{{0, 2, 0}, {0, 0, 3}, {5, 0, 0}}, {{0, 0, 0.2}, {0.5, 0, 0}, {0, 1.0 / 3, 0}}, {}},
        {{{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}, {{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}}, {}},
        {{{2, 1, 1, 0}, {4, 3, 3, 1}, {8, 7, 9, 5}, {6, 7, 9, 8}},
         {{2.25, -0.75, -0.25, 0.25}, {-3, 2.5, -0.5, 0}, {-0.5, -1, 1, -0.5}, {1.5, -0.5, -0.5, 0.5}}, {}},
    };
    for (const Case& c : cases) {
        const long n = static_cast<long>(c.a.size());
        double** a = Make1(c.a);
        double **inv = Blank1(n, n), **u = Blank1(n, n), **l = Blank1(n, n), **ui = Blank1(n, n),
               **li = Blank1(n, n);
        std::vector<int32_t> perm(n + 1, -7);
        InvertTheSquareMatrixMain(inv, a, u, l, ui, li, perm.data(), n, 0, 0);
        Expect1(inv, c.inverse, 1e-12);
        Expect1(a, c.a, 0);
        EXPECT_EQ(perm[0], -7);
        for (long i = 1; i <= n; i++) EXPECT_EQ(perm[i], i);
        if (!c.l.empty()) Expect1(l, c.l);
        for (double** m : {a, inv, u, l, ui, li}) KillAMatrix(m, n + 1);
    }

    // A zero first column: the first pivot is 0 and the inverse is not written.
    double** a = Make1({{0, 1}, {0, 2}});
    double** inv = Make1({{7, 7}, {7, 7}});
    double **u = Blank1(2, 2), **l = Blank1(2, 2), **ui = Blank1(2, 2), **li = Blank1(2, 2);
    int32_t perm[3] = {};
    InvertTheSquareMatrixMain(inv, a, u, l, ui, li, perm, 2, 0, 0);
    Expect1(inv, {{7, 7}, {7, 7}});
    EXPECT_EQ(l[1][1], 0.0);
    Expect1(li, {{0, 0}, {0, 0}});
    for (double** m : {a, inv, u, l, ui, li}) KillAMatrix(m, 3);
}

TEST(OneBasedMatrixOperations, ProductsAndForms)
{
    double** a = Make1({{1, 2, 3}, {4, 5, 6}});   // 2 by 3
    double** b = Make1({{1, 0}, {0, 1}, {2, -1}});  // 3 by 2
    double** c = Blank1(2, 2);
    MatrixMultiplication3(c, a, b, 2, 3, 2, 0, 0);
    Expect1(c, {{7, -1}, {16, -1}});

    double x[4] = {kGuard, 1, 2, 3}, y[4] = {kGuard, kGuard, kGuard, kGuard};
    MatrixMultiplicationVector(y, a, x, 2, 3, 0);
    EXPECT_EQ(y[1], 14);
    EXPECT_EQ(y[2], 32);
    EXPECT_EQ(y[0], kGuard);
    double r[3] = {kGuard, 1, -1};
    MatrixMultiplicationVector2(y, r, a, 2, 3, 0);
    EXPECT_EQ(y[1], -3);
    EXPECT_EQ(y[3], -3);
    EXPECT_EQ(EvaluateScalar(x, x, 3), 14);

    // x' m v with m = [[1, 2], [3, 4]], x = (1, 2), v = (3, 5): (7, 10).(3, 5) = 71.
    double** m = Make1({{1, 2}, {3, 4}});
    double xv[3] = {0, 1, 2}, vv[3] = {0, 3, 5}, work[3];
    EXPECT_EQ(EvaluateScalarTimesMatrixElement(xv, m, vv, work, 2, 0), 71);

    // Quadratic forms: r = a w with w = b c.
    double** id = Make1({{1, 0}, {0, 1}});
    double** w = Blank1(3, 3);
    double** q = Blank1(3, 3);
    QuadraticMatrixMultiplication1(q, b, id, a, w, 3, 2, 0, 0);   // 3x2 * (2x2 * 2x3)
    Expect1(q, {{1, 2, 3}, {4, 5, 6}, {-2, -1, 0}});
    double** id3 = Make1({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    QuadraticMatrixMultiplication2(c, a, id3, b, w, 3, 2, 0, 0);
    Expect1(c, {{7, -1}, {16, -1}});

    double** o = Blank1(2, 3);
    MatrixMultiplication(o, r, x, 2, 3, 0);
    Expect1(o, {{1, 2, 3}, {-1, -2, -3}});
    double** t = Blank1(3, 2);
    TransposeMatrix(t, a, 2, 3, 0, 0);
    Expect1(t, {{1, 4}, {2, 5}, {3, 6}});
    for (double** p : {a, c, m, id, o}) KillAMatrix(p, 3);
    for (double** p : {b, id3, w, q, t}) KillAMatrix(p, 4);
}

TEST(OneBasedMatrixOperations, ElementwiseAndPacking)
{
    double** a = Make1({{1, 2, 3, 4}, {5, 6, 7, 8}});
    double** b = Make1({{1, 1}, {2, 2}});
    double** c = Blank1(2, 2);
    MatrixSubtractionSpecial(c, a, 3, b, 2, 2, 0);
    Expect1(c, {{2, 3}, {5, 6}});
    MatrixSubtractionSpecial(c, a, 1, b, 2, 2, 0);
    double** d = Blank1(2, 2);
    MatrixSubtraction(d, a, b, 2, 2, 0);
    Expect1(c, {{0, 1}, {3, 4}});
    Expect1(d, {{0, 1}, {3, 4}});
    MatrixAddition(d, d, b, 2, 2, 0);
    ScaleMatrix(d, 2.0, d, 2, 2, 0);
    Expect1(d, {{2, 4}, {10, 12}});

    double v[7] = {kGuard, 1, 2, 3, 4, 5, 6}, back[7] = {kGuard};
    double** m = Blank1(3, 3);
    SetAllElementsOfMatrixToValue(m, 0.0, 3, 3, 0);
    ChangeAVectorToAMatrix(m, v, 3, 1, 0);
    Expect1(m, {{1, 2, 4}, {0, 3, 5}, {0, 0, 6}});
    ChangeAMatrixToAVector(m, back, 3, 1, 0);
    for (int i = 1; i <= 6; i++) EXPECT_EQ(back[i], v[i]);
    FillInTheLowerHalfOfTheSymmetricMatrix(m, 3, 0);
    Expect1(m, {{1, 2, 4}, {2, 3, 5}, {4, 5, 6}});
    SwapRowContents(m, 1, 3, 3, 0);
    SwapColumnContents(m, 1, 3, 3, 0);
    Expect1(m, {{6, 5, 4}, {5, 3, 2}, {4, 2, 1}});

    double** row = Make1({{1, 3}});
    double s[2] = {kGuard, 0};
    StandardDeviationOfEachRow(s, row, 2.0, 1, 2, 0);
    EXPECT_EQ(s[1], 1.0);
    StandardDeviationOfEachRow(s, row, 0.0, 1, 2, 0);
    EXPECT_DOUBLE_EQ(s[1], std::sqrt(5.0));
    double means[5] = {kGuard};
    AverageEachColumnOfMatrix(means, a, 2, 4, 0);
    EXPECT_EQ(means[4], 6.0);
    AverageEachRowOfMatrix(means, a, 2, 4, 0);
    EXPECT_EQ(means[2], 6.5);
    EXPECT_EQ(means[0], kGuard);

    double** inv = Blank1(2, 2);
    double** two = Make1({{4, 7}, {2, 6}});
    InverseOfSquareMatrix2_2(inv, two, 0);
    Expect1(inv, {{0.6, -0.7}, {-0.2, 0.4}}, 1e-15);
    double** diagonal = Make1({{4, 9}, {9, 0.5}});
    InverseOfDiagonalSquareMatrix(inv, diagonal, 2, 0);
    Expect1(inv, {{0.25, 0}, {0, 2}});

    int32_t iv[4] = {-5, 0, 0, 0}, iw[4] = {-5, 0, 0, 0};
    SetAllElementsToIntegerValue(iv, 3, 3);
    CopyIntegerVectorToVector(iw, iv, 3);
    EXPECT_EQ(iw[0], -5);
    EXPECT_EQ(iw[3], 3);
    for (double** p : {a, b, c, d, inv, two, diagonal}) KillAMatrix(p, 3);
    KillAMatrix(m, 4);
    KillAMatrix(row, 2);
}

}  // namespace
