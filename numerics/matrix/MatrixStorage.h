#pragma once
// The one plain shape of matrices in the numerical library: an array of row pointers, each
// row its own allocation (new[]; released only through the matching Kill routine). A
// matrix does not know its size, so every routine is given its counts. Relatives built the
// same way: integer matrices, groups of vectors, data cubes, matrices of lists and the
// packed vector of item pairs.
//
// Two index origins coexist in the library. Most routines use rows and columns from 0; the
// 1-based routines address 1..n and never touch row, column or entry 0, so storage for them
// is made one larger in each direction. Data matrices are held variables by objects (row v
// is a variable, entry o of it object o) and routines take the object count first.
//
// Exhausted memory is the only failure: a creating routine frees what it obtained and
// answers null (0 for CreateVectors).
#include <cstdint>

class VoidPointerStack;
class FloatStack;

double** CreateAMatrix(long rows, long columns);
double** CreateAMatrix(long rows, long columns, double value);
void KillAMatrix(double** m, long rows);
double** CreateCopyOfMatrix(double** m, long rows, long columns);
// A columns-by-rows matrix T with T[j][i] = M[i][j]. When freeSource is non-zero and the
// transpose was made, the source (all its rows and the row array) is freed; on failure the
// source is left untouched.
double** CreateTransposeOfMatrix(double** m, long rows, long columns, int freeSource);

int32_t** CreateAlongMatrix(long rows, long columns);   // zero-filled
void KillAlongMatrix(int32_t** m, long rows);

// One vector of n doubles per output (contents not initialised). Every output is null
// first; on failure those already made are freed and 0 is answered.
int CreateVectors(double** a, double** b, long n);
int CreateVectors(double** a, double** b, double** c, long n);
int CreateVectors(double** a, double** b, double** c, double** d, long n);
int CreateVectors(double** a, double** b, double** c, double** d, double** e, long n);
int CreateVectors(double** a, double** b, double** c, double** d, double** e, double** f, long n);
int CreateVectors(double** a, double** b, double** c, double** d, double** e, double** f,
                  double** g, long n);
void DeleteVectors(double* a, double* b);
void DeleteVectors(double* a, double* b, double* c);
void DeleteVectors(double* a, double* b, double* c, double* d);
void DeleteVectors(double* a, double* b, double* c, double* d, double* e);
void DeleteVectors(double* a, double* b, double* c, double* d, double* e, double* f);
void DeleteVectors(double* a, double* b, double* c, double* d, double* e, double* f, double* g);

// Element (p, r, c) is K[p][r][c]; zero-filled.
double*** CreateADataCube(long planes, long rows, long columns);
void KillADataCube(double*** c, long planes, long rows);

// Matrices of newly constructed empty lists, owned by the matrix.
VoidPointerStack*** CreateAVoidPointerStatckMatrix(long rows, long columns);
void KillAVoidPointerMatrix(VoidPointerStack*** m, long rows, long columns);
FloatStack*** CreateAFloatStackStatckMatrix(long rows, long columns);
void KillAFloatStackMatrix(FloatStack*** m, long rows, long columns);

// Packed values of the unordered pairs i < j of n items, 1-based: pair (i, j) is at
// IOFFSET(n, i, j), from 1 (pair 1, 2) to n(n - 1)/2 (pair n - 1, n). Position 0 is not
// used, so the vector holds n(n - 1)/2 + 1 doubles (not initialised); null for n <= 2.
// Release it with delete[].
double* CreateHalfMatrixPlusTrace(long n);
long IOFFSET(long n, long i, long j);

// For tests of the clean-up paths only: the allocation after `count` more successful ones
// fails (a negative count, the default, never fails).
void MatrixStorageFailAllocationAfter(long count);
