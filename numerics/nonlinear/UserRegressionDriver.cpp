// The user-model regression solver: the object, its fixed settings, the input checks, the
// allocation of the work arrays and the main loop that evaluates the model for the
// iteration until it ends, then reports the result code.
#include "numerics/nonlinear/UserRegression.h"

#include "foundation/files/SimpleTextFiles.h"
#include "numerics/nonlinear/IterationSubscripts.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// The report lines, written only when a report writer is attached (none is, in this system).
void ReportText(SimpleASCIIFileWriteobject* report, const char* text)
{
    // A null writer makes each of these helpers do nothing, so code such as the input checks may
    // call them without testing for a writer first.
    if (report) report->WriteString(text);
}

void ReportNumber(SimpleASCIIFileWriteobject* report, double value)
{
    if (report) report->WriteDFP(value);
}

void ReportLineEnd(SimpleASCIIFileWriteobject* report)
{
    if (report) report->WriteCR();
}

// The parameters left free: all k when fixed[1] is negative (none fixed), else those of
// fixed[1..k] that are 0.
long FreeParameterCount(const int* fixed, long k)
{
    // Only element 1 decides whether the rest of the array counts. The default settings pass just
    // two elements, so reading fixed[2] before this test would run past their end.
    if (fixed[1] < 0) return k;
    long count = 0;
    for (long j = 1; j <= k; ++j)
        if (fixed[j] == 0) ++count;
    return count;
}

} // namespace

// The whole fit runs here; afterwards the object only holds resultCode and stopFlag for reading. x
// and y are copied because the solver indexes from 1, while parameters goes through uncopied, so
// the caller's array must already be 1-based and is overwritten as the fit proceeds.
BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas(double* x, double* y, long n,
                                                                               void* userData0, double* parameters,
                                                                               long parameterCount,
                                                                               UserRegressionCallback callback,
                                                                               int maxIterations)
    : userData(userData0)
{
    stopFlag = 0;
    reportWriter = nullptr;
    indexBase = 1;
    guardThreshold = 0;
    // The clamp serves the allocation sizes and the copy loop alone. The original n still goes on
    // to the input checks, which refuse it when it is below the number of free parameters.
    const long count = n > 0 ? n : 0;
    double* xs = static_cast<double*>(std::calloc(static_cast<size_t>(count) + 2, sizeof(double)));
    double* ys = static_cast<double*>(std::calloc(static_cast<size_t>(count) + 2, sizeof(double)));
    double* residuals = static_cast<double*>(std::calloc(static_cast<size_t>(count) + 2, sizeof(double)));
    if (xs && ys && residuals) {
        for (long i = 0; i < count; ++i) {
            xs[i + 1] = x[i];
            ys[i + 1] = y[i];
        }
        UserDefined_Regression(xs, ys, n, callback, parameters, parameterCount, residuals, maxIterations);
    } else {
        // No callback has been made at this point, so this code can be seen only in the member.
        resultCode = kUserRegressionNoMemory;
    }
    // free accepts null, so a partly failed allocation shares this cleanup with a finished fit.
    std::free(residuals);
    std::free(ys);
    std::free(xs);
    // An attached writer belongs to this object and ends with the fit, which leaves the destructor
    // nothing to release by hand.
    delete reportWriter;
    reportWriter = nullptr;
}

BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::~BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas() {}

