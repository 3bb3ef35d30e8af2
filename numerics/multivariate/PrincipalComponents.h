#pragma once
// Principal components of a data matrix held variables by objects, from its covariance
// (kind 0) or correlation (kind 1) matrix: eigenvalues, unit eigenvectors (loadings, first
// component non-negative) and the score of every object on every component. The scores
// are formed from the data as passed (standardised in place when asked), without
// subtracting the means.
#include <cstdint>

class PCA {
public:
    // *ok = 1 on success; 0 for p < 2, n < 2, another kind, short memory or a failed eigen
    // solution (the caller then deletes the object).
    PCA(double** x, long n, long p, int kind, int standardise, int* ok);
    ~PCA();
    PCA(const PCA&) = delete;
    PCA& operator=(const PCA&) = delete;

    double** GetPointerToPC() const { return scores; }                        // p by n
    double** GetPointerToLoadings() const { return loadings; }                // row k: vector k
    double** GetPointerToCovarianceMatrix() const { return association; }     // p by p
    double** GetPointerToMatrixWithEigValAtDiag() const { return eigen; }     // eigenvalues descending

private:
    int32_t p = 0;
    int32_t n = 0;
    double** eigen = nullptr;
    double** association = nullptr;
    double** loadings = nullptr;
    double** scores = nullptr;
};

// scores[k][o] = sum over v of x[v][o]*loadings[k][v], k below p, o below n.
void CoreCalcPCA(double** x, double** loadings, double** scores, long n, long p);
