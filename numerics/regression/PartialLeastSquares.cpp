/*
 * Fits a regression of several responses on several predictors one component at a time, then
 * replays the stored components on objects to be predicted. The constructor copies the caller's
 * blocks, sizes the working storage and starts one of two runs: one calibration followed by a
 * prediction block, or a new calibration for each object left out. Each component is fitted to
 * what the earlier ones left in E and F, so components have to be extracted and replayed in the
 * same rising order. Centring leaves means and scales in the last two working rows, and the later
 * steps read them there to return to the data's units.
 */
#include "numerics/regression/PartialLeastSquares.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/matrix/OneBasedMatrixOperations.h"
#include "platform/files/Files.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

namespace {

// Bounds both iterative component steps. When it is reached the current vectors are accepted as
// they stand, so a component that never settles ends the loop without an error.
constexpr int kMaximumPasses = 501;

long Larger(long a, long b) { return a > b ? a : b; }

// The mean of column j of rows first..last less `mean`, row `skip` left out: what a double
// mean of data far from zero cannot hold. A prediction's error is formed from it and the
// data's differences from the mean, never as the difference of two values near the data.
double ColumnMeanBeyond(double** M, long first, long last, long j, double mean, long skip)
{
    // Each difference is taken before it is added, so the sum stays small. For 1e16 and 1e16 + 2
    // the true mean 1e16 + 1 has no double; with `mean` 1e16 the differences are 0 and 2 and the
    // answer is 1.
    long double sum = 0;
    long count = 0;
    // Rows count from 1, so skip 0 leaves no row out.
    for (long i = first; i <= last; i++)
        if (i != skip) sum += static_cast<long double>(M[i][j]) - mean, count++;
    return count > 0 ? static_cast<double>(sum / count) : 0.0;
}

}  // namespace

double** CreatePLSMatrix(long rows, long columns, int* ok)
{
    *ok = 0;
    if (rows < 0 || columns < 0) return nullptr;
    // The trailing () makes every row pointer null. If a later row cannot be allocated, the rows
    // after it stay null and DeletePLSMatrix can still run over the whole array.
    double** m = new (std::nothrow) double*[rows + 2]();
    if (!m) return nullptr;
    for (long i = 1; i <= rows + 1; i++) {
        m[i] = new (std::nothrow) double[columns + 2]();
        if (!m[i]) return m;
    }
    *ok = 1;
    return m;
}

double* CreatePLSVector(long n)
{
    if (n < 0) return nullptr;
    return new (std::nothrow) double[n + 2]();
}

void DeletePLSMatrix(double** m, long rows)
{
    if (!m) return;
    // Runs to rows + 1 because CreatePLSMatrix makes one row more than asked, so `rows` has to be
    // the count given at creation. A smaller one leaves rows unreleased, a larger one reads past
    // the pointers.
    for (long i = 1; i <= rows + 1; i++) delete[] m[i];
    delete[] m;
}

namespace {

// The 1-based objects-by-variables working copy of a block given variable by variable
// (block[v][o]); filled only when every allocation succeeded.
double** CreateObjectsByVariablesCopy(double** block, long objects, long variables, int* ok)
{
    // Turns the block round as well as shifting it to base 1: the value of variable 2 for object
    // 3, block[1][2], lands in m[3][2].
    double** m = CreatePLSMatrix(objects, variables, ok);
    if (*ok)
        for (long i = 1; i <= objects; i++)
            for (long k = 1; k <= variables; k++) m[i][k] = block[k - 1][i - 1];
    // Answered on failure too. The constructor stores it in a member before it tests the flag, so
    // the destructor releases whatever rows were made.
    return m;
}

}  // namespace

// --- Report -----------------------------------------------------------------------------

void PLSCalculatorClass::ReportText(const char* text)
{
    // Without a report this does nothing, which lets the runs call the report methods
    // unconditionally.
    if (report) report->append(text);
}

void PLSCalculatorClass::ReportNumber(double value)
{
    if (!report) return;
    // Ten significant digits with sign, point, exponent and the trailing space need fewer than 20
    // characters, so the number is not cut.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.10g ", value);
    report->append(buffer);
}

void PLSCalculatorClass::ReportLine()
{
    if (report) report->push_back('\n');
}

