// The upper tail of the studentized range against frozen reference values
// (scripts/oracles/distribution_integrals.py): scipy's studentized_range on a grid of q, v and
// r, and mpmath's integration deep in the tail (1e-6 to 1e-21), where the tails must keep
// nine digits of their own.
#include "numerics/hypothesis/NormalityTests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>

namespace {

#include "numerics/hypothesis/tests/oracle/StudentizedRange.inc"

TEST(StudentizedRangeOracle, UpperTailToNineDigits)
{
    struct Set {
        const double* rows;
        std::size_t size;
        double relative, absolute;
    };
    // scipy's own absolute error reaches 5e-13, which the grid's smallest tails (1e-6) feel:
    // for two means, where Q / sqrt(2) is Student's |t|, the computed tails are the t tails
    // where scipy's range is off by that much.
    const Set sets[] = {{kStudentizedRangeUpperTail, std::size(kStudentizedRangeUpperTail), 1e-9, 6e-13},
                        {kStudentizedRangeDeepTails, std::size(kStudentizedRangeDeepTails), 1e-9, 0}};
    for (const Set& set : sets)
        for (std::size_t i = 0; i < set.size; i += 4) {
            const double q = set.rows[i], v = set.rows[i + 1], r = set.rows[i + 2], expected = set.rows[i + 3];
            EXPECT_NEAR(StudentQ(q, v, r), expected, set.relative * expected + set.absolute)
                << "q " << q << " v " << v << " r " << r;
        }
}

}  // namespace
