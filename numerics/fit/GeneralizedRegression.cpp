#include "numerics/fit/GeneralizedRegression.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "numerics/fit/LineLook.h"
#include "numerics/fit/LinearTrend.h"
#include "numerics/fit/PairRanges.h"
#include "numerics/regression/LeastSquares.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Appends pieces to a text of fixed size, cutting at a character boundary; never writes
// past the size.
struct BoundedText {
    char* text;
    size_t size;
    size_t used = 0;

    void Add(const char* piece)
    {
        if (!text || size == 0 || used + 1 >= size) return;
        CopyTextWithinSize(text + used, size - used, piece);
        used += std::strlen(text + used);
    }
    void AddNumber(double value)
    {
        char number[kRealToStrMaximum];
        realtostr(number, sizeof number, value);
        Add(number);
    }
    void AddSignedNumber(double value)
    {
        if (value > 0) Add("+");
        AddNumber(value);
    }
    // A number beyond a double's full precision (below its smallest normal value, or beyond
    // its range) written from its natural logarithm, with the six figures the number's own
    // text has: 4.94066e-324 stood for what is 5.41e-324.
    void AddNumberFromItsLogarithm(double naturalLog)
    {
        const double decimal = naturalLog / std::log(10.0);
        double exponent = std::floor(decimal);
        double mantissa = std::round(std::pow(10.0, decimal - exponent) * 1e5) / 1e5;
        if (mantissa >= 10) {
            mantissa /= 10;
            exponent += 1;
        }
        AddNumber(mantissa);
        char power[16];
        std::snprintf(power, sizeof power, "e%+03.0f", exponent);
        Add(power);
    }
};

} // namespace

GeneralizedRegressionObject::GeneralizedRegressionObject(const double* x, const double* y, long n, long degree,
                                                         TypeOfGeneralizedRegression kind, int* ok)
{
    *ok = 0;
    chiSquared = -1.0;
    xName[0] = yName[0] = 0;
    type = kRegressionFailed;
    reason = kind;
    if (!x || !y || n < 1 || n > INT32_MAX) return;
    int32_t count32 = 0;
    double* cx = nullptr;
    double* cy = nullptr;
    if (!CreateVectorsCompactedWithRespectToUndefinedValues(x, y, static_cast<int32_t>(n), &count32, &cx, &cy) ||
        count32 < 1) {
        delete[] cx;
        delete[] cy;
        return;
    }
    const long m = count32;
    InitializeGeneralLineAndConfidenceBeltProperty(&lineLook);
    FindRangesOfPairs(cx, cy, m, &xMinimum, &xMaximum, &yMinimum, &yMaximum);
    if (xMinimum != xMaximum && !(std::fabs(xMaximum - xMinimum) < 1e-30) && Fit(cx, cy, m, degree, kind)) {
        type = kind;
        reason = 6;
        *ok = 1;
        // The fitted curve at every x, against the data.
        for (long i = 0; i < m; ++i) cx[i] = GetYValueAtX(cx[i]);
        chiSquared = GetChiSquared(cx, cy, m, UNDEFINED_VALUE, UNDEFINED_VALUE);
    }
    delete[] cx;
    delete[] cy;
}