// A first element of -1 in these arrays means that nothing was supplied. They have no element 2,
// so code that receives them must test element 1 before it reads further.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::UserDefined_Regression(double* x, double* y, long n,
                                                                    UserRegressionCallback callback,
                                                                    double* parameters, long k, double* residuals,
                                                                    int maxIterations)
{
    int fixed[2] = {0, -1};          // every parameter free
    double steps[2] = {0, -1.0};     // steps chosen automatically
    double scale[2] = {0, -1.0};     // automatic scaling
    // No weights, one column of x with n rows, the default tolerances and step bound, the
    // covariance from the Jacobian, nothing stored for the caller.
    UserDefined_Entry1(x, 1, n, y, n, nullptr, callback, parameters, k, fixed, steps, 1, maxIterations, -1.0, -1.0,
                       scale, -1.0, 0, residuals);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::UserDefined_Entry1(
    double* x, long xColumns, long xRows, double* y, long n, double* weights, UserRegressionCallback callback,
    double* parameters, long k, int* fixed, double* steps, long stepLength, int maxIterations,
    double relativeTolerance, double parameterTolerance, double* scale, double stepBound, int covarianceSelector,
    double* residuals)
{
    // A stop by the callback leaves this 0 in place, so a 0 read from the object means convergence
    // only when stopFlag is clear too.
    resultCode = kUserRegressionConverged;
    const long kf = FreeParameterCount(fixed, k);
    if (reportWriter) {
        ReportText(reportWriter, "Num Parameters = ");
        ReportNumber(reportWriter, static_cast<double>(kf));
        // The size of the published work areas, for the report only.
        const long s = steps[1] <= 0.0 ? 1 : 0;
        const long a3 = std::max(2 * s * (k + n), k + kf + 60);
        const long f = std::max(s * (9 * n + std::max(n, k)), n * (k + 3) + kf * (3 * kf + 37) / 2 + 94);
        int size = 0;
        // Both sizes are computed as long and capped before the narrowing, because the size helper
        // takes 32-bit arguments.
        Userdefined_Entry_P(14, 0, static_cast<int>(std::min<long>(a3, INT_MAX)), 0, 0, 0, 'D',
                            static_cast<int>(std::min<long>(f, INT_MAX)), size);
        ReportText(reportWriter, "Count = ");
        ReportNumber(reportWriter, size);
    }
    // This has to precede the step selection and the allocations, which rely on k being at least 1
    // and on n reaching the number of free parameters. A refusal makes no callback.
    if (!Userdefined_Level1(xColumns, xRows, n, weights, k, fixed, steps, stepLength, scale)) {
        resultCode = kUserRegressionFailed;
        return;
    }
    // The copy has room for a step per parameter even when the caller passed a single element, and
    // the selection writes into it, so the caller's steps stay as they were.
    double* stepCopy = static_cast<double*>(std::calloc(static_cast<size_t>(k) + 2, sizeof(double)));
    if (!stepCopy) {
        resultCode = kUserRegressionNoStepMemory;
        return;
    }
    for (long j = 1; j <= stepLength && j <= k; ++j) stepCopy[j] = steps[j];
    if (steps[1] <= 0.0) {
        // A 0 return has two causes, told apart by stopFlag: set, the user ended the fit and the
        // code stays 0; clear, memory ran out and the code becomes -10000.
        if (!Record_Backwards(x, n, callback, parameters, k, fixed, -1.0, 0, scale, stepCopy) || stopFlag) {
            // Without steps there is no fit; a stop ends it silently.
            if (!stopFlag) resultCode = kUserRegressionNoStepMemory;
            std::free(stepCopy);
            return;
        }
    }
    BackSub_NIL(x, y, n, weights, callback, parameters, k, fixed, stepCopy, maxIterations, relativeTolerance,
                parameterTolerance, scale, stepBound, covarianceSelector, residuals);
    std::free(stepCopy);
}

// Sets the flag but never clears it, so several checks can add up in one flag. The caller must
// start it at 0.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Current_Strap(long value, long bound, int& flag)
{
    if (value < bound) flag = 1;
}

// Returns how many observations carry weight, since one with weight 0 adds nothing to the sum of
// squares. Without weights all n count. A negative weight is counted as well but reported through
// negative.
long BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Vekt_Around(double* weights, long n, int& negative)
{
    negative = 0;
    if (!weights) return n;
    long nonZero = 0;
    for (long i = 1; i <= n; ++i) {
        if (weights[i] < 0.0) negative = 1;
        if (weights[i] != 0.0) ++nonZero;
    }
    return nonZero;
}

// Returns the number of free parameters. Whatever is not 0 counts as fixed, negative entries
// included; the special meaning of a negative fixed[1] must be handled before this call.
long BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Swap_All_Entries(int* fixed, long k, long& nonZero)
{
    long zeros = 0;
    nonZero = 0;
    for (long j = 1; j <= k; ++j) {
        if (fixed[j] == 0)
            ++zeros;
        else
            ++nonZero;
    }
    return zeros;
}

// The test is written as not greater than zero, so a NaN fails it along with zero and negative
// values. A length of 0 passes.
int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::NAN_Handler2(double* v, long length)
{
    for (long i = 1; i <= length; ++i)
        if (!(v[i] > 0.0)) return 0;
    return 1;
}

// skipRows leaves out the row comparison when k or n has already been refused, as n is then no
// useful bound. The column count is checked either way.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Rewind_To_level_B(long xColumns, long xRows, long n, int skipRows,
                                                               int& flag)
{
    Current_Strap(xColumns, 1, flag);
    if (!skipRows) Current_Strap(xRows, n, flag);
}