// Appends to the report text held in memory; the file itself is written by the constructor after
// the run. Reads v[1..n].
void PLSCalculatorClass::SaveVectorToIntermediateFile(double* v, long n, const char* label)
{
    if (!report) return;
    ReportLine();
    ReportText(label);
    ReportLine();
    for (long i = 1; i <= n; i++) ReportNumber(v[i]);
    ReportLine();
}

void PLSCalculatorClass::StdColsAndRows(double** M, double* colOut, double* rowOut, long n, long m,
                                        const char* name)
{
    // Both results are computed before the test for a report, because StandardPLSAndPrediction
    // takes its error deviations from colOut whether or not a report was asked for.
    StandardDeviationOfEachColumn(colOut, M, 0.0, n, m, 0);
    StandardDeviationOfEachRow(rowOut, M, 0.0, n, m, 0);
    if (!report) return;
    ReportLine();
    ReportText("Matrix: ");
    ReportText(name);
    ReportLine();
    for (long i = 1; i <= n; i++) {
        ReportLine();
        for (long j = 1; j <= m; j++) ReportNumber(M[i][j]);
    }
    ReportLine();
    ReportLine();
    ReportText("Standard Deviations of each Column:");
    ReportLine();
    for (long j = 1; j <= m; j++) ReportNumber(colOut[j]);
    ReportLine();
    ReportText("Standard Deviations of each Row:");
    ReportLine();
    for (long i = 1; i <= n; i++) ReportNumber(rowOut[i]);
    ReportLine();
}

// --- Component steps --------------------------------------------------------------------

void PLSCalculatorClass::FillInVectorFromMatrixColumn(double* v, double** M, long column, long n)
{
    v[0] = 0.0;
    for (long i = 1; i <= n; i++) v[i] = M[i][column];
}

void PLSCalculatorClass::FillInMatrixColumnFromVector(double* v, double** M, long column, long n)
{
    for (long i = 1; i <= n; i++) M[i][column] = v[i];
}

// Finds one component by alternating between the blocks: w from E and u, t from E and w, q from F
// and t, u from F and q, until t stops moving. E and F are then reduced by what the component
// explains, so the next call fits the remainder. On entry t matters only as the first value
// compared; w, p and q are overwritten.
void PLSCalculatorClass::Kowalski_Partial_Least_Square1(double** E, double** F, long n, long nx,
                                                        long ny, long, double* w, double* p,
                                                        double* t, double* q, double* u, double* b,
                                                        double** work, double limit)
{
    // The first response column starts the iteration. With a single response q becomes 1 and u is
    // that column again, so the second pass repeats t up to rounding.
    FillInVectorFromMatrixColumn(u, F, 1, n);
    int pass = 0;
    for (;;) {
        pass++;
        MatrixMultiplicationVector2(w, u, E, n, nx, 0);
        // A residual block already exhausted leaves zero vectors rather than 0/0.
        const double ww = EvaluateScalar(w, w, nx);
        if (ww > 0.0) ScaleVector(w, std::sqrt(1.0 / ww), w, nx);
        // Column 1 of work keeps the previous t for the convergence test, so whatever work held
        // before the call is lost.
        for (long i = 1; i <= n; i++) work[i][1] = t[i];
        MatrixMultiplicationVector(t, E, w, n, nx, 0);
        MatrixMultiplicationVector2(q, t, F, n, ny, 0);
        const double qq = EvaluateScalar(q, q, ny);
        if (qq > 0.0) ScaleVector(q, std::sqrt(1.0 / qq), q, ny);
        MatrixMultiplicationVector(u, F, q, n, ny, 0);
        double change = 0.0;
        for (long i = 1; i <= n; i++) change += (t[i] - work[i][1]) * (t[i] - work[i][1]);
        // The root mean square change of t, in the units of E and not relative to the size of t.
        // If each of 4 entries moves by 0.001, change is 4e-6 and d is 0.001. A change that is not
        // a number fails the comparison, and the pass count ends the loop.
        const double d = std::sqrt(change / static_cast<double>(n));
        if (d <= limit || pass >= kMaximumPasses) break;
    }
    lastPasses = pass;
    const double tt = EvaluateScalar(t, t, n);
    MatrixMultiplicationVector2(p, t, E, n, nx, 0);
    if (tt > 0.0) ScaleVector(p, 1.0 / tt, p, nx);
    else SetAllElementsToValue(p, 0.0, nx);
    // Brings p to length 1 and moves its length into t and w. The product of t and p is unchanged,
    // and E times w still gives t, which the replay relies on. For p = (3, 4), s is 5, p becomes
    // (0.6, 0.8) and t and w grow fivefold.
    const double s = std::sqrt(EvaluateScalar(p, p, nx));
    if (s > 0.0) {
        ScaleVector(p, 1.0 / s, p, nx);
        ScaleVector(t, s, t, n);
        ScaleVector(w, s, w, nx);
    }
    // Taken again because t was just rescaled. *b is the least-squares slope of u on t, and the
    // old sum would give it the wrong size.
    const double tt2 = EvaluateScalar(t, t, n);
    *b = tt2 > 0.0 ? EvaluateScalar(u, t, n) / tt2 : 0.0;
    // F loses the part predicted through *b and t, not u itself, so the residual matches what
    // Kowalski_Partial_Least_Square2 later adds back.
    for (long i = 1; i <= n; i++) {
        for (long j = 1; j <= nx; j++) E[i][j] -= t[i] * p[j];
        for (long k = 1; k <= ny; k++) F[i][k] -= *b * t[i] * q[k];
    }
}

