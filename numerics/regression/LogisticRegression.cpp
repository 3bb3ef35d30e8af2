/*
 * Runs the whole fit inside the constructor: copy and standardise the columns, take Newton steps
 * until -2 log-likelihood settles, turn the slopes back into the data's units, then classify the
 * rows and group the outcomes by the last predictor. The stages share the member arrays and depend
 * on this order, because later ones overwrite what earlier ones read. The newton array serves
 * twice, first as the equations of a step and, after elimination, as the inverse information
 * behind the standard errors. ChiSquare gives the model's p and, through BackTrace, that of each
 * slope.
 */
#include "numerics/regression/LogisticRegression.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

double* MakeZeroed(long n)
{
    // Failure comes back as null, not as an exception, and the trailing parentheses zero the
    // elements, which the running sums in means and scales rely on.
    return new (std::nothrow) double[n > 0 ? n : 1]();
}

}  // namespace

double LogisticRegressionClass::ChiSquare(double x, long df)
{
    // Builds the first term of the lower-tail series, e^(-x/2) times x/df, x/(df-2) and so on down
    // to 2 or 3; an odd df adds the factor sqrt(2x/π). For x = 2, df = 2 it is e^-1 = 0.368.
    double p = std::exp(-x / 2.0);
    if (df % 2 == 1) p *= std::sqrt(2.0 * x / 3.141592653589793);
    long k = df;
    while (k > 1) {
        p = p * x / k;
        k -= 2;
    }
    // Each further term is the last times x/(df+2), x/(df+4) and so on. For x = 2, df = 2 the
    // terms 0.368, 0.184, 0.061, ... add up to 0.632, and the upper tail returned is 0.368.
    double sum = p, term = p, a = static_cast<double>(df);
    while (term > 1e-6 * sum) {
        a += 2.0;
        term = term * x / a;
        sum += term;
    }
    return 1.0 - sum;
}

double LogisticRegressionClass::BackTrace(double z)
{
    // The square of a standard normal value is chi-square with 1 degree of freedom, so z = 1.96
    // gives x = 3.84 and p of about 0.05.
    return ChiSquare(z * z, 1);
}

