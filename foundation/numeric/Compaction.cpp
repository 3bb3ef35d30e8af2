/*
 * Removes undefined entries from columns of doubles, either into new buffers or inside the
 * caller's own arrays, and adds range helpers, an error holder and defaults for error bars. The
 * functions that drop undefined entries share one exact test, Defined, and keep parallel arrays
 * aligned by moving them under the same write index. The allocating variants funnel into
 * CompactPairs, CompactMatrix or the single-vector function. Where an order is wanted, an index
 * list is sorted first and the values are then moved through it. Stat and the error-bar functions
 * share no state with the compaction code.
 */
#include "foundation/numeric/Compaction.h"
#include "foundation/text/CoreText.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"

#include <cstring>
#include <new>

namespace {

// NaN compares unequal to everything, so it passes this test and survives compaction like an
// ordinary number.
inline bool Defined(double v)
{
    return v != UNDEFINED_VALUE;
}

// Also cleans up a half-built matrix: the pointer array starts zeroed, so columns not yet
// allocated are null and delete[] ignores them.
void DeleteColumns(double** matrix, int32_t columnCount)
{
    if (!matrix) return;
    for (int32_t c = 0; c < columnCount; c++) delete[] matrix[c];
    delete[] matrix;
}

// Compacts each column on its own, so values side by side in a result row may come from different
// source rows. With ids, the top rows are then permuted identically in all columns.
double** CompactMatrix(double** columns, int32_t columnCount, int32_t rows, const int32_t* ids, int32_t* rowCount,
                       int* unequal)
{
    *rowCount = 0;
    *unequal = 0;
    if (!columns || columnCount < 1 || rows < 1) return nullptr;
    // Checked for the whole matrix before anything is allocated, so this exit has nothing to
    // release.
    for (int32_t c = 0; c < columnCount; c++)
        if (!columns[c]) return nullptr;
    double** matrix = new (std::nothrow) double*[columnCount]();
    if (!matrix) return nullptr;
    for (int32_t c = 0; c < columnCount; c++) {
        matrix[c] = new (std::nothrow) double[rows];
        if (!matrix[c]) {
            DeleteColumns(matrix, columnCount);
            return nullptr;
        }
        // Slots that the packing below does not reach must read as undefined, not as uninitialized
        // memory.
        for (int32_t r = 0; r < rows; r++) matrix[c][r] = UNDEFINED_VALUE;
    }
    int32_t* recordedIds = ids ? new (std::nothrow) int32_t[rows] : nullptr;
    int32_t smallest = 0;
    int flag = 0;
    for (int32_t c = 0; c < columnCount; c++) {
        int32_t k = 0;
        for (int32_t r = 0; r < rows; r++) {
            if (!Defined(columns[c][r])) continue;
            // Every column rewrites this list from the start, so after the loop it begins with the
            // row ids of the last column's defined entries. That column has at least smallest of
            // them, so the part sorted below is filled.
            if (recordedIds) recordedIds[k] = ids[r];
            matrix[c][k++] = columns[c][r];
        }
        // The first column sets the reference, and only a drop below the running minimum raises
        // the flag. Counts 3, 5, 2 give smallest 2 and flag 1; counts 3, 5 give 3 and flag 0.
        if (c == 0) {
            smallest = k;
        } else if (k < smallest) {
            smallest = k;
            flag = 1;
        }
    }
    if (recordedIds && smallest > 1) {
        int32_t* order = new (std::nothrow) int32_t[smallest];
        double* scratch = new (std::nothrow) double[smallest];
        if (order && scratch) {
            SortlongVectorIndex(recordedIds, order, smallest);
            for (int32_t c = 0; c < columnCount; c++) {
                // order refers to positions before sorting, so the column must be read intact;
                // writing straight into it would overwrite entries still needed.
                for (int32_t k = 0; k < smallest; k++) scratch[k] = matrix[c][order[k]];
                std::memcpy(matrix[c], scratch, sizeof(double) * smallest);
            }
        }
        delete[] order;
        delete[] scratch;
    }
    delete[] recordedIds;
    // A single column without defined entries is enough to end here, even if the others are full.
    if (smallest == 0) {
        DeleteColumns(matrix, columnCount);
        return nullptr;
    }
    *rowCount = smallest;
    *unequal = flag;
    return matrix;
}

// Counts first, then copies. The buffers are sized for all defined pairs, so with killDuplicateX
// they may have unused slots past *count. At least one pair is kept once the count is nonzero.
int CompactPairs(const double* x, const double* y, int32_t n, int32_t* count, double** newX, double** newY,
                 bool killDuplicateX)
{
    *count = 0;
    *newX = nullptr;
    *newY = nullptr;
    if (!x || !y || n <= 0) return 0;
    int32_t defined = 0;
    for (int32_t k = 0; k < n; k++)
        if (Defined(x[k]) && Defined(y[k])) defined++;
    if (defined == 0) return 0;
    double* nx = new (std::nothrow) double[defined];
    double* ny = new (std::nothrow) double[defined];
    if (!nx || !ny) {
        delete[] nx;
        delete[] ny;
        return 0;
    }
    int32_t kept = 0;
    for (int32_t k = 0; k < n; k++) {
        if (!Defined(x[k]) || !Defined(y[k])) continue;
        // Compares with the last pair kept, not the previous input row, so undefined rows in
        // between do not break a run. x 1, 1, 2 with y 5, 6, 7 gives (1, 5) and (2, 7).
        if (killDuplicateX && kept > 0 && nx[kept - 1] == x[k]) continue;
        nx[kept] = x[k];
        ny[kept] = y[k];
        kept++;
    }
    *newX = nx;
    *newY = ny;
    *count = kept;
    return 1;
}

}  // namespace

