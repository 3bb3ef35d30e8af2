/*
 * Allocates and frees the library's matrices, vector groups, data cubes and list matrices, with
 * one heap block per row. The creating routines obtain storage through two small helpers, which
 * consult a shared countdown that can make an allocation fail on purpose. A block is obtained from
 * the outside in: the pointer array, then the rows, then any lists or third dimension. When a step
 * fails, the pieces already made are released before null or 0 is answered. Sizes are not stored,
 * so a Kill routine must be given the same counts as the creating call.
 */
#include "numerics/matrix/MatrixStorage.h"

#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"

#include <new>

namespace {

// Negative means no limit. The value is shared by all creating routines and keeps its state
// between calls.
long allocationsBeforeFailure = -1;

// Every allocation of this file goes through here, so the clean-up paths can be tested.
bool AllocationAllowed()
{
    if (allocationsBeforeFailure < 0) return true;
    // The counter stays at 0, so later requests are refused too until it is set again. With a
    // count of 2, two allocations succeed and the third and all after it fail.
    if (allocationsBeforeFailure == 0) return false;
    allocationsBeforeFailure--;
    return true;
}

template <typename T>
T* NewArray(long n)
{
    // A negative count is refused before the countdown is consulted and so does not use it up. A
    // count of 0 is valid: new[] then gives a non-null pointer, which lets callers read null as
    // failure.
    if (n < 0 || !AllocationAllowed()) return nullptr;
    return new (std::nothrow) T[static_cast<size_t>(n)];
}

template <typename T>
T* NewObject()
{
    if (!AllocationAllowed()) return nullptr;
    return new (std::nothrow) T();
}

template <typename T>
void KillRows(T** m, long rows)
{
    if (!m) return;
    // rows must be the count used at creation: a smaller one leaks rows, a larger one reads beyond
    // the row array.
    for (long i = 0; i < rows; i++) delete[] m[i];
    delete[] m;
}

// Row array and rows, obtained in order; a failure frees rows k-1 down to 0 and the row array.
template <typename T>
T** NewRows(long rows, long columns)
{
    T** m = NewArray<T*>(rows);
    if (!m) return nullptr;
    for (long i = 0; i < rows; i++) {
        m[i] = NewArray<T>(columns);
        if (!m[i]) {
            // KillRows cannot do this, because the entries from i + 1 on have not been assigned
            // yet and hold no valid pointers.
            for (long k = i - 1; k >= 0; k--) delete[] m[k];
            delete[] m;
            return nullptr;
        }
    }
    return m;
}

template <typename T>
T** NewFilledRows(long rows, long columns, T value)
{
    T** m = NewRows<T>(rows, columns);
    if (!m) return nullptr;
    for (long i = 0; i < rows; i++)
        for (long j = 0; j < columns; j++) m[i][j] = value;
    return m;
}

// A matrix of owned lists: the row arrays in order, every entry null, then the lists.
template <typename L>
L*** NewListMatrix(long rows, long columns, void (*kill)(L***, long, long))
{
    L*** m = NewArray<L**>(rows);
    if (!m) return nullptr;
    for (long i = 0; i < rows; i++) m[i] = nullptr;
    for (long i = 0; i < rows; i++) {
        m[i] = NewArray<L*>(columns);
        if (!m[i]) {
            for (long k = i - 1; k >= 0; k--) delete[] m[k];
            delete[] m;
            return nullptr;
        }
        // The entries are nulled before the first list is made, so that kill can run over a
        // half-filled matrix; delete on null does nothing.
        for (long j = 0; j < columns; j++) m[i][j] = nullptr;
    }
    for (long i = 0; i < rows; i++)
        for (long j = 0; j < columns; j++) {
            m[i][j] = NewObject<L>();
            if (!m[i][j]) {
                // A 2-by-3 matrix needs 1 + 2 + 6 = 9 allocations. If the sixth fails, two lists
                // exist, and kill frees these, passes over four null entries and then releases
                // both rows and the row array.
                kill(m, rows, columns);
                return nullptr;
            }
        }
    return m;
}

template <typename L>
void KillListMatrix(L*** m, long rows, long columns)
{
    if (!m) return;
    for (long i = 0; i < rows; i++) {
        if (!m[i]) continue;
        for (long j = 0; j < columns; j++) delete m[i][j];
        delete[] m[i];
    }
    delete[] m;
}

// Outputs in order; on failure the ones made are freed and every output is null.
int MakeVectors(double** const* outputs, int count, long n)
{
    // Clearing all outputs first means the caller can pass them to DeleteVectors even after a
    // failure. The outputs must be different variables, or the earlier vector would be lost.
    for (int k = 0; k < count; k++) *outputs[k] = nullptr;
    for (int k = 0; k < count; k++) {
        double* v = NewArray<double>(n);
        if (!v) {
            for (int i = k - 1; i >= 0; i--) {
                delete[] *outputs[i];
                *outputs[i] = nullptr;
            }
            return 0;
        }
        *outputs[k] = v;
    }
    return 1;
}

}  // namespace