LogisticRegressionClass::LogisticRegressionClass(double** data, long predictors, long rows, long maxIterations,
                                                 int predictedAsProbability, int* status)
{
    *status = 0;
    if (predictors < 1 || rows < 1 || predictors > 100000 || rows > INT32_MAX - 2) return;
    nC = static_cast<int32_t>(predictors);
    nR = static_cast<int32_t>(rows);
    if (maxIterations < 1) {
        // No step would be made and the starting likelihood never set.
        SendCharMessage("LogisticRegression: iteration limit below 1", maxIterations);
        return;
    }
    // Row j of newton holds the information matrix in columns 0..nC and the right-hand side in
    // column nC + 1, hence a stride one longer than that of design.
    const long W = nC + 2;     // Newton row stride
    const long D = nC + 1;     // design row stride
    // A failed allocation returns with status 0 and leaves the later pointers null; the object
    // still counts as constructed, so its destructor releases the arrays already obtained.
    if (!(design = MakeZeroed((nR + 1L) * D)) || !(y0 = MakeZeroed(nR + 1L)) || !(y1 = MakeZeroed(nR + 1L)) ||
        !(means = MakeZeroed(W)) || !(scales = MakeZeroed(W)) || !(parameters = MakeZeroed(W)) ||
        !(standardErrors = MakeZeroed(W)) || !(newton = MakeZeroed(W * (nC + 3L))) ||
        !(lastPredictor = MakeZeroed(nR)) || !(predicted = MakeZeroed(nR)) || !(distinctValues = MakeZeroed(nR)) ||
        !(proportions = MakeZeroed(nR)))
        return;
    for (double*& r : results)
        if (!(r = MakeZeroed(nC))) return;

    for (long r = 0; r < nR; r++) {
        design[r * D] = 1.0;
        for (long c = 1; c <= nC; c++) design[r * D + c] = data[c][r];
        lastPredictor[r] = distinctValues[r] = data[nC][r];
        if (data[0][r] != 0.0) {
            y1[r] = 1.0;
            oneCount++;
        } else {
            y0[r] = 1.0;
            zeroCount++;
        }
        const double w = y0[r] + y1[r];
        totalWeight += static_cast<int32_t>(std::ceil(w));
        for (long c = 1; c <= nC; c++) means[c] += w * design[r * D + c];
    }
    // With one class empty the starting log odds below would be infinite.
    if (zeroCount == 0 || oneCount == 0) {
        SendCharMessage("LogisticRegression: a single outcome class");
        return;
    }
    // The spread of each predictor about its mean by a second pass: Σx²/W - x̄² cancels to
    // noise for predictors far from zero (a year), and the standardised design with it.
    for (long c = 1; c <= nC; c++) means[c] /= totalWeight;
    for (long r = 0; r < nR; r++) {
        const double w = y0[r] + y1[r];
        for (long c = 1; c <= nC; c++) {
            const double d = design[r * D + c] - means[c];
            scales[c] += w * d * d;
        }
    }
    for (long c = 1; c <= nC; c++) {
        scales[c] = std::sqrt(scales[c] / totalWeight);
        // Written as a negated comparison so that a NaN spread is refused too; a spread of 0 would
        // be divided by in the standardising loop.
        if (!(scales[c] > 0.0) || !std::isfinite(scales[c])) {
            SendCharMessage("LogisticRegression: a constant predictor", c);
            return;
        }
    }
    means[0] = 0.0;
    scales[0] = 1.0;
    for (long r = 0; r < nR; r++)
        for (long c = 1; c <= nC; c++) design[r * D + c] = (design[r * D + c] - means[c]) / scales[c];

    // With all slopes 0, the best intercept is the log odds of the counts: 30 ones and 10 zeros
    // give ln 3 = 1.0986, a probability of 0.75 on every row. The first pass therefore evaluates
    // the model without predictors.
    parameters[0] = std::log(static_cast<double>(oneCount) / zeroCount);
    // Starting values that force the first two passes; LL = 1e10 also marks the first pass, where
    // LL0 is taken.
    LLp = 2e10;
    LL = 1e10;
    iterations = 0;

    // The previous step's parameters and inverse information, taken back when a step makes
    // the likelihood non-finite.
    double* previousParameters = MakeZeroed(W);
    double* previousNewton = MakeZeroed(W * (nC + 3L));
    // The information matrix's diagonal before each elimination: a pivot that falls to a
    // vanishing share of its own diagonal marks a predictor that the others already give.
    double* diagonal = MakeZeroed(W);
    if (!previousParameters || !previousNewton || !diagonal) {
        delete[] previousParameters;
        delete[] previousNewton;
        delete[] diagonal;
        return;
    }
    bool separated = false, limitReached = false, dependent = false;
    while (std::fabs(LLp - LL) > 1e-5) {
        iterations++;
        if (iterations > maxIterations) {
            limitReached = true;
            break;
        }
        // Only the upper triangle and the right-hand side are accumulated. The last elimination
        // left the inverse here, so they must be cleared; the lower triangle is overwritten by the
        // mirroring further down.
        for (long j = 0; j <= nC; j++)
            for (long k = j; k <= nC + 1; k++) newton[j * W + k] = 0.0;
        double ll = 0.0;
        for (long r = 0; r < nR; r++) {
            const double* row = design + r * D;
            double v = parameters[0];
            for (long c = 1; c <= nC; c++) v += parameters[c] * row[c];
            v = 1.0 / (std::exp(-v) + 1.0);
            const double q = v * (1.0 - v);
            // Accumulates -2 log-likelihood. Once the linear predictor passes about 37, v rounds
            // to 1 and log(1 - v) is minus infinity; even a row with y0 = 0 then adds 0 times
            // infinity, a NaN, which the finiteness test below catches.
            ll = ll - 2.0 * y1[r] * std::log(v) - 2.0 * y0[r] * std::log(1.0 - v);
            for (long j = 0; j <= nC; j++) {
                // The right-hand side is the gradient, the sum of each column times observed minus
                // fitted probability; the matrix weights each row by v(1 - v).
                newton[j * W + nC + 1] += row[j] * (y1[r] * (1.0 - v) - y0[r] * v);
                for (long k = j; k <= nC; k++) newton[j * W + k] += row[j] * row[k] * q * (y0[r] + y1[r]);
            }
        }
        if (!std::isfinite(ll)) {
            // Goes back to the parameters before the last step and the inverse computed at them.
            // LL needs no restoring, since it is assigned only after this test.
            if (iterations > 1) {
                std::memcpy(parameters, previousParameters, sizeof(double) * W);
                std::memcpy(newton, previousNewton, sizeof(double) * W * (nC + 3L));
            }
            separated = true;
            break;
        }
        LLp = LL;
        LL = ll;
        if (LLp == 1e10) LL0 = LL;
        for (long j = 1; j <= nC; j++)
            for (long k = 0; k < j; k++) newton[j * W + k] = newton[k * W + j];
        for (long i = 0; i <= nC; i++) diagonal[i] = newton[i * W + i];
        // Gauss-Jordan elimination in place: writing 1 into the pivot cell before dividing its row
        // lets the inverse grow where the matrix stood, while the last column becomes the step.
        // With one unknown, a pivot of 4 and a right-hand side of 2 leave 0.25 and 0.5.
        for (long i = 0; i <= nC; i++) {
            double s = newton[i * W + i];
            if (!(std::fabs(s) > 1e-10 * std::fabs(diagonal[i]))) {
                dependent = true;
                break;
            }
            newton[i * W + i] = 1.0;
            for (long k = 0; k <= nC + 1; k++) newton[i * W + k] /= s;
            for (long j = 0; j <= nC; j++) {
                if (j == i) continue;
                // The factor is saved before its cell is cleared; the subtraction then leaves that
                // cell's entry of the inverse there.
                s = newton[j * W + i];
                newton[j * W + i] = 0.0;
                for (long k = 0; k <= nC + 1; k++) newton[j * W + k] -= s * newton[i * W + k];
            }
        }
        if (dependent) {
            // No step can be solved for. On the first, at the common starting weights, the
            // predictors themselves depend on one another (two equal columns, or one a
            // multiple of another plus a constant): there is no fit to report. Later, the
            // weights have gathered on too few rows (nearly separated data): the current
            // values stand with the last inverse that was solved.
            if (iterations == 1) break;
            // The broken-off elimination has left newton half transformed, so the last complete
            // inverse replaces it.
            std::memcpy(newton, previousNewton, sizeof(double) * W * (nC + 3L));
            separated = true;
            break;
        }
        // Saved before the step is added, so the stored parameters and the stored inverse belong
        // to the same point.
        std::memcpy(previousParameters, parameters, sizeof(double) * W);
        std::memcpy(previousNewton, newton, sizeof(double) * W * (nC + 3L));
        for (long j = 0; j <= nC; j++) parameters[j] += newton[j * W + nC + 1];
    }
    delete[] previousParameters;
    delete[] previousNewton;
    delete[] diagonal;
    if (dependent && iterations == 1) {
        SendCharMessage("LogisticRegression: predictors that depend on one another");
        return;
    }
    if (separated) SendCharMessage("LogisticRegression: separated data, iteration ended", iterations);

    // LL0 and LL are both -2 log-likelihoods, so their difference is the likelihood-ratio
    // statistic, with one degree of freedom per predictor.
    chiSquare = LL0 - LL;
    pChiSquare = ChiSquare(chiSquare, nC);
    degreesOfFreedom = nC;
    aic = 2.0 * (nC + 1) + LL;
    bic = std::log(static_cast<double>(nR)) * (nC + 1) + LL;

    // Undoes the standardising. With scale 2 and mean 10, a slope of 1 becomes 0.5 and the
    // intercept drops by 0.5 · 10 = 5, so the slope must be rescaled before the intercept uses it.
    // Entry 0 of standardErrors stays 0.
    for (long c = 1; c <= nC; c++) {
        parameters[c] /= scales[c];
        standardErrors[c] = std::sqrt(newton[c * W + c]) / scales[c];
        parameters[0] -= parameters[c] * means[c];
        const double z = parameters[c] / standardErrors[c];
        results[0][c - 1] = parameters[c];
        results[1][c - 1] = standardErrors[c];
        results[2][c - 1] = BackTrace(z);
    }
    intercept = parameters[0];
    for (long c = 1; c <= nC; c++) {
        results[3][c - 1] = std::exp(parameters[c]);
        // The limits are formed on the log scale: slope 0.5 with standard error 0.1 gives an odds
        // ratio of 1.65 between 1.36 and 2.01.
        results[4][c - 1] = std::exp(parameters[c] - 1.96 * standardErrors[c]);
        results[5][c - 1] = std::exp(parameters[c] + 1.96 * standardErrors[c]);
    }

    std::memset(classificationTable, 0, sizeof classificationTable);
    // The parameters are in the data's units but design is standardised, so each value is
    // converted back first. This loop has to run before the grouping below, which reorders y1 and
    // sums it.
    for (long r = 0; r < nR; r++) {
        double N = parameters[0];
        for (long c = 1; c <= nC; c++) N += parameters[c] * (scales[c] * design[r * D + c] + means[c]);
        const double P = 1.0 / (std::exp(-N) + 1.0);
        predicted[r] = predictedAsProbability ? P : N;
        const int observed = std::ceil(y1[r]) != 0.0 ? 1 : 0;
        const int predictedClass = P >= 0.5 ? 1 : 0;
        classificationTable[observed][predictedClass]++;
    }
    for (int i = 0; i < 2; i++) {
        classificationTable[i][2] = classificationTable[i][0] + classificationTable[i][1];
        classificationTable[2][i] = classificationTable[0][i] + classificationTable[1][i];
    }
    classificationTable[2][2] = classificationTable[0][2] + classificationTable[1][2];

    // Stays 0 when the index cannot be allocated, so selectors 20 and 30 then report length 0
    // while the fit itself stands.
    distinctCount = 0;
    int32_t* index = new (std::nothrow) int32_t[nR];
    if (index) {
        SortDPFVectorIndex(distinctValues, index, nR);
        OrderDFPVectorAccordinToIPList(distinctValues, index, nR);
        // The same order is applied to y1, so each outcome stays with its predictor value.
        OrderDFPVectorAccordinToIPList(y1, index, nR);
        for (long i = 0; i < nR; i++) proportions[i] = 1.0;
        long g = 0;
        // Merges runs of equal values in place, g being the current group; y1 collects the
        // positives and proportions the row count. Values 1, 1, 2 with outcomes 0, 1, 1 give
        // groups 1 and 2 with counts 2 and 1, and shares 0.5 and 1.
        for (long p = 0; p + 1 < nR; p++) {
            if (distinctValues[p + 1] != distinctValues[g]) {
                g++;
                if (g != p + 1) {
                    distinctValues[g] = distinctValues[p + 1];
                    y1[g] = y1[p + 1];
                }
            } else {
                proportions[g] += 1.0;
                y1[g] += y1[p + 1];
            }
        }
        distinctCount = static_cast<int32_t>(g + 1);
        for (long i = 0; i < distinctCount; i++) proportions[i] = y1[i] / proportions[i];
        delete[] index;
    }
    *status = (limitReached || separated) ? 2 : 1;
}