int GeneralizedRegressionObject::Fit(double* x, double* y, long n, long degree, TypeOfGeneralizedRegression kind)
{
    if (kind < kPolynomialRegression || kind > kPowerRegression) return 0;
    const long ma = kind == kPolynomialRegression ? degree + 1 : 2;
    if (ma < 1) return 0;
    for (long i = 0; i < n; ++i) {
        if ((kind == kExponentialRegression || kind == kPowerRegression) && y[i] <= 0) return 0;
        if ((kind == kLogarithmicRegression || kind == kPowerRegression) && x[i] <= 0) return 0;
    }
    // Fewer points than coefficients cannot be fitted; refuse before allocating a design
    // matrix sized by an absurd degree.
    if (n < ma) {
        SendCharMessage("SVDCOMPO FIT failed!");
        return 0;
    }
    // The design's columns (x, x², ... or the transformed x) and the response, fitted by
    // the library's least-squares solver: Householder QR of the centred columns, so a
    // high degree or data far from zero keep their digits, and the constant term from the
    // means. Powers are taken of x divided by the power of two nearest its largest size,
    // which is exact and keeps x^degree representable; the coefficients are scaled back.
    const bool logX = kind == kLogarithmicRegression || kind == kPowerRegression;
    const bool logY = kind == kExponentialRegression || kind == kPowerRegression;
    const long k = ma - 1;
    double unit = 1.0;
    // X far from zero beside its spread (years, say) makes its powers nearly collinear, so a
    // quintic on 2001 ... 2012 kept only its first digits and its fitted values, summed from
    // terms near 1e16, none; such a polynomial is fitted and evaluated in X less the middle
    // of its range, and its equation's coefficients are expanded from that form.
    double centre = 0.0;
    if (kind == kPolynomialRegression && k > 1) {
        const auto [low, high] = std::minmax_element(x, x + n);
        const double middle = *low + (*high - *low) / 2;
        if (std::isfinite(middle) && std::fabs(middle) > 8 * (*high - *low)) centre = middle;
    }
    if (kind == kPolynomialRegression) {
        double largest = 0.0;
        for (long i = 0; i < n; ++i) largest = std::max(largest, std::fabs(x[i] - centre));
        if (largest > 0 && std::isfinite(largest)) {
            int exponent = 0;
            std::frexp(largest, &exponent);
            unit = std::ldexp(1.0, exponent);
        }
    }
    std::unique_ptr<double[]> design(new (std::nothrow) double[static_cast<size_t>(n) * static_cast<size_t>(k)]);
    std::unique_ptr<double[]> response(new (std::nothrow) double[static_cast<size_t>(n)]);
    std::unique_ptr<const double*[]> columns(new (std::nothrow) const double*[static_cast<size_t>(k) + 1]);
    if (!design || !response || !columns) return 0;
    for (long l = 0; l < k; ++l) columns[l] = design.get() + l * n;
    for (long i = 0; i < n; ++i) {
        response[i] = logY ? std::log(y[i]) : y[i];
        if (kind != kPolynomialRegression) {
            if (k > 0) design[i] = logX ? std::log(x[i]) : x[i];
            continue;
        }
        const double t = (x[i] - centre) / unit;
        double power = 1.0;
        for (long l = 0; l < k; ++l) design[l * n + i] = power *= t;
    }
    LeastSquaresResult fit;
    if (!SolveLeastSquares(columns.get(), response.get(), n, k, LeastSquaresIntercept::kFromMeans,
                           LeastSquaresRows::kAll, &fit)) {
        SendCharMessage("SVDCOMPO FIT failed!");
        return 0;
    }
    coefficients = new (std::nothrow) double[ma];
    if (!coefficients) return 0;
    coefficients[0] = fit.intercept;
    double scale = 1.0;
    for (long j = 1; j < ma; ++j) {
        scale *= unit;
        coefficients[j] = fit.slopes[j - 1] / scale;
    }
    count = static_cast<int>(ma);
    if (centre != 0.0) {
        centredCoefficients.assign(coefficients, coefficients + ma);
        polynomialCentre = centre;
        // c_k = sum over j >= k of d_j * C(j, k) * (-centre)^(j - k), by repeated synthetic
        // division: each pass shifts the polynomial in (x - centre) by one power.
        for (long pass = 0; pass < ma - 1; ++pass)
            for (long j = ma - 2; j >= pass; --j) coefficients[j] -= centre * coefficients[j + 1];
    }
    fitResidual = fit.ssResidual;
    if (logY) {
        logLeadingCoefficient = coefficients[0];
        coefficients[0] = std::exp(coefficients[0]);
    }
    return 1;
}

GeneralizedRegressionObject::GeneralizedRegressionObject(const char* xNameIn, const char* yNameIn)
{
    type = kRegressionWithoutData;
    reason = 6;
    chiSquared = -1.0;
    CopyTextWithinSize(xName, sizeof xName, xNameIn);
    CopyTextWithinSize(yName, sizeof yName, yNameIn);
}

GeneralizedRegressionObject::~GeneralizedRegressionObject()
{
    delete[] coefficients;
}

char* GeneralizedRegressionObject::GetPointerToXname()
{
    return xName;
}

char* GeneralizedRegressionObject::GetPointerToYname()
{
    return yName;
}

int GeneralizedRegressionObject::GetType()
{
    return type;
}

int GeneralizedRegressionObject::OKRegression()
{
    return type != kRegressionFailed ? 1 : 0;
}

double GeneralizedRegressionObject::GetYValueAtX(double x)
{
    switch (type) {
    case kPolynomialRegression: return GetYValueAtXPolynomial(x);
    case kExponentialRegression: return GetYValueAtXExponential(x);
    case kLogarithmicRegression: return GetYValueAtXLogarithmic(x);
    case kPowerRegression: return GetYValueAtXPower(x);
    default: return x;
    }
}

double GeneralizedRegressionObject::GetYValueAtXPolynomial(double x)
{
    if (!centredCoefficients.empty() && (long)centredCoefficients.size() == count) {
        const double u = x - polynomialCentre;
        double y = 0.0;
        for (long j = count - 1; j >= 0; --j) y = y * u + centredCoefficients[j];
        return y;
    }
    double y = 0.0, f = 1.0;
    for (int j = 0; j < count; ++j) {
        y += f * coefficients[j];
        f *= x;
    }
    return y;
}

double GeneralizedRegressionObject::FromLogarithm(double exponent, double direct) const
{
    // The direct product stands while c₀ keeps its digits and the product is finite: an
    // underflowed c₀ (0 or subnormal) or an overflowed power would give 0, 0·∞ or ∞.
    if (std::isnormal(coefficients[0]) && std::isfinite(direct)) return direct;
    return std::exp(logLeadingCoefficient + exponent);
}