void MatrixStorageFailAllocationAfter(long count)
{
    allocationsBeforeFailure = count;
}

double** CreateAMatrix(long rows, long columns)
{
    return NewFilledRows<double>(rows, columns, 0.0);
}

double** CreateAMatrix(long rows, long columns, double value)
{
    return NewFilledRows<double>(rows, columns, value);
}

void KillAMatrix(double** m, long rows)
{
    KillRows(m, rows);
}

double** CreateCopyOfMatrix(double** m, long rows, long columns)
{
    double** c = NewRows<double>(rows, columns);
    if (!c) return nullptr;
    // The copy has rows of its own, so changing or freeing one matrix leaves the other intact.
    for (long i = 0; i < rows; i++)
        for (long j = 0; j < columns; j++) c[i][j] = m[i][j];
    return c;
}

double** CreateTransposeOfMatrix(double** m, long rows, long columns, int freeSource)
{
    double** t = NewRows<double>(columns, rows);
    if (!t) return nullptr;
    for (long j = 0; j < columns; j++)
        for (long i = 0; i < rows; i++) t[j][i] = m[i][j];
    // Comes last because the values are read from m until the loop ends. The source is freed by
    // its own row count, whereas the result has `columns` rows and needs that number in
    // KillAMatrix.
    if (freeSource) KillRows(m, rows);
    return t;
}

int32_t** CreateAlongMatrix(long rows, long columns)
{
    return NewFilledRows<int32_t>(rows, columns, 0);
}

void KillAlongMatrix(int32_t** m, long rows)
{
    KillRows(m, rows);
}

int CreateVectors(double** a, double** b, long n)
{
    // The order here is the order of allocation, and the count passed on must match the length of
    // this array; the larger overloads follow the same pattern.
    double** const outputs[] = {a, b};
    return MakeVectors(outputs, 2, n);
}

int CreateVectors(double** a, double** b, double** c, long n)
{
    double** const outputs[] = {a, b, c};
    return MakeVectors(outputs, 3, n);
}

int CreateVectors(double** a, double** b, double** c, double** d, long n)
{
    double** const outputs[] = {a, b, c, d};
    return MakeVectors(outputs, 4, n);
}

int CreateVectors(double** a, double** b, double** c, double** d, double** e, long n)
{
    double** const outputs[] = {a, b, c, d, e};
    return MakeVectors(outputs, 5, n);
}

int CreateVectors(double** a, double** b, double** c, double** d, double** e, double** f, long n)
{
    double** const outputs[] = {a, b, c, d, e, f};
    return MakeVectors(outputs, 6, n);
}

int CreateVectors(double** a, double** b, double** c, double** d, double** e, double** f,
                  double** g, long n)
{
    double** const outputs[] = {a, b, c, d, e, f, g};
    return MakeVectors(outputs, 7, n);
}

