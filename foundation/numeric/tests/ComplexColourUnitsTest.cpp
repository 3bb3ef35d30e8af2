#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

void ExpectNear(COMPLEX got, std::complex<double> want, const char* what)
{
    EXPECT_NEAR(got.re, want.real(), 1e-9) << what;
    EXPECT_NEAR(got.im, want.imag(), 1e-9) << what;
}

TEST(ComplexNumbers, ArithmeticAndSpecialCases)
{
    COMPLEX a = {3, -2}, b = {-1, 4};
    std::complex<double> ca(3, -2), cb(-1, 4);
    ExpectNear(Cadd(a, b), ca + cb, "add");
    ExpectNear(Csub(a, b), ca - cb, "sub");
    ExpectNear(Cmult(a, b), ca * cb, "mult");
    ExpectNear(Cdiv(a, b), ca / cb, "div");
    ExpectNear(Cdiv(b, a), cb / ca, "div other branch");
    ExpectNear(Cmultd(a, 2), ca * 2.0, "multd");
    ExpectNear(Cdivd(a, 2), ca / 2.0, "divd");
    ExpectNear(Cdiv(a, {0, 0}), 0, "div by 0");
    ExpectNear(Cdivd(a, 0), 0, "divd by 0");
    EXPECT_NEAR(Cabs(a), std::abs(ca), 1e-12);
    EXPECT_EQ(Cabs({3e300, 4e300}), 5e300);   // no overflow
    ExpectNear(Csqrt({-4, 0}), {0, 2}, "sqrt -4");
    ExpectNear(Csqrt({4, 0}), {2, 0}, "sqrt 4");
    ExpectNear(Csqrt(a), std::sqrt(ca), "sqrt");
    ExpectNear(Clog(a), std::log(ca), "log");
    ExpectNear(Clog({0, -2}), std::log(std::complex<double>(0, -2)), "log imaginary");
    ExpectNear(Cexp(a), std::exp(ca), "exp");
    ExpectNear(Cpowd(b, 2.5), std::pow(cb, 2.5), "powd");
    ExpectNear(Cpowd({0, 0}, 2), 0, "powd of 0");
}

TEST(ComplexNumbers, ElementaryFunctions)
{
    std::complex<double> c(0.3, -0.7);
    COMPLEX a = {0.3, -0.7};
    ExpectNear(Csin(a), std::sin(c), "sin");
    ExpectNear(Ccos(a), std::cos(c), "cos");
    ExpectNear(Ctan(a), std::tan(c), "tan");
    ExpectNear(Casin(a), std::asin(c), "asin");
    ExpectNear(Cacos(a), std::acos(c), "acos");
    ExpectNear(Catan(a), std::atan(c), "atan");
    ExpectNear(Csinh(a), std::sinh(c), "sinh");
    ExpectNear(Ccosh(a), std::cosh(c), "cosh");
    ExpectNear(Ctanh(a), std::tanh(c), "tanh");
    ExpectNear(Casinh(a), std::asinh(c), "asinh");
    ExpectNear(Cacosh({2, 0.5}), std::acosh(std::complex<double>(2, 0.5)), "acosh");
    ExpectNear(Catanh(a), std::atanh(c), "atanh");
    ExpectNear(Csin({0.5, 0}), {std::sin(0.5), 0}, "real sin");
    // Above and below the real axis.
    for (double im : {0.7, -0.7}) {
        ExpectNear(Casin({0.3, im}), std::asin(std::complex<double>(0.3, im)), "asin sign");
        ExpectNear(Cacos({0.3, im}), std::acos(std::complex<double>(0.3, im)), "acos sign");
    }
}

TEST(ColourSpaces, HSLAndBack)
{
    struct Case {
        double h, s, l, r, g, b;
    } cases[] = {
        {0, 1, 0.5, 1, 0, 0},
        {0.5, 1, 0.5, 0, 1, 1},
        {0.3, 1, 0, 0, 0, 0},
        {1, 1, 0.5, 1, 0, 1e-5},   // sextant 5, nearly back at red
        {1.5, 1, 0.5, 0, 1, 1},                                         // reduced to 0.5
        {-0.5, 1, 0.5, 0, 1, 1},
    };
    for (const Case& c : cases) {
        double r = -1, g = -1, b = -1;
        HSL_to_RGB(c.h, c.s, c.l, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-4) << c.h;
        EXPECT_NEAR(g, c.g, 1e-4) << c.h;
        EXPECT_NEAR(b, c.b, 1e-4) << c.h;
    }
    double h = -1, s = -1, l = -1;
    RGB_to_HSL(1, 0, 0, &h, &s, &l);
    EXPECT_DOUBLE_EQ(h, 1);
    EXPECT_DOUBLE_EQ(s, 1);
    EXPECT_DOUBLE_EQ(l, 0.5);
    h = 0.25;
    RGB_to_HSL(0.4, 0.4, 0.4, &h, &s, &l);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(h, 0.25);   // left as it was
}

TEST(AnglesAndUnits, ConversionTable)
{
    EXPECT_DOUBLE_EQ(GeometricAngleFromStructuralAngleDegrees(0), 90);
    EXPECT_DOUBLE_EQ(GeometricAngleFromStructuralAngleDegrees(135), 315);
    EXPECT_DOUBLE_EQ(StructuralAngleDegreesFromGeometricDegrees(315), 135);
    EXPECT_DOUBLE_EQ(ConvertAngleFrom0_360_FromNorth_To_Regular_Arithmetic(-45), 135);
    EXPECT_NEAR(FromDegreesToRadians(180), M_PI, 1e-15);
    EXPECT_NEAR(FromRadiansToDegrees(M_PI / 2), 90, 1e-12);
    EXPECT_NEAR(SIN_DEG(30), 0.5, 1e-8);
    EXPECT_NEAR(TAN_DEG(45), 1, 1e-8);
    EXPECT_DOUBLE_EQ(ChangeValueFromOldToNewGridUnit(1, 3, 1), 25.4);
    EXPECT_NEAR(ChangeValueFromOldToNewGridUnit(2, 1, 2.54), 0.999998, 1e-12);
    EXPECT_DOUBLE_EQ(ChangeValueFromOldToNewGridUnit(3, 2, 5), 0.5);
    EXPECT_DOUBLE_EQ(ChangeValueFromOldToNewGridUnit(2, 2, 5), 5);
    EXPECT_DOUBLE_EQ(ChangeValueFromOldToNewGridUnit(7, 1, 5), 5);
    EXPECT_DOUBLE_EQ(MillionyearsFromSeconds(SecondsFromMillionyears(2.5)), 2.5);
}

TEST(AnglesAndUnits, InverseDistanceWeights)
{
    double d[] = {1, 2, 4}, v[] = {10, 20, 40};
    EXPECT_NEAR(EstimateZatXY(d, v, 3), (10 + 10 + 10) / (1 + 0.5 + 0.25), 1e-12);
    double d0[] = {1, 0, 0}, v0[] = {10, 20, 30};
    EXPECT_EQ(EstimateZatXY(d0, v0, 3), 20);
    EXPECT_EQ(EstimateZatXY(d, v, 0), UNDEFINED_VALUE);
    double* w = DistContributionCoeff(d, 3);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w[0] + w[1] + w[2], 1, 1e-12);
    EXPECT_NEAR(w[0], 1 / 1.75, 1e-12);
    delete[] w;
    w = DistContributionCoeff(d0, 3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(w[1], 1);
    EXPECT_EQ(w[2], 0);
    delete[] w;
}

}  // namespace
