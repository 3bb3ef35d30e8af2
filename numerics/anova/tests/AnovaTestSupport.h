#pragma once
// Shared by the analysis-of-variance tests: result tables filled with a marker value, so
// that a cell a routine must leave alone shows whether it was written, and a comparison
// with a reference value relative to its size (absolute below 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

template <typename Table>
Table Filled(std::remove_reference_t<decltype(Table{}.cell[0])> value)
{
    Table t;
    for (auto& c : t.cell)
        c = value;
    return t;
}

inline void ExpectRel(double actual, double expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << what;
}