void DeleteVectors(double* a, double* b)
{
    delete[] a;
    delete[] b;
}

void DeleteVectors(double* a, double* b, double* c)
{
    // Each larger overload hands all but its last vector to the next smaller one. Null arguments
    // are harmless, and the caller's variables keep their old addresses.
    DeleteVectors(a, b);
    delete[] c;
}

void DeleteVectors(double* a, double* b, double* c, double* d)
{
    DeleteVectors(a, b, c);
    delete[] d;
}

void DeleteVectors(double* a, double* b, double* c, double* d, double* e)
{
    DeleteVectors(a, b, c, d);
    delete[] e;
}

void DeleteVectors(double* a, double* b, double* c, double* d, double* e, double* f)
{
    DeleteVectors(a, b, c, d, e);
    delete[] f;
}

void DeleteVectors(double* a, double* b, double* c, double* d, double* e, double* f, double* g)
{
    DeleteVectors(a, b, c, d, e, f);
    delete[] g;
}

double*** CreateADataCube(long planes, long rows, long columns)
{
    double*** c = NewArray<double**>(planes);
    if (!c) return nullptr;
    // Null planes, and null rows further down, let KillADataCube release a cube whose third
    // dimension is only partly made.
    for (long p = 0; p < planes; p++) c[p] = nullptr;
    for (long p = 0; p < planes; p++) {
        c[p] = NewArray<double*>(rows);
        if (!c[p]) {
            // No row of values exists at this stage, so the arrays of row pointers are all there
            // is to free.
            for (long k = p - 1; k >= 0; k--) delete[] c[k];
            delete[] c;
            return nullptr;
        }
        for (long r = 0; r < rows; r++) c[p][r] = nullptr;
    }
    for (long p = 0; p < planes; p++)
        for (long r = 0; r < rows; r++) {
            c[p][r] = NewArray<double>(columns);
            if (!c[p][r]) {
                KillADataCube(c, planes, rows);
                return nullptr;
            }
            for (long k = 0; k < columns; k++) c[p][r][k] = 0.0;
        }
    return c;
}

void KillADataCube(double*** c, long planes, long rows)
{
    if (!c) return;
    for (long p = 0; p < planes; p++) {
        if (!c[p]) continue;
        for (long r = 0; r < rows; r++) delete[] c[p][r];
        delete[] c[p];
    }
    delete[] c;
}

VoidPointerStack*** CreateAVoidPointerStatckMatrix(long rows, long columns)
{
    // The public Kill routine is passed in as the clean-up for a list that cannot be made.
    return NewListMatrix<VoidPointerStack>(rows, columns, KillAVoidPointerMatrix);
}

void KillAVoidPointerMatrix(VoidPointerStack*** m, long rows, long columns)
{
    KillListMatrix(m, rows, columns);
}

FloatStack*** CreateAFloatStackStatckMatrix(long rows, long columns)
{
    return NewListMatrix<FloatStack>(rows, columns, KillAFloatStackMatrix);
}

void KillAFloatStackMatrix(FloatStack*** m, long rows, long columns)
{
    KillListMatrix(m, rows, columns);
}

double* CreateHalfMatrixPlusTrace(long n)
{
    // Null therefore has two meanings for the caller: too few items or no memory. For n = 4 the
    // vector has 4 * 3 / 2 + 1 = 7 entries, positions 0 to 6.
    if (n <= 2) return nullptr;
    // IOFFSET reaches n(n - 1)/2, and position 0 is never used.
    return NewArray<double>(n * (n - 1) / 2 + 1);
}

long IOFFSET(long n, long i, long j)
{
    // Needs 1 <= i < j <= n. For n = 4 the pairs (1,2), (1,3), (1,4), (2,3), (2,4), (3,4) map to 1
    // to 6; for instance (2,3) gives 3 + 4 - 3 = 4. Reversed indices collide: (2,1) gives 2, the
    // place of (1,3).
    return j + n * (i - 1) - i * (i + 1) / 2;
}
