#pragma once
// Polynomial, exponential, logarithmic and power curves fitted to paired data by linear
// least squares through the library's solver (numerics/regression/LeastSquares.h), after
// transforming the data where the curve needs it; y at x, the data extremes and the
// equation as styled text. fitResidual is the residual sum of squares of the fit as solved
// (of ln y for the exponential and power curves).
#include "foundation/platform/PlatformUtilities.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <vector>

// 0 polynomial y = Σ cⱼ·xʲ, 1 exponential y = c₀·e^(c₁·x), 2 logarithmic y = c₀ + c₁·ln x,
// 3 power y = c₀·x^c₁; 4 an object made without data, 5 a failed fit.
typedef int TypeOfGeneralizedRegression;
enum : int {
    kPolynomialRegression = 0,
    kExponentialRegression = 1,
    kLogarithmicRegression = 2,
    kPowerRegression = 3,
    kRegressionWithoutData = 4,
    kRegressionFailed = 5
};

class GeneralizedRegressionObject {
public:
    // Fits at once; *ok = 1 on success, else 0 and the type is 5. degree serves kind 0 only.
    GeneralizedRegressionObject(const double* x, const double* y, long n, long degree,
                                TypeOfGeneralizedRegression kind, int* ok);
    // An object without data: type 4, both names kept (each cut to 255 bytes).
    GeneralizedRegressionObject(const char* xName, const char* yName);
    ~GeneralizedRegressionObject();
    GeneralizedRegressionObject(const GeneralizedRegressionObject&) = delete;
    GeneralizedRegressionObject& operator=(const GeneralizedRegressionObject&) = delete;

    char* GetPointerToXname();
    char* GetPointerToYname();
    int GetType();
    int OKRegression();   // 1 unless the fit failed

    // By type; any type without a curve gives x back.
    double GetYValueAtX(double x);
    double GetYValueAtXPolynomial(double x);
    double GetYValueAtXExponential(double x);
    double GetYValueAtXLogarithmic(double x);   // 0 for x <= 0
    double GetYValueAtXPower(double x);         // 0 for x <= 0
    void GetXminAndXmax(double* xMin, double* xMax);
    void GetExtremalOfData(double* xMin, double* yMin, double* xMax, double* yMax);

    // The equation as styled text ("Y" for V when orientation is 2), or why there is none;
    // never more than size bytes with the NUL. The form without a size trusts the buffer to
    // hold 16 bytes for "f=" and c₀ and 25 for every further term (64 for the messages).
    void FillInTheEquationString(char* text, size_t size, int orientation);
    void FillInTheEquationString(char* text, int orientation);

    void DefineLineProperty(RGBColor* lineColour, int a, int b, RGBColor* secondColour, RGBColor* fillColour,
                            int c, int d);
    void DefineLineColor(RGBColor* colour);

    GeneralLineAndConfidenceBeltProperty lineLook = {};
    int type = kRegressionWithoutData;
    int reason = 6;
    double xMinimum = 0;
    double xMaximum = 0;
    double yMinimum = 0;
    double yMaximum = 0;
    double fitResidual = 0;
    double chiSquared = -1.0;
    double* coefficients = nullptr;   // c₀ first
    int count = 0;
    char xName[256] = {};
    char yName[256] = {};

private:
    // A polynomial on X far from zero keeps its coefficients in X - polynomialCentre too,
    // and is evaluated in that form; empty otherwise.
    std::vector<double> centredCoefficients;
    double polynomialCentre = 0.0;
    // ln c₀ of the exponential and power curves as fitted. X far from zero (years) can make
    // c₀ itself too small for a double while every fitted y is ordinary; such a curve is
    // evaluated through the logarithm.
    double logLeadingCoefficient = 0.0;
    double FromLogarithm(double exponent, double direct) const;
    int Fit(double* x, double* y, long n, long degree, TypeOfGeneralizedRegression kind);
};
