/*
 * Keeps kerogen data in columns over the transformation ratio and answers by interpolating between
 * rows. A read first finds the segment that encloses the ratio, then takes the value of each
 * wanted column from that segment. The segment search is handed a position kept in the table, so a
 * read changes the object and is not const. Mixing reads weighted source tables through the same
 * calls and writes the sums to a table of kMixedTrRows rows. The two databases look tables up by
 * name and refuse a second table of a name already held.
 */
#include "basin/kinetics/KerogenTables.h"

#include "basin/kinetics/TrTableSegment.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/platform/StringTables.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"

#include <cstring>
#include <new>

namespace {

double* NewZeroedTrColumn(int32_t n)
{
    // A request for no rows still allocates one element, so a null result means that memory ran
    // out and nothing else. The trailing parentheses set the cells to 0.
    return new (std::nothrow) double[n > 0 ? n : 1]();
}

// The value of a column at tr over n rows: the segment's line, the one row of a one-row
// table, the undefined value for an empty one.
double TrColumnValue(const double* ratios, const double* values, int32_t n, int32_t segment, double tr)
{
    if (n <= 0) return UNDEFINED_VALUE;
    if (n == 1) return values[0];
    return TrTableSegmentValue(ratios, values, segment, tr);
}

// Fewer than two rows form no segment; the 0 answered then is a filler that TrColumnValue ignores,
// since it handles those row counts before it looks at the segment.
int32_t TrSegmentOf(const double* ratios, int32_t n, int32_t* searchPosition, double tr)
{
    return n >= 2 ? FindTrTableSegment(ratios, n, searchPosition, tr) : 0;
}

} // namespace

// ---- Kerogen property tables ----------------------------------------------------------

KerogenProperty::KerogenProperty(const char* name, int capacity, int* ok)
{
    CopyTextWithinSize(name_, sizeof name_, name);
    capacity_ = capacity > 0 ? capacity : 0;
    for (int c = 0; c < kColumns; c++) {
        columns_[c] = NewZeroedTrColumn(capacity_);
        if (!columns_[c]) {
            // A failure leaves no column behind: the earlier ones are freed and nulled, so the
            // destructor meets only null pointers. AddParameters tests columns_[0] for null and
            // can build the table later.
            for (int j = 0; j < c; j++) {
                delete[] columns_[j];
                columns_[j] = nullptr;
            }
            capacity_ = 0;
            if (ok) *ok = 0;
            return;
        }
    }
    if (ok) *ok = 1;
}

KerogenProperty::~KerogenProperty()
{
    for (double*& c : columns_) delete[] c;
}

int KerogenProperty::AddParameters(double tr, double density, double bulkFirst, double bulkSecond, double shearFirst,
                                   double shearSecond, double carbon, double diffusionEnergyKcal,
                                   double diffusionFactor, double conductivity, double thermalSecond,
                                   double thermalThird)
{
    // A table created with its final row count fills without reallocating; past that, each added
    // row copies all twelve columns again.
    const int32_t newCount = count_ + 1;
    if (newCount > capacity_ || !columns_[0]) {
        // The new columns are all allocated before an old one is freed, which is what leaves the
        // table intact when memory runs out halfway.
        double* grown[kColumns] = {};
        for (int c = 0; c < kColumns; c++) {
            grown[c] = NewZeroedTrColumn(newCount);
            if (!grown[c]) {
                for (int j = 0; j < c; j++) delete[] grown[j];
                return RETURNZERO(g_str(10), g_str(5), 0);
            }
            // Only the count_ rows in use are copied. The columns may also be null here, after a
            // constructor that failed.
            if (columns_[c] && count_ > 0) std::memcpy(grown[c], columns_[c], sizeof(double) * count_);
        }
        for (int c = 0; c < kColumns; c++) {
            delete[] columns_[c];
            columns_[c] = grown[c];
        }
        capacity_ = newCount;
    }
    // The order must match the column numbers that ValuesAt is called with. The diffusion energy
    // changes unit on the way in: 12 kcal/mol is held as 12000 cal/mol.
    const double row[kColumns] = {tr,     density,     bulkFirst,           bulkSecond,      shearFirst,   shearSecond,
                                  carbon, diffusionEnergyKcal * 1000, diffusionFactor, conductivity, thermalSecond,
                                  thermalThird};
    for (int c = 0; c < kColumns; c++) columns_[c][count_] = row[c];
    count_ = newCount;
    return 1;
}

