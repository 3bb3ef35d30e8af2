#pragma once
// Shared by the accuracy tests of the statistics: a routine run on data, then on the same
// data shifted by up to 10¹² and scaled by 10^±6, must answer the same up to how each of its
// statistics follows such a change (F and correlations not at all, sums of squares by s²,
// standard deviations by s, means by shifting and scaling along).
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/tests/AgreedDigits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

enum class Follows {
    kNothing,   // F, t, p, correlations, slopes, epsilons, W
    kSquare,    // sums of squares, variances, mean squares: ×s²
    kSpread,    // standard deviations and errors: ×|s|
    kLocation,  // means: s·(x + c)
};
struct Statistic {
    double value;
    Follows follows;
    std::string name;
};
// Runs a routine on its data shifted by `shift`, then scaled by `scale`.
using Design = std::function<std::vector<Statistic>(double shift, double scale)>;

inline double Transformed(double x, double shift, double scale)
{
    return (x + shift) * scale;
}

inline void ExpectInvariance(const std::string& name, const Design& design, double digits)
{
    struct Change {
        double shift, scale;
    };
    const Change changes[] = {{1e3, 1}, {1e6, 1}, {1e9, 1}, {1e12, 1}, {0, 1e-6}, {0, 1e6}};
    const std::vector<Statistic> plain = design(0, 1);
    for (const Change& c : changes) {
        SCOPED_TRACE(name + " shift " + std::to_string(c.shift) + " scale " + std::to_string(c.scale));
        const std::vector<Statistic> moved = design(c.shift, c.scale);
        ASSERT_EQ(moved.size(), plain.size());
        for (size_t i = 0; i < plain.size(); i++) {
            double expected = plain[i].value;
            switch (plain[i].follows) {
            case Follows::kNothing: break;
            case Follows::kSquare: expected *= c.scale * c.scale; break;
            case Follows::kSpread: expected *= c.scale; break;
            case Follows::kLocation: expected = Transformed(expected, c.shift, c.scale); break;
            }
            ASSERT_NE(plain[i].value, UNDEFINED_VALUE) << plain[i].name;
            EXPECT_GE(AgreedDigits(moved[i].value, expected), digits) << plain[i].name;
        }
    }
}
