/*
 * Each table row pairs a problem name with a model function, and the reader turns that row's data
 * file into a problem holding starts, certified values and observations. A caller must check ok
 * before using the result, since a failed read returns a partly filled problem rather than
 * throwing. Parameters are counted from 1 throughout, while stored observations are counted from 0
 * and the callback's arrays from 1. Fits go through the callback, whereas residual sums are
 * computed directly from the problem, and both end in the same model function.
 */
#pragma once
// Shared by the tests of the nonlinear fits: NIST's certified nonlinear regression problems,
// read from their published files in tests/reference/, and each problem's model as a C++
// function in a table beside its name. The solver's callback evaluates a problem's model at
// every observation; Nelson's second predictor reaches it through the problem itself.
#include "numerics/nonlinear/UserRegression.h"
#include "tests/support/SourceFolder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nist {

// The tests branch on this: the covariance test fits only kLower problems, and kHigher ones are
// exempt from the rule of code 0 and 6 digits.
enum class Difficulty { kLower, kAverage, kHigher };

// The model at one observation: b[1..k], x, and the second predictor (Nelson only).
typedef double (*NistModel)(const double* b, double x, double x2);

constexpr double kNistPi = 3.14159265358979323846;

// The unnamed third argument keeps the signature equal to NistModel, so that one-predictor models
// fit the same table as Nelson.
inline double Misra1a(const double* b, double x, double) { return b[1] * (1 - std::exp(-b[2] * x)); }
inline double Chwirut(const double* b, double x, double) { return std::exp(-b[1] * x) / (b[2] + b[3] * x); }
inline double Lanczos(const double* b, double x, double)
{
    return b[1] * std::exp(-b[2] * x) + b[3] * std::exp(-b[4] * x) + b[5] * std::exp(-b[6] * x);
}
inline double Gauss(const double* b, double x, double)
{
    // The widths carry no factor 2: at x = b4 + b5 the first peak has fallen to b3 / e, so b5 is
    // not a standard deviation.
    return b[1] * std::exp(-b[2] * x) + b[3] * std::exp(-(x - b[4]) * (x - b[4]) / (b[5] * b[5]))
           + b[6] * std::exp(-(x - b[7]) * (x - b[7]) / (b[8] * b[8]));
}
inline double DanWood(const double* b, double x, double) { return b[1] * std::pow(x, b[2]); }
// With b2 * x = 2 the power is 2^-2, which gives 0.75 * b1.
inline double Misra1b(const double* b, double x, double) { return b[1] * (1 - std::pow(1 + b[2] * x / 2, -2)); }
inline double Kirby2(const double* b, double x, double)
{
    return (b[1] + b[2] * x + b[3] * x * x) / (1 + b[4] * x + b[5] * x * x);
}
inline double RationalCubic(const double* b, double x, double)
{
    return (b[1] + b[2] * x + b[3] * x * x + b[4] * x * x * x) / (1 + b[5] * x + b[6] * x * x + b[7] * x * x * x);
}
// The value is ln y, so it can only be compared with responses whose logarithm was taken on
// reading.
inline double Nelson(const double* b, double x1, double x2) { return b[1] - b[2] * x1 * std::exp(-b[3] * x2); }
inline double MGH17(const double* b, double x, double)
{
    // Exchanging b2 with b3 and b4 with b5 leaves the value unchanged, so a fit can have the
    // certified residual sum and still disagree in its parameters.
    return b[1] + b[2] * std::exp(-x * b[4]) + b[3] * std::exp(-x * b[5]);
}
inline double Misra1c(const double* b, double x, double) { return b[1] * (1 - std::pow(1 + 2 * b[2] * x, -0.5)); }
inline double Misra1d(const double* b, double x, double) { return b[1] * b[2] * x * std::pow(1 + b[2] * x, -1); }
inline double Roszman1(const double* b, double x, double)
{
    return b[1] - b[2] * x - std::atan(b[3] / (x - b[4])) / kNistPi;
}
inline double ENSO(const double* b, double x, double)
{
    const double w = 2 * kNistPi * x;
    // The first cosine and sine pair has a fixed period of 12 in x; b4 and b7 are fitted periods
    // and must not be zero.
    return b[1] + b[2] * std::cos(w / 12) + b[3] * std::sin(w / 12) + b[5] * std::cos(w / b[4])
           + b[6] * std::sin(w / b[4]) + b[8] * std::cos(w / b[7]) + b[9] * std::sin(w / b[7]);
}
inline double MGH09(const double* b, double x, double) { return b[1] * (x * x + x * b[2]) / (x * x + x * b[3] + b[4]); }
inline double BoxBOD(const double* b, double x, double) { return b[1] * (1 - std::exp(-b[2] * x)); }
// At x = b2 / b3 the exponential is 1 and the value is half of b1.
inline double Rat42(const double* b, double x, double) { return b[1] / (1 + std::exp(b[2] - b[3] * x)); }
inline double MGH10(const double* b, double x, double) { return b[1] * std::exp(b[2] / (x + b[3])); }
inline double Eckerle4(const double* b, double x, double)
{
    return (b[1] / b[2]) * std::exp(-0.5 * ((x - b[3]) / b[2]) * ((x - b[3]) / b[2]));
}
inline double Rat43(const double* b, double x, double) { return b[1] / std::pow(1 + std::exp(b[2] - b[3] * x), 1 / b[4]); }
// b2 + x has to stay positive: std::pow of a negative base with a non-integer exponent is NaN.
inline double Bennett5(const double* b, double x, double) { return b[1] * std::pow(b[2] + x, -1 / b[3]); }