// Collects its findings in separate flags instead of returning at the first, and guards the checks
// that depend on earlier ones: with k below 1 neither fixed, steps nor scale is read here.
int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Userdefined_Level1(long xColumns, long xRows, long n, double* weights,
                                                               long k, int* fixed, double* steps, long stepLength,
                                                               double* scale)
{
    int parameterError = 0, observationError = 0, flagError = 0, columnError = 0, vectorError = 0;
    Current_Strap(k, 1, parameterError);
    if (parameterError) ReportText(reportWriter, "ERROR 1 !!!");
    // Becomes the number of free parameters, which the observations must at least equal. With k =
    // 4 and fixed = 0, 1, 0, 0 it is 3, so n = 3 passes and n = 2 fails.
    long compared = k;
    if (!parameterError) {
        bool skip = false;
        if (fixed[1] >= 0) {
            long nonZero = 0;
            compared = Swap_All_Entries(fixed, k, nonZero);
            Current_Strap(compared, 1, flagError);
            // With no free parameter the bound would be 0 and comparing n with it would say
            // nothing, so the observation checks are skipped; flagError alone refuses the input.
            skip = flagError != 0;
        }
        if (!skip) {
            Current_Strap(n, compared, observationError);
            if (weights) {
                int negative = 0;
                const long nonZero = Vekt_Around(weights, n, negative);
                if (negative) observationError = 1;
                // Weighted-out observations do not help to determine parameters: n = 5 with
                // weights 1, 1, 0, 0, 0 leaves 2, too few for 3 free parameters.
                Current_Strap(nonZero, compared, observationError);
            }
        }
    }
    Rewind_To_level_B(xColumns, xRows, n, parameterError || observationError, columnError);
    if (!parameterError) {
        // A first element of 0 or less asks for automatic values, so the vector is examined only
        // when element 1 is positive.
        if (steps[1] > 0.0 && !NAN_Handler2(steps, stepLength)) vectorError = 1;
        if (scale[1] > 0.0 && !NAN_Handler2(scale, k)) vectorError = 1;
    }
    return !(parameterError || observationError || flagError || columnError || vectorError);
}

