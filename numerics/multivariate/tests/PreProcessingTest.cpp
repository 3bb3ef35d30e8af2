#include "numerics/multivariate/PreProcessing.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double U = UNDEFINED_VALUE;

TEST(PreProcessing, RanksPerVariableAndJointly)
{
    std::vector<double> a = {10, 20, 20, U, 5}, b = {1, 30, 2, 7, 20};
    double* x[] = {a.data(), b.data()};
    std::vector<double> a2 = a, b2 = b;
    double* y[] = {a2.data(), b2.data()};

    ASSERT_EQ(ChangeVectorsToRanks(x, 5, 2), 0);
    EXPECT_EQ(a, (std::vector<double>{2, 3.5, 3.5, U, 1}));
    EXPECT_EQ(b, (std::vector<double>{1, 5, 2, 3, 4}));

    // Joint: 10 20 20 U 5 1 30 2 7 20; the undefined entry ranks above all and stays.
    ASSERT_EQ(ChangeVectorsToRanksJointly(y, 5, 2), 0);
    EXPECT_EQ(a2, (std::vector<double>{5, 7, 7, U, 3}));
    EXPECT_EQ(b2, (std::vector<double>{1, 9, 2, 4, 7}));

    EXPECT_EQ(ChangeVectorsToRanks(x, 0, 2), 1);
    EXPECT_EQ(ChangeVectorsToRanksJointly(x, 0, 2), 1);
}

}   // namespace