double* CreateVectorCompactedWithRespectToUndefinedValues(const double* vector, int32_t n, int32_t* count)
{
    *count = 0;
    if (!vector || n <= 0) return nullptr;
    int32_t defined = 0;
    for (int32_t k = 0; k < n; k++)
        if (Defined(vector[k])) defined++;
    if (defined == 0) return nullptr;
    double* out = new (std::nothrow) double[defined];
    if (!out) return nullptr;
    int32_t j = 0;
    for (int32_t k = 0; k < n; k++)
        if (Defined(vector[k])) out[j++] = vector[k];
    *count = defined;
    return out;
}

// *count stays 0 on every failure and is set only once the ordered values are ready. Values 5,
// undefined, 7, 9 with ids 30, 10, 20, 5 compact to 5, 7, 9 with ids 30, 20, 5, and come back as
// 9, 7, 5.
double* CreateVectorCompactedWithRespectToUndefinedValuesSortAccordingToIdList(const double* vector, int32_t n,
                                                                              const int32_t* ids, int32_t* count)
{
    *count = 0;
    if (!ids) return nullptr;
    int32_t defined = 0;
    double* values = CreateVectorCompactedWithRespectToUndefinedValues(vector, n, &defined);
    if (!values) return nullptr;
    int32_t* rowIds = new (std::nothrow) int32_t[defined];
    int32_t* order = new (std::nothrow) int32_t[defined];
    if (!rowIds || !order) {
        delete[] rowIds;
        delete[] order;
        delete[] values;
        return nullptr;
    }
    int32_t j = 0;
    // Uses the same test and direction as the compaction above, so rowIds[j] belongs to values[j].
    // Changing one filter without the other would mismatch them and could overrun rowIds.
    for (int32_t k = 0; k < n; k++)
        if (Defined(vector[k])) rowIds[j++] = ids[k];
    SortlongVectorIndex(rowIds, order, defined);
    int ok = OrderDFPVectorAccordinToIPList(values, order, defined);
    delete[] rowIds;
    delete[] order;
    if (!ok) {
        delete[] values;
        return nullptr;
    }
    *count = defined;
    return values;
}

int CreateVectorsCompactedWithRespectToUndefinedValues(const double* x, const double* y, int32_t n, int32_t* count,
                                                       double** newX, double** newY)
{
    return CompactPairs(x, y, n, count, newX, newY, false);
}

int CreateVectorsCompactedWithRespectToUndefinedValuesKillDupX(const double* x, const double* y, int32_t n,
                                                               int32_t* count, double** newX, double** newY)
{
    return CompactPairs(x, y, n, count, newX, newY, true);
}

double** CreateMatrixCompactedWithRespectToUndefinedValues(double** columns, int32_t columnCount, int32_t rows,
                                                           int32_t* rowCount, int* unequal)
{
    return CompactMatrix(columns, columnCount, rows, nullptr, rowCount, unequal);
}

double** CreateMatrixCompactedWithRespectToUndefinedValuesSortAccordingToIdList(double** columns,
                                                                              int32_t columnCount, int32_t rows,
                                                                              const int32_t* ids,
                                                                              int32_t* rowCount, int* unequal)
{
    if (!ids) {
        *rowCount = 0;
        *unequal = 0;
        return nullptr;
    }
    return CompactMatrix(columns, columnCount, rows, ids, rowCount, unequal);
}