LogisticRegressionClass::~LogisticRegressionClass()
{
    for (double* p : {design, y0, y1, means, scales, parameters, standardErrors, newton, lastPredictor, predicted,
                      distinctValues, proportions})
        delete[] p;
    for (double* r : results) delete[] r;
}

// The pointers are valid only while the object lives and must not be freed by the caller. After a
// completed grouping, y1 starts with the positives per distinct value, whereas y0, predicted and
// lastPredictor keep the row order. The design is returned standardised.
double* LogisticRegressionClass::GetPointerToVector(int which, long* count)
{
    const long W = nC + 2;
    switch (which) {
    case 0: *count = W * (nC + 3L); return newton;
    case 1: *count = W; return standardErrors;
    case 2: *count = W; return parameters;
    case 3: *count = W; return scales;
    case 4: *count = W; return means;
    case 5: *count = nR + 1L; return y1;
    case 6: *count = nR + 1L; return y0;
    case 7: *count = (nR + 1L) * (nC + 1L); return design;
    case 10: *count = nR; return predicted;
    case 11: *count = nR; return lastPredictor;
    case 20: *count = distinctCount; return proportions;
    case 30: *count = distinctCount; return distinctValues;
    default: *count = -1; return nullptr;
    }
}

int LogisticRegressionClass::FillInSummary(double*** vectors, double* chi, double* df, double* pChi, double* icpt,
                                           double* minus2LL, double* aicOut, double* bicOut)
{
    *vectors = results;
    *chi = chiSquare;
    *df = degreesOfFreedom;
    *pChi = pChiSquare;
    *icpt = intercept;
    *minus2LL = LL;
    *aicOut = aic;
    *bicOut = bic;
    return 1;
}
