#include "numerics/fit/GeneralizedRegression.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/log/tests/ErrorLogText.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string Equation(GeneralizedRegressionObject& r, int orientation = 1)
{
    char text[512];
    std::memset(text, 'Z', sizeof text);
    r.FillInTheEquationString(text, sizeof text, orientation);
    return text;
}

TEST(GeneralizedRegression, PolynomialThroughThreePoints)
{
    double x[] = {0, 1, 2};
    double y[] = {1, 3, 7};
    int ok = 0;
    GeneralizedRegressionObject r(x, y, 3, 2, kPolynomialRegression, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(r.GetType(), 0);
    EXPECT_EQ(r.reason, 6);
    ASSERT_EQ(r.count, 3);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(r.coefficients[j], 1, 1e-12);
    EXPECT_EQ(Equation(r), "f=1+1!BX;+1!BX;!S2;");
    EXPECT_EQ(Equation(r, 2), "f=1+1!BY;+1!BY;!S2;");
    EXPECT_NEAR(r.GetYValueAtX(3), 13, 1e-11);
    EXPECT_NEAR(r.chiSquared, 0, 1e-20);
    double a, b, c, d;
    r.GetExtremalOfData(&a, &b, &c, &d);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(d, 7);
}

TEST(GeneralizedRegression, ScaledPolynomialAgreesWithAnExactSolve)
{
    // Coefficients from exact rational normal equations; an undefined pair is dropped.
    double x[] = {0, 1, 2, 3, UNDEFINED_VALUE, 4, 5, 6};
    double y[] = {1.2, 1.9, 3.2, 5.1, 8, 7.3, 9.8, 13.1};
    int ok = 0;
    GeneralizedRegressionObject r(x, y, 8, 2, kPolynomialRegression, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_NEAR(r.coefficients[0], 1.1523809523809523, 1e-12);
    EXPECT_NEAR(r.coefficients[1], 0.5857142857142857, 1e-12);
    EXPECT_NEAR(r.coefficients[2], 0.23333333333333334, 1e-12);
    EXPECT_NEAR(r.fitResidual, 0.0380952380952381, 1e-12);
    EXPECT_EQ(r.xMaximum, 6);
}

// X of years lies far from zero beside its spread: a quintic and a sextic on 2001 ... 2012
// keep their coefficients and their fitted values (exact rational solves), which their
// nearly collinear powers and terms near 1e16 cost before.
TEST(GeneralizedRegression, PolynomialsOnXFarFromZeroKeepTheirDigits)
{
    double x[12], y[] = {2.3, 4.1, 6.6, 7.9, 10.8, 12.1, 15.2, 16.4, 19.9, 20.2, 23.8, 24.1};
    for (int i = 0; i < 12; ++i) x[i] = 2001 + i;
    struct Case {
        long degree;
        double c[7], fitted[12], residual;
    };
    const Case cases[] = {
        {5,
         {10003651550361.578, -24939066876.069054, 24869186.775763147, -12399.744068370355, 3.0912463149595504,
          -0.00030825791855203618},
         {2.299547511312217, 4.1911661867544217, 6.2579802550390786, 8.3580522418757717, 10.44648292883587,
          12.538420403126285, 14.672069107363225, 16.871698889345947, 19.110654051830522, 21.274362402303577,
          23.123344302756067, 24.256221719457013},
         3.4130882352941176},
        {6,
         {-9719966766488808, 29070522066477.84, -36226749241.488029, 24077109.677185528, -9001.2243935394672,
          1.7947223793363498, -0.00014910130718954247},
         {2.2458710407239817, 4.3424362402303576, 6.2043037844508433, 8.236060263266145, 10.42696421225833,
          12.636013986013985, 14.769662690250925, 16.852180172768406, 18.988662073220897, 21.220685931715344,
          23.274614356232004, 24.202545248868777},
         3.3062232620320855},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degree);
        int ok = 0;
        GeneralizedRegressionObject r(x, y, 12, c.degree, kPolynomialRegression, &ok);
        ASSERT_EQ(ok, 1);
        ASSERT_EQ(r.count, c.degree + 1);
        for (long j = 0; j <= c.degree; ++j) EXPECT_NEAR(r.coefficients[j], c.c[j], 1e-6 * std::fabs(c.c[j])) << j;
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(r.GetYValueAtX(x[i]), c.fitted[i], 1e-9) << i;
        EXPECT_NEAR(r.fitResidual, c.residual, 1e-9);
    }
}

TEST(GeneralizedRegression, TransformedCurves)
{
    double x[] = {1, 2, 3, 4};
    double power[] = {2, 16, 54, 128};
    int ok = 0;
    GeneralizedRegressionObject p(x, power, 4, 0, kPowerRegression, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_NEAR(p.coefficients[0], 2, 1e-12);
    EXPECT_NEAR(p.coefficients[1], 3, 1e-12);
    EXPECT_NEAR(p.GetYValueAtX(2), 16, 1e-11);
    EXPECT_EQ(Equation(p), "f=2*!BX;!S3;");
    EXPECT_EQ(p.GetYValueAtXPower(-1), 0);

    double e[4], l[4];
    for (int i = 0; i < 4; ++i) {
        e[i] = 3 * std::exp(0.5 * x[i]);
        l[i] = 1 + 2 * std::log(x[i]);
    }
    GeneralizedRegressionObject ex(x, e, 4, 0, kExponentialRegression, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_NEAR(ex.coefficients[0], 3, 1e-12);
    EXPECT_NEAR(ex.coefficients[1], 0.5, 1e-12);
    EXPECT_EQ(Equation(ex), "f=3*exp(0.5!BX;)");
    GeneralizedRegressionObject lg(x, l, 4, 0, kLogarithmicRegression, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_NEAR(lg.coefficients[0], 1, 1e-12);
    EXPECT_NEAR(lg.coefficients[1], 2, 1e-12);
    EXPECT_EQ(Equation(lg), "f=1+2*ln(!BX;)");
    EXPECT_EQ(lg.GetYValueAtX(0), 0);
    EXPECT_EQ(lg.GetYValueAtX(-2), 0);
}

// Years as X: ln y = a + b·X (or b·ln X) holds with a so negative that c₀ = e^a is below
// the smallest double, while every y is ordinary. The curve still runs through the data.
TEST(GeneralizedRegression, CurvesOverYearsKeepTheirValuesWhenTheLeadingCoefficientUnderflows)
{
    struct Case {
        TypeOfGeneralizedRegression kind;
        double a, b;
    } cases[] = {{kExponentialRegression, -1000, 0.5}, {kPowerRegression, -3000, 395}};
    for (const Case& c : cases) {
        double x[12], y[12];
        auto exact = [&](double at) {
            return std::exp(c.a + c.b * (c.kind == kPowerRegression ? std::log(at) : at));
        };
        for (int i = 0; i < 12; ++i) {
            x[i] = 2001 + i;
            y[i] = exact(x[i]);
        }
        int ok = 0;
        GeneralizedRegressionObject r(x, y, 12, 0, c.kind, &ok);
        ASSERT_EQ(ok, 1) << c.kind;
        ASSERT_EQ(r.coefficients[0], 0) << "the case no longer underflows";
        for (double at : {2001.0, 2006.5, 2012.0, 2020.0})
            EXPECT_NEAR(r.GetYValueAtX(at), exact(at), 1e-6 * exact(at)) << c.kind << " at " << at;
        EXPECT_NEAR(r.chiSquared, 0, 1e-6) << c.kind;
        // The equation writes c0 from its logarithm: e^-1000 and e^-3000 are 5.07596e-435
        // and 1.30784e-1303, which no double holds.
        EXPECT_EQ(Equation(r), c.kind == kPowerRegression ? "f=1.30784e-1303*!BX;!S395;" : "f=5.07596e-435*exp(0.5!BX;)")
            << c.kind;
    }
    // Just below the smallest normal double c0 is a subnormal with fewer figures than its
    // text shows (e^-744.344 is held as 4.94066e-324 for 5.43886e-324): it too is written
    // from its logarithm.
    double x[12], y[12];
    for (int i = 0; i < 12; ++i) {
        x[i] = 1990 + i;
        y[i] = std::exp(-744.344 + 98.6 * std::log(x[i]));
    }
    int ok = 0;
    GeneralizedRegressionObject subnormal(x, y, 12, 0, kPowerRegression, &ok);
    ASSERT_EQ(ok, 1);
    ASSERT_FALSE(std::isnormal(subnormal.coefficients[0]));
    EXPECT_EQ(Equation(subnormal), "f=5.43886e-324*!BX;!S98.6;");
}

TEST(GeneralizedRegression, FailuresExplainThemselves)
{
    double x[] = {0, 1, 2};
    double y[] = {1, 3, 7};
    int ok = 1;
    GeneralizedRegressionObject tooHigh(x, y, 3, 3, kPolynomialRegression, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(tooHigh.GetType(), 5);
    EXPECT_EQ(tooHigh.reason, 0);
    EXPECT_EQ(tooHigh.OKRegression(), 0);
    EXPECT_EQ(Equation(tooHigh), "No Regression because:  Singularity");
    EXPECT_EQ(tooHigh.GetYValueAtX(3.5), 3.5);

    double negative[] = {1, -3, 7};
    GeneralizedRegressionObject ex(x, negative, 3, 0, kExponentialRegression, &ok);
    EXPECT_EQ(ex.reason, 1);
    EXPECT_EQ(Equation(ex), "No Regression because:  Dependent values where not all > 0.0");
    GeneralizedRegressionObject lg(x, y, 3, 0, kLogarithmicRegression, &ok);   // x = 0
    EXPECT_EQ(lg.reason, 2);
    EXPECT_EQ(Equation(lg), "No Regression because:  Independent values where not all > 0.0");
    GeneralizedRegressionObject pw(x, y, 3, 0, kPowerRegression, &ok);
    EXPECT_EQ(Equation(pw), "No Regression because:  Y & X values where not all > 0.0");

    double same[] = {2, 2, 2};
    for (int kind = 0; kind <= 3; ++kind) {
        GeneralizedRegressionObject flat(same, y, 3, 1, kind, &ok);
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(flat.GetType(), 5);
    }
    // An absurd degree is refused without building its design matrix.
    GeneralizedRegressionObject absurd(x, y, 3, 2000000000L, kPolynomialRegression, &ok);
    EXPECT_EQ(absurd.GetType(), 5);
    double none[] = {UNDEFINED_VALUE};
    GeneralizedRegressionObject empty(none, none, 1, 1, 7, &ok);
    EXPECT_EQ(empty.reason, 7);
    EXPECT_EQ(Equation(empty), "No Regression because: ");
}

TEST(GeneralizedRegression, TextsStayWithinTheirBuffers)
{
    double x[] = {0, 1, 2};
    double y[] = {1, 3, 7};
    int ok = 0;
    GeneralizedRegressionObject r(x, y, 3, 2, kPolynomialRegression, &ok);
    char small[12];
    std::memset(small, 'Z', sizeof small);
    r.FillInTheEquationString(small, 10, 1);
    EXPECT_EQ(std::string(small), "f=1+1!BX;");
    EXPECT_EQ(small[10], 'Z');
    // The size the unsized form assumes: 16 + 25 per further term.
    char exact[16 + 25 * 2];
    r.FillInTheEquationString(exact, 1);
    EXPECT_EQ(std::string(exact), "f=1+1!BX;+1!BX;!S2;");

    std::string longName(300, 'n');
    GeneralizedRegressionObject named(longName.c_str(), "y");
    EXPECT_EQ(std::strlen(named.GetPointerToXname()), 255u);
    EXPECT_STREQ(named.GetPointerToYname(), "y");
    EXPECT_EQ(named.GetType(), 4);
    EXPECT_EQ(named.chiSquared, -1.0);
    EXPECT_EQ(named.GetYValueAtX(2.5), 2.5);
    char text[64];
    named.FillInTheEquationString(text, 1);
    EXPECT_STREQ(text, "Internal error: 2347");
}

} // namespace

namespace {

// The error log in a private configuration folder, so the messages of one fit can be read.
class GeneralizedRegressionLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        char pattern[] = "/tmp/regression-log-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadOld_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::string command = "rm -rf '" + folder_ + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    std::string Log() { return ErrorLogText(); }
    std::string folder_, old_;
    bool hadOld_ = false;
};

TEST_F(GeneralizedRegressionLog, OnlyTheLeastSquaresFailureIsLogged)
{
    double x[] = {0, 1, 2};
    double y[] = {1, -3, 7};
    int ok = 1;
    GeneralizedRegressionObject ex(x, y, 3, 0, kExponentialRegression, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(Log().find("SVDCOMPO"), std::string::npos);
    GeneralizedRegressionObject tooHigh(x, y, 3, 3, kPolynomialRegression, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_NE(Log().find("SVDCOMPO FIT failed!"), std::string::npos);
}

} // namespace
