#pragma once
// Elementary operations on vectors and matrices addressed from index 1: entries 1..n of
// vectors and rows and columns 1..R, 1..C of row-pointer matrices made one larger in each
// direction (entry 0, row 0 and column 0 are never touched). The destination comes first;
// nothing allocates memory or tests its arguments. Trailing `long` arguments named
// `ignored` are the unused leading dimensions of the family's calling convention. Sums are
// accumulated in double precision in increasing index order.
#include <cstdint>

void SetAllElementsToValue(double* v, double x, long n);
void SetAllElementsToIntegerValue(int32_t* v, int32_t x, long n);
void SetAllElementsOfMatrixToValue(double** m, double x, long rows, long columns, long ignored);
void SetAllElementsOfIntegerMatrixToValue(int32_t** m, int32_t x, long rows, long columns, long ignored);
void CopyVectorToVector(double* to, double* from, long n);
void CopyIntegerVectorToVector(int32_t* to, int32_t* from, long n);
void CopyMatrixToMatrix(double** to, double** from, long rows, long columns, long ignored);
void CopyIntegerMatrixToMatrix(int32_t** to, int32_t** from, long rows, long columns, long ignored);
void ExtractRowFromMatrix(double* to, double** m, long n, long ignored, long row);

void VectorAddition(double* c, double* a, double* b, long n);
void MatrixAddition(double** c, double** a, double** b, long rows, long columns, long ignored);
void VectorSubtraction(double* c, double* a, double* b, long n);
void MatrixSubtraction(double** c, double** a, double** b, long rows, long columns, long ignored);
// c[i][j] = a[i][offset + j - 1] - b[i][j]: a is read from column offset on.
void MatrixSubtractionSpecial(double** c, double** a, long offset, double** b, long rows, long columns,
                              long ignored);
void ScaleVector(double* to, double s, double* from, long n);
void ScaleMatrix(double** to, double s, double** from, long rows, long columns, long ignored);

double EvaluateScalar(double* a, double* b, long n);   // sum of a[i]*b[i]
// y = m * x (matrix times column vector), y[i] for i = 1..rows.
void MatrixMultiplicationVector(double* y, double** m, double* x, long rows, long columns, long ignored);
// y = x * m (row vector times matrix), y[j] for j = 1..columns.
void MatrixMultiplicationVector2(double* y, double* x, double** m, long rows, long columns, long ignored);
// The outer product m[i][j] = a[i]*b[j].
void MatrixMultiplication(double** m, double* a, double* b, long rows, long columns, long ignored);
// c (rows by columns) = a (rows by inner) * b (inner by columns).
void MatrixMultiplication3(double** c, double** a, double** b, long rows, long inner, long columns,
                           long ignored1, long ignored2);
// w (m by n) = b (m by m) * c (m by n), then r (n by n) = a (n by m) * w.
void QuadraticMatrixMultiplication1(double** r, double** a, double** b, double** c, double** w, long n,
                                    long m, long ignored1, long ignored2);
// w (n by m) = b (n by n) * c (n by m), then r (m by m) = a (m by n) * w.
void QuadraticMatrixMultiplication2(double** r, double** a, double** b, double** c, double** w, long n,
                                    long m, long ignored1, long ignored2);
// The bilinear form x' m v over n by n, with work = x' m.
double EvaluateScalarTimesMatrixElement(double* x, double** m, double* v, double* work, long n,
                                        long ignored);
void FillInTheLowerHalfOfTheSymmetricMatrix(double** m, long n, long ignored);   // upper into lower
void TransposeMatrix(double** t, double** m, long rows, long columns, long ignored1, long ignored2);
// The upper triangle by columns (j = 1..n, i = 1..j) from and to v[start], v[start + 1], ...
void ChangeAVectorToAMatrix(double** m, double* v, long n, long start, long ignored);
void ChangeAMatrixToAVector(double** m, double* v, long n, long start, long ignored);
// The determinant is not tested: callers pass non-singular matrices.
void InverseOfSquareMatrix2_2(double** inverse, double** m, long ignored);
void InverseOfDiagonalSquareMatrix(double** inverse, double** d, long n, long ignored);
void SwapRowContents(double** m, long row1, long row2, long n, long ignored);
void SwapColumnContents(double** m, long column1, long column2, long n, long ignored);
void SwapVectorContents(double* a, double* b, long n);
void SwapMatrixContents(double** a, double** b, long rows, long columns, long ignored);
void AverageEachRowOfMatrix(double* means, double** m, long rows, long columns, long ignored);
void AverageEachColumnOfMatrix(double* means, double** m, long rows, long columns, long ignored);
// Root mean square deviation about one centre for all rows (or columns), divisor the count.
void StandardDeviationOfEachRow(double* s, double** m, double centre, long rows, long columns, long ignored);
void StandardDeviationOfEachColumn(double* s, double** m, double centre, long rows, long columns,
                                   long ignored);
// Inverse of a through a = P L U with row pivoting (all n by n; l and u receive the factors
// of the row-exchanged a, lInverse and uInverse their inverses; permutation has n + 1
// entries). a and permutation are as on entry afterwards. A pivot of exactly 0 stops the
// factorisation: the inverse is then not computed, and l has a 0 on its diagonal.
void InvertTheSquareMatrixMain(double** inverse, double** a, double** u, double** l, double** uInverse,
                               double** lInverse, int32_t* permutation, long n, long ignored1,
                               long ignored2);
