/*
 * Implements the two matrix holders on top of the row-pointer helpers CreateAMatrix and
 * KillAMatrix. The general holder keeps its values in one of three storages, and its methods
 * branch on which pointer is set; when none is, element reads give the undefined value and writes
 * do nothing. Constructors report failure only through missing storage, so code that creates a
 * result checks the pointers before filling it. Results of the Create methods are new objects that
 * the caller deletes.
 */
#include "numerics/matrix/MatrixClasses.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Covariance.h"

#include <cmath>
#include <new>

namespace {
// Compared with ==, so only this exact value counts as undefined.
constexpr double U = UNDEFINED_VALUE;
}

// ---------------------------------------------------------------- Bx_Matrix

Bx_Matrix::Bx_Matrix(long r, long c)
{
    if (r < 0 || c < 0 || r > INT32_MAX || c > INT32_MAX) return;
    double** m = CreateAMatrix(r, c, 0.0);
    // A null result means failure only when rows were asked for; with r 0 there is nothing to hold
    // and the dimensions are still recorded.
    if (!m && r > 0) return;
    rowArrays = m;
    rows = (int32_t)r;
    columns = (int32_t)c;
}

Bx_Matrix::~Bx_Matrix()
{
    delete[] columnTags;
    // Freeing needs the row count the storage was made with, so rows must not be changed while
    // rowArrays is held.
    if (rowArrays) KillAMatrix(rowArrays, rows);
}

// ---------------------------------------------------------------- Bx_General_Vector_Or_Matrix

Bx_General_Vector_Or_Matrix::Bx_General_Vector_Or_Matrix(long r, long c)
{
    if (r < 0 || c < 0 || r > INT32_MAX || c > INT32_MAX) return;
    rows = (int32_t)r;
    columns = (int32_t)c;
    // The column test comes first, so 1 by 1 becomes a column vector, 1 by 4 a row vector and 4 by
    // 1 a column vector.
    if (c < 2) {
        columnVector = new (std::nothrow) double[r > 0 ? r : 1]();
    } else if (r < 2) {
        rowVector = new (std::nothrow) double[c]();
    } else {
        rowArrays = CreateAMatrix(r, c, 0.0);
    }
}

// Takes ownership without checking or copying: the destructor frees m with this row count, so the
// caller must not free it after a successful construction.
Bx_General_Vector_Or_Matrix::Bx_General_Vector_Or_Matrix(long r, long c, double** m)
    : rowArrays(m), rows((int32_t)r), columns((int32_t)c)
{
}

Bx_General_Vector_Or_Matrix::Bx_General_Vector_Or_Matrix(MatrixMessage what, double** data, long variables,
                                                         long objects)
    : rows((int32_t)variables), columns((int32_t)variables)
{
    // The dimensions are already set here, so a refused request still reports variables by
    // variables while its elements read as undefined.
    if ((what != kCovarianceMatrix && what != kCorrelationMatrix) || !data || variables <= 0 || objects <= 0)
        return;
    rowArrays = CreateAMatrix(variables, variables, 0.0);
    if (!rowArrays) return;
    if (what == kCovarianceMatrix)
        CoreCovarianceDealsWithUndefined(data, rowArrays, objects, variables);
    else
        CoreCorrelationDealsWithUndefined(data, rowArrays, objects, variables);
}

Bx_General_Vector_Or_Matrix::~Bx_General_Vector_Or_Matrix()
{
    if (rowArrays) KillAMatrix(rowArrays, rows);
    delete[] rowVector;
    delete[] columnVector;
}

void Bx_General_Vector_Or_Matrix::GetDimensions(long* r, long* c) const
{
    if (r) *r = rows;
    if (c) *c = columns;
}

