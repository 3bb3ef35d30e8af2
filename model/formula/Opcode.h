#pragma once
// Formulas compiled into flat programs for the stack evaluator (OpcodeEvaluator.h).
//
// Compilation has two stages: the text is normalised, cut into tokens and reordered into
// reverse Polish notation with an operator stack (syntax is checked there), then every
// token is resolved against the name tables and turned into instruction codes, constants
// and row-function variable indices (names are checked there). A failure leaves one
// message in the caller's buffer and yields no program.
//
// Literals are always read with "." as decimal point and "," as a dropped grouping
// character, whatever the user's settings; the user's settings are never touched, so a
// compilation changes no global state. Tokens and messages have no length limit inside;
// the forms taking a message size cut the message at a character boundary to fit, and the
// forms without one assume the customary 256-byte message buffer.
#include <cstddef>
#include <cstdint>
#include <string>

class SearchableBxNamedObjectList;
class SimpleASCIIFileWriteobject;
class SymbolicStack;

// A compiled formula. An array whose count is 0 is null. Owned by whoever compiled it and
// freed with DeleteTheOpcode.
struct Opcode {
    int32_t instructionCount = 0;   // words of codes (instruction codes and operand words)
    int32_t constantCount = 0;
    int32_t indexCount = 0;
    int32_t* codes = nullptr;
    double* constants = nullptr;    // in the order the LOAD_CONST instructions take them
    // Per LOAD_ROW_FUNC, in program order: the number of variables, then their 0-based indices.
    int32_t* rowFunctionIndices = nullptr;
};

inline constexpr size_t kFormulaMessageSize = 256;
inline constexpr int kNumberOfStandardAritmeticFunctions = 22;
inline constexpr int kNumberOfStandardVariableFunctions = 16;
inline constexpr int kNumberOfStandardRowFunctions = 6;

// Instruction codes for the standard tables (22 arithmetic, 16 variable functions). The
// layout is relative to the table sizes; golden programs compare these exact values.
enum : int32_t {
    kOpADD = 0,
    kOpSUB = 1,
    kOpDIV = 2,
    kOpMULT = 3,
    kOpPOW = 4,
    kOpCALL_FUNC = 5,                                       // + function 0..20
    kOpCOPY_VAR = kNumberOfStandardAritmeticFunctions + 4,  // 26
    kOpLOAD_CONST = kNumberOfStandardAritmeticFunctions + 5,
    kOpCHSIGN = kNumberOfStandardAritmeticFunctions + 6,
    kOpLOADVAR = kNumberOfStandardAritmeticFunctions + 7,
    kOpLOAD_RND_UNIFORM = kNumberOfStandardAritmeticFunctions + 8,
    kOpLOAD_RND_GAUSS = kNumberOfStandardAritmeticFunctions + 9,
    kOpLOAD_RUNNING_INDEX = kNumberOfStandardAritmeticFunctions + 10,
    kOpLOAD_LAST_INDEX = kNumberOfStandardAritmeticFunctions + 11,
    kOpLOAD_TARGET_INDEX = kNumberOfStandardAritmeticFunctions + 12,
    kOpLOAD_VAR_FUNC = kNumberOfStandardAritmeticFunctions + 13,   // + variable function k
    kOpLOAD_ROW_FUNC = kNumberOfStandardAritmeticFunctions + kNumberOfStandardVariableFunctions + 13,  // + r
    kOpLOAD_ROW_FROM_VAR = 100000                                  // + variable index
};

// The marker that travels in front of an indexed variable's name between the stages.
inline constexpr const char* kIndexedVariableMarker = "#@%#$%##@##$195##@";

// ---- name tables (new, sorted; the caller deletes them; null without memory)
SearchableBxNamedObjectList* GetStandardAritmeticFunctions();
SearchableBxNamedObjectList* GetStandardVariableFunctions();
SearchableBxNamedObjectList* GetStandardRowFunctions();
int GetNumberOfStandardAritmeticFunctions();
int GetNumberOfStandardVariableFunctions();

// ---- entries
// A plain function of the names in the list (x and the regression parameters); the file
// argument is accepted and not used.
Opcode* CreateOpCodeFromTextStringPlainFunction(char* text, SearchableBxNamedObjectList* names, char* message,
                                                SimpleASCIIFileWriteobject* unused);
Opcode* CreateOpCodeFromTextStringPlainFunction(char* text, SearchableBxNamedObjectList* names, char* message,
                                                size_t messageSize);
// Frees the three arrays and the record; null is logged.
void DeleteTheOpcode(Opcode* program);

// ---- the two stages
// Rewrites the text in place (spaces removed, letters upper-cased, enclosed names
// protected) and answers the token list in reverse Polish order, or null.
SymbolicStack* RPNTranslateAritmeticToRPN(char* text, SearchableBxNamedObjectList* arithmeticFunctions,
                                          SearchableBxNamedObjectList* rowFunctions,
                                          SearchableBxNamedObjectList* variables, char* message);
SymbolicStack* RPNTranslateAritmeticToRPN(char* text, SearchableBxNamedObjectList* arithmeticFunctions,
                                          SearchableBxNamedObjectList* rowFunctions,
                                          SearchableBxNamedObjectList* variables, char* message, size_t messageSize);
Opcode* TranslateRPNToOpcode(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmeticFunctions,
                             SearchableBxNamedObjectList* rowFunctions,
                             SearchableBxNamedObjectList* variableFunctions, SearchableBxNamedObjectList* variables,
                             char* message);
Opcode* TranslateRPNToOpcode(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmeticFunctions,
                             SearchableBxNamedObjectList* rowFunctions,
                             SearchableBxNamedObjectList* variableFunctions, SearchableBxNamedObjectList* variables,
                             char* message, size_t messageSize);
Opcode* TranslateRPNToOpcodeForPlainFunctions(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmeticFunctions,
                                              SearchableBxNamedObjectList* names, char* message);
Opcode* TranslateRPNToOpcodeForPlainFunctions(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmeticFunctions,
                                              SearchableBxNamedObjectList* names, char* message, size_t messageSize);

// ---- supporting operations
// The next token from *position (advanced past it); 0 at the end with the token "NULL".
int RPNGetNextItem(const char* text, std::string* token, int* position);
int RPNPeakAtNextItem(const char* text, std::string* token, long position);
// Protects the names between the name marks; always 1.
int ReplaceIllegalCharsOfEncapsulatedVariables(char* text, char* message);
int IsThisAMovingAverageCall(const char* token);
int IsThisADyDxCall(const char* token);
int SplitIntoVariableAndvariableFunc(const char* token, std::string* name, std::string* function);
int SplitIntoRowFunctionNameAndVariableIndices(const char* token, std::string* indices, std::string* name);
// count = last - first + 1 (1-based numbers), or 0 when the text is no number or range.
int GetVariableIndexRangeFromString1_n(const char* text, long* first, long* last);
// The 0-based indices of a row function's list, new[] for the caller; null when an element
// is malformed or a range runs backwards.
int32_t* CreateListOfVariableIndicesAllowRanges(const char* text, long* count);
