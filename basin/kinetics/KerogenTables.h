#pragma once
// Named tables indexed by the transformation ratio (Tr, 0 to 1): how organic matter
// changes as it matures.
//
// KerogenProperty: for each Tr eleven properties of the kerogen. A row is twelve numbers
// in column order: 1 Tr, 2 density, 3 and 4 the bulk-viscosity pair, 5 and 6 the shear-
// viscosity pair, 7 carbon content, 8 the diffusion activation energy (given in kcal/mol,
// held in cal/mol), 9 the diffusion pre-exponential factor, 10 the kerogen's thermal
// conductivity, 11 and 12 two further thermal values.
//
// PetroleumsComposition: for each Tr the values of a list of named variables; variable 0
// is the Tr itself, named "TR".
//
// Reading a value interpolates along straight lines between rows and extrapolates the end
// segments (TrTableSegment.h); a table of one row answers that row, an empty table the
// undefined value. Mixing resamples weighted sources onto 21 rows at Tr 0, 0.05, ..., 1
// (by repeated addition, so the last is 1.0000000000000002).
//
// Each kind is held by name (compared as strcmpUpper does) in a database of at most ten
// tables, which owns the tables it accepted; a refused table stays with its caller.
#include "basin/data/OwnedSlots.h"

#include <cstdint>

inline constexpr int kKerogenTableNameSize = 128;
inline constexpr int kKerogenTableSlots = 10;
inline constexpr int kMixedTrRows = 21;

class KerogenProperty {
public:
    // Room for `capacity` rows; *ok 1, or 0 when an allocation failed.
    KerogenProperty(const char* name, int capacity, int* ok);
    ~KerogenProperty();
    KerogenProperty(const KerogenProperty&) = delete;
    KerogenProperty& operator=(const KerogenProperty&) = delete;

    // Appends a row in column order, growing the columns by one row when full; column 8 is
    // stored × 1000. 1, or 0 with the table unchanged when memory ran out.
    int AddParameters(double tr, double density, double bulkFirst, double bulkSecond, double shearFirst,
                      double shearSecond, double carbon, double diffusionEnergyKcal, double diffusionFactor,
                      double conductivity, double thermalSecond, double thermalThird);
    int GetNumParDefined() const { return count_; }
    int GetCapacity() const { return capacity_; }
    // Columns 2 to 9 at tr, in column order.
    void GetValuesAtTr(double tr, double* density, double* bulkFirst, double* bulkSecond, double* shearFirst,
                       double* shearSecond, double* carbon, double* diffusionEnergy, double* diffusionFactor);
    // Columns 10 to 12 at tr.
    void GetThermalValuesAtTr(double tr, double* conductivity, double* thermalSecond, double* thermalThird);
    // Fills this table (capacity 21, else "use this size") with the weighted sums of the
    // sources' values at the 21 mixing ratios; any weights are accepted.
    int PopulateNewFromMixingList(KerogenProperty** sources, const double* weights, int n);
    int ThisIsTheOne(const char* name) const;
    void GetName(char* name) const;
    const char* Name() const { return name_; }

private:
    enum { kColumns = 12 };
    // Column c (1 to 12) of a row; the values at tr of the columns first .. last.
    void ValuesAt(double tr, int first, int last, double** out);

    int32_t capacity_ = 0;
    int32_t count_ = 0;
    int32_t searchPosition_ = 0;
    double* columns_[kColumns] = {};   // index c - 1 holds column c
    char name_[kKerogenTableNameSize] = {};
};

class PetroleumsComposition {
public:
    // Every cell 0, no names; *ok 1, or 0 when an allocation failed.
    PetroleumsComposition(const char* name, int variables, int rowCapacity, int* ok);
    ~PetroleumsComposition();
    PetroleumsComposition(const PetroleumsComposition&) = delete;
    PetroleumsComposition& operator=(const PetroleumsComposition&) = delete;

    // Names the next variable; 0 when all are named or memory failed.
    int AddVariableName(const char* name);
    // Copies the name of a variable into a buffer of at least 128 bytes; the empty text
    // for an index not among the names.
    void GetVariableName(int index, char* name) const;
    int GetNumVariables() const { return named_; }
    int GetVariableCapacity() const { return variables_; }
    int GetRowCount() const { return rows_; }
    // One cell; the row count follows the highest row written. 0 for a row or variable
    // outside the table.
    int AddParameters(int row, int variable, double value);
    // Variable `variable` at tr; the undefined value for a variable outside the table.
    void GetValuesAtTr(double tr, int variable, double* value);
    // Fills this table (21 rows, the sources' name and number of variables) with the
    // weighted sums of the sources' values at the 21 mixing ratios. 0, silently, for
    // another row capacity, a source with another name or number of names, a first
    // variable not named "TR", or names that differ between sources.
    int PopulateNewFromMixingList(PetroleumsComposition** sources, const double* weights, int n);
    int ThisIsTheOne(const char* name) const;
    void GetName(char* name) const;
    const char* Name() const { return name_; }

private:
    int32_t rowCapacity_ = 0;
    int32_t variables_ = 0;
    int32_t rows_ = 0;
    int32_t named_ = 0;
    int32_t searchPosition_ = 0;
    double** table_ = nullptr;   // table_[variable][row]
    char** names_ = nullptr;
    char name_[kKerogenTableNameSize] = {};
};

class KerogenPropertyDataBase : public OwnedSlots<KerogenProperty, kKerogenTableSlots> {
public:
    // 1 when taken; 0 for a null table, a name already held (silently) or a full database
    // ("insert more").
    int AddDataSet(KerogenProperty* table);
    KerogenProperty* GetDataSet(const char* name);
    KerogenProperty* GetDataSetNumber(int index);
    int GetNumberOfKerogenProps() const { return count_; }
};

class PetroleumsCompositionDataBase : public OwnedSlots<PetroleumsComposition, kKerogenTableSlots> {
public:
    // 1 when taken; 0, silently, for a null table, a name already held or a full database.
    int AddDataSet(PetroleumsComposition* table);
    PetroleumsComposition* GetDataSet(const char* name);
    PetroleumsComposition* GetDataSetNumber(int index);
    int GetNumberOfPetroleumComps() const { return count_; }
};
