// The stored import values: group A (delimited text, 9 values), group B (the separators,
// the header kinds and the matrix delimiters, 12), group C (the storage order and the
// binary matrix, 15), in the preference file's order.
#include "import/session/ImportSettings.h"

#include "prefs/records/PreferenceRecords.h"

namespace {
// Translates between the flat array of stored import values and the three setting groups that the
// import dialogs edit. BuildImportGroups reads the array into the groups, and the three Store
// functions write them back. Both directions depend on the same slot positions and the same field
// order, so a change on one side needs the matching change on the other. The matrix count and the
// other delimiter are kept in ImportLaunchValues, not in the array.
enum : int {
    kA = kImportGroupAStart,
    // Counting from the start of group B, the decimal is at 0, the thousands at 1, the five header
    // radios at 2 to 6 and the matrix delimiters at 7 to 11, which fills its 12 values. In group C
    // the order pair takes 0 and 1 and the binary values 2 to 14.
    kDecimal = kImportGroupBStart, kThousands, kStoredHeaderRadios, kMatrixTab = kStoredHeaderRadios + 5,
    kOrder = kImportGroupCStart, kBinaryValues = kOrder + 2,
};

void PutLayout(const MatrixLayoutSelection& layout, ImportSessionSettings* stored, ImportLaunchValues* launch)
{
    int32_t* v = stored->values;
    v[kOrder] = layout.variableAfterVariable;
    v[kOrder + 1] = layout.objectAfterObject;
    // The stored order is 0, 1, 3, 2, 4: header3 comes before header2. GetLayout reads the slots
    // in the same order; sorting only one of the two would swap those radios.
    const int32_t radios[5] = {layout.header0, layout.header1, layout.header3, layout.header2, layout.header4};
    for (int i = 0; i < 5; ++i) v[kStoredHeaderRadios + i] = radios[i];
    launch->count = layout.count;
}

// Serves the matrix and the binary group alike, so both start with the same order, header and
// count.
MatrixLayoutSelection GetLayout(const ImportSessionSettings& stored, const ImportLaunchValues& launch)
{
    const int32_t* v = stored.values;
    MatrixLayoutSelection layout;
    layout.variableAfterVariable = v[kOrder];
    layout.objectAfterObject = v[kOrder + 1];
    layout.header0 = v[kStoredHeaderRadios];
    layout.header1 = v[kStoredHeaderRadios + 1];
    layout.header3 = v[kStoredHeaderRadios + 2];
    layout.header2 = v[kStoredHeaderRadios + 3];
    layout.header4 = v[kStoredHeaderRadios + 4];
    layout.count = launch.count;
    return layout;
}

// The binary group's values 9 to 21, in order.
int32_t* BinaryField(BinaryImportSelectionState* b, int i)
{
    int32_t* fields[13] = {&b->oneByte,         &b->twoBytes,     &b->fourBytes,      &b->eightByteReals,
                           &b->integersUnsigned, &b->fourByteReals, &b->fourByteIntegers, &b->headerUnsigned,
                           &b->header1Byte,      &b->header2Bytes, &b->header4Bytes,   &b->header8Bytes,
                           &b->littleEndian};
    return fields[i];
}
} // namespace

HeaderDescriptionType HeaderKindOf(const MatrixLayoutSelection& layout)
{
    // The first radio set wins, in the order 1, 3, 2, 4. header0 is not tested: it shares the
    // final answer with a layout in which no radio is set.
    if (layout.header1) return kHeaderVariablesThenObjects;
    if (layout.header3) return kHeaderVariablesOnly;
    if (layout.header2) return kHeaderObjectsOnly;
    if (layout.header4) return kHeaderNone;
    return kHeaderObjectsThenVariables;
}

void BuildImportGroups(const ImportSessionSettings& stored, const ImportLaunchValues& launch,
                       DelimitedImportSelectionState* delimited, DelimitedMatrixSelectionState* matrix,
                       BinaryImportSelectionState* binary)
{
    const int32_t* v = stored.values;
    // Each output may be null and is then skipped, so a caller can ask for just the groups it
    // needs.
    if (delimited) {
        int32_t* fields[9] = {&delimited->tab,         &delimited->comma,      &delimited->semicolon,
                              &delimited->space,       &delimited->other,      &delimited->consecutive,
                              &delimited->namesRow,    &delimited->namesColumn, &delimited->quote};
        for (int i = 0; i < 9; ++i) *fields[i] = v[kA + i];
        // A zero character means no other delimiter and must give an empty string, not a string of
        // one zero byte. A ';' gives ";".
        delimited->otherCharacter = launch.otherDelimiter ? std::string(1, launch.otherDelimiter) : std::string();
        delimited->decimal = v[kDecimal];
        delimited->thousands = v[kThousands];
    }
    if (matrix) {
        matrix->layout = GetLayout(stored, launch);
        int32_t* fields[5] = {&matrix->tab, &matrix->comma, &matrix->semicolon, &matrix->space, &matrix->consecutive};
        for (int i = 0; i < 5; ++i) *fields[i] = v[kMatrixTab + i];
        matrix->decimal = v[kDecimal];
        matrix->thousands = v[kThousands];
    }
    if (binary) {
        binary->layout = GetLayout(stored, launch);
        for (int i = 0; i < 13; ++i) *BinaryField(binary, i) = v[kBinaryValues + i];
    }
}

void StoreDelimitedGroup(const DelimitedImportSelectionState& g, ImportSessionSettings* stored,
                         ImportLaunchValues* launch)
{
    int32_t* v = stored->values;
    // Same order as the pointer table in BuildImportGroups; the position in the list alone decides
    // the slot.
    const int32_t fields[9] = {g.tab, g.comma, g.semicolon, g.space, g.other, g.consecutive,
                               g.namesRow, g.namesColumn, g.quote};
    for (int i = 0; i < 9; ++i) v[kA + i] = fields[i];
    // The reverse of the building step: empty text is stored as 0, and of longer text only the
    // first char is kept.
    launch->otherDelimiter = g.otherCharacter.empty() ? 0 : g.otherCharacter[0];
    v[kDecimal] = g.decimal;
    v[kThousands] = g.thousands;
}

void StoreMatrixGroup(const DelimitedMatrixSelectionState& g, ImportSessionSettings* stored,
                      ImportLaunchValues* launch)
{
    int32_t* v = stored->values;
    // Writes the order pair, the header radios and the count; the lines after it fill only the
    // delimiter and separator slots.
    PutLayout(g.layout, stored, launch);
    const int32_t fields[5] = {g.tab, g.comma, g.semicolon, g.space, g.consecutive};
    for (int i = 0; i < 5; ++i) v[kMatrixTab + i] = fields[i];
    v[kDecimal] = g.decimal;
    v[kThousands] = g.thousands;
}

void StoreBinaryGroup(const BinaryImportSelectionState& g, ImportSessionSettings* stored,
                      ImportLaunchValues* launch)
{
    PutLayout(g.layout, stored, launch);
    // BinaryField needs a non-const object, so the values are read through a local copy of the
    // const argument.
    BinaryImportSelectionState copy = g;
    for (int i = 0; i < 13; ++i) stored->values[kBinaryValues + i] = *BinaryField(&copy, i);
}