double Bx_General_Vector_Or_Matrix::GetValue(long r, long c) const
{
    if (r < 0 || c < 0 || r >= rows || c >= columns) {
        // A row vector made with rows 0 still has its row 0.
        if (!(rowVector && r == 0 && c >= 0 && c < columns)) return U;
    }
    if (rowArrays) return rowArrays[r][c];
    if (rowVector) return r == 0 ? rowVector[c] : U;
    if (columnVector) return c == 0 ? columnVector[r] : U;
    return U;
}

void Bx_General_Vector_Or_Matrix::SetValue(long r, long c, double v)
{
    if (r < 0 || c < 0) return;
    // Writes outside the storage are dropped without notice. The row vector case tests r against 0
    // and not against rows, to match the row 0 that GetValue allows.
    if (rowArrays) {
        if (r < rows && c < columns) rowArrays[r][c] = v;
    } else if (rowVector) {
        if (r == 0 && c < columns) rowVector[c] = v;
    } else if (columnVector) {
        if (c == 0 && r < rows) columnVector[r] = v;
    }
}

// The single index serves vectors only; matrix storage answers undefined, even for one row or
// column.
double Bx_General_Vector_Or_Matrix::GetValue(long i) const
{
    if (i < 0) return U;
    if (rowVector) return i < columns ? rowVector[i] : U;
    if (columnVector) return i < rows ? columnVector[i] : U;
    return U;
}

void Bx_General_Vector_Or_Matrix::SetValue(long i, double v)
{
    if (i < 0) return;
    if (rowVector && i < columns) rowVector[i] = v;
    else if (columnVector && i < rows) columnVector[i] = v;
}

double Bx_General_Vector_Or_Matrix::GetSumOfAllElements() const
{
    double s = 0;
    for (long r = 0; r < rows; r++)
        for (long c = 0; c < columns; c++) s += GetValue(r, c);
    return s;
}

double Bx_General_Vector_Or_Matrix::GetSumOfSquaresForAllElements() const
{
    double s = 0;
    for (long r = 0; r < rows; r++)
        for (long c = 0; c < columns; c++) {
            const double v = GetValue(r, c);
            s += v * v;
        }
    return s;
}

double Bx_General_Vector_Or_Matrix::GetTrace() const
{
    // A diagonal sum needs a square shape, so 2 by 3 answers undefined, not the sum of the two
    // elements it could reach.
    if (rows != columns) return U;
    double s = 0;
    for (long i = 0; i < rows; i++) s += GetValue(i, i);
    return s;
}

double Bx_General_Vector_Or_Matrix::GetSumOfSquaresForDiagonal() const
{
    if (rows != columns) return U;
    double s = 0;
    for (long i = 0; i < rows; i++) {
        const double v = GetValue(i, i);
        s += v * v;
    }
    return s;
}

// Both indexes are checked against columns and the sum runs down the rows. A single undefined
// entry in either column makes the whole product undefined instead of being skipped.
double Bx_General_Vector_Or_Matrix::GetInnerProductOfRowVectors(long a, long b) const
{
    if (!rowArrays || a < 0 || b < 0 || a >= columns || b >= columns) return U;
    double s = 0;
    for (long r = 0; r < rows; r++) {
        const double x = rowArrays[r][a];
        const double y = rowArrays[r][b];
        if (x == U || y == U) return U;
        s += x * y;
    }
    return s;
}

// Both operands must lie the same way: a row vector of 3 and a column vector of 3 give undefined.
// The other operand is read through the single-index GetValue, so matrix storage there gives
// undefined as well.
double Bx_General_Vector_Or_Matrix::GetInnerProduct(const Bx_General_Vector_Or_Matrix* other) const
{
    if (!other) return U;
    long n;
    const double* mine;
    if (rows < 2 && other->rows < 2 && columns == other->columns) {
        mine = rowVector;
        n = columns;
    } else if (columns < 2 && other->columns < 2 && rows == other->rows) {
        mine = columnVector;
        n = rows;
    } else {
        return U;
    }
    if (!mine) return U;
    double s = 0;
    for (long i = 0; i < n; i++) {
        const double o = other->GetValue(i);
        if (o == U) return U;
        s += mine[i] * o;
    }
    return s;
}

