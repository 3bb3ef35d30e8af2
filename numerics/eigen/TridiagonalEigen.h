#pragma once
// The symmetric eigenproblem by Householder reduction to tridiagonal form and the QL
// iteration with implicit shifts, 1-based (rows and columns 1..n of storage one larger; d
// and e of n + 1 entries), at most 40 sweeps per eigenvalue.

// d: the diagonal, e[2..n] the sub-diagonal with e[1] = 0; a becomes the orthogonal matrix
// of the accumulated transformations.
void Householder_tred2(double** a, long n, double* d, double* e);
// d and e as the reduction leaves them (or any symmetric tridiagonal matrix with z the
// identity): d receives the eigenvalues (unsorted), column k of z the normalised
// eigenvector of d[k]; e is destroyed. 1, or 0 with "Tridiag it err" in the error log
// when an eigenvalue does not converge (d, e and z as they were then).
int TridiagonalQL_Implicit_tqli(double* d, double* e, long n, double** z);
