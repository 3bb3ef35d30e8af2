#pragma once
// Inverses of square matrices (elimination without pivoting, and in-place elimination with
// full pivoting in a 1-based and a 0-based form), the difference, three products of the
// 0-based routines and an in-place transpose, over row-pointer matrices.
//
// Column-array layout: an r-by-c matrix kept as c arrays of r values, element (i, j) at
// M[j][i]; a variables-by-objects data matrix is an objects-by-variables matrix in it.
// Every product sets each element of c to 0 and accumulates over f ascending; c must not
// be one of the operands.

// Elimination without pivoting; a is reduced to the identity. 1 with *determinant set;
// 0 when a diagonal element is below 1e-6 in magnitude before any work (nothing changed);
// -1 when a pivot falls below 1e-6 on the way (a and inverse partly transformed).
int FindInverseOfSquareMatrixPlainVanilla(double** a, double** inverse, long n, double* determinant);

// Gauss-Jordan elimination with full pivoting, replacing a by its inverse: rows and columns
// 1..n of storage one larger (F_), or 0..n-1 (C_). 0 on success with *determinant set; -1
// for a singular matrix (a step finds no non-zero pivot), with a partly transformed and
// *determinant 0; 0 with a unchanged and no determinant when work memory is short.
int F_Indexed_FindInverseOfSquareMatrix(double** a, long n, double* determinant);
int C_Indexed_FindInverseOfSquareMatrix(double** a, long n, double* determinant);

void SubtractTwoMatricesBFromAToFormC(double** a, double** b, double** c, long rows, long columns);
// c[i][j] = sum over f < k of a[i][f]*b[f][j], i < m, j < n.
void MultiplyMatrixAByMatrixBToFormC(double** a, double** b, double** c, long m, long k, long n);
// All three in column-array layout: c[j][i] = sum over f < k of a[f][i]*b[j][f].
void MultiplyMatrixAByMatrixBToFormC_TArnoLayout(double** a, double** b, double** c, long m, long k,
                                                 long n);
// a and c in column-array layout, b ordinary: c[j][i] = sum over f < k of a[f][i]*b[f][j].
void MultiplyMatrixAByMatrixBToFormC_A_And_C_areTransposeType(double** a, double** b, double** c,
                                                              long m, long k, long n);
// Exchanges m[i][j] and m[j][i] for every i < j; answers n.
long TransposeSymmetricMatrix(double** m, long n);
