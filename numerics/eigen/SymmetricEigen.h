#pragma once
// Eigenvalues and eigenvectors of real symmetric matrices (row-pointer matrices):
// - Jacobi and CoreEigenJacobiNew: cyclic Jacobi with a threshold tied to the size of the
//   diagonal, the driver retrying with looser thresholds. Eigenvector k is row k of v,
//   eigenvalues descending, each eigenvector's first component non-negative.
// - CoreEigenJacobi: the threshold-lowering Jacobi scheme; eigenvector k is column k of v,
//   eigenvalues descending on the diagonal of a.
// - Householder reduction and the QL iteration with implicit shifts (1-based, F_), and the
//   0-based C_Calculate_EigenStructureOfSymmetricMat over them: eigenvector k is column k
//   of a, eigenvalues in the order the iteration leaves them.
// The machine epsilon comes from the global flags record.

// Symmetric a on rows and columns first..last (destroyed); v and d receive the results on
// the same range. The number of sweeps made, or 0 when maxSweeps did not suffice.
long Jacobi(double** a, long first, long last, long maxSweeps, double** v, double* d, double scale);
// 1 with a's diagonal replaced by the sorted eigenvalues; 0 with a as on entry.
int CoreEigenJacobiNew(double** a, double** v, long n, long maxSweeps);
// 1, or 0 when one threshold level needs more than maxPasses passes.
int CoreEigenJacobi(double** a, double** v, long n, long maxPasses);

// 1-based (rows and columns 1..n of storage one larger; d and e of n + 1 entries).
// d: the diagonal, e[2..n] the sub-diagonal (e[1] = 0); a: the accumulated transformation.
void F_Householder_reduction_to_tridiagonal_form(double** a, long n, double* d, double* e);
// d: eigenvalues; columns of z: z times the eigenvectors of the tridiagonal matrix; e is
// destroyed. 1, or 0 when one eigenvalue needs more than maxIterations iterations.
int F_Tridiagonal_QL_algorithm_Implicit(double* d, double* e, long n, double** z, long maxIterations);

// 0-based: d of n entries receives the eigenvalues, the columns of a the eigenvectors. The
// row pointers of a are the same on return. 1, or 0 on failure.
int C_Calculate_EigenStructureOfSymmetricMat(double** a, long n, double* d);
