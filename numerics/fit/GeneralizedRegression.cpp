#include "numerics/fit/GeneralizedRegression.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "numerics/fit/LineLook.h"
#include "numerics/fit/LinearTrend.h"
#include "numerics/fit/SingularValueDecomposition.h"
#include "numerics/stats/DescriptiveStatistics.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Work storage of one fit, 1-based as the decomposition expects.
struct FitWork {
    double* fx = nullptr;
    double* fy = nullptr;
    double* a = nullptr;
    double* w = nullptr;
    double* uStore = nullptr;
    double** u = nullptr;
    double* vStore = nullptr;
    double** v = nullptr;

    ~FitWork()
    {
        delete[] fx;
        delete[] fy;
        delete[] a;
        delete[] w;
        delete[] uStore;
        delete[] u;
        delete[] vStore;
        delete[] v;
    }

    bool Allocate(long n, long ma)
    {
        fx = new (std::nothrow) double[n + 1];
        fy = new (std::nothrow) double[n + 1];
        a = new (std::nothrow) double[ma + 1];
        w = new (std::nothrow) double[ma + 1];
        uStore = new (std::nothrow) double[(n + 1) * (ma + 1)];
        u = new (std::nothrow) double*[n + 1];
        vStore = new (std::nothrow) double[(ma + 1) * (ma + 1)];
        v = new (std::nothrow) double*[ma + 1];
        if (!fx || !fy || !a || !w || !uStore || !u || !vStore || !v) return false;
        for (long i = 0; i <= n; ++i) u[i] = uStore + i * (ma + 1);
        for (long i = 0; i <= ma; ++i) v[i] = vStore + i * (ma + 1);
        return true;
    }
};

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
    xMinimum = xMaximum = cx[0];
    yMinimum = yMaximum = cy[0];
    for (long i = 1; i < m; ++i) {
        if (cx[i] < xMinimum) xMinimum = cx[i];
        if (cx[i] > xMaximum) xMaximum = cx[i];
        if (cy[i] < yMinimum) yMinimum = cy[i];
        if (cy[i] > yMaximum) yMaximum = cy[i];
    }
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
    // Kind 0 fits in x scaled by its spread, which keeps high powers representable.
    double scale = UNDEFINED_VALUE;
    if (kind == kPolynomialRegression) {
        double s = CalculateStandardDeviation(x, n);
        if (s != UNDEFINED_VALUE && s != 0) {
            scale = s;
            for (long i = 0; i < n; ++i) x[i] /= s;
        }
    }
    long ma = kind == kPolynomialRegression ? degree + 1 : 2;
    if (ma < 1) return 0;
    if (kind < kPolynomialRegression || kind > kPowerRegression) return 0;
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
    FitWork work;
    if (!work.Allocate(n, ma)) return 0;
    for (long i = 0; i < n; ++i) {
        bool logX = kind == kLogarithmicRegression || kind == kPowerRegression;
        bool logY = kind == kExponentialRegression || kind == kPowerRegression;
        work.fx[i + 1] = logX ? std::log(x[i]) : x[i];
        work.fy[i + 1] = logY ? std::log(y[i]) : y[i];
    }
    if (!SingularValueDecompositionFit(work.fx, work.fy, nullptr, n, work.a, ma, work.u, work.v, work.w,
                                       &fitResidual, Fitpolynomial)) {
        SendCharMessage("SVDCOMPO FIT failed!");
        return 0;
    }
    coefficients = new (std::nothrow) double[ma];
    if (!coefficients) return 0;
    for (long j = 0; j < ma; ++j) coefficients[j] = work.a[j + 1];
    count = static_cast<int>(ma);
    if (scale != UNDEFINED_VALUE) {
        for (long i = 0; i < n; ++i) x[i] *= scale;
        double power = 1.0;
        for (long j = 1; j < ma; ++j) {
            power *= scale;
            coefficients[j] /= power;
        }
    }
    if (kind == kExponentialRegression || kind == kPowerRegression) coefficients[0] = std::exp(coefficients[0]);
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
    double y = 0.0, f = 1.0;
    for (int j = 0; j < count; ++j) {
        y += f * coefficients[j];
        f *= x;
    }
    return y;
}

double GeneralizedRegressionObject::GetYValueAtXExponential(double x)
{
    if (count < 2) return 0;
    return coefficients[0] * std::exp(coefficients[1] * x);
}

double GeneralizedRegressionObject::GetYValueAtXLogarithmic(double x)
{
    if (x <= 0 || count < 2) return 0;
    return coefficients[0] + coefficients[1] * std::log(x);
}

double GeneralizedRegressionObject::GetYValueAtXPower(double x)
{
    if (x <= 0 || count < 2) return 0;
    return coefficients[0] * std::exp(coefficients[1] * std::log(x));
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
        out.AddNumber(coefficients[0]);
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
        out.AddNumber(coefficients[0]);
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
