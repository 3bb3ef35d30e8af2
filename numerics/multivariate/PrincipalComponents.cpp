#include "numerics/multivariate/PrincipalComponents.h"

#include "numerics/eigen/SymmetricEigen.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Covariance.h"

PCA::PCA(double** x, long n, long p, int kind, int standardise, int* ok)
    : p(static_cast<int32_t>(p)), n(static_cast<int32_t>(n))
{
    *ok = 0;
    if (p < 2 || n < 2) return;
    // Only the two association matrices are defined; anything else would leave it unset.
    if (kind != 0 && kind != 1) return;
    association = CreateAMatrix(p, p);
    loadings = association ? CreateAMatrix(p, p) : nullptr;
    scores = loadings ? CreateAMatrix(p, n) : nullptr;
    eigen = scores ? CreateAMatrix(p, p) : nullptr;
    if (!eigen) {
        KillAMatrix(association, p);
        KillAMatrix(loadings, p);
        KillAMatrix(scores, p);
        association = loadings = scores = nullptr;
        return;
    }
    if (standardise) StandardDizeMatrix(x, n, p);
    if (kind == 0)
        CoreCovariance(x, association, n, p);
    else
        CoreCorrelation(x, association, n, p);
    for (long i = 0; i < p; i++)
        for (long j = 0; j < p; j++) eigen[i][j] = association[i][j];
    if (CoreEigenJacobiNew(eigen, loadings, p, 1000)) {
        CoreCalcPCA(x, loadings, scores, n, p);
        *ok = 1;
    }
}

PCA::~PCA()
{
    KillAMatrix(eigen, p);
    KillAMatrix(association, p);
    KillAMatrix(loadings, p);
    KillAMatrix(scores, p);
}

void CoreCalcPCA(double** x, double** loadings, double** scores, long n, long p)
{
    for (long k = 0; k < p; k++)
        for (long o = 0; o < n; o++) {
            double sum = 0.0;
            for (long v = 0; v < p; v++) sum += x[v][o] * loadings[k][v];
            scores[k][o] = sum;
        }
}