// A null column is tolerated and gets the number 0.
int32_t* CompactColumnsVectorsCreateListOfNumDefined(double** columns, int32_t rows, int32_t columnCount)
{
    if (!columns || columnCount < 1) return nullptr;
    int32_t* numbers = new (std::nothrow) int32_t[columnCount];
    if (!numbers) return nullptr;
    for (int32_t c = 0; c < columnCount; c++) {
        int32_t k = 0;
        if (columns[c]) {
            // Safe in place because k never passes r: a slot is overwritten only after it has been
            // read.
            for (int32_t r = 0; r < rows; r++)
                if (Defined(columns[c][r])) columns[c][k++] = columns[c][r];
            for (int32_t r = k; r < rows; r++) columns[c][r] = UNDEFINED_VALUE;
        }
        numbers[c] = k;
    }
    return numbers;
}

// Entries from *count up to n keep their old contents, so callers must stop at *count.
void CompactedWithRespectToUndefinedValues(double* vector, int32_t* longs, int32_t n, int32_t* count)
{
    int32_t k = 0;
    for (int32_t i = 0; i < n; i++) {
        if (!Defined(vector[i])) continue;
        vector[k] = vector[i];
        if (longs) longs[k] = longs[i];
        k++;
    }
    *count = k;
}

// One defined value keeps the whole row, so undefined values can remain inside the result. Every
// column pointer must be valid when rows is positive, and contents past *count are left over.
void CompactMatrixAndLongVectWithRespectToUndefinedValues(double** columns, int32_t* longs, int32_t columnCount,
                                                          int32_t rows, int32_t* count)
{
    *count = 0;
    if (!columns || columnCount < 1) return;
    int32_t k = 0;
    for (int32_t r = 0; r < rows; r++) {
        bool any = false;
        for (int32_t c = 0; c < columnCount && !any; c++) any = Defined(columns[c][r]);
        if (!any) continue;
        for (int32_t c = 0; c < columnCount; c++) columns[c][k] = columns[c][r];
        if (longs) longs[k] = longs[r];
        k++;
    }
    *count = k;
}

// Sorting comes before the duplicate pass because that pass compares only neighbours. Values 3,
// undefined, 1, 3 compact to 3, 1, 3, sort to 1, 3, 3 and end as 1, 3 with *count 2.
void CompactedWithRespectToUndefinedValuesAndKillDuplicates(double* vector, int32_t* longs, int32_t n,
                                                            int32_t* count)
{
    int32_t defined = 0;
    CompactedWithRespectToUndefinedValues(vector, longs, n, &defined);
    *count = defined;
    if (defined < 2) return;
    int32_t* order = new (std::nothrow) int32_t[defined];
    double* values = new (std::nothrow) double[defined];
    int32_t* movedLongs = longs ? new (std::nothrow) int32_t[defined] : nullptr;
    if (!order || !values || (longs && !movedLongs)) {
        // Without memory the entries stay compacted, unsorted, duplicates included.
        delete[] order;
        delete[] values;
        delete[] movedLongs;
        return;
    }
    SortDPFVectorIndex(vector, order, defined);
    for (int32_t k = 0; k < defined; k++) {
        // Values and longs are gathered through the same order into separate buffers, so each long
        // stays with its value and no source entry is lost before it is read.
        values[k] = vector[order[k]];
        if (longs) movedLongs[k] = longs[order[k]];
    }
    std::memcpy(vector, values, sizeof(double) * defined);
    if (longs) std::memcpy(longs, movedLongs, sizeof(int32_t) * defined);
    delete[] order;
    delete[] values;
    delete[] movedLongs;
    int32_t kept = 1;
    for (int32_t k = 1; k < defined; k++) {
        if (vector[k] == vector[kept - 1]) continue;
        vector[kept] = vector[k];
        if (longs) longs[kept] = longs[k];
        kept++;
    }
    *count = kept;
}

// Equal values that are not adjacent both stay: 4, 4, 7, 4 becomes 4, 7, 4.
void CompactWithRespectToDuplicatesInputIsSorted(int32_t* longs, int32_t n, int32_t* count)
{
    *count = 0;
    if (!longs || n <= 0) return;
    int32_t kept = 1;
    for (int32_t k = 1; k < n; k++)
        if (longs[k] != longs[kept - 1]) longs[kept++] = longs[k];
    *count = kept;
}