// Owns every work array of the main loop. Userdef_Detach returns from several places when the fit
// is stopped, and keeping allocation and release here lets it do so without any cleanup of its
// own.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::BackSub_NIL(double* x, double* y, long n, double* weights,
                                                         UserRegressionCallback callback, double* parameters, long k,
                                                         int* fixed, double* steps, int maxIterations,
                                                         double relativeTolerance, double parameterTolerance,
                                                         double* scale, double stepBound, int covarianceSelector,
                                                         double* residuals)
{
    resultCode = kUserRegressionConverged;
    const long kf = FreeParameterCount(fixed, k);
    // The iteration indexes with 32-bit integers: sizes beyond them are as unavailable as
    // memory that ran out.
    if (n > INT_MAX / 4 || k > 20000 || VSize(n, kf) > INT_MAX / 2 || (n + 1) > LONG_MAX / (k + 2)) {
        resultCode = kUserRegressionNoMemory;
        return;
    }
    int* freeFlags = static_cast<int*>(std::calloc(static_cast<size_t>(k) + 2, sizeof(int)));
    int* iv = static_cast<int*>(std::calloc(static_cast<size_t>(IVSize(kf)), sizeof(int)));
    double** jacobian = static_cast<double**>(std::calloc(static_cast<size_t>(n) + 1, sizeof(double*)));
    // All rows share one block, so a single free releases them and the row pointers need only
    // arithmetic.
    double* jacobianValues =
        static_cast<double*>(std::calloc(static_cast<size_t>(n) * static_cast<size_t>(k + 2), sizeof(double)));
    double* packed = static_cast<double*>(std::calloc(static_cast<size_t>(kf) + 2, sizeof(double)));
    double* model = static_cast<double*>(std::calloc(static_cast<size_t>(n) + 2, sizeof(double)));
    double* v = static_cast<double*>(std::calloc(static_cast<size_t>(VSize(n, kf)), sizeof(double)));
    if (freeFlags && iv && jacobian && jacobianValues && packed && model && v) {
        // Row i starts (i - 1)(k + 2) doubles into the block: with k = 3 the rows lie 5 apart and
        // row 2 starts at offset 5. Pointer 0 stays null from calloc.
        for (long i = 1; i <= n; ++i) jacobian[i] = jacobianValues + (i - 1) * (k + 2);
        // Spells the negative fixed[1] out as a 0 for each parameter, so that later loops can test
        // freeFlags[j] without knowing the special case.
        for (long j = 1; j <= k; ++j) freeFlags[j] = fixed[1] < 0 ? 0 : fixed[j];
        Userdef_Detach(x, y, n, weights, callback, parameters, k, kf, freeFlags, steps, maxIterations,
                       relativeTolerance, parameterTolerance, scale, stepBound, covarianceSelector, iv, jacobian,
                       packed, model, v, residuals);
    } else {
        resultCode = kUserRegressionNoMemory;
    }
    std::free(v);
    std::free(model);
    std::free(packed);
    std::free(jacobianValues);
    std::free(jacobian);
    std::free(iv);
    std::free(freeFlags);
}

// Keeps the order of the free parameters: values 2, 5, 7 with flags 0, 1, 0 pack to 2, 7. packed
// must hold as many values as there are zero flags.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::RESET_KILL_VGT(double* parameters, long k, int* freeFlags,
                                                            double* packed)
{
    for (long j = 1, l = 0; j <= k; ++j)
        if (freeFlags[j] == 0) packed[++l] = parameters[j];
}

