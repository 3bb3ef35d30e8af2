// Derivatives from model values only. Before the iteration a relative step is chosen for
// every free parameter from the model itself: the noise of its values (how many digits
// are good), the curvature along the parameter by central differences, the step that
// balances truncation against noise, and a check of that step that compares forward with
// central (or successive forward) quotients over all observations, moving the step by
// factors of 10 when too many disagree. The iteration then gets forward-difference
// Jacobians with these steps. Every trial step is made representable: h becomes
// (p + h) - p as double arithmetic gives it, so p + h is exactly the point evaluated.
#include "numerics/nonlinear/UserRegression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr double kStepEpsilon = 2.220446049250313e-16;   // 2^-52

// fmin and fmax of two magnitudes (a NaN loses to a number) written out, so that the loops
// over every observation below have no call in them and take two values an instruction.
inline double StepSmaller(double a, double b) { return std::isnan(a) ? b : std::isnan(b) ? a : b < a ? b : a; }
inline double StepLarger(double a, double b) { return std::isnan(a) ? b : std::isnan(b) ? a : b > a ? b : a; }

// The zero-replacement of the step selection: a size that is 0 (or not finite) becomes
// ε |b|, or ε when b is 0 (or not finite), so that logarithms and quotients stay finite.
inline double ReplacedSize(double size, double b)
{
    if (size != 0.0 && std::isfinite(size)) return size;
    if (b != 0.0 && std::isfinite(b)) return kStepEpsilon * std::fabs(b);
    return kStepEpsilon;
}

} // namespace

// The state of one step selection: the model values at the start and at the trial steps,
// quotients, and the tolerances that hold for all parameters.
struct BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::StepWork {
    double* x = nullptr;
    int n = 0;
    UserRegressionCallback callback = nullptr;
    double* parameters = nullptr;
    long k = 0;
    std::vector<double> base, plus, minus, trial, forward, central, previous, saved, temp;
    std::vector<int> flags;
    double eta = 0, tau = 0, absolute = 0, sigma = 1;
    int exempt = 1;