// Points (1, 2, 10), (3, 4, 5), (1, 2, 20) with flag 0 leave (1, 2, 15) and (3, 4, 5). The arrays
// are already compacted in place when the sort buffer is requested, so a 0 return does not mean
// they are unchanged.
int PackWithRespectToUndefinedAndDuplicatesAndAverageZForDuplicates(double* x, double* y, double* z, int32_t n,
                                                                    int32_t* count, int flag)
{
    *count = 0;
    int32_t kept = 0;
    for (int32_t k = 0; k < n; k++) {
        if (!Defined(x[k]) || !Defined(y[k]) || !Defined(z[k])) continue;
        x[kept] = x[k];
        y[kept] = y[k];
        z[kept] = z[k];
        kept++;
    }
    if (kept == 0) return 0;
    if (flag != 0) {
        *count = kept;
        return 1;
    }
    int32_t* order = new (std::nothrow) int32_t[kept];
    if (!order) return 0;
    SortDPFVectorIndex(x, order, kept);
    // Walk the x order: a point absorbs the run of following points with its x and y.
    int32_t p = 0;
    while (p < kept) {
        int32_t current = order[p];
        int32_t q = p + 1;
        while (q < kept && x[order[q]] == x[current] && y[order[q]] == y[current]) {
            z[current] += z[order[q]];
            // Only absorbed points are marked; x[current] must stay intact because the loop
            // condition keeps comparing with it. Marking x alone suffices, since the final pass
            // tests only x.
            x[order[q]] = UNDEFINED_VALUE;   // marked for removal
            q++;
        }
        // q - p is the number of points in the run, including the one that absorbed the others.
        if (q - p > 1) z[current] /= static_cast<double>(q - p);
        p = q;
    }
    delete[] order;
    int32_t remaining = 0;
    // Runs in array order rather than sorted order, so the surviving points keep their relative
    // input positions.
    for (int32_t k = 0; k < kept; k++) {
        if (!Defined(x[k])) continue;
        x[remaining] = x[k];
        y[remaining] = y[k];
        z[remaining] = z[k];
        remaining++;
    }
    *count = remaining;
    return 1;
}

void FindMinAndMaxInVector(const double* vector, int32_t n, double* minimum, double* maximum)
{
    *minimum = UNSET_MINIMUM;
    *maximum = UNSET_MAXIMUM;
    for (int32_t k = 0; k < n; k++) {
        if (!Defined(vector[k])) continue;
        // Two independent tests, because the first defined value must replace both starting
        // limits. NaN fails both comparisons and so affects neither result.
        if (vector[k] < *minimum) *minimum = vector[k];
        if (vector[k] > *maximum) *maximum = vector[k];
    }
}

// Both limits belong to the range.
int ValueInRange(double x, double low, double high)
{
    return (x < low || x > high) ? 0 : 1;
}

double ScaleValueIntoNewRange(double x, double low, double high, double newLow, double newHigh)
{
    if (x < low || x > high) return UNDEFINED_VALUE;
    // The new range may run downwards: 2.5 in 0..10 mapped onto 200..0 gives 150.
    return newLow + (newHigh - newLow) * (x - low) / (high - low);
}

// ---- Stat

Stat::Stat() : errorFlag(0)
{
    std::memset(message, 0, sizeof message);
    std::strcpy(message, "I am in a good shape!");
}

void Stat::RaiseError(const char* text)
{
    // The limit of 127 is one less than the buffer, which leaves room for the mark that XOK
    // appends.
    CopyTextWithinSize(message, 127, text); // at most 126 bytes, whole characters
    errorFlag = 1;
}

// The flag is not cleared, so each further call logs again with one more mark.
int Stat::XOK()
{
    if (!errorFlag) return 1;
    size_t length = std::strlen(message);
    // Needs room for the mark and the terminator. With 126 bytes of text, 127 < 128 holds and the
    // buffer becomes full; the next call logs the message unchanged.
    if (length + 1 < sizeof message) {
        message[length] = '#';
        message[length + 1] = 0;
    }
    SendCharMessage(message);
    return 0;
}

// ---- error bars

ErrorBarSettingsForAVariable* CreateErrorBarSettingsForAVariable()
{
    ErrorBarSettingsForAVariable* record = new (std::nothrow) ErrorBarSettingsForAVariable;
    if (record) InitializeErrorBarSettingsForAVariable(record);
    return record;
}

// Clearing the whole record first makes both variable names empty strings. Kind 1 on both sides
// means a fresh record shows no error bars, while the factors of 1.0 are ready for when a kind is
// chosen.
void InitializeErrorBarSettingsForAVariable(ErrorBarSettingsForAVariable* record)
{
    if (!record) return;
    std::memset(record, 0, sizeof *record);
    record->separateMinusSide = 0;
    record->plusKind = 1;
    record->minusKind = 1;
    record->plusFactor = 1.0;
    record->minusFactor = 1.0;
    record->plusFixedValue = 0.0;
    record->minusFixedValue = 0.0;
    record->color = RGBColor{0, 0, 0};
    record->lineThickness = 255;
    record->capWidth = 6;
    record->clipToChart = 1;
    record->secondColor = RGBColor{0, 0, 0};
    record->dotAtPoint = 0;
    record->furtherValue = 0;
}