struct NistEntry {
    const char* name;
    Difficulty difficulty;
    NistModel model;
    bool logResponse;   // the model is of ln y (Nelson)
};

// The order is part of the contract. The peer table is matched by index, the held digits by 2 * i
// + start - 1 (index 1 from start 2 is row 3), and the single-precision test picks rows 0 and 1.
inline const NistEntry kNistProblems[] = {
    {"Misra1a", Difficulty::kLower, Misra1a, false},     {"Chwirut2", Difficulty::kLower, Chwirut, false},
    {"Chwirut1", Difficulty::kLower, Chwirut, false},    {"Lanczos3", Difficulty::kLower, Lanczos, false},
    {"Gauss1", Difficulty::kLower, Gauss, false},        {"Gauss2", Difficulty::kLower, Gauss, false},
    {"DanWood", Difficulty::kLower, DanWood, false},     {"Misra1b", Difficulty::kLower, Misra1b, false},
    {"Kirby2", Difficulty::kAverage, Kirby2, false},     {"Hahn1", Difficulty::kAverage, RationalCubic, false},
    {"Nelson", Difficulty::kAverage, Nelson, true},      {"MGH17", Difficulty::kAverage, MGH17, false},
    {"Lanczos1", Difficulty::kAverage, Lanczos, false},  {"Lanczos2", Difficulty::kAverage, Lanczos, false},
    {"Gauss3", Difficulty::kAverage, Gauss, false},      {"Misra1c", Difficulty::kAverage, Misra1c, false},
    {"Misra1d", Difficulty::kAverage, Misra1d, false},   {"Roszman1", Difficulty::kAverage, Roszman1, false},
    {"ENSO", Difficulty::kAverage, ENSO, false},         {"MGH09", Difficulty::kHigher, MGH09, false},
    {"Thurber", Difficulty::kHigher, RationalCubic, false}, {"BoxBOD", Difficulty::kHigher, BoxBOD, false},
    {"Rat42", Difficulty::kHigher, Rat42, false},        {"MGH10", Difficulty::kHigher, MGH10, false},
    {"Eckerle4", Difficulty::kHigher, Eckerle4, false},  {"Rat43", Difficulty::kHigher, Rat43, false},
    {"Bennett5", Difficulty::kHigher, Bennett5, false},
};

// One problem as its file gives it. Vectors of parameters are 1-based (element 0 unused).
struct NistProblem {
    NistEntry entry{};
    int k = 0;
    std::vector<double> start1, start2, certified, certifiedDeviation;
    double rss = 0, residualDeviation = 0;
    int degreesOfFreedom = 0;
    // x2 stays empty for one-predictor problems, and that emptiness is what makes the model
    // receive 0 instead.
    std::vector<double> y, x, x2;   // 0-based; y is ln y for a model of ln y
    bool ok = false;

    // b is 1-based but i is 0-based, and i is not range-checked.
    double Model(const double* b, long i) const { return entry.model(b, x[i], x2.empty() ? 0.0 : x2[i]); }
    double ResidualSumOfSquares(const double* b) const
    {
        // Residuals are taken on the stored response, so for a model of ln y this is a sum over
        // logarithms.
        double s = 0;
        for (size_t i = 0; i < y.size(); ++i) {
            const double r = y[i] - Model(b, static_cast<long>(i));
            s += r * r;
        }
        return s;
    }
};