// Column numbers start at 1 while columns_ and out start at 0. For first = 10, out[0] receives
// column 10, which is columns_[9]. One segment search serves all the columns asked for, and a null
// pointer in out skips its column.
void KerogenProperty::ValuesAt(double tr, int first, int last, double** out)
{
    const double* ratios = columns_[0];
    const int32_t segment = TrSegmentOf(ratios, count_, &searchPosition_, tr);
    for (int c = first; c <= last; c++)
        if (out[c - first]) *out[c - first] = TrColumnValue(ratios, columns_[c - 1], count_, segment, tr);
}

void KerogenProperty::GetValuesAtTr(double tr, double* density, double* bulkFirst, double* bulkSecond,
                                    double* shearFirst, double* shearSecond, double* carbon,
                                    double* diffusionEnergy, double* diffusionFactor)
{
    // The eight pointers stand for columns 2 to 9 in that order; ValuesAt reads exactly last -
    // first + 1 of them, so the list and the range change together.
    double* out[] = {density, bulkFirst, bulkSecond, shearFirst, shearSecond, carbon, diffusionEnergy, diffusionFactor};
    ValuesAt(tr, 2, 9, out);
}

void KerogenProperty::GetThermalValuesAtTr(double tr, double* conductivity, double* thermalSecond,
                                           double* thermalThird)
{
    double* out[] = {conductivity, thermalSecond, thermalThird};
    ValuesAt(tr, 10, 12, out);
}

