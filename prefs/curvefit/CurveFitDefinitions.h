#pragma once
// Curve fits attached to a pair of variables (matched by name, letter case ignored) and
// the user's library of fit functions: the two records the application's named lists own,
// and their stored forms (the records' own byte layouts, little-endian).
//   Pair record, 1,164 bytes: active flag (0), polynomial order (1), X and Y variable names
//   (2 and 130, 128 bytes each), padding, curve-fit type (260; 9 a user-defined function,
//   1 the type whose four options are the first bytes of the options), the user equation
//   (264, 512 bytes), its parameters (776, 256 bytes), the options (1032, 128 bytes), and a
//   4-byte slot (1160) for the compiled function, written zero and ignored on reading.
//   Library record, 768 bytes: equation (512) and parameters (256).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FuctionDefinition;

struct TheVariablePairCurveFitDefinition {
    uint8_t isActive;
    uint8_t polynomialOrder;
    char xVariableName[128];
    char yVariableName[128];
    int32_t curveFitType;
    char userEquation[512];
    char userParameters[256];
    uint8_t fitOptions[128];
    FuctionDefinition* compiledFunction;   // made at run time, owned by the record
};
enum { kPairCurveFitRecordSize = 1164, kOlderPairCurveFitRecordSize = 1036, kLibraryFunctionRecordSize = 768 };

struct LibraryFunctionForCurveFits {
    char equation[512];
    char parameters[256];
};

void InitializeTheVariablePairCurveFitDefinition(TheVariablePairCurveFitDefinition* record);
void InitializeThLibraryFunctionForCurveFits(LibraryFunctionForCurveFits* record);
// Frees the record and its compiled function.
void DisposeTheVariablePairCurveFitDefinition(TheVariablePairCurveFitDefinition* record);

void EncodePairCurveFitRecord(const TheVariablePairCurveFitDefinition* record, uint8_t* bytes);
// The current form (1,164 bytes) or the older one (1,036 bytes, no options); the texts'
// last bytes are forced to the terminator.
void DecodePairCurveFitRecord(const uint8_t* bytes, int older, TheVariablePairCurveFitDefinition* record);
void EncodeLibraryFunctionRecord(const LibraryFunctionForCurveFits* record, uint8_t* bytes);
void DecodeLibraryFunctionRecord(const uint8_t* bytes, LibraryFunctionForCurveFits* record);

// The curve-fit preference file as records, read before any list of the application changes:
// a 24-byte header ("UserdefAndPaired 0017", or 0015 for the older pair form), a count and
// that many named pair records, a count and that many named library records. A name is an
// int32 length of 0 to 255 and its bytes. The records hold no compiled function.
struct CurveFitFileRecord {
    struct Pair {
        std::string name;
        TheVariablePairCurveFitDefinition record{};
    };
    struct Function {
        std::string name;
        LibraryFunctionForCurveFits record{};
    };
    std::vector<Pair> pairs;
    std::vector<Function> functions;
};
// Reads the file open at refNum from its mark: 1, or 0 with `error` naming the first thing
// wrong (the records are then left empty).
int ReadCurveFitFileRecord(int refNum, CurveFitFileRecord* record, std::string* error);
// Writes the records in the current form at refNum; 1 when written whole.
int WriteCurveFitFileRecord(int refNum, const CurveFitFileRecord& record);
