#pragma once
// Principal-factor analysis of a data matrix (variables by objects) in R-mode between the
// variables (correlations of the standardised data, which is standardised in place) or in
// Q-mode between the objects (cosines), with eigenvalue summary, scaled loadings, reproduced
// and residual correlations, factor scores, Kaiser-normalised varimax rotation and the
// scores of the rotated factors. m is the number of items analysed, q the other count.

// Rotates the first k columns of a (m items by k factors) in place. communalities receives
// each item's sum of squared loadings before, finalCommunalities after the rotation. An item
// with zero communality is left out of the normalisation and keeps its zero loadings. The
// cycles end when the criterion has changed by at most 1e-6 five times, or after 1,000
// cycles (logged).
void KaiserVarimaxRotation(double** a, long m, long k, double* communalities, double* finalCommunalities);

#include <cstdint>

class FACTOR {
public:
    // rotationWanted is not read (the rotation is always made). *ok = 0 for fewer than two
    // items or counterparts, k outside 1 .. m, short memory or a failed eigen solution.
    FACTOR(double** x, long n, long p, int rMode, int rotationWanted, long k, int* ok);
    ~FACTOR();
    FACTOR(const FACTOR&) = delete;
    FACTOR& operator=(const FACTOR&) = delete;

    // m rows by at least 3 columns: eigenvalue, percentage, cumulative percentage.
    double** GetPointerToMatrixWithEigValAtDiag() const { return eigenSummary; }
    double** GetPointerToCorrelationMatrix() const { return similarity; }
    double** GetPointerToReproducedCorrelationMatrix() const { return reproduced; }
    double** GetPointerToResidualCorrelationMatrix() const { return residual; }
    // Row l is factor l over the m items.
    double** GetPointerToLoadings() const { return loadings; }
    // m by q; rows 0 .. k - 1 hold the scores. All undefined when L'L cannot be inverted.
    double** GetPointerToFactorScores() const { return factorScores; }
    double** GetPointerToVarimaxRotatedLoadings() const { return varimaxLoadings; }
    double** GetPointerToVarimaxFactorScores() const { return varimaxScores; }
    double* GetPointerToFinalCommunalities() const { return finalCommunalities; }

private:
    int32_t items = 0;
    int32_t others = 0;
    double** eigenSummary = nullptr;
    double** similarity = nullptr;
    double** reproduced = nullptr;
    double** residual = nullptr;
    double** loadings = nullptr;
    double** factorScores = nullptr;
    double** work = nullptr;
    double** varimaxLoadings = nullptr;
    double** varimaxScores = nullptr;
    double* finalCommunalities = nullptr;
};
