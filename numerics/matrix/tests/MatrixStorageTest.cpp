#include "numerics/matrix/MatrixStorage.h"

#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"

#include <gtest/gtest.h>

namespace {

struct FailureReset {
    ~FailureReset() { MatrixStorageFailAllocationAfter(-1); }
};

TEST(MatrixStorage, CreateFillsAndEmptyMatrixIsValid)
{
    double** e = CreateAMatrix(0, 4);
    ASSERT_NE(e, nullptr);
    KillAMatrix(e, 0);
    KillAMatrix(nullptr, 3);
    KillAlongMatrix(nullptr, 3);
    KillADataCube(nullptr, 2, 2);
    KillAVoidPointerMatrix(nullptr, 2, 2);
    KillAFloatStackMatrix(nullptr, 2, 2);

    double** z = CreateAMatrix(2, 3);
    double** f = CreateAMatrix(2, 3, 1.5);
    int32_t** l = CreateAlongMatrix(2, 3);
    ASSERT_TRUE(z && f && l);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++) {
            EXPECT_EQ(z[i][j], 0.0);
            EXPECT_EQ(f[i][j], 1.5);
            EXPECT_EQ(l[i][j], 0);
        }
    double** c = CreateCopyOfMatrix(f, 2, 3);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c[0], f[0]);
    EXPECT_EQ(c[1][2], 1.5);
    KillAMatrix(z, 2);
    KillAMatrix(f, 2);
    KillAMatrix(c, 2);
    KillAlongMatrix(l, 2);
}

TEST(MatrixStorage, TransposeKeepsOrFreesTheSource)
{
    double** m = CreateAMatrix(2, 3);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++) m[i][j] = 3 * i + j + 1;
    double** t = CreateTransposeOfMatrix(m, 2, 3, 0);
    ASSERT_NE(t, nullptr);
    const double expected[3][2] = {{1, 4}, {2, 5}, {3, 6}};
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 2; i++) EXPECT_EQ(t[j][i], expected[j][i]);
    // Freeing the source: the leak checker sees it gone and the transpose stays right.
    double** t2 = CreateTransposeOfMatrix(m, 2, 3, 1);
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2[2][1], 6.0);
    KillAMatrix(t, 3);
    KillAMatrix(t2, 3);

    // A failed transpose leaves the source alone even with freeSource set.
    FailureReset reset;
    double** s = CreateAMatrix(2, 3, 7.0);
    ASSERT_NE(s, nullptr);
    MatrixStorageFailAllocationAfter(2);
    EXPECT_EQ(CreateTransposeOfMatrix(s, 2, 3, 1), nullptr);
    MatrixStorageFailAllocationAfter(-1);
    EXPECT_EQ(s[1][2], 7.0);
    KillAMatrix(s, 2);
}

TEST(MatrixStorage, PairVectorSizeAndOffsets)
{
    EXPECT_EQ(CreateHalfMatrixPlusTrace(0), nullptr);
    EXPECT_EQ(CreateHalfMatrixPlusTrace(2), nullptr);
    // Every position IOFFSET gives is writable, the last one included.
    for (long n : {3L, 5L, 9L}) {
        double* v = CreateHalfMatrixPlusTrace(n);
        ASSERT_NE(v, nullptr);
        long last = 0;
        for (long i = 1; i < n; i++)
            for (long j = i + 1; j <= n; j++) {
                long k = IOFFSET(n, i, j);
                EXPECT_EQ(k, last + 1);
                last = k;
                v[k] = static_cast<double>(k);
            }
        EXPECT_EQ(last, n * (n - 1) / 2);
        delete[] v;
    }
    const long cases[][4] = {{4, 1, 2, 1}, {4, 1, 4, 3}, {4, 2, 3, 4}, {4, 3, 4, 6}};
    for (const auto& c : cases) EXPECT_EQ(IOFFSET(c[0], c[1], c[2]), c[3]);
}

TEST(MatrixStorage, VectorsAllOrNone)
{
    double *a, *b, *c, *d, *e, *f, *g;
    EXPECT_EQ(CreateVectors(&a, &b, 0), 1);
    EXPECT_TRUE(a && b);
    DeleteVectors(a, b);
    ASSERT_EQ(CreateVectors(&a, &b, &c, &d, &e, &f, &g, 4), 1);
    g[3] = 1.0;
    DeleteVectors(a, b, c, d, e, f, g);
    DeleteVectors(nullptr, nullptr, nullptr);

    FailureReset reset;
    MatrixStorageFailAllocationAfter(6);   // the seventh allocation fails
    EXPECT_EQ(CreateVectors(&a, &b, &c, &d, &e, &f, &g, 4), 0);
    for (double* p : {a, b, c, d, e, f, g}) EXPECT_EQ(p, nullptr);
}

TEST(MatrixStorage, FailedCreationsFreeWhatTheyObtained)
{
    // Every possible failing allocation in turn; the leak checker verifies the clean-up.
    FailureReset reset;
    for (long k = 0; k < 4; k++) {   // the row array and three rows
        MatrixStorageFailAllocationAfter(k);
        EXPECT_EQ(CreateAMatrix(3, 2), nullptr) << k;
        MatrixStorageFailAllocationAfter(k);
        EXPECT_EQ(CreateAlongMatrix(3, 2), nullptr) << k;
    }
    for (long k = 0; k < 9; k++) {   // the plane array, two planes, six rows
        MatrixStorageFailAllocationAfter(k);
        EXPECT_EQ(CreateADataCube(2, 3, 2), nullptr) << k;
    }
    for (long k = 0; k < 7; k++) {   // the row array, two rows, four lists
        MatrixStorageFailAllocationAfter(k);
        EXPECT_EQ(CreateAVoidPointerStatckMatrix(2, 2), nullptr) << k;
        MatrixStorageFailAllocationAfter(k);
        EXPECT_EQ(CreateAFloatStackStatckMatrix(2, 2), nullptr) << k;
    }
}

TEST(MatrixStorage, CubesAndListMatrices)
{
    double*** cube = CreateADataCube(2, 3, 4);
    ASSERT_NE(cube, nullptr);
    for (int p = 0; p < 2; p++)
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 4; c++) EXPECT_EQ(cube[p][r][c], 0.0);
    KillADataCube(cube, 2, 3);

    VoidPointerStack*** vm = CreateAVoidPointerStatckMatrix(2, 3);
    ASSERT_NE(vm, nullptr);
    int item = 0;
    EXPECT_EQ(vm[1][2]->Howmany(), 0);
    vm[1][2]->Push(&item);
    KillAVoidPointerMatrix(vm, 2, 3);

    FloatStack*** fm = CreateAFloatStackStatckMatrix(3, 1);
    ASSERT_NE(fm, nullptr);
    EXPECT_NE(fm[2][0], nullptr);
    KillAFloatStackMatrix(fm, 3, 1);
}

}  // namespace
