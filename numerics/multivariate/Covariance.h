#pragma once
// Association matrices of a data matrix held variables by objects (x[v][o], v below p, o
// below n; routines take n before p): covariance, Pearson correlation and cosine
// similarity, with and without missing values, plus the correlation of two vectors, the
// mean and variance of a difference of two variables, standardisation and Mahalanobis
// distances. Result matrices are p by p, provided by the caller and filled in both
// triangles. Sums of products are taken about each variable's mean (two passes, so data far
// from zero keep their digits), accumulated in extended precision over the objects in
// increasing order and rounded once when stored.
//
// The DealsWithUndefined forms drop, for each pair of variables separately, every object
// at which either value is the undefined value (pairwise deletion).

// Σ(x - x̄)(y - ȳ)/(n - 1) over all objects; the undefined value when n <= 1.
void CoreCovariance(double** x, double** c, long n, long p);
// Over the m pairwise-defined objects; the undefined value when m <= 1.
void CoreCovarianceDealsWithUndefined(double** x, double** c, long n, long p);
void CoreCovarianceDealsWithUndefinedSkipOneObject(double** x, double** c, long n, long p, long skip);
// Pearson correlation: 0 when the product of the two centred square sums is below 1e-32 in
// magnitude (a constant variable correlates 0 even with itself) or fewer than 2 objects
// are used in the missing-value form.
void CoreCorrelation(double** x, double** r, long n, long p);
void CoreCorrelationDealsWithUndefined(double** x, double** r, long n, long p);
double GetCorrelation(double* x, double* y, long n);
// Sxy / sqrt(Sxx Syy): callers pass variables that are not all zero.
void CoreCOSINE_THETA(double** x, double** c, long n, long p);
// d[o] = x[row1][o] - x[row2][o]: *mean = sum d / n, *variance = (n sum d^2 - (sum d)^2)/(n(n - 1)).
// 1; 0 without writing when n <= 1.
int CoreDifferenceMeanAndDiffVArianceCovariance(double** x, long n, long row1, long row2, double* mean,
                                                double* variance);
// Every variable to mean 0 and standard deviation 1 over its defined values, in place;
// variables with fewer than two defined values or no spread are left alone.
void StandardDizeMatrix(double** x, long n, long p);
// Distance of every object from the centroid, with the object itself left out of the
// covariance when leaveOneOut is non-zero. Objects with an undefined value, and all objects
// when the covariance cannot be inverted, get the undefined value. 1, or 0 when memory is
// short.
int FillInMahalanobisDistances(double** x, long n, long p, double* distances, int leaveOneOut);

// Owns one p by p covariance (kind 0) or correlation (kind 1) matrix. *ok = 0 and no
// matrix for p < 2, n < 2, another kind, or short memory.
class Correlation_Covariance {
public:
    Correlation_Covariance(double** x, long n, long p, int kind, int* ok);
    // undefinedAware non-zero selects the pairwise-deletion forms.
    Correlation_Covariance(double** x, long n, long p, int kind, int undefinedAware, int* ok);
    ~Correlation_Covariance();
    Correlation_Covariance(const Correlation_Covariance&) = delete;
    Correlation_Covariance& operator=(const Correlation_Covariance&) = delete;

    double** GetPointerToCovarianceMatrix() const { return matrix; }

private:
    int p = 0;
    int n = 0;
    double** matrix = nullptr;
};