// The inverse of the packing, valid only with the same flags. Fixed parameters are never written
// and so keep their starting values throughout the fit.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Record_next_Iter(double* packed, long k, int* freeFlags,
                                                              double* parameters)
{
    for (long j = 1, l = 0; j <= k; ++j)
        if (freeFlags[j] == 0) parameters[j] = packed[++l];
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Find_Best_Match(double* parameters, long k, long kf, long n,
                                                             int* freeFlags, int maxIterations,
                                                             double relativeTolerance, double parameterTolerance,
                                                             double* scale, double stepBound, int covarianceSelector,
                                                             int* iv, double* v, double* packed)
{
    using namespace nl2;
    RESET_KILL_VGT(parameters, k, freeFlags, packed);
    // Has to come before the settings below: it is handed iv and v whole, and what is written
    // after it is what stands.
    Older_Vs_LAst(iv, v);
    const int m = maxIterations > 0 ? maxIterations : 21;
    iv[kMxiter] = m;
    // The cap keeps the doubling from overflowing. The default of 21 iterations gives 42 trial
    // points.
    iv[kMxfcal] = m > INT_MAX / 2 ? INT_MAX : 2 * m;
    v[kAfctol] = DBL_MIN;
    // A tolerance outside its range is ignored and the value already in v stays. The default
    // settings pass -1 for both, so neither is replaced.
    if (relativeTolerance >= LEAST_SQR_TEMP(3) && relativeTolerance <= 0.1) v[kRfctol] = relativeTolerance;
    if (parameterTolerance >= 0.0 && parameterTolerance <= 1.0) v[kXctol] = parameterTolerance;
    v[kLmax0] = stepBound > 0.0 ? stepBound : 100.0;
    iv[kCovprt] = 0;
    iv[kOutlev] = 0;
    iv[kNiter] = 0;
    iv[kCnvcod] = 0;
    iv[kParprt] = 0;
    iv[kSolprt] = 0;
    iv[kStatpr] = 0;
    iv[kX0prt] = 0;
    // The scale factors live inside v; the - 1 makes d indexable from 1. With n = 10 and kf = 2
    // the offset is 151, so d[1] is v[151] and d[2] is v[152]. Userdef_Detach forms the same
    // pointer, and both must use the same formula.
    double* d = v + ScaleOffset(n, kf) - 1;
    for (long j = 1, l = 0; j <= k; ++j) {
        if (freeFlags[j] != 0) continue;
        ++l;
        // A scale factor is the reciprocal of a typical size, so a scaled parameter is about 1: a
        // start of 0.01 gives d = 100. A given size wins when it is larger: size 0.5 with that
        // start gives 2. In automatic scaling a start of exactly 0 gets 1, which avoids the
        // division by zero.
        const double p = std::fabs(parameters[j]);
        if (scale[1] > 0.0)
            d[l] = 1.0 / std::fmax(std::fabs(scale[j]), p);
        else
            d[l] = p != 0.0 ? 1.0 / p : 1.0;
    }
    if (scale[1] > 0.0) {
        v[kDinit] = -1.0;
        iv[kDtype] = 0;   // fixed scaling keeps d as given
    }
    const int a = covarianceSelector;
    // Selectors 2 and 5 give 2, 3 and 6 give 1, the others 3. The sign that 4 to 6 receive
    // disappears in the abs at the end, so 2 and 5 both store -2, and the default selector 0
    // stores -3.
    int request = 3;
    if (a == 2 || a == 5) request = 2;
    if (a == 3 || a == 6) request = 1;
    if (a >= 4 && a <= 6) request = -request;
    // The derivatives are always approximated: the covariance comes without further
    // requests for Jacobians.
    iv[kCovreq] = -std::abs(request);
}

// Serves the iteration, which never calls the model itself: Curve_Detach returns with a request in
// iv[1], and this loop supplies residuals or a Jacobian and calls it again. The callback sees the
// full parameter array, the iteration only the packed free ones.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Userdef_Detach(
    double* x, double* y, long n, double* weights, UserRegressionCallback callback, double* parameters, long k,
    long kf, int* freeFlags, double* steps, int maxIterations, double relativeTolerance, double parameterTolerance,
    double* scale, double stepBound, int covarianceSelector, int* iv, double** jacobian, double* packed,
    double* model, double* v, double* residuals)
{
    Find_Best_Match(parameters, k, kf, n, freeFlags, maxIterations, relativeTolerance, parameterTolerance, scale,
                    stepBound, covarianceSelector, iv, v, packed);
    double* d = v + ScaleOffset(n, kf) - 1;
    // Curve_Detach takes these by int reference, hence the named copies. BackSub_NIL has already
    // refused sizes that would not fit.
    int count = static_cast<int>(n), rows = static_cast<int>(n), p = static_cast<int>(kf);
    bool firstPass = true, done = false, evaluate = true;
    // Runs one step and unpacks the point it now concerns before any callback can read parameters.
    // Code 1 sets evaluate, code 2 leaves both flags false so that a Jacobian follows, and 3 or
    // more sets done.
    auto iterate = [&]() {
        Curve_Detach(d, iv, jacobian, count, rows, p, residuals, v, packed);
        Record_next_Iter(packed, k, freeFlags, parameters);
        const int code = iv[1];
        evaluate = code < 2;
        if (code >= 3) done = true;
    };
    for (;;) {
        if (evaluate) {
            // The stop flag is tested after each callback and before its output is used, because a
            // stopped callback need not have filled the array.
            callback(parameters, k, x, n, model, userData, kPurposeTrialPoint, &stopFlag);
            if (stopFlag) return;
            if (reportWriter) {
                ReportText(reportWriter, "Calc Res  Y est Y ");
                ReportLineEnd(reportWriter);
                for (long i = 1; i <= n; ++i) {
                    ReportNumber(reportWriter, y[i]);
                    ReportNumber(reportWriter, model[i]);
                    ReportLineEnd(reportWriter);
                }
            }
            for (long i = 1; i <= n; ++i) {
                residuals[i] = y[i] - model[i];
                // The square root makes the plain sum of squares the weighted one: a weight of 4
                // doubles the residual and so quadruples its square.
                if (weights) residuals[i] *= std::sqrt(weights[i]);
            }
            callback(parameters, k, x, n, residuals, userData, kPurposeResiduals, &stopFlag);
            if (stopFlag) return;
            // At the start the iteration is not consulted yet. The pass goes straight on to the
            // Jacobian, so the first call of iterate finds both the residuals and the derivatives
            // of the starting point.
            if (firstPass) {
                firstPass = false;
                evaluate = false;
            } else {
                iterate();
                // Another trial point is wanted, so the costly Jacobian is skipped. Otherwise the
                // step asked for a Jacobian or ended the fit, and both cases go on below.
                if (evaluate) continue;
            }
        }
        if (reportWriter) {
            ReportLineEnd(reportWriter);
            ReportText(reportWriter, "IterationReport");
            ReportLineEnd(reportWriter);
            ReportText(reportWriter, "ParaMeters");
            ReportLineEnd(reportWriter);
            for (long j = 1; j <= k; ++j) ReportNumber(reportWriter, parameters[j]);
            ReportLineEnd(reportWriter);
            ReportLineEnd(reportWriter);
            ReportText(reportWriter, "What Is Going ON");
            ReportLineEnd(reportWriter);
            ReportNumber(reportWriter, iv[1] - 2);
            ReportLineEnd(reportWriter);
            ReportLineEnd(reportWriter);
        }
        // done may have been set above in this pass or by the call at the bottom of the previous
        // one; in the latter case evaluate is false and control arrives here without a new trial
        // point.
        if (done) {
            // Refills model at the final parameters, which may differ from the last trial point.
            // The final Jacobian and the final checks both use these values.
            callback(parameters, k, x, n, model, userData, kPurposeFinalPoint, &stopFlag);
            if (stopFlag) return;
        } else {
            // The iteration may have gone back to an earlier point with its residuals: the
            // model values of the point it asks about come from those residuals.
            for (long i = 1; i <= n; ++i) model[i] = y[i] - (weights ? residuals[i] / std::sqrt(weights[i]) : residuals[i]);
        }
        // The final Jacobian goes into the rows, where the final checks read it; those of the
        // iteration straight into its columns.
        const int computed = done ? UserCore_Simle(x, n, model, weights, callback, parameters, k, freeFlags, steps, d,
                                                   jacobian, 1)
                                  : IterationJacobian(x, n, model, weights, callback, parameters, k, kf, freeFlags,
                                                      steps, d);
        if (!computed) return;   // stopped, or no memory for the work vector
        // Leaves only after the final Jacobian is in the rows, since the final checks below
        // receive them.
        if (done) break;
        iterate();
    }

    // the result code of the iteration's code
    int code = iv[1];
    int warnings[11];
    Set_TheInternal_Error_Value(code, warnings);
    // Four codes of the iteration fall together as convergence. Codes not listed in this chain, 11
    // for example, end as a failed fit.
    if (code >= 3 && code <= 6)
        resultCode = kUserRegressionConverged;
    else if (code == 7)
        resultCode = kUserRegressionSingular;
    else if (code == 8)
        resultCode = kUserRegressionFalseConvergence;
    else if (code == 9 || code == 10)
        resultCode = kUserRegressionLimit;
    else if (code == 12)
        resultCode = kUserRegressionCode12;
    else
        resultCode = kUserRegressionFailed;
    // The test for convergence keeps this from overwriting a more telling code: a fit that hit its
    // limit stays 6 even without a covariance.
    if (iv[nl2::kCovmat] <= 0 && resultCode == kUserRegressionConverged) resultCode = kUserRegressionNoCovariance;
    // Comes before the last callback, so that a result code changed by these checks is the one
    // reported.
    UserDef_Omring(n, kf, y, weights, model, residuals, iv, v, jacobian);
    // The result code travels in the parameterCount argument, so a callback must look at purpose
    // before it treats that number as a length or touches the null pointers.
    callback(nullptr, resultCode, nullptr, 0, nullptr, userData, kPurposeResultCode, &stopFlag);
}

