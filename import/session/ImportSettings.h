#pragma once
// The three remembered setting groups of the delimited text, numeric matrix and binary
// matrix imports, and how they map onto the application's stored import values.
//
// Every value is a 32-bit signed integer: a check box or radio button 0 or 1, a pop-up the
// number of its entry from 1. Field order is the order of the groups' setters, getters and
// the dialogs' SetSelectionState / FillInSelectionState.
//
// The application keeps one value for what two groups share: order, header kind and count
// (matrix and binary), the decimal and thousands separators (delimited and matrix). Groups
// are handed to a session in the order delimited, matrix, binary and taken back in the same
// order, so a shared value ends with the value of the group taken last. The other-delimiter
// character and the count are remembered for the launch only (never stored in the file).
#include <cstdint>
#include <string>

struct ImportSessionSettings;

// How a matrix file gives its dimensions.
enum HeaderDescriptionType : int32_t {
    kHeaderObjectsThenVariables = 0,   // two integers: objects, then variables
    kHeaderVariablesThenObjects = 1,   // two integers: variables, then objects
    kHeaderObjectsOnly = 2,            // one integer: objects; variables from the data
    kHeaderVariablesOnly = 3,          // one integer: variables; objects from the data
    kHeaderNone = 4,                   // no header: the count gives one dimension
};

struct DelimitedImportSelectionState {
    int32_t tab = 1;            // in a hand-over to the dialog, 2: tab on and the free-format preset on
    int32_t comma = 0;
    int32_t semicolon = 0;
    int32_t space = 0;
    int32_t other = 0;
    int32_t consecutive = 0;
    int32_t namesRow = 0;
    int32_t namesColumn = 0;
    int32_t quote = 1;          // 1 double quote, 2 single quote, 3 none
    std::string otherCharacter; // only its first character is used
    int32_t decimal = 1;        // 1 point, 2 comma
    int32_t thousands = 1;      // 1 comma, 2 point, 3 none
};

// The order and header part that the matrix and binary groups share (values 1 to 8).
struct MatrixLayoutSelection {
    int32_t variableAfterVariable = 1;
    int32_t objectAfterObject = 0;
    int32_t header0 = 1, header1 = 0, header3 = 0, header2 = 0, header4 = 0;   // radios in item order
    int32_t count = 10;
};

// The header kind of the five header radios (item order 0, 1, 3, 2, 4); kind 0 when none is on.
HeaderDescriptionType HeaderKindOf(const MatrixLayoutSelection& layout);

struct DelimitedMatrixSelectionState {
    MatrixLayoutSelection layout;
    int32_t tab = 1, comma = 0, semicolon = 0, space = 0, consecutive = 0;
    int32_t decimal = 1, thousands = 1;
};

struct BinaryImportSelectionState {
    MatrixLayoutSelection layout;
    int32_t oneByte = 0, twoBytes = 0, fourBytes = 0, eightByteReals = 1;
    int32_t integersUnsigned = 0;
    int32_t fourByteReals = 1, fourByteIntegers = 0;
    int32_t headerUnsigned = 0;
    int32_t header1Byte = 0, header2Bytes = 0, header4Bytes = 1, header8Bytes = 0;
    int32_t littleEndian = 0;
};

// What the application remembers besides the stored values.
struct ImportLaunchValues {
    char otherDelimiter = 0;   // empty at every launch
    int32_t count = 10;        // 10 at every launch
};

// The groups built from the application's values (shared values go to both groups).
void BuildImportGroups(const ImportSessionSettings& stored, const ImportLaunchValues& launch,
                       DelimitedImportSelectionState* delimited, DelimitedMatrixSelectionState* matrix,
                       BinaryImportSelectionState* binary);
// Each group taken back into its places; call in the order delimited, matrix, binary.
void StoreDelimitedGroup(const DelimitedImportSelectionState& group, ImportSessionSettings* stored,
                         ImportLaunchValues* launch);
void StoreMatrixGroup(const DelimitedMatrixSelectionState& group, ImportSessionSettings* stored,
                      ImportLaunchValues* launch);
void StoreBinaryGroup(const BinaryImportSelectionState& group, ImportSessionSettings* stored,
                      ImportLaunchValues* launch);