// Replays one stored component on a block of objects: their t comes from the fitted w, then E is
// reduced and F built up. F has to be zero before the first component, and E must already be
// reduced by all the earlier ones, since w was fitted to such a residual.
void PLSCalculatorClass::Kowalski_Partial_Least_Square2(double** E, double** F, long n, long nx,
                                                        long ny, long, double* w, double* p,
                                                        double* t, double* q, double* b, double**)
{
    MatrixMultiplicationVector(t, E, w, n, nx, 0);
    for (long i = 1; i <= n; i++) {
        for (long j = 1; j <= nx; j++) E[i][j] -= t[i] * p[j];
        for (long k = 1; k <= ny; k++) F[i][k] += *b * t[i] * q[k];
    }
}

// The same replay for a single object held as two vectors. The score s is formed before x is
// changed, and y gathers the prediction across calls.
void PLSCalculatorClass::Kowalski_Partial_Least_Square3(double* x, double* y, long nx, long ny,
                                                        double* w, double* p, double* q, double* b,
                                                        double**)
{
    const double s = EvaluateScalar(x, w, nx);
    for (long j = 1; j <= nx; j++) x[j] -= s * p[j];
    for (long k = 1; k <= ny; k++) y[k] += s * *b * q[k];
}

// Iterates between p and t on E alone, so the responses do not influence the component. The caller
// supplies a starting t, which must not be zero because a zero t reproduces itself, and also q,
// which is read here and not computed.
void PLSCalculatorClass::Kowalski_pcr1(double** E, double** F, long n, long nx, long ny, long,
                                       double* p, double* t, double* q, double** work, double limit)
{
    int pass = 0;
    for (;;) {
        pass++;
        MatrixMultiplicationVector2(p, t, E, n, nx, 0);
        const double pp = EvaluateScalar(p, p, nx);
        if (pp > 0.0) ScaleVector(p, 1.0 / std::sqrt(pp), p, nx);
        for (long i = 1; i <= n; i++) work[i][1] = t[i];
        MatrixMultiplicationVector(t, E, p, n, nx, 0);
        double change = 0.0;
        for (long i = 1; i <= n; i++) change += (t[i] - work[i][1]) * (t[i] - work[i][1]);
        if (std::sqrt(change / static_cast<double>(n)) <= limit || pass >= kMaximumPasses) break;
    }
    lastPasses = pass;
    for (long i = 1; i <= n; i++) {
        for (long j = 1; j <= nx; j++) E[i][j] -= t[i] * p[j];
        for (long k = 1; k <= ny; k++) F[i][k] -= t[i] * q[k];
    }
}

// Replay for the step above. The same p gives the scores and reduces E, since no separate weight
// vector exists here.
void PLSCalculatorClass::Kowalski_pcr2(double** E, double** F, long n, long nx, long ny, long,
                                       double* p, double* t, double* q, double**)
{
    MatrixMultiplicationVector(t, E, p, n, nx, 0);
    for (long i = 1; i <= n; i++) {
        for (long j = 1; j <= nx; j++) E[i][j] -= t[i] * p[j];
        for (long k = 1; k <= ny; k++) F[i][k] += t[i] * q[k];
    }
}

// Single-object form; the object's score is handed back through s.
void PLSCalculatorClass::Kowalski_pcr3(double* x, double* y, long nx, long ny, double* p, double* s,
                                       double* q, double**)
{
    *s = EvaluateScalar(x, p, nx);
    for (long j = 1; j <= nx; j++) x[j] -= *s * p[j];
    for (long k = 1; k <= ny; k++) y[k] += *s * q[k];
}