// Needs room for 11 elements, as 1 to 10 are cleared. The element marked has the number of the
// matching result code: iteration code 7 marks 3, code 9 or 10 marks 6. code itself is not
// changed.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Set_TheInternal_Error_Value(int& code, int* warnings)
{
    for (int i = 1; i <= 10; ++i) warnings[i] = 0;
    if (code == 12) warnings[2] = 1;
    if (code == 7) warnings[3] = 1;
    if (code == 8) warnings[5] = 1;
    if (code == 9 || code == 10) warnings[6] = 1;
}

// Counts the elements 1 to m equal to value; an m of 0 or less gives 0.
int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::ICNTI(int* v, int& m, int value)
{
    int count = 0;
    for (int i = 1; i <= m; ++i)
        if (v[i] == value) ++count;
    return count;
}

// Writes the decimal digits right-aligned with leading zeros: 407 in 5 digits gives 0, 0, 4, 0, 7,
// and in 2 digits only the low ones, 0, 7. A negative code becomes ones with a closing 2, so 3
// digits give 1, 1, 2. With digits at 0 or below, out is untouched.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::NIX_DOWN_ONE_STEP(int& code, int& digits, int* out)
{
    if (digits <= 0) return;
    if (code < 0) {
        for (int i = 1; i < digits; ++i) out[i] = 1;
        out[digits] = 2;
        return;
    }
    long rest = code;
    for (int i = digits; i >= 1; --i) {
        out[i] = static_cast<int>(rest % 10);
        rest /= 10;
    }
}