    explicit StepWork(int count)
        : base(count + 2), plus(count + 2), minus(count + 2), trial(count + 2), forward(count + 2),
          central(count + 2), previous(count + 2), saved(count + 2), temp(count + 2), flags(count + 2)
    {
    }
};

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::MakeRepresentable(double x, double h)
{
    roundingScratch = x + h;
    return roundingScratch - x;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Beregn_Curl_For_Matrix(int& n, double h, double* a, double* b, double* q)
{
    for (int i = 1; i <= n; ++i) {
        const double diff = a[i] - b[i];
        // The quotient is taken for every value, so that the choice is a select, not a branch.
        const double quotient = diff / h;
        q[i] = std::fabs(diff) < 5.0 * kStepEpsilon * StepSmaller(std::fabs(a[i]), std::fabs(b[i])) ? 0.0 : quotient;
    }
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Avikk_Fra_Hvor_Mye_Vi_Taaler(int& n, double* a, double* b, double& rel,
                                                                          double& abs, int& count, int* flags)
{
    count = 0;
    for (int i = 1; i <= n; ++i) {
        const double diff = std::fabs(a[i] - b[i]);
        const bool agree = diff <= rel * StepLarger(std::fabs(a[i]), std::fabs(b[i]))
                           || ((a[i] == 0.0 || b[i] == 0.0) && diff <= abs);
        flags[i] = agree ? 0 : 1;
        if (!agree) ++count;
    }
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Gjennomsnitt_Below(double* v, int& n, double& g)
{
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += std::log(v[i]);
    g = n > 0 ? std::exp(sum / n) : 0.0;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::BX_SetFLAGS(int n, double* a, double* b, double& tol, int& count)
{
    count = 0;
    for (int i = 1; i <= n; ++i)
        if (std::fabs(a[i] - b[i]) > tol) ++count;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::TEST_RAD_Eig(int& wanted, double* x, int n, int, int, int& row)
{
    if (wanted >= 1 && wanted <= n) {
        row = wanted;
        return;
    }
    for (int i = 1; i <= n; ++i)
        if (x[i] != 0.0) {
            row = i;
            return;
        }
    row = 1;
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::UserCore_Simle(double* x, long n, double* f, double* weights,
                                                           UserRegressionCallback callback, double* parameters, long k,
                                                           int* freeFlags, double* steps, double* d, double** jacobian,
                                                           int finalJacobian)
{
    return DifferenceJacobian(x, n, f, weights, callback, parameters, k, freeFlags, steps, d, jacobian, nullptr,
                              finalJacobian);
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::DifferenceJacobian(double* x, long n, double* f, double* weights,
                                                               UserRegressionCallback callback, double* parameters,
                                                               long k, int* freeFlags, double* steps, double* d,
                                                               double** rows, JacobianColumns* columns,
                                                               int finalJacobian)
{
    // Kept from one Jacobian to the next, so that a large fit does not fault in fresh pages
    // for every Jacobian; cleared each time as a new vector would be.
    std::vector<double>& moved = jacobianScratch;
    differenceColumnsFinite = false;
    // The entries written into columns, for their finiteness: a value is not finite when
    // its exponent bits are all set, so adding one at the exponent's lowest bit carries into
    // the sign bit.
    constexpr uint64_t kExponent = 0x7ff0000000000000ULL, kExponentOne = 0x0010000000000000ULL;
    uint64_t carried = 0;
    auto carry = [](double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return (bits & kExponent) + kExponentOne;
    };
    try {
        if (moved.size() != static_cast<size_t>(n) + 2) moved.assign(n + 2, 0.0);
        else std::fill(moved.begin(), moved.end(), 0.0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (long l = 1, j = 0; l <= k; ++l) {
        if (freeFlags[l] != 0) continue;
        ++j;
        const double p = parameters[l];
        double magnitude = 1.0;
        if (d[j] != 0.0)
            magnitude = std::fmax(std::fabs(p), 1.0 / std::fabs(d[j]));
        else if (p != 0.0)
            magnitude = std::fabs(p);
        double h = steps[l] * magnitude;
        if (p < 0.0) h = -h;
        h = MakeRepresentable(p, h);
        parameters[l] = p + h;
        callback(parameters, k, x, n, moved.data(), userData, kPurposeJacobianColumn, &stopFlag);
        if (stopFlag) return 0;
        const bool weighted = weights && !finalJacobian;
        if (columns && !weighted) {
            // 1 * d is d to the bit, so the plain quotient is the same entry; the loop has no
            // branch and takes two quotients an instruction.
            double* __restrict column = columns->Column(static_cast<int>(j));
            const double* __restrict at = f;
            const double* __restrict away = moved.data();
            uint64_t found = 0;
            for (long i = 1; i <= n; ++i) {
                const double q = (at[i] - away[i]) / h;
                column[i] = q;
                found |= carry(q);
            }
            carried |= found;
        } else if (columns) {
            double* column = columns->Column(static_cast<int>(j));
            for (long i = 1; i <= n; ++i) {
                const double c = weighted ? std::sqrt(weights[i]) : 1.0;
                column[i] = c * (f[i] - moved[i]) / h;
                carried |= carry(column[i]);
            }
        } else {
            for (long i = 1; i <= n; ++i) {
                const double c = weighted ? std::sqrt(weights[i]) : 1.0;
                rows[i][j] = c * (f[i] - moved[i]) / h;
            }
        }
        parameters[l] = p;
    }
    differenceColumnsFinite = columns && !(carried >> 63);
    return 1;
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::IterationJacobian(double* x, long n, double* f, double* weights,
                                                              UserRegressionCallback callback, double* parameters,
                                                              long k, long kf, int* freeFlags, double* steps,
                                                              double* d)
{
    jacobianInColumns = 0;
    try {
        iterationColumns.resize(static_cast<size_t>(kf) * (static_cast<size_t>(n) + 1));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    JacobianColumns columns{iterationColumns.data(), n + 1};
    if (!DifferenceJacobian(x, n, f, weights, callback, parameters, k, freeFlags, steps, d, nullptr, &columns, 0))
        return 0;
    jacobianInColumns = static_cast<int>(kf);
    return 1;
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::USERdef_Rewind_we(double* x, long n, UserRegressionCallback callback,
                                                              double* parameters, long k, double* values, double& eta,
                                                              int& digits)
{
    int wanted = 0, row = 1;
    TEST_RAD_Eig(wanted, x, static_cast<int>(n), 0, 0, row);
    std::vector<double> start(parameters, parameters + k + 1);
    double y[5];
    const double root = std::sqrt(kStepEpsilon);
    for (int j = -2; j <= 2; ++j) {
        for (long l = 1; l <= k; ++l) parameters[l] = start[l] * (1.0 + j * root);
        callback(parameters, k, x, n, values, userData, kPurposeNoise, &stopFlag);
        if (stopFlag) return 0;
        y[j + 2] = values[row];
        for (long l = 1; l <= k; ++l) parameters[l] = start[l];
    }
    // A straight line through the five values; what it leaves is the noise.
    const double a = (y[0] + y[1] + y[2] + y[3] + y[4]) * 0.2;
    const double b = (-2 * y[0] - y[1] + y[3] + 2 * y[4]) * 0.1;
    const double s = y[2] != 0.0 && std::isfinite(y[2]) ? 1.0 / y[2] : 1.0;
    double eta0 = kStepEpsilon;
    for (int j = -2; j <= 2; ++j) {
        const double left = std::fabs((y[j + 2] - a - j * b) * s);
        if (std::isfinite(left) && left > eta0) eta0 = left;
    }
    // No good digit at all is the least there can be.
    digits = static_cast<int>(std::trunc(-std::log10(eta0 < 1.0 ? eta0 : 1.0)));
    eta = std::pow(10.0, -digits);
    return 1;
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Record_Backwards(double* x, long n, UserRegressionCallback callback,
                                                             double* parameters, long k, int* fixed, double exemption,
                                                             int digits, double* scale, double* steps)
{
    try {
        StepWork w(static_cast<int>(n));
        w.x = x;
        w.n = static_cast<int>(n);
        w.callback = callback;
        w.parameters = parameters;
        w.k = k;
        const bool allFree = fixed[1] < 0;
        if (digits >= 2 && digits <= 15) {
            w.eta = std::pow(10.0, -digits);
        } else if (!USERdef_Rewind_we(x, n, callback, parameters, k, w.temp.data(), w.eta, digits)) {
            return 0;
        }
        w.tau = std::fmin(std::pow(w.eta, 0.25), 0.01);
        const double fraction = exemption < 0.0 || exemption > 1.0 ? 0.1 : exemption;
        w.exempt = static_cast<int>(std::trunc(static_cast<double>(n) * fraction));
        if (fraction != 0.0 && w.exempt < 1) w.exempt = 1;
        callback(parameters, k, x, n, w.base.data(), userData, kPurposeStart, &stopFlag);
        if (stopFlag) return 0;
        for (long j = 1; j <= k; ++j) {
            if (!allFree && fixed[j] != 0) {
                steps[j] = 0.0;
                continue;
            }
            double typical = scale[1] > 0.0 ? scale[j] : std::fabs(parameters[j]);
            if (typical == 0.0) typical = 1.0;
            if (!Nil_By_Resurge(w, j, typical, &steps[j])) return 0;
        }
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Nil_By_Resurge(StepWork& w, long j, double typical, double* step)
{
    int n = w.n;
    double* p = w.parameters;
    const double start = p[j];
    double T = std::fmax(std::fabs(start), std::fabs(typical));
    if (T == 0.0 || !std::isfinite(T)) T = 1.0;
    w.sigma = start >= 0.0 ? 1.0 : -1.0;
    const double cubeEta = std::cbrt(w.eta);
    // the curvature step
    const double c = MakeRepresentable(start, std::cbrt(3.0) * cubeEta * T * w.sigma);
    p[j] = start + c;
    w.callback(p, w.k, w.x, n, w.plus.data(), userData, kPurposeStepTrial, &stopFlag);
    if (stopFlag) return 0;
    p[j] = start - c;
    w.callback(p, w.k, w.x, n, w.minus.data(), userData, kPurposeStepTrial, &stopFlag);
    if (stopFlag) return 0;
    p[j] = start;
    const double* b = w.base.data();
    const double* u = w.plus.data();
    const double* m = w.minus.data();
    for (int i = 1; i <= n; ++i) w.temp[i] = ReplacedSize(std::fabs(u[i] + m[i] - 2.0 * b[i]), b[i]);
    double g = 0;
    Gjennomsnitt_Below(w.temp.data(), n, g);
    const double kappa = std::fabs(g / (c * c));
    for (int i = 1; i <= n; ++i) w.temp[i] = ReplacedSize(std::fabs(u[i] + b[i] + m[i]), b[i]);
    Gjennomsnitt_Below(w.temp.data(), n, g);
    const double phi = std::fabs(g / 3.0);
    double low = T * std::pow(w.eta, 2.0 / 3.0);
    double mid = std::sqrt(T * std::pow(w.eta, 2.0 / 3.0)) * std::sqrt(T * cubeEta);
    double up = T * cubeEta;
    // the step that balances truncation against noise
    double h = kappa != 0.0 ? w.sigma * 2.0 * std::sqrt(w.eta) * std::sqrt(phi) / std::sqrt(kappa) : w.sigma * T;
    if (!(std::fabs(h) <= T)) h = w.sigma * T;
    h = MakeRepresentable(start, h);
    if (h == 0.0) {
        const double small = kStepEpsilon * start;
        h = MakeRepresentable(start, small != 0.0 ? small : kStepEpsilon);
    }
    w.absolute = 10.0 * w.eta * phi;
    // its check: forward against central quotients
    p[j] = start + h;
    w.callback(p, w.k, w.x, n, w.trial.data(), userData, kPurposeStepTrial, &stopFlag);
    if (stopFlag) return 0;
    p[j] = start;
    Beregn_Curl_For_Matrix(n, h, w.trial.data(), w.base.data(), w.forward.data());
    Beregn_Curl_For_Matrix(n, 2.0 * c, w.plus.data(), w.minus.data(), w.central.data());
    int count = 0;
    Avikk_Fra_Hvor_Mye_Vi_Taaler(n, w.forward.data(), w.central.data(), w.tau, w.absolute, count, w.flags.data());
    const int ok = count > w.exempt ? Velg_HvorTore_Steg(w, j, h, w.forward.data(), low, mid, up)
                                    : Tilpass_Hvow_Store_Skritt_Som_Boer_tas(w, j, h, w.forward.data(), low, mid, up);
    if (!ok) return 0;
    *step = std::fabs(h) / T;
    return 1;
}

namespace {

// True when a trial step has left its range (or become 0 or not finite): growing steps
// end above up, shrinking ones below low.
inline bool StepLeftRange(double h, double factor, double low, double up)
{
    if (h == 0.0 || !std::isfinite(h)) return true;
    return factor > 1.0 ? !(std::fabs(h) <= up) : !(std::fabs(h) >= low);
}

// An upper bound on the trial steps of one search, whatever the arithmetic does.
constexpr int kStepSearchLimit = 1000;

} // namespace

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::TryTheStep(StepWork& w, long j, double start, double trial, int purpose,
                                                        double* current, int* count)
{
    int n = w.n;
    double* p = w.parameters;
    for (int i = 1; i <= n; ++i) w.previous[i] = current[i];
    p[j] = start + trial;
    w.callback(p, w.k, w.x, n, w.trial.data(), userData, purpose, &stopFlag);
    if (stopFlag) return 0;
    p[j] = start;
    Beregn_Curl_For_Matrix(n, trial, w.trial.data(), w.base.data(), current);
    *count = 0;
    Avikk_Fra_Hvor_Mye_Vi_Taaler(n, current, w.previous.data(), w.tau, w.absolute, *count, w.flags.data());
    return 1;
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Velg_HvorTore_Steg(StepWork& w, long j, double& h, double* q, double& low,
                                                               double& mid, double& up)
{
    int n = w.n;
    double* p = w.parameters;
    const double start = p[j];
    for (int i = 1; i <= n; ++i) w.saved[i] = q[i];
    std::vector<double>& current = w.forward;   // q itself
    double factor = std::fabs(h) > mid ? 0.1 : 10.0;
    double trial = MakeRepresentable(start, factor * h);
    int best = n + 1;
    double s1 = factor * h, s2 = factor * h;
    for (int phase = 0, loops = 0; phase < 2 && loops < kStepSearchLimit; ++loops) {
        bool exhausted = trial == 0.0 || !std::isfinite(trial);
        if (!exhausted) {
            int count = 0;
            if (!TryTheStep(w, j, start, trial, kPurposeStepSearch, current.data(), &count)) return 0;
            if (count <= w.exempt) {
                // of this step and the one before it, the one nearer to mid
                const double before = trial / factor;
                const bool thisOne = std::fabs(std::fabs(trial) - mid) <= std::fabs(std::fabs(before) - mid);
                h = thisOne ? trial : before;
                if (phase == 1) return 1;
                return Tilpass_Hvow_Store_Skritt_Som_Boer_tas(w, j, h, thisOne ? current.data() : w.previous.data(),
                                                              low, mid, up);
            }
            if (count < best) {
                best = count;
                s1 = trial;
                s2 = trial / factor;
            }
            trial = MakeRepresentable(start, factor * trial);
            exhausted = StepLeftRange(trial, factor, low, up);
        }
        if (!exhausted) continue;
        if (phase == 0) {
            factor = 1.0 / factor;
            trial = MakeRepresentable(start, factor * h);
            for (int i = 1; i <= n; ++i) current[i] = w.saved[i];
            low *= std::cbrt(w.eta);
            up /= std::cbrt(w.eta);
            phase = 1;
        } else {
            h = std::fabs(s1) < std::fabs(s2) ? s1 : s2;
            return 1;
        }
    }
    h = std::fabs(s1) < std::fabs(s2) ? s1 : s2;
    return 1;
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Tilpass_Hvow_Store_Skritt_Som_Boer_tas(StepWork& w, long j, double& h,
                                                                                   double* q, double low, double mid,
                                                                                   double up)
{
    if (low <= std::fabs(h) && std::fabs(h) <= up) return 1;
    int n = w.n;
    double* p = w.parameters;
    const double start = p[j];
    double factor, trial;
    if (std::fabs(h) > mid) {
        trial = w.sigma * up;
        factor = 10.0;
    } else {
        trial = w.sigma * low;
        factor = 0.1;
    }
    trial = MakeRepresentable(start, trial);
    std::vector<double> current(q, q + n + 1);
    for (int pass = 0; pass < kStepSearchLimit; ++pass) {
        if (trial == 0.0 || !std::isfinite(trial)) return 1;
        int count = 0;
        if (!TryTheStep(w, j, start, trial, kPurposeStepAdjustment, current.data(), &count)) return 0;
        if (count <= w.exempt) {
            h = pass == 0 ? trial : trial / factor;
            return 1;
        }
        trial = MakeRepresentable(start, factor * trial);
        if (factor > 1.0 ? !(std::fabs(trial) <= std::fabs(h)) : !(std::fabs(trial) >= std::fabs(h))) return 1;
    }
    return 1;
}