void PLSCalculatorClass::Kowalski_mlr(double**, double**, double**, long, long, long, long, long,
                                      double**, long*)
{
}

// Centres, and on request scales, each column in place. n must be at least 1 and at most workRows
// - 2, or the mean and scale would overwrite data. The scale divides by n, not n - 1: a column 2,
// 6 has mean 4 and scale 2 and becomes -1, 1, and 1 * 2 + 4 restores 6.
void PLSCalculatorClass::Kowalski_mean(double** M, long n, long m, long workRows, int scale, double*)
{
    for (long j = 1; j <= m; j++) {
        // The mean by corrected two passes, then the deviations less their own mean (what the
        // double mean could not hold): for data far from zero a column centred on the
        // rounded mean alone keeps an offset the components would take for signal.
        double first = 0.0;
        for (long i = 1; i <= n; i++) first += M[i][j];
        first /= static_cast<double>(n);
        double correction = 0.0;
        for (long i = 1; i <= n; i++) correction += M[i][j] - first;
        const double mean = first + correction / static_cast<double>(n);
        const double beyond = ColumnMeanBeyond(M, 1, n, j, mean, 0);
        // The mean comes off first and the small remainder second. Adding the two together
        // beforehand would round the remainder away.
        for (long i = 1; i <= n; i++) M[i][j] = (M[i][j] - mean) - beyond;
        M[workRows - 1][j] = mean;
        double sd = 1.0;
        if (scale) {
            double sum = 0.0;
            for (long i = 1; i <= n; i++) sum += M[i][j] * M[i][j];
            sd = std::sqrt(sum / static_cast<double>(n));
            // A column without spread keeps its centred zeros instead of dividing by zero.
            if (!(sd > 0.0)) sd = 1.0;
            for (long i = 1; i <= n; i++) M[i][j] /= sd;
        }
        // Only the rounded mean is kept, not the remainder, so callers that centre other values
        // the same way obtain it again from ColumnMeanBeyond on the untouched data.
        M[workRows][j] = sd;
    }
}

// --- Runs -------------------------------------------------------------------------------

int PLSCalculatorClass::AllocateOutputs(long objects, long responsesCount)
{
    componentsOut = static_cast<int>(components);
    objectsOut = static_cast<int>(objects);
    responsesOut = static_cast<int>(responsesCount);
    predictorsOut = static_cast<int>(predictors);
    // The shape is recorded before anything is allocated, because the destructor passes it on when
    // it releases the arrays, also after a failure here.
    outputPlanes = components;
    outputRows = responsesCount;
    predicted = CreateADataCube(components, responsesCount, objects);
    errors = CreateADataCube(components, responsesCount, objects);
    errorSD = CreateAMatrix(components, responsesCount);
    return predicted && errors && errorSD;
}

// Fits component l on rows 1..n of E and F and files it in column l of W, P and Q and in b[l],
// where the replay finds it. wVec, pVec and qVec keep the newest component after the call, and the
// runs report them from there.
void PLSCalculatorClass::ExtractComponent(long l, long n)
{
    FillInVectorFromMatrixColumn(wVec, W, l, predictors);
    FillInVectorFromMatrixColumn(pVec, P, l, predictors);
    FillInVectorFromMatrixColumn(qVec, Q, l, responses);
    Kowalski_Partial_Least_Square1(E, F, n, predictors, responses, workRows, wVec, pVec, t, qVec, u,
                                   &b[l], work, limit);
    SaveVectorToIntermediateFile(wVec, predictors, "w:");
    SaveVectorToIntermediateFile(pVec, predictors, "p:");
    SaveVectorToIntermediateFile(qVec, responses, "q:");
    SaveVectorToIntermediateFile(t, n, "t:");
    SaveVectorToIntermediateFile(u, n, "u:");
    ReportText("b: ");
    ReportNumber(b[l]);
    ReportLine();
    FillInMatrixColumnFromVector(wVec, W, l, predictors);
    FillInMatrixColumnFromVector(pVec, P, l, predictors);
    FillInMatrixColumnFromVector(qVec, Q, l, responses);
}

