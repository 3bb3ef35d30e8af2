#pragma once
// Two small matrix holders for the statistics code, beside the plain row-pointer arrays:
// Bx_Matrix (rows by columns, owned storage, one unowned pointer per column) and
// Bx_General_Vector_Or_Matrix (a matrix, a row vector or a column vector with products,
// transposes, traces and the orthonormal contrast matrices of repeated-measures tests).
// Indexes start at 0; an element that does not exist reads as the undefined value.
#include <cstdint>

class Bx_Matrix {
public:
    // rows arrays of columns zeros, no column tags. On failure nothing is held (rowArrays
    // null) and rows and columns stay 0.
    Bx_Matrix(long rows, long columns);
    ~Bx_Matrix();
    Bx_Matrix(const Bx_Matrix&) = delete;
    Bx_Matrix& operator=(const Bx_Matrix&) = delete;

    double** rowArrays = nullptr;
    int32_t rows = 0;
    int32_t columns = 0;
    // One pointer per column; the matrix frees the array, never what it points to.
    void** columnTags = nullptr;
};

// A fixed underlying type: a message from outside the two is a value of the type, refused
// by the constructor, not undefined.
enum MatrixMessage : int32_t { kCovarianceMatrix = 0, kCorrelationMatrix = 1 };

class Bx_General_Vector_Or_Matrix {
public:
    // columns below 2: a column vector of rows values; else rows below 2: a row vector of
    // columns values; else a matrix. All zero; no storage when memory runs out.
    Bx_General_Vector_Or_Matrix(long rows, long columns);
    // Adopts m (rows arrays of columns doubles) as matrix storage.
    Bx_General_Vector_Or_Matrix(long rows, long columns, double** m);
    // The variables-by-variables covariance (what 0) or correlation (what 1) of data
    // (variables arrays of objects values), undefined values skipped pair by pair; any
    // other what gives the dimensions without storage.
    Bx_General_Vector_Or_Matrix(MatrixMessage what, double** data, long variables, long objects);
    ~Bx_General_Vector_Or_Matrix();
    Bx_General_Vector_Or_Matrix(const Bx_General_Vector_Or_Matrix&) = delete;
    Bx_General_Vector_Or_Matrix& operator=(const Bx_General_Vector_Or_Matrix&) = delete;

    void GetDimensions(long* r, long* c) const;
    double GetValue(long r, long c) const;
    void SetValue(long r, long c, double v);
    double GetValue(long i) const;
    void SetValue(long i, double v);

    double GetSumOfAllElements() const;
    double GetSumOfSquaresForAllElements() const;
    double GetTrace() const;
    double GetSumOfSquaresForDiagonal() const;
    // Inner product of stored columns a and b (the contrast vectors are kept as columns).
    double GetInnerProductOfRowVectors(long a, long b) const;
    double GetInnerProduct(const Bx_General_Vector_Or_Matrix* other) const;

    Bx_General_Vector_Or_Matrix* CreateTranspose() const;
    // b times this object: b's rows by this object's columns; null when the shapes differ.
    Bx_General_Vector_Or_Matrix* CreateMultiplicationResult(const Bx_General_Vector_Or_Matrix* b) const;
    void AddMatrixToMatrix(const Bx_General_Vector_Or_Matrix* b);
    void AddMatrixToMatrixUsingWeight(const Bx_General_Vector_Or_Matrix* b, double w);
    void MultiplyScalarWithMatrix(double x);
    void NormalizeAllRowVectors();
    void NormalizeAllColumnVetcors();

    // k by k - 1 matrix storage only: orthonormal contrasts, column j comparing level j + 1
    // with the mean of the levels before it.
    void MakeMatrixOrthoNormalNullHypothesisMatrix();
    // The same on a matrix of k * m rows and k - 1 columns: the contrasts fill the first k
    // rows, the rest stay zero.
    void MakeMatrixOrthoNormalNullHypothesisMatrixForLocalHypos();

    double** rowArrays = nullptr;
    double* rowVector = nullptr;
    double* columnVector = nullptr;
    int32_t rows = 0;
    int32_t columns = 0;

private:
    void BuildContrasts();
    void BeepUnlessOrthogonal() const;
};

// Moves the entries that are not the undefined value to the front in order and answers
// their count; the tail keeps its old contents. A NaN counts as defined.
long RemoveUndefinedEntries(double* v, long n);