double GeneralizedRegressionObject::GetYValueAtXExponential(double x)
{
    if (count < 2) return 0;
    return FromLogarithm(coefficients[1] * x, coefficients[0] * std::exp(coefficients[1] * x));
}

double GeneralizedRegressionObject::GetYValueAtXLogarithmic(double x)
{
    if (x <= 0 || count < 2) return 0;
    return coefficients[0] + coefficients[1] * std::log(x);
}

double GeneralizedRegressionObject::GetYValueAtXPower(double x)
{
    if (x <= 0 || count < 2) return 0;
    const double exponent = coefficients[1] * std::log(x);
    return FromLogarithm(exponent, coefficients[0] * std::exp(exponent));
}

void GeneralizedRegressionObject::GetXminAndXmax(double* xMin, double* xMax)
{
    if (xMin) *xMin = xMinimum;
    if (xMax) *xMax = xMaximum;
}

void GeneralizedRegressionObject::GetExtremalOfData(double* xMin, double* yMin, double* xMax, double* yMax)
{
    if (xMin) *xMin = xMinimum;
    if (yMin) *yMin = yMinimum;
    if (xMax) *xMax = xMaximum;
    if (yMax) *yMax = yMaximum;
}

namespace {
// c0 of an exponential or power curve as its equation shows it: from the logarithm the fit
// kept where c0 itself lost its figures (underflowed to a subnormal or 0, or overflowed).
void AddLeadingCoefficient(BoundedText& out, double c0, double logC0)
{
    if (std::isnormal(c0) || !std::isfinite(logC0)) out.AddNumber(c0);
    else out.AddNumberFromItsLogarithm(logC0);
}
} // namespace

void GeneralizedRegressionObject::FillInTheEquationString(char* text, size_t size, int orientation)
{
    if (!text || size == 0) return;
    text[0] = 0;
    BoundedText out{text, size};
    const char escape = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : '!';
    const char end = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : ';';
    char variable[8];
    std::snprintf(variable, sizeof variable, "%cB%c%c", escape, orientation == 2 ? 'Y' : 'X', end);
    const char superscript[4] = {escape, 'S', 0, 0};
    const char endToken[2] = {end, 0};
    bool fitted = type >= kPolynomialRegression && type <= kPowerRegression && count >= 1;
    if (fitted) out.Add("f=");
    if (type == kPolynomialRegression && fitted) {
        out.AddNumber(coefficients[0]);
        if (count >= 2) {
            out.AddSignedNumber(coefficients[1]);
            out.Add(variable);
        }
        for (int j = 2; j < count; ++j) {
            char power[16];
            std::snprintf(power, sizeof power, "%d", j);
            out.AddSignedNumber(coefficients[j]);
            out.Add(variable);
            out.Add(superscript);
            out.Add(power);
            out.Add(endToken);
        }
    } else if (type == kExponentialRegression && fitted && count >= 2) {
        AddLeadingCoefficient(out, coefficients[0], logLeadingCoefficient);
        out.Add("*exp(");
        out.AddNumber(coefficients[1]);
        out.Add(variable);
        out.Add(")");
    } else if (type == kLogarithmicRegression && fitted && count >= 2) {
        out.AddNumber(coefficients[0]);
        out.AddSignedNumber(coefficients[1]);
        out.Add("*ln(");
        out.Add(variable);
        out.Add(")");
    } else if (type == kPowerRegression && fitted && count >= 2) {
        AddLeadingCoefficient(out, coefficients[0], logLeadingCoefficient);
        out.Add("*");
        out.Add(variable);
        out.Add(superscript);
        out.AddNumber(coefficients[1]);
        out.Add(endToken);
    } else if (type == kRegressionFailed) {
        out.Add("No Regression because: ");
        switch (reason) {
        case 0: out.Add(" Singularity"); break;
        case 1: out.Add(" Dependent values where not all > 0.0"); break;
        case 2: out.Add(" Independent values where not all > 0.0"); break;
        case 3: out.Add(" Y & X values where not all > 0.0"); break;
        default: break;
        }
    } else {
        out.Add("Internal error: 2347");
    }
}

void GeneralizedRegressionObject::FillInTheEquationString(char* text, int orientation)
{
    size_t size = type == kRegressionFailed || type == kRegressionWithoutData || count < 1
                      ? 64
                      : 16 + 25 * static_cast<size_t>(count - 1);
    FillInTheEquationString(text, size, orientation);
}

void GeneralizedRegressionObject::DefineLineProperty(RGBColor* lineColour, int a, int b, RGBColor* secondColour,
                                                     RGBColor* fillColour, int c, int d)
{
    DefineLookOfFittedCurve(&lineLook, lineColour, a, b, secondColour, fillColour, c, d);
}

void GeneralizedRegressionObject::DefineLineColor(RGBColor* colour)
{
    DefineColourOfFittedCurve(&lineLook, colour);
}
