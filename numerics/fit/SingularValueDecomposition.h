#pragma once
// The singular value decomposition A = U·W·Vᵀ (Golub–Reinsch), least-squares solution
// through it, the covariance of the fitted coefficients, and the fit of a linear
// combination of basis functions to data. Vectors and matrices here are indexed from 1:
// a matrix is an array of row pointers whose rows 1..m and elements 1..n are used, and
// element 0 of every vector, row array and row is never touched; storage is one larger
// in each direction. The caller owns every array; only work vectors are allocated.

// Fills p[1..np] with the np basis values at x.
typedef void (*BasisFunctionCallback)(double x, double* p, long np);

// Decomposes a (m × n): a becomes U, w[1..n] the singular values (unsorted), v[1..n][1..n]
// the orthogonal V. 1, or 0 when a singular value did not converge in 40 sweeps (logged,
// the decomposition still completed) or no memory was left for the work vector.
int SingularValueDecomposition(double** a, long m, long n, double* w, double** v);

// Where the decompositions of the library part ways: how many QR sweeps one singular value
// may take, what reaching that limit means, and how a rotation's length is formed.
enum class SweepLimit {
    Fails,    // the last sweep is still taken, then the limit is logged and the answer is 0
    Stands,   // the values reached stand and the answer stays 1
};
enum class RotationLength {
    Scaled,   // through pythagoreas, with no overflow on the way
    Plain,    // √(f² + g²) as it comes
};
struct SingularValueSweeps {
    int most;   // sweeps allowed for one singular value
    SweepLimit limit;
    RotationLength length;
};
// The fit's sweeps (SingularValueDecomposition).
inline constexpr SingularValueSweeps kFitSweeps = {40, SweepLimit::Fails, RotationLength::Scaled};
// The one decomposition behind both: as SingularValueDecomposition, with its sweeps given.
int SingularValueDecompositionSweeps(double** a, long m, long n, double* w, double** v,
                                     const SingularValueSweeps& sweeps);
// x[1..n] = V·diag(1/w)·Uᵀ·b, with 1/w taken as 0 where w is 0. 1, or 0 without memory.
int SingularValueBackSubstitution(double** u, const double* w, double** v, long m, long n, const double* b,
                                  double* x);
// cvm[j][k] = Σᵢ v[j][i]·v[k][i]/wᵢ² (terms with wᵢ = 0 left out). 1, or 0 without memory.
int SingularValueDecompositionVarience(double** v, long n, const double* w, double** cvm);
// Least-squares coefficients a[1..ma] of the basis for the points x[1..ndata], y[1..ndata]
// with standard deviations sig[1..ndata] (null: none). u (ndata × ma), v (ma × ma) and
// w[1..ma] receive the decomposition; singular values below the machine epsilon times the
// largest are zeroed. *chisq is the weighted sum of squared residuals. 1, or 0 for fewer
// points than coefficients, no memory, or a decomposition that did not converge.
int SingularValueDecompositionFit(const double* x, const double* y, const double* sig, long ndata, double* a,
                                  long ma, double** u, double** v, double* w, double* chisq,
                                  BasisFunctionCallback funcs);
// The polynomial basis: p[1] = 1, p[j] = p[j-1]·x.
void Fitpolynomial(double x, double* p, long np);

// √(a² + b²) without overflow or underflow on the way.
double pythagoreas(double a, double b);
double SQR(double a);
// |a| when b >= 0, otherwise -|a|.
double SIGN(double a, double b);
double FMAX(double a, double b);
long IMIN(long a, long b);
long IMAX(long a, long b);