Bx_General_Vector_Or_Matrix* Bx_General_Vector_Or_Matrix::CreateTranspose() const
{
    if (rowArrays) {
        double** t = CreateTransposeOfMatrix(rowArrays, rows, columns, 0);
        if (!t) return nullptr;
        auto* result = new (std::nothrow) Bx_General_Vector_Or_Matrix(columns, rows, t);
        // The new object would have owned t; without it the array has to be freed here, with the
        // row count of the transpose, which is this object's columns.
        if (!result) KillAMatrix(t, columns);
        return result;
    }
    if (rowVector) {
        // One column selects column vector storage in the constructor, which is why only that
        // pointer is checked.
        auto* result = new (std::nothrow) Bx_General_Vector_Or_Matrix(columns, 1);
        if (!result) return nullptr;
        if (!result->columnVector) {
            delete result;
            return nullptr;
        }
        for (long i = 0; i < columns; i++) result->columnVector[i] = rowVector[i];
        return result;
    }
    if (columnVector) {
        // A column vector of n values becomes a row vector of n values; one value stays a
        // one-value column vector (the shapes cannot tell them apart).
        auto* result = new (std::nothrow) Bx_General_Vector_Or_Matrix(1, rows);
        if (!result) return nullptr;
        if (!result->rowVector && !result->columnVector) {
            delete result;
            return nullptr;
        }
        // The single-index SetValue writes to whichever vector the constructor chose, so the
        // one-value case needs no branch of its own.
        for (long i = 0; i < rows; i++) result->SetValue(i, columnVector[i]);
        return result;
    }
    return nullptr;
}

Bx_General_Vector_Or_Matrix* Bx_General_Vector_Or_Matrix::CreateMultiplicationResult(
    const Bx_General_Vector_Or_Matrix* b) const
{
    // The argument is the left factor, so its columns must match this object's rows: b of 2 by 3
    // times this of 3 by 4 gives 2 by 4.
    if (!b || b->columns != rows) return nullptr;
    auto* result = new (std::nothrow) Bx_General_Vector_Or_Matrix(b->rows, columns);
    if (!result) return nullptr;
    if (!result->rowArrays && !result->rowVector && !result->columnVector) {
        delete result;
        return nullptr;
    }
    for (long l = 0; l < b->rows; l++)
        for (long j = 0; j < columns; j++) {
            double s = 0;
            // Elements are read through GetValue so that all mixes of matrix, row and column
            // storage share this loop.
            for (long f = 0; f < rows; f++) s += GetValue(f, j) * b->GetValue(l, f);
            result->SetValue(l, j, s);
        }
    return result;
}

void Bx_General_Vector_Or_Matrix::AddMatrixToMatrix(const Bx_General_Vector_Or_Matrix* b)
{
    AddMatrixToMatrixUsingWeight(b, 1.0);
}

// A null or differently shaped b leaves this object unchanged. Passing the object itself works,
// since each element depends only on its own old value: with w 0.5, an element 4 becomes 6.
void Bx_General_Vector_Or_Matrix::AddMatrixToMatrixUsingWeight(const Bx_General_Vector_Or_Matrix* b, double w)
{
    if (!b || b->rows != rows || b->columns != columns) return;
    for (long r = 0; r < rows; r++)
        for (long c = 0; c < columns; c++) SetValue(r, c, GetValue(r, c) + w * b->GetValue(r, c));
}

void Bx_General_Vector_Or_Matrix::MultiplyScalarWithMatrix(double x)
{
    for (long r = 0; r < rows; r++)
        for (long c = 0; c < columns; c++) SetValue(r, c, GetValue(r, c) * x);
}

