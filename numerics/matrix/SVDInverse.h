#pragma once
// A robust inverse of a square matrix through the singular value decomposition: singular
// values below the absolute threshold 1e-6 are dropped, which gives the pseudo-inverse of a
// singular matrix. Beside it, the leading eigenvalues of a non-symmetric matrix by power
// iteration with deflation, and small routines of the matrix toolkit (a product that checks
// its dimensions, a transpose, copies between the 0-based and the 1-based conventions).
//
// 1-based matrices occupy rows and columns 1..n of storage made one larger; row and column
// 0 are never touched.

// Replaces the 0-based n-by-n a by its (pseudo-)inverse. When the work storage cannot be
// made, a is left as it was and the fault is logged; MatInverse_IVStatus answers 1 on
// success and 0 then, for callers that must know.
void MatInverse_IV(double** a, long n);
int MatInverse_IVStatus(double** a, long n);

// Decomposes the 1-based a = U diag(w) V^T (a becomes U), writes V into v, the singular
// values (unsorted) into w[1..n] and V diag(1/w) U^T into inverse. 1; 0 when a work array
// cannot be allocated.
int Matrix_Inverse_Alg_V(double** a, int n, double** inverse, double** v, double* w);

// to[i + 1][j + 1] = from[i][j] and back.
void Matrix_Shift_II(double** from, double** to, int n);
void Matrix_Shift_III(double** to, double** from, int n);

// c = a b when columnsA = rowsB (mismatch false); otherwise mismatch true and c untouched.
void Matrix_Mult_TypeIII(double** c, double** a, double** b, int rowsA, int columnsA, int rowsB,
                         int columnsB, bool& mismatch);
// to[j][i] = from[i][j], answering 0; a 1-by-1 matrix is not copied and 1 is answered.
int Matrix_Transpose_TypeII(double** to, double** from, int rows, int columns);

// |a| with the sign of b (b >= 0 counts as positive; a NaN b as negative).
double signII(double a, double b);
double l_sqr(double x);

// The leading eigenvalues (absolute values) of the 0-based n-by-n a, which deflation
// destroys. roots: in how many are wanted, out how many were accepted. Column j of vectors
// (n by roots) is the right eigenvector scaled to squared length values[j]; work[j] is the
// root's percentage of the trace and totalPercent their sum.
void RootsOfNonSymmetricMatrix(double** a, long n, long& roots, double tolerance, double** vectors,
                               double* values, double* work, double& trace, double& totalPercent);
