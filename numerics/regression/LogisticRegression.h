#pragma once
// Binary logistic regression (outcome 0 against not 0) on one or more predictors by
// Newton-Raphson on standardised predictors. Everything is computed in the constructor;
// the object then holds what a chart reads: coefficients with standard errors, Wald p,
// odds ratios and their 95 % limits, -2 log-likelihood, model chi-square, AIC and BIC, a
// classification table at probability 0.5, per-row predictions and the observed share of
// positive outcomes at each distinct value of the last predictor.
#include <cstdint>

class LogisticRegressionClass {
public:
    // data[0] is the outcome, data[1..predictors] the predictors, rows values each (0-based).
    // *status: 0 refused (predictors < 1, rows < 1, limit < 1, a single outcome class, a
    // constant predictor, predictors that depend on one another, no memory); 1 converged;
    // 2 stopped at the limit, or before a step that made the likelihood non-finite or could
    // not be solved for (separated data; the last solved step's values kept).
    LogisticRegressionClass(double** data, long predictors, long rows, long maxIterations,
                            int predictedAsProbability, int* status);
    ~LogisticRegressionClass();
    LogisticRegressionClass(const LogisticRegressionClass&) = delete;
    LogisticRegressionClass& operator=(const LogisticRegressionClass&) = delete;

    // The object's own array and its length; null and -1 for an unknown selector.
    double* GetPointerToVector(int which, long* count);
    int FillInSummary(double*** vectors, double* chiSquare, double* degreesOfFreedom, double* pChiSquare,
                      double* intercept, double* minus2LogLikelihood, double* aic, double* bic);
    // Upper-tail chi-square probability by its series (stopped at a relative term of 1e-6).
    double ChiSquare(double x, long df);
    double BackTrace(double z);   // two-sided normal probability: ChiSquare(z², 1)
    long KStands(long row, long column, long width) { return column + row * width; }

    int32_t classificationTable[3][3] = {};   // observed (rows) by predicted (columns), totals last
    int32_t iterations = 0;
    int32_t zeroCount = 0;
    int32_t oneCount = 0;
    int32_t totalWeight = 0;
    int32_t distinctCount = -1;

private:
    int32_t nC = 0;
    int32_t nR = 0;
    double* design = nullptr;        // (nR + 1) x (nC + 1), row-major
    double* y0 = nullptr;            // nR + 1
    double* y1 = nullptr;            // nR + 1
    double* means = nullptr;         // nC + 2
    double* scales = nullptr;        // nC + 2
    double* parameters = nullptr;    // nC + 2
    double* standardErrors = nullptr;
    double* newton = nullptr;        // (nC + 2) x (nC + 3), row stride nC + 2
    double* lastPredictor = nullptr; // nR
    double* predicted = nullptr;     // nR
    double* distinctValues = nullptr;// nR
    double* proportions = nullptr;   // nR
    double* results[6] = {};         // coefficient, se, p, odds ratio, lower, upper (nC each)
    double LLp = 0, LL = 0, LL0 = 0;
    double chiSquare = 0, pChiSquare = 0, degreesOfFreedom = 0, intercept = 0, aic = 0, bic = 0;
};