// Overwrites the rows the table had. Weights 0.25 and 0.75 on densities 1.2 and 1.4 give 0.3 +
// 1.05 = 1.35; the weights are not scaled to a sum of 1. A null source adds nothing to the sums.
int KerogenProperty::PopulateNewFromMixingList(KerogenProperty** sources, const double* weights, int n)
{
    if (capacity_ != kMixedTrRows) return RETURNZERO("KerogenProperty::PopulateNewFromMixingList", "use this size", 0);
    count_ = kMixedTrRows;
    double x = 0;
    for (int j = 0; j < kMixedTrRows; j++) {
        columns_[0][j] = x;
        for (int c = 1; c < kColumns; c++) columns_[c][j] = 0;
        for (int s = 0; s < n; s++) {
            if (!sources || !weights || !sources[s]) continue;
            double v[kColumns - 1];
            sources[s]->GetValuesAtTr(x, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
            sources[s]->GetThermalValuesAtTr(x, &v[8], &v[9], &v[10]);
            for (int c = 1; c < kColumns; c++) columns_[c][j] += weights[s] * v[c - 1];
        }
        x += 0.05;
    }
    return 1;
}

int KerogenProperty::ThisIsTheOne(const char* name) const
{
    return strcmpUpper(name_, name) == 0 ? 1 : 0;
}

void KerogenProperty::GetName(char* name) const
{
    if (name) CopyTextWithinSize(name, kKerogenTableNameSize, name_);
}

// ---- Petroleum composition tables -----------------------------------------------------

PetroleumsComposition::PetroleumsComposition(const char* name, int variables, int rowCapacity, int* ok)
{
    CopyTextWithinSize(name_, sizeof name_, name);
    // Set to 0 first, so that both early returns below report the failure.
    if (ok) *ok = 0;
    variables_ = variables > 0 ? variables : 0;
    rowCapacity_ = rowCapacity > 0 ? rowCapacity : 0;
    table_ = new (std::nothrow) double*[variables_ > 0 ? variables_ : 1]();
    names_ = new (std::nothrow) char*[variables_ > 0 ? variables_ : 1]();
    if (!table_ || !names_) {
        // With variables_ at 0 the range checks of the other methods refuse every variable, so
        // none of them touches the missing arrays.
        variables_ = 0;
        return;
    }
    for (int32_t v = 0; v < variables_; v++) {
        table_[v] = NewZeroedTrColumn(rowCapacity_);
        if (!table_[v]) {
            // The columns made so far are freed here because the destructor loops up to
            // variables_, which becomes 0, and would not reach them.
            for (int32_t j = 0; j < v; j++) {
                delete[] table_[j];
                table_[j] = nullptr;
            }
            variables_ = 0;
            return;
        }
    }
    if (ok) *ok = 1;
}

PetroleumsComposition::~PetroleumsComposition()
{
    if (table_)
        for (int32_t v = 0; v < variables_; v++) delete[] table_[v];
    // Names are allocated one at a time by AddVariableName, so named_ and not variables_ tells how
    // many there are to free.
    if (names_)
        for (int32_t v = 0; v < named_; v++) delete[] names_[v];
    delete[] table_;
    delete[] names_;
}

int PetroleumsComposition::AddVariableName(const char* name)
{
    if (named_ >= variables_ || !names_) return 0;
    const size_t size = std::strlen(name ? name : "") + 1;
    char* copy = new (std::nothrow) char[size];
    if (!copy) return 0;
    // The copy is sized to the text with its end mark, so it is not shortened here;
    // GetVariableName may shorten it to its 128 bytes.
    CopyTextWithinSize(copy, size, name);
    names_[named_++] = copy;
    return 1;
}

void PetroleumsComposition::GetVariableName(int index, char* name) const
{
    if (!name) return;
    if (index < 0 || index >= named_) {
        name[0] = 0;
        return;
    }
    CopyTextWithinSize(name, kKerogenTableNameSize, names_[index]);
}

int PetroleumsComposition::AddParameters(int row, int variable, double value)
{
    if (row < 0 || row >= rowCapacity_ || variable < 0 || variable >= variables_) return 0;
    table_[variable][row] = value;
    // Rows may come in any order, but the table does not grow. Writing row 4 first makes the row
    // count 5, and rows 0 to 3 read as 0 until they are written.
    if (row + 1 > rows_) rows_ = row + 1;
    return 1;
}

void PetroleumsComposition::GetValuesAtTr(double tr, int variable, double* value)
{
    if (!value) return;
    // The test is against the number of columns, not of names, so a variable without a name can be
    // read too.
    if (variable < 0 || variable >= variables_) {
        *value = UNDEFINED_VALUE;
        return;
    }
    // Column 0 serves as the ratio for every variable. It exists here, because the check above
    // fails for any index when there are no columns.
    const int32_t segment = TrSegmentOf(table_[0], rows_, &searchPosition_, tr);
    *value = TrColumnValue(table_[0], table_[variable], rows_, segment, tr);
}

int PetroleumsComposition::PopulateNewFromMixingList(PetroleumsComposition** sources, const double* weights, int n)
{
    if (rowCapacity_ != kMixedTrRows) return 0;
    rows_ = kMixedTrRows;
    if (!sources || !weights || n <= 0) return 0;
    // Requiring as many names in each source as there are columns here keeps names_[v] and the
    // reads below within the sources' arrays.
    for (int s = 0; s < n; s++)
        if (!sources[s] || sources[s]->named_ != variables_ || !ThisIsTheOne(sources[s]->name_)) return 0;
    if (variables_ < 1 || strcmpUpper(sources[0]->names_[0], "TR") != 0) return 0;
    for (int32_t v = 0; v < variables_; v++) {
        // Names this table lacks are taken from the first source; those it already has stay as
        // they are.
        if (v >= named_ && !AddVariableName(sources[0]->names_[v])) return 0;
        for (int s = 1; s < n; s++)
            if (strcmpUpper(sources[s]->names_[v], sources[0]->names_[v]) != 0) return 0;
    }
    double x = 0;
    for (int j = 0; j < kMixedTrRows; j++) {
        table_[0][j] = x;
        // Variable 0 is left out of the sums because it is the ratio x of the row itself. The sums
        // add to what the cells hold, so this table must come fresh from the constructor, with its
        // cells at 0.
        for (int s = 0; s < n; s++)
            for (int32_t v = 1; v < variables_; v++) {
                double value = 0;
                sources[s]->GetValuesAtTr(x, v, &value);
                table_[v][j] += weights[s] * value;
            }
        x += 0.05;
    }
    return 1;
}

int PetroleumsComposition::ThisIsTheOne(const char* name) const
{
    return strcmpUpper(name_, name) == 0 ? 1 : 0;
}

void PetroleumsComposition::GetName(char* name) const
{
    if (name) CopyTextWithinSize(name, kKerogenTableNameSize, name_);
}

// ---- The databases ----------------------------------------------------------------------

int KerogenPropertyDataBase::AddDataSet(KerogenProperty* table)
{
    // The name is tested before the room, so a duplicate offered to a full database is refused
    // without a message.
    if (!table || SlotNamed(table->Name()) >= 0) return 0;
    if (IsFull()) return RETURNZERO("KerogenPropertyDataBase::AddDataSet", "insert more", 0);
    Append(table);
    return 1;
}

KerogenProperty* KerogenPropertyDataBase::GetDataSet(const char* name)
{
    // The slot is passed on unchecked; for an unknown name it is negative, and EntryAt decides the
    // answer.
    return EntryAt(SlotNamed(name));
}

KerogenProperty* KerogenPropertyDataBase::GetDataSetNumber(int index)
{
    return EntryAt(index);
}

int PetroleumsCompositionDataBase::AddDataSet(PetroleumsComposition* table)
{
    if (!table || SlotNamed(table->Name()) >= 0) return 0;
    if (IsFull()) return 0;
    Append(table);
    return 1;
}

PetroleumsComposition* PetroleumsCompositionDataBase::GetDataSet(const char* name)
{
    return EntryAt(SlotNamed(name));
}

PetroleumsComposition* PetroleumsCompositionDataBase::GetDataSetNumber(int index)
{
    return EntryAt(index);
}