// Adds up a work area, halving the first group of counts. With the arguments of the report above,
// a3 = 67 and f = 200 give (67 + 42 + 11) / 2 + 200 = 260. Kind 'S' halves f as well, rounding up.
// The sum is formed in long and capped at INT_MAX.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Userdefined_Entry_P(int a1, int a2, int a3, int a4, int a5, int a6,
                                                                 char kind, int f, int& size)
{
    long s = (static_cast<long>(a2) + a3 + a4 + 3L * a1 + 11) / 2 + a5 + a6;
    s += kind == 'S' ? (static_cast<long>(f) + 1) / 2 : f;
    size = static_cast<int>(s > INT_MAX ? INT_MAX : s);
}

// Takes count by value because the kernel wants a reference to an int; the kernel's return value
// is dropped.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Neo_Activate(int count, double* v)
{
    (void)NULL_ALL_ENTRIES(count, v, 1);
}

// May return without writing flag, so the caller must give it a value first. In mode 1 it is
// written only at iteration 1, at the limit or for a code above 2; code 10 blocks it in every
// mode. When written it is 1 on multiples of four: iteration 8 gives 1, iteration 9 gives 0.
void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::GARMENT_LSQ_TEST_ENTRY_A4(unsigned char& flag, int mode, int iterations,
                                                                      int limit, int code)
{
    if (code == 10) return;
    if (mode == 1 && iterations != 1 && iterations != limit && code <= 2) return;
    flag = iterations % 4 == 0 ? 1 : 0;
}