// Scales each stored column to length 1, because the vectors meant here are kept as columns: (1,
// -1) becomes about (0.707, -0.707). Row vector storage is left alone.
void Bx_General_Vector_Or_Matrix::NormalizeAllRowVectors()
{
    if (rowArrays) {
        for (long c = 0; c < columns; c++) {
            double s = 0;
            for (long r = 0; r < rows; r++) s += rowArrays[r][c] * rowArrays[r][c];
            const double norm = std::sqrt(s);
            for (long r = 0; r < rows; r++) rowArrays[r][c] /= norm;
        }
    } else if (columnVector) {
        double s = 0;
        for (long r = 0; r < rows; r++) s += columnVector[r] * columnVector[r];
        const double norm = std::sqrt(s);
        for (long r = 0; r < rows; r++) columnVector[r] /= norm;
    }
}

// The counterpart for stored rows: (3, 4) has length 5 and becomes (0.6, 0.8). Column vector
// storage is left alone.
void Bx_General_Vector_Or_Matrix::NormalizeAllColumnVetcors()
{
    if (rowArrays) {
        for (long r = 0; r < rows; r++) {
            double s = 0;
            for (long c = 0; c < columns; c++) s += rowArrays[r][c] * rowArrays[r][c];
            const double norm = std::sqrt(s);
            for (long c = 0; c < columns; c++) rowArrays[r][c] /= norm;
        }
    } else if (rowVector) {
        double s = 0;
        for (long c = 0; c < columns; c++) s += rowVector[c] * rowVector[c];
        const double norm = std::sqrt(s);
        for (long c = 0; c < columns; c++) rowVector[c] /= norm;
    }
}

// Visits each pair of different columns once. It only sounds a beep; the values stay and the
// caller goes on.
void Bx_General_Vector_Or_Matrix::BeepUnlessOrthogonal() const
{
    for (long a = 0; a < columns; a++)
        for (long b = a + 1; b < columns; b++)
            if (GetInnerProductOfRowVectors(a, b) > 1e-6) Core_Sys_Beep(100);
}

// Needs matrix storage with at least columns + 1 rows, which both callers check. Only the entries
// down to row j + 1 of column j are written, so the rows below must already be zero, as the
// constructor leaves them.
void Bx_General_Vector_Or_Matrix::BuildContrasts()
{
    const long k = columns + 1;
    rowArrays[0][0] = 1;
    rowArrays[1][0] = -1;
    for (long j = 1; j <= k - 2; j++) {
        // Column j gets j + 1 equal shares and one -1, so it sums to 0. For k = 3 the columns are
        // (1, -1, 0) and (0.5, 0.5, -1), whose product is 0.5 - 0.5 = 0.
        for (long i = 0; i <= j; i++) rowArrays[i][j] = 1.0 / (double)(j + 1);
        rowArrays[j + 1][j] = -1;
    }
    BeepUnlessOrthogonal();
    // Scaling comes after the values are complete, since the length depends on the whole column;
    // (0.5, 0.5, -1) is divided by the square root of 1.5.
    NormalizeAllRowVectors();
    BeepUnlessOrthogonal();
}

void Bx_General_Vector_Or_Matrix::MakeMatrixOrthoNormalNullHypothesisMatrix()
{
    if (!rowArrays || columns < 1 || rows != columns + 1) return;
    BuildContrasts();
}

void Bx_General_Vector_Or_Matrix::MakeMatrixOrthoNormalNullHypothesisMatrixForLocalHypos()
{
    // The contrasts need k = columns + 1 rows.
    if (!rowArrays || columns < 1 || rows < columns + 1) return;
    BuildContrasts();
}

// Compacts in place: {U, 4, U, 7} becomes {4, 7, U, 7} and the answer is 2. The write position
// never passes the read position, so no unread entry is lost.
long RemoveUndefinedEntries(double* v, long n)
{
    if (!v) return 0;
    long kept = 0;
    for (long i = 0; i < n; i++)
        if (v[i] != U) v[kept++] = v[i];
    return kept;
}