// "lines A to B" from a header line of the file format section.
inline bool NistLineRange(const std::string& line, int& first, int& last)
{
    const size_t at = line.find("(lines");
    return at != std::string::npos && std::sscanf(line.c_str() + at, "(lines %d to %d)", &first, &last) == 2;
}

inline NistProblem ReadNistProblem(const NistEntry& entry)
{
    NistProblem p;
    p.entry = entry;
    std::ifstream in(QuorelSourcePath((std::string("/numerics/nonlinear/tests/reference/") + entry.name + ".dat").c_str()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // std::getline leaves the carriage return of a CRLF file at the end of the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    int certifiedFirst = 0, certifiedLast = 0, dataFirst = 0, dataLast = 0;
    for (const std::string& line : lines) {
        // The first header with a range wins; a mention without one leaves the value at 0, so the
        // search goes on.
        if (line.find("Certified Values") != std::string::npos && !certifiedFirst) NistLineRange(line, certifiedFirst, certifiedLast);
        if (line.find("Data") != std::string::npos && line.find("(lines") != std::string::npos && !dataFirst)
            NistLineRange(line, dataFirst, dataLast);
    }
    // An unopened file has no lines and also ends here, with ok still false.
    if (!certifiedFirst || !dataFirst || dataLast > static_cast<int>(lines.size())) return p;
    // Placeholders for element 0, so that the first parameter read lands at index 1.
    p.start1.push_back(0);
    p.start2.push_back(0);
    p.certified.push_back(0);
    p.certifiedDeviation.push_back(0);
    for (int l = certifiedFirst; l <= certifiedLast; ++l) {
        const std::string& line = lines[l - 1];
        int index = 0;
        double s1, s2, c, sd;
        // Only a line giving all five numbers counts as a parameter. Values are stored in file
        // order, and index is parsed but not used for placement.
        if (std::sscanf(line.c_str(), " b%d = %lf %lf %lf %lf", &index, &s1, &s2, &c, &sd) == 5) {
            p.start1.push_back(s1);
            p.start2.push_back(s2);
            p.certified.push_back(c);
            p.certifiedDeviation.push_back(sd);
            ++p.k;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const double value = std::strtod(line.c_str() + colon + 1, nullptr);
        // rfind with position 0 can match only at the start, so this is a prefix test and an
        // indented label would not be recognised.
        if (line.rfind("Residual Sum of Squares", 0) == 0) p.rss = value;
        if (line.rfind("Residual Standard Deviation", 0) == 0) p.residualDeviation = value;
        if (line.rfind("Degrees of Freedom", 0) == 0) p.degreesOfFreedom = static_cast<int>(value);
    }
    for (int l = dataFirst; l <= dataLast; ++l) {
        std::istringstream fields(lines[l - 1]);
        double a, b, c;
        // The response comes first, then the predictor. A line without two numbers abandons the
        // read before ok is set.
        if (!(fields >> a >> b)) return p;
        p.y.push_back(entry.logResponse ? std::log(a) : a);
        p.x.push_back(b);
        // Model indexes x2 like y, so a third column has to be present on every data line or on
        // none.
        if (fields >> c) p.x2.push_back(c);
    }
    // With k = 2 these three vectors end with 4 elements, while certifiedDeviation keeps 3.
    p.start1.push_back(0);   // one beyond the end, as the solver's vectors have
    p.start2.push_back(0);
    p.certified.push_back(0);
    p.ok = p.k > 0 && !p.y.empty();
    return p;
}

// The solver's callback for a problem: userData is the NistProblem. The problem's x is
// the solver's copy of it (1-based), and the observation index reaches the second predictor.
inline void NistCallback(double* parameters, long, double* x, long n, double* values, void* userData, int purpose, int*)
{
    // These two purposes ask for no model values, so x and values are left untouched.
    if (purpose == kPurposeResiduals || purpose == kPurposeResultCode) return;
    const NistProblem& p = *static_cast<const NistProblem*>(userData);
    // Observation 1 reads x[1] but x2[0], because the problem's own vectors are 0-based; n must
    // not exceed the length of a non-empty x2.
    for (long i = 1; i <= n; ++i)
        values[i] = p.entry.model(parameters, x[i], p.x2.empty() ? 0.0 : p.x2[i - 1]);
}

} // namespace nist