int PLSCalculatorClass::StandardPLSAndPrediction()
{
    const long n = calXRows, nx = predictors, ny = responses;
    ReportText("Original Data: ");
    StdColsAndRows(calX, columnWork, rowWork, n, nx, "X");
    StdColsAndRows(calY, columnWork, rowWork, n, ny, "Y");
    // Centring and extraction work on copies, since calX and calY are read again below for the
    // part of each mean that a double cannot hold.
    CopyMatrixToMatrix(E, calX, n, nx, 0);
    CopyMatrixToMatrix(F, calY, n, ny, 0);
    Kowalski_mean(E, n, nx, workRows, scaleX, columnWork);
    Kowalski_mean(F, n, ny, workRows, scaleY, columnWork);
    for (long l = 1; l <= components; l++) {
        ReportText("Component: ");
        ReportNumber(static_cast<double>(l));
        StdColsAndRows(E, columnWork, rowWork, n, nx, "E");
        StdColsAndRows(F, columnWork, rowWork, n, ny, "F");
        ExtractComponent(l, n);
    }
    ReportText("Remaining: ");
    StdColsAndRows(E, columnWork, rowWork, n, nx, "E");
    StdColsAndRows(F, columnWork, rowWork, n, ny, "F");
    ReportText("[w]  [p]  [q]  [b]  Final Results: ");
    SaveVectorToIntermediateFile(wVec, nx, "w:");
    SaveVectorToIntermediateFile(pVec, nx, "p:");
    SaveVectorToIntermediateFile(qVec, ny, "q:");
    SaveVectorToIntermediateFile(b, components, "b:");
    // These vectors still hold the last component extracted. The copies must be made now, because
    // the prediction loop loads wVec, pVec and qVec afresh.
    for (long j = 1; j <= nx; j++) {
        lastWeights[j - 1] = wVec[j];
        lastLoadings[j - 1] = pVec[j];
    }
    for (long k = 1; k <= ny; k++) lastResponseLoadings[k - 1] = qVec[k];
    for (long l = 1; l <= components; l++) innerCoefficients[l - 1] = b[l];
    predictorsOut = static_cast<int>(nx);

    const long np = predXRows;
    // The objects to predict, centred as the calibration block was.
    for (long j = 1; j <= nx; j++) {
        // E is reused for the objects to predict; its residuals are no longer needed. Rows 1..np
        // stay clear of the mean and scale rows: with 10 calibration and 4 prediction objects
        // workRows is 12, and those rows are 11 and 12.
        const double mean = E[workRows - 1][j], beyond = ColumnMeanBeyond(calX, 1, n, j, mean, 0);
        for (long i = 1; i <= np; i++) E[i][j] = ((predX[i][j] - mean) - beyond) / E[workRows][j];
    }
    for (long i = 1; i <= np; i++)
        for (long k = 1; k <= ny; k++) F[i][k] = 0.0;
    if (!AllocateOutputs(np, ny)) return 0;
    for (long l = 1; l <= components; l++) {
        FillInVectorFromMatrixColumn(wVec, W, l, nx);
        FillInVectorFromMatrixColumn(pVec, P, l, nx);
        FillInVectorFromMatrixColumn(qVec, Q, l, ny);
        // F gathers one component per turn, so after turn l it holds the prediction from
        // components 1..l. One replay thus gives the results for every model size.
        Kowalski_Partial_Least_Square2(E, F, np, nx, ny, workRows, wVec, pVec, t, qVec, &b[l], work);
        for (long i = 1; i <= np; i++)
            for (long k = 1; k <= ny; k++) {
                // Undoes scaling and centring with the calibration block's values, which the
                // reduction steps left untouched in the last two rows of F.
                work[i][k] = F[i][k] * F[workRows][k] + F[workRows - 1][k];
                predicted[l - 1][k - 1][i - 1] = work[i][k];
            }
        ReportText("Components: ");
        ReportNumber(static_cast<double>(l));
        StdColsAndRows(work, columnWork, rowWork, np, ny, "Predicted Values: ");
        ReportText("Absolute Error: ");
        if (predY) {
            for (long k = 1; k <= ny; k++) {
                const double mean = F[workRows - 1][k], beyond = ColumnMeanBeyond(calY, 1, n, k, mean, 0);
                for (long i = 1; i <= np; i++) {
                    // Both sides are deviations from the calibration mean. With a scaled
                    // prediction of 0.5, scale 4, mean 10, no remainder and an observed 11, the
                    // error is 2 - 1 = 1, the same as 12 - 11.
                    work[i][k] = (F[i][k] * F[workRows][k] + beyond) - (predY[i][k] - mean);
                    errors[l - 1][k - 1][i - 1] = work[i][k];
                }
            }
            StdColsAndRows(work, columnWork, rowWork, np, ny, "Absolute Error");
            // Has to follow the call directly above, which filled columnWork from the errors; the
            // next StdColsAndRows overwrites it.
            for (long k = 1; k <= ny; k++) errorSD[l - 1][k - 1] = columnWork[k];
            SaveVectorToIntermediateFile(columnWork, ny, "Standard Deviation of Absolute Error: ");
        } else {
            for (long k = 0; k < ny; k++) {
                for (long i = 0; i < np; i++) errors[l - 1][k][i] = UNDEFINED_VALUE;
                errorSD[l - 1][k] = UNDEFINED_VALUE;
            }
        }
    }
    return 1;
}

// Cross-validates by fitting the whole model n times, each time without object j, and predicting
// that object. Nothing is carried from one turn to the next except the filled outputs.
int PLSCalculatorClass::PLSRotateRepeatedlyOutOneSample()
{
    const long n = calXRows, nx = predictors, ny = responses;
    ReportText("Original Data: ");
    StdColsAndRows(calX, columnWork, rowWork, n, nx, "X");
    StdColsAndRows(calY, columnWork, rowWork, n, ny, "Y");
    // The outputs describe the calibration objects that are cross-validated; each object's
    // prediction and error go in as its turn comes.
    if (!AllocateOutputs(n, ny)) return 0;
    std::vector<double> observed(ny + 1);
    for (long j = 1; j <= n; j++) {
        // Fresh copies each turn, because the previous turn centred, reduced and reordered E and
        // F.
        CopyMatrixToMatrix(E, calX, n, nx, 0);
        CopyMatrixToMatrix(F, calY, n, ny, 0);
        // Moves the excluded object to row n so that rows 1..n - 1 are the calibration set. With n
        // = 5 and j = 2, rows 2 and 5 change places and the fit sees objects 1, 5, 3, 4.
        SwapRowContents(E, j, n, nx, 0);
        SwapRowContents(F, j, n, ny, 0);
        ReportText("Object Excluded: ");
        ReportNumber(static_cast<double>(j));
        calXRows = n - 1;
        // Means and scales come from the remaining n - 1 objects, so the excluded one has no part
        // in the model that predicts it.
        Kowalski_mean(E, n - 1, nx, workRows, scaleX, columnWork);
        Kowalski_mean(F, n - 1, ny, workRows, scaleY, columnWork);
        for (long l = 1; l <= components; l++) {
            ReportText("Components: ");
            ReportNumber(static_cast<double>(l));
            ExtractComponent(l, n - 1);
        }
        ReportText("Remaining: ");
        StdColsAndRows(E, columnWork, rowWork, n - 1, nx, "E");
        StdColsAndRows(F, columnWork, rowWork, n - 1, ny, "F");
        ReportText("[w]  [p]  [q]  [b]  Results for Stage: ");
        ReportNumber(static_cast<double>(j));
        SaveVectorToIntermediateFile(wVec, nx, "w:");
        SaveVectorToIntermediateFile(pVec, nx, "p:");
        SaveVectorToIntermediateFile(qVec, ny, "q:");
        SaveVectorToIntermediateFile(b, components, "b:");
        SetAllElementsToValue(yRow, 0.0, ny);
        for (long c = 1; c <= nx; c++) {
            const double mean = E[workRows - 1][c];
            // The object is read from calX, where it still stands in row j. Leaving out that same
            // row makes the remainder belong to the mean of the other n - 1 objects.
            xRow[c] = ((calX[j][c] - mean) - ColumnMeanBeyond(calX, 1, n, c, mean, j)) / E[workRows][c];
        }
        // The object's responses as deviations from this turn's means.
        for (long k = 1; k <= ny; k++) {
            const double mean = F[workRows - 1][k];
            observed[k] = (calY[j][k] - mean) - ColumnMeanBeyond(calY, 1, n, k, mean, j);
        }
        for (long l = 1; l <= components; l++) {
            FillInVectorFromMatrixColumn(wVec, W, l, nx);
            FillInVectorFromMatrixColumn(pVec, P, l, nx);
            FillInVectorFromMatrixColumn(qVec, Q, l, ny);
            Kowalski_Partial_Least_Square3(xRow, yRow, nx, ny, wVec, pVec, qVec, &b[l], work);
            for (long k = 1; k <= ny; k++) {
                // Back in the response's units but still without the mean. The error is formed
                // from this deviation, and the mean is added only for the reported prediction.
                const double centred = yRow[k] * F[workRows][k];
                predicted[l - 1][k - 1][j - 1] = centred + F[workRows - 1][k];
                errors[l - 1][k - 1][j - 1] = centred - observed[k];
            }
        }
    }
    // Restores the true row count, which the destructor needs to release every row of calX.
    calXRows = n;
    for (long l = 1; l <= components; l++) {
        for (long k = 1; k <= ny; k++) {
            double sum = 0.0;
            for (long i = 1; i <= n; i++) {
                work[i][k] = errors[l - 1][k - 1][i - 1];
                sum += work[i][k] * work[i][k];
            }
            // Root mean square about zero with divisor n, so a constant bias counts as error:
            // errors 3 and 4 give sqrt(25 / 2), about 3.54.
            errorSD[l - 1][k - 1] = std::sqrt(sum / static_cast<double>(n));
            columnWork[k] = errorSD[l - 1][k - 1];
        }
        ReportText("Components: ");
        ReportNumber(static_cast<double>(l));
        ReportText("Predicted Values: ");
        for (long i = 1; i <= n; i++) {
            ReportLine();
            for (long k = 1; k <= ny; k++) ReportNumber(predicted[l - 1][k - 1][i - 1]);
        }
        ReportLine();
        ReportText("Absolute Error: ");
        for (long i = 1; i <= n; i++) {
            ReportLine();
            for (long k = 1; k <= ny; k++) ReportNumber(errors[l - 1][k - 1][i - 1]);
        }
        ReportLine();
        SaveVectorToIntermediateFile(columnWork, ny, "Standard Deviation of Absolute Error: ");
    }
    return 1;
}

// Checks the blocks, copies them, allocates the working storage, runs, and writes the report last.
// An early return leaves ok at 0 but still yields a constructed object; pointers not yet set are
// null, and the destructor releases the rest.
PLSCalculatorClass::PLSCalculatorClass(double** Y, long ny, long nY, double** X, long nx, long nX,
                                       double** predYIn, long nyP, long nPY, double** predXIn,
                                       long nxP, long nPX, double limitIn, int leaveOneOutIn,
                                       int scaleYIn, int scaleXIn, long componentsIn,
                                       int writeReportIn, const char* reportPath, int* ok)
    : limit(limitIn), leaveOneOut(leaveOneOutIn), scaleY(scaleYIn), scaleX(scaleXIn),
      writeReport(writeReportIn)
{
    *ok = 0;
    // Blocks that do not describe the same objects and variables are refused before any copy.
    if (!Y || !X || ny < 1 || nx < 1 || nY < 1 || nX != nY || componentsIn < 0) {
        SendCharMessage("PLS: bad blocks");
        return;
    }
    // A prediction block may be absent, and its responses may be absent too. Leaving one out needs
    // two objects, since with one the means would be taken over no rows.
    if (nPX < 0 || nPY < 0 || (nPX > 0 && (!predXIn || nxP != nx)) ||
        (nPX > 0 && nPY > 0 && (!predYIn || nyP != ny || nPY != nPX)) || (leaveOneOut && nX < 2)) {
        SendCharMessage("PLS: bad prediction block");
        return;
    }
    if (writeReport) {
        if (!reportPath) return;
        report = new (std::nothrow) std::string();
        if (!report) return;
    }
    // Neither block dimension may be exceeded. For 8 objects and 5 predictors, 0 asks for 5
    // components, and a request for 6 ends here with ok 0.
    const long smaller = nX < nx ? nX : nx;
    components = componentsIn == 0 ? smaller : componentsIn;
    if (components > smaller) return;
    responses = ny;
    predictors = nx;

    int made = 1, one = 0;
    // The row counts are set before the copies are made, so a partly made copy can be released
    // with the right count.
    calYRows = nY;
    calYColumns = ny;
    calXRows = nX;
    calXColumns = nx;
    calY = CreateObjectsByVariablesCopy(Y, nY, ny, &one);
    made &= one;
    calX = CreateObjectsByVariablesCopy(X, nX, nx, &one);
    made &= one;
    if (made && nPX > 0) {
        predXRows = nPX;
        predXColumns = nxP;
        predX = CreateObjectsByVariablesCopy(predXIn, nPX, nx, &one);
        made &= one;
        if (nPY > 0) {
            predYRows = nPY;
            predYColumns = nyP;
            predY = CreateObjectsByVariablesCopy(predYIn, nPY, ny, &one);
            made &= one;
        }
    }
    if (!made) {
        SendCharMessage("PLS: no memory");
        return;
    }

    // Two rows beyond the larger object block hold the means and scales. The same arrays then
    // serve both calibration and prediction.
    workRows = Larger(predXRows, calXRows) + 2;
    const long wide = Larger(nx, ny);
    // Each working matrix made; made stays 1 only while every one of them was.
    auto matrix = [&made](long rows, long columns) {
        // This local flag hides the constructor's ok pointer; a successful matrix must not report
        // success to the caller.
        int ok = 0;
        double** m = CreatePLSMatrix(rows, columns, &ok);
        made &= ok;
        return m;
    };
    E = matrix(workRows, nx);
    F = matrix(workRows, ny);
    work = matrix(workRows, wide);
    // One column per component. The count never exceeds calXRows, so workRows columns are enough,
    // as they are for the entries of b.
    W = matrix(nx, workRows);
    P = matrix(nx, workRows);
    Q = matrix(ny, workRows);
    t = CreatePLSVector(workRows);
    u = CreatePLSVector(workRows);
    b = CreatePLSVector(workRows);
    columnWork = CreatePLSVector(wide);
    rowWork = CreatePLSVector(workRows);
    xRow = CreatePLSVector(nx);
    yRow = CreatePLSVector(ny);
    wVec = CreatePLSVector(nx);
    pVec = CreatePLSVector(nx);
    qVec = CreatePLSVector(ny);
    lastWeights = new (std::nothrow) double[nx]();
    lastLoadings = new (std::nothrow) double[nx]();
    lastResponseLoadings = new (std::nothrow) double[ny]();
    innerCoefficients = new (std::nothrow) double[components > 0 ? components : 1]();
    if (!made || !t || !u || !b || !columnWork || !rowWork || !xRow || !yRow || !wVec || !pVec ||
        !qVec || !lastWeights || !lastLoadings || !lastResponseLoadings || !innerCoefficients) {
        SendCharMessage("PLS: no memory");
        return;
    }

    const int done = leaveOneOut ? PLSRotateRepeatedlyOutOneSample() : StandardPLSAndPrediction();
    if (!done) return;
    if (report) {
        const std::string* text = report;
        const OSErr err = SafeReplaceFile(reportPath, [text](int refNum) {
            // The count goes in as the length wanted and is compared afterwards, so a short write
            // counts as a failure.
            long count = static_cast<long>(text->size());
            return FSWrite(refNum, &count, text->data()) == noErr &&
                           count == static_cast<long>(text->size())
                       ? 1
                       : 0;
        });
        // Cleared after release because the destructor deletes report as well. If the write
        // failed, the result arrays are already filled although ok stays 0.
        delete report;
        report = nullptr;
        if (err != noErr) {
            SendCharMessage("PLS: report not written");
            return;
        }
    }
    *ok = 1;
}

PLSCalculatorClass::~PLSCalculatorClass()
{
    KillADataCube(predicted, outputPlanes, outputRows);
    KillADataCube(errors, outputPlanes, outputRows);
    KillAMatrix(errorSD, outputPlanes);
    delete[] lastWeights;
    delete[] lastLoadings;
    delete[] lastResponseLoadings;
    delete[] innerCoefficients;
    // Each count must be the one used at creation, as DeletePLSMatrix derives the number of rows
    // from it. Matrices that were never made are null and passed over.
    DeletePLSMatrix(calY, calYRows);
    DeletePLSMatrix(calX, calXRows);
    DeletePLSMatrix(predY, predYRows);
    DeletePLSMatrix(predX, predXRows);
    DeletePLSMatrix(E, workRows);
    DeletePLSMatrix(F, workRows);
    DeletePLSMatrix(work, workRows);
    DeletePLSMatrix(W, predictors);
    DeletePLSMatrix(P, predictors);
    DeletePLSMatrix(Q, responses);
    delete[] t;
    delete[] u;
    delete[] b;
    delete[] columnWork;
    delete[] rowWork;
    delete[] xRow;
    delete[] yRow;
    delete[] wVec;
    delete[] pVec;
    delete[] qVec;
    delete report;
}
